// Which screens open and close as the game enters each of its states, starting from the city with a form up.
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "App/CmdMgr.h"
#include "App/GameState.h"
#include "Support/Driver.h"
#include "UI/Battle/ArenaFrame.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/City/EditFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/LoadFrame.h"
#include "UI/City/LoginFrame.h"
#include "UI/City/OvkLoginFrame.h"
#include "UI/City/UpdateFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UI/Social/VisitFrame.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/FrameManager.h"
#include "UIKit/ShadeFrame.h"

namespace {

using enum E_Game_State;

// A form to have on screen before the state changes. Showing it brings up the shade, so each row
// can tell whether the state takes the shade away.
struct SampleForm : FormBase {
    SampleForm() : FormBase("Exit.xml", {.centered = true, .mutex = true}) {}
};

// What one state is expected to do. Both flags default to false, so a row that leaves them out
// expects the city and the shade to be gone.
struct StateRow {
    const char* name;
    E_Game_State state;
    std::function<BaseFrame*()> opens;  // none: the state opens no screen of its own
    bool cityStays = false;
    bool shadeStays = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the state's name in its messages
// instead of the raw bytes of the row.
void PrintTo(const StateRow& row, std::ostream* out) {
    *out << row.name;
}

// Keeps a reference to the global pointer, not its value: the table is built at program start, and
// the pointer is read only when a test calls the function. Taking Screen* rather than BaseFrame*
// matters, since a converted pointer would be a temporary and the reference to it would dangle.
// Pass only variables that live as long as the table.
template <class Screen>
std::function<BaseFrame*()> Opens(Screen* const& slot) {
    return [&slot] { return slot; };
}

// A row with nullptr or with nothing in third place has an empty function, so the check of its own
// screen is skipped. HideGuide, for example, opens nothing and leaves both city and shade, while
// Best3 opens nothing and closes both.
const StateRow kStates[] = {
    {"AccountSplash", AccountSplash, Opens(g_pOvkLoginFrame), true, true},
    {"Login", Login, Opens(g_pLoginFrame), false, true},
    {"Loading", Loading, Opens(g_pLoadFrame)},
    {"HideGuide", HideGuide, nullptr, true, true},
    {"Visit", Visit, Opens(g_pVisitFrame)},
    {"AttackPlayer", AttackPlayer, Opens(g_pBattleFrame)},
    {"Replay", Replay, Opens(g_pBattleFrame)},
    {"Dungeon", Dungeon, Opens(g_pBattleFrame)},
    {"GuildBoss", GuildBoss, Opens(g_pBattleFrame)},
    {"League", League, Opens(g_pBattleFrame)},
    {"TeamDungeon", TeamDungeon, Opens(g_pBattleFrame)},
    {"SecondDungeon", SecondDungeon, Opens(g_pBattleFrame)},
    {"TeamDefendBattle", TeamDefendBattle, Opens(g_pBattleFrame)},
    {"TerritoryBoss", TerritoryBoss, Opens(g_pBattleFrame)},
    // With no opponent named, an arena fight is given up at once and the city returns.
    {"ArenaBattle", ArenaBattle, nullptr, true},
    {"FriendArena", FriendArena, nullptr, true},
    {"ArenaLineup", ArenaLineup, Opens(g_pArenaFrame)},
    {"ArenaReplay", ArenaReplay, Opens(g_pArenaFrame)},
    {"Reserved14", Reserved14, nullptr, true, true},
    {"Reserved16", Reserved16, nullptr, true, true},
    {"TeamDefendEdit", TeamDefendEdit, nullptr, true, true},
    {"TeamDefendRoom", TeamDefendRoom, nullptr, true, true},
    {"HotUpdate", HotUpdate, Opens(UpdateFrame::m_pThis), true, true},
    {"DefensiveBattle", DefensiveBattle},
    {"EditLayout", EditLayout, Opens(g_pEditFrame)},
    {"HeroTrial", HeroTrial},
    {"TorchDefence", TorchDefence},
    {"SandTableMonster", SandTableMonster},
    {"SandTablePlayer", SandTablePlayer},
    {"SandTableBoss", SandTableBoss},
    {"SandTableMap", SandTableMap},
    {"TeamDefendChoice", TeamDefendChoice, nullptr, false, true},
    {"Best3", Best3},
    {"GuildBattle", GuildBattle},
    {"TerritoryBattle", TerritoryBattle},
};

class ScreenStates : public testing::TestWithParam<StateRow> {
protected:
    // The listener is added after the city is entered, so a message sent on the way there isn't
    // counted.
    ScreenStates() {
        game.enterCity();
        NC::AddListener(NC::Cmd::BackToLogin, [this] { ++backToLogin; });
    }
    Driver game;
    SampleForm form;
    int backToLogin = 0;
};

}  // namespace

TEST_P(ScreenStates, OpenAndCloseTheScreensOfTheirState) {
    const StateRow& row = GetParam();
    // The form gets 0.3 seconds to come up. The two assertions then make sure that city and shade
    // are there to begin with, otherwise a row that expects them gone would pass without the state
    // having done anything.
    form.Show();
    game.run(0.3);
    ASSERT_TRUE(IsShown(GameFrame::m_pThis));
    ASSERT_TRUE(IsShown(g_pShadeFrame));

    // Looked at before the next frame, in which the game may move on by itself (the splash gives way to the login).
    FrameManager::Instance()->SetGameState(row.state);
    if (row.opens) {
        EXPECT_TRUE(IsShown(row.opens())) << "its own screen";
        // Only some screens are forms. One that is must lie on top, above the sample form that was
        // opened before it. The name hides the fixture's own form inside this block.
        if (auto* form = dynamic_cast<FormBase*>(row.opens())) {
            EXPECT_EQ(FrameManager::Instance()->GetTopFrame(), form);
        }
    }
    EXPECT_EQ(IsShown(GameFrame::m_pThis), row.cityStays) << "the city screen";
    EXPECT_EQ(IsShown(g_pShadeFrame), row.shadeStays) << "the shade";
    // Checked for every row, so a state other than Login that sends the message fails too.
    EXPECT_EQ(backToLogin, row.state == Login ? 1 : 0) << "the game hears of a return to the login once";
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryState, ScreenStates, testing::ValuesIn(kStates),
                         [](const testing::TestParamInfo<StateRow>& info) { return std::string(info.param.name); });

// Back from elsewhere, the city screen returns and the screens of the other states leave.
TEST(ScreenStatesHome, TheCityScreenComesBackAndTheLoadingScreenLeaves) {
    Driver game;
    game.enterCity();
    FrameManager& manager = *FrameManager::Instance();
    manager.SetGameState(Visit);
    game.run(0.5);
    ASSERT_TRUE(IsShown(g_pVisitFrame));
    // Neither screen belongs to the Visit state. They are shown by hand so that going Home has
    // something of other states to close.
    LoadFrame::Instance()->Show();
    CreateRoleFrame::Instance()->Show();
    game.run(0.5);
    manager.SetGameState(Home);
    game.run(0.5);
    EXPECT_TRUE(IsShown(GameFrame::m_pThis));
    // The casts give the list one element type, which the loop needs because the three pointers
    // have different classes.
    for (const BaseFrame* gone : {static_cast<BaseFrame*>(g_pVisitFrame), static_cast<BaseFrame*>(g_pLoadFrame),
                                  static_cast<BaseFrame*>(CreateRoleFrame::m_pThis)})
        EXPECT_FALSE(IsShown(gone));
    // Being visible isn't enough: the tap shows that the screen has its input back as well.
    game.tap(GameFrame::m_pThis, "CanvasShop.ShopCanvs");
    EXPECT_TRUE(IsShown(ShopFrame::m_pThis)) << "the city screen takes taps again";
}
