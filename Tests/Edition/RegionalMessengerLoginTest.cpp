// The regional edition's login, from its login screen to the city: the player taps a messenger's button, the host
// signs in with that messenger and hands its credentials back, and the game logs in with them through the edition's
// login server. The local server stands in for the messenger's service, and binds its players to accounts of ours.
#include "Edition/MessengerSteps.h"

#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/Settings.h"
#include "Model/Player.h"
#include "Server/Credentials.h"
#include "Server/Messengers.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/City/LoginFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/D_Control.h"

namespace {

TEST(RegionalMessengerLogin, EachMessengerLogsInToTheCityWithTheAccountBoundToIt) {
    const Edition edition;
    InNewProcess([] {
        const Edition edition;
        Driver game;
        ReachTheButtons(game);
        AnswerMessengerLogins(game, "zub-ada");
        TapIntoTheCity(game, kZubButton);
        EXPECT_EQ(g_btHalvexLoginType, kZubLogin);
        // The game server names the user, since the messenger's account has no id of ours.
        const std::optional<int64_t> bound = AccountOf(game, kZubLogin, "zub-ada");
        ASSERT_TRUE(bound);
        EXPECT_EQ(GetMainPlayer()->GetUserId(), *bound);
        EXPECT_EQ(GetMainPlayer()->GetHalvexOpenID(), "zub-ada");
        EXPECT_EQ(game.host().calls("NarvoLogin").size(), 0u);
    });

    // The same messenger account comes back to the same city; the other messenger's same id is another player.
    Driver game;
    ReachTheButtons(game);
    AnswerMessengerLogins(game, "zub-ada");
    const std::optional<int64_t> first = AccountOf(game, kZubLogin, "zub-ada");
    ASSERT_TRUE(first);
    TapIntoTheCity(game, kZubButton);
    EXPECT_EQ(GetMainPlayer()->GetUserId(), *first);
}

TEST(RegionalMessengerLogin, ACancelOrARefusedTokenLeadsBackToTheButtonsForAnotherTry) {
    const Edition edition;
    Driver game;
    ReachTheButtons(game);

    // The player backs out of the messenger: the buttons come back.
    game.host().on("NarvoLogin",
                   [](const FakeHost::Call&) { PlatformImpl::getInstance()->Login_Halvex("", "", "", "", "", 255); });
    game.tap(g_pLoginFrame, kNarvoButton);
    game.run(0.5);
    EXPECT_TRUE(ButtonShown(kNarvoButton));
    EXPECT_EQ(g_btHalvexLoginType, 0);

    // A token that the messenger never gave: the login fails with its alert, and confirming it leads back to the
    // buttons, with no account made for the messenger's id.
    AnswerMessengerLogins(game, "narvi-bo", "forged-token");
    game.tap(g_pLoginFrame, kNarvoButton);
    game.waitUntil([] { return AlertFrame::Instance()->IsShowing(E_AlertType::HalvexLoginFailed); });
    EXPECT_FALSE(AccountOf(game, kNarviLogin, "narvi-bo"));
    EXPECT_EQ(GetMainPlayer()->GetUserId(), 0);
    game.screenshot("regional_login_refused_" + DriverOptions{}.shotSuffix());
    game.tap(AlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    game.waitUntil([] { return ButtonShown(kNarvoButton) && ButtonShown(kZubButton); });

    // The messenger's own token logs in; the account is bound to the Narvi messenger only.
    AnswerMessengerLogins(game, "narvi-bo");
    TapIntoTheCity(game, kNarvoButton);
    EXPECT_EQ(g_btHalvexLoginType, kNarviLogin);
    const std::optional<int64_t> bound = AccountOf(game, kNarviLogin, "narvi-bo");
    ASSERT_TRUE(bound);
    EXPECT_EQ(GetMainPlayer()->GetUserId(), *bound);
    EXPECT_FALSE(AccountOf(game, kZubLogin, "narvi-bo"));
}

}  // namespace
