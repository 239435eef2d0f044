// The regional edition's game-server login: the server names the user, since the messenger account has no user id
// of ours.
#include "App/Settings.h"
#include "Model/ModelFixture.h"
#include "Net/Messages/Login.h"
#include "Net/Messages/Role.h"
#include "UIKit/AlertFrame.h"

namespace {

class RegionalLogin : public ModelTest {
protected:
    ~RegionalLogin() override { Settings().halvexEdition = false; }
};

TEST_F(RegionalLogin, TheAcceptedLoginTakesTheUserIdOnlyInTheEdition) {
    const int64_t own = player.GetUserId();
    for (const auto& [edition, expected] : {std::pair{false, own}, {true, own + 7}}) {
        Settings().halvexEdition = edition;
        const std::vector<MessageBuffer> sent =
            game.requestsOf([&] { Receive(MSG_RESP_GAMESERVERLOGIN{.userId = own + 7}); });
        EXPECT_EQ(player.GetUserId(), expected) << "edition " << edition;
        EXPECT_TRUE(
            std::ranges::any_of(sent, [](const MessageBuffer& m) { return m.id() == MSG_REQUEST_ENTERGAME::kId; }));
    }
}

// The balance that the edition's host asks for after a purchase: only the own user's counts, and an expired session
// alerts without touching the gems.
TEST_F(RegionalLogin, TheCashAnswerSetsTheOwnGemsAndAnExpiredSessionAlerts) {
    Settings().halvexEdition = true;
    const int64_t own = player.GetUserId();
    player.SetCredit(40);
    struct Case {
        int64_t userId;
        int32_t credit;
        int gems;
        bool alert;
    };
    for (const Case& c : {Case{own + 1, 500, 40, false}, {own, 77, 77, false}, {own, -1, 77, true}}) {
        Receive(MSG_RESP_HALVEXCASH{.userId = c.userId, .credit = c.credit});
        EXPECT_EQ(player.GetCredit(), c.gems) << c.userId << " " << c.credit;
        EXPECT_EQ(AlertFrame::Instance()->IsShowing(E_AlertType::SessionExpired), c.alert) << c.credit;
    }
}

}  // namespace
