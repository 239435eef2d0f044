// The regional edition's game-server login: the server names the user, since the messenger account has no user id
// of ours.
#include "App/Settings.h"
#include "Model/ModelFixture.h"
#include "Net/Messages/Login.h"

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
        EXPECT_TRUE(std::ranges::any_of(sent, [](const MessageBuffer& m) { return m.id() == MSG_REQUEST_ENTERGAME::kId; }));
    }
}

}  // namespace
