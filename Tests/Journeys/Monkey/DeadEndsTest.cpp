// Screens where the monkey once found no way back, each reached as a player would.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "Model/ChoosePlayer.h"
#include "Model/Player.h"
#include "Server/Features/Battle/Outcome.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Role.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Flow/ExitFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UI/Social/VisitFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr const char* kRival = "Moss Hollow";
constexpr const char* kReports = "EMailCanvss.CanvasMain.BattleListBox";

bool InState(E_Game_State state) {
    return GameLogic::Instance()->GetState() == state;
}

bool AtHome() {
    return InState(E_Game_State::Home) && IsShown(GameFrame::m_pThis);
}

// A named rival raided the player an hour ago; the report waits in the mailbox at the next login.
void BeRaidedByARival(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::Account& rival = account.world().createAccount();
        server::giveName(rival, kRival);
        server::battle::tellFinished(account, {.battleId = 41,
                                               .opponent = rival.id(),
                                               .opponentName = kRival,
                                               .result = 30,
                                               .money = 1200,
                                               .crystal = 0,
                                               .at = account.now() - 3600});
    });
}

// From the report's menu to the rival's city.
void VisitTheRaider(Driver& game) {
    game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
    auto* reports = EmailFrame::Instance()->ui().Find<D_ListBox>(kReports);
    game.waitUntil([&] { return IsShown(g_pEmailFrame) && reports->Count() == 1; });
    game.tap(Controls(reports->Data(0)).In("ItemCanvas").Find("CenterCanvas"));
    game.run(0.5);
    game.tap(EmailFrame::Instance(), "EMailCanvss.CanvasMenu.CanvasVisit");
    game.waitUntil([] {
        return InState(E_Game_State::Visit) && IsShown(g_pVisitFrame) &&
               FrameManager::Instance()->GetTopFrame() == g_pVisitFrame &&
               Driver::find(g_pVisitFrame, "CanvasExit")->IsVisibleEx();
    });
    game.run(1);
}

void VisitAndComeBack(const DriverOptions& options) {
    Driver game({.width = options.width, .height = options.height, .language = options.language, .secondsLater = 60});
    game.enterCity();
    game.waitUntil([] { return GetMainPlayer()->GetUnreadEmailCount() == 1; });

    VisitTheRaider(game);
    const Player& player = *GetMainPlayer();
    EXPECT_EQ(Driver::text(g_pVisitFrame, "NameLabel"), kRival);
    EXPECT_EQ(Driver::text(g_pVisitFrame, "ForceCanvs.NameLabel"), player.GetName());
    // The corner's power is written as the city's HUD writes it.
    EXPECT_EQ(Driver::text(g_pVisitFrame, "ForceCanvs.ForceLabel"), Format("%d", Grouped{player.GetBattlePower()}));
    EXPECT_EQ(Driver::text(g_pVisitFrame, "PlayerBaseInfo.AttrCanvs.SelfMoneyCanvs.Label"),
              Driver::text(GameFrame::Instance(), "PlayerBaseInfo.AttrCanvs.MoneyCanvs.Label"));
    EXPECT_FALSE(Driver::find(g_pVisitFrame, "BtnLike")->isVisible());
    game.screenshot(Format("visit_%s_%dx%d", options.language, options.width, options.height));

    // The way home leads back to the mailbox that the visit started from.
    game.tap(g_pVisitFrame, "CanvasExit");
    game.waitUntil([] { return AtHome() && IsShown(g_pEmailFrame); });

    // The back key does the same.
    game.pressBack();
    game.waitUntil([] { return AtHome() && !IsShown(g_pEmailFrame); });
    VisitTheRaider(game);
    game.pressBack();
    game.waitUntil([] { return AtHome() && IsShown(g_pEmailFrame); });
    game.pressBack();
    game.waitUntil([] { return AtHome() && !IsShown(g_pEmailFrame); });
}

class Visit : public testing::TestWithParam<DriverOptions> {};

TEST_P(Visit, ShowsTheRivalsCityWithAWayHomeByButtonAndByBackKey) {
    InNewProcess([] { BeRaidedByARival(GetParam()); });
    InNewProcess([] { VisitAndComeBack(GetParam()); });
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Visit, testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
    [](const auto& info) { return info.index == 0 ? std::string("English") : std::string("Arabic"); });

// Asked while the city loads, the question to quit stays over the city, and the back key takes it back there.
TEST(QuestionToQuit, AskedWhileLoadingClosesOnBackOverTheCity) {
    Driver game;
    game.waitUntil([] { return InState(E_Game_State::Loading); });
    game.pressBack();
    ASSERT_TRUE(IsShown(ExitFrame::m_pThis));
    game.waitUntil(AtHome);
    EXPECT_TRUE(IsShown(ExitFrame::m_pThis));

    game.pressBack();
    EXPECT_FALSE(IsShown(ExitFrame::m_pThis));
    game.pressBack();
    EXPECT_TRUE(IsShown(ExitFrame::m_pThis));
    game.pressBack();
    EXPECT_FALSE(IsShown(ExitFrame::m_pThis));
}

}  // namespace
