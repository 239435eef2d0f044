// The city HUD of the regional edition: its VIP reward and online award buttons.
#include <cmath>

#include "App/GameLogic.h"
#include "App/Settings.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Edition/MessengerSteps.h"
#include "Model/Player.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/OnlineAwardFrame.h"
#include "UI/Shop/VipFrame.h"
#include "UIKit/Controls.h"

namespace {

// The edition logs in through the publisher's own library, which this build lacks. So the game logs in as the others
// do, and becomes the edition, with the edition's tables to load, once the game server has let the player in.
class RegionalHud : public testing::Test {
protected:
    RegionalHud() {
        game.waitUntil([] {
            if (GameLogic::Instance()->GetState() == E_Game_State::Loading && !IsHalvexVersion()) {
                Settings().halvexEdition = true;
                StaticDB::Instance()->Init();
            }
            return GameLogic::Instance()->GetState() == E_Game_State::Home && IsShown(GameFrame::m_pThis);
        });
        CloseTheDaysNotice(game);
        game.run(1);
    }
    ~RegionalHud() override { Settings().halvexEdition = false; }

    static bool Visible(const char* path) {
        const D_Control* control = Driver::find(GameFrame::m_pThis, path);
        return control && control->isVisible();
    }

    Driver game;
};

TEST_F(RegionalHud, BesideTheVipRewardTheOnlineAwardWaitsItsTime) {
    ASSERT_TRUE(Visible("VipRewardCanvas"));
    ASSERT_TRUE(Visible("OnlineAwardCanvas"));
    game.screenshot("regional_hud");

    const float waiting = GetMainPlayer()->GetCountdowns().onlineAward;
    ASSERT_GT(waiting, 1) << "a new player's first award comes after a while";
    EXPECT_NE(Driver::text(GameFrame::m_pThis, "OnlineAwardCanvas.TimeLabel"), "");
    game.tap(GameFrame::m_pThis, "OnlineAwardCanvas");
    EXPECT_EQ(Driver::toast(), GetTextInfo(31683));

    // Once the count-down has run out, a tap claims the award and the next one begins to count.
    game.run(std::ceil(waiting) + 1);
    EXPECT_EQ(Driver::text(GameFrame::m_pThis, "OnlineAwardCanvas.TimeLabel"), "");
    game.tap(GameFrame::m_pThis, "OnlineAwardCanvas");
    game.waitUntil([] { return IsShown(OnlineAwardFrame::m_pThis); }, 10);
    EXPECT_EQ(Driver::text(OnlineAwardFrame::m_pThis, "CanvasMain.ContentCanvs.TxtLabel"), "Thank you for staying a while.");
    EXPECT_GT(GetMainPlayer()->GetCountdowns().onlineAward, 1);
    game.screenshot("regional_hud_award");
    game.tap(OnlineAwardFrame::m_pThis, "CanvasMain.StepBtn");
    EXPECT_FALSE(IsShown(OnlineAwardFrame::m_pThis));

    // The VIP reward button opens the VIP screen.
    game.tap(GameFrame::m_pThis, "VipRewardCanvas");
    game.waitUntil([] { return IsShown(VipFrame::m_pThis); }, 10);
}

}  // namespace
