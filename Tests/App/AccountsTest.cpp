// The account client against scripted answers, and against the local server's account service.
#include <gmock/gmock.h>

#include "App/AuthManager.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "Data/Text.h"
#include "Encrypt/CMD5.h"
#include "Engine/Clock.h"
#include "Model/Player.h"
#include "Support/Driver.h"
#include "Support/FakeWeb.h"
#include "UIKit/AlertFrame.h"

namespace {

using State = AuthManager::State;

constexpr TextId kIdentityTaken{34133};
constexpr TextId kSwitchFailed{34109};
constexpr const char* kGoogleLogin = "/public/google_plus_login_ovk";
// The result is an object keyed "0" here, while the refused answers below use an array.
constexpr const char* kOtherAccount = R"({"errCode":0,"result":{"0":{"ovkid":"77","access_key":"new","hasbind":"1"}}})";

bool Alerts(E_AlertType type) {
    return AlertFrame::Instance()->IsShowing(type);
}

// Starts with a guest account from the local server.
struct Accounts : testing::Test {
    // The login runs by itself once the driver turns. The id and key it brings are the baseline
    // for ExpectTheGuestAccount().
    Accounts() {
        game.waitUntil([this] { return auth->GetOvkID() > 0; });
        game.run(1);
        guestId = auth->GetOvkID();
        guestKey = auth->GetAccessKey();
    }

    // From this call on the client talks to the fake service; a test that does not call it stays
    // with the local server.
    void Script(const std::string& path, const std::string& answer) {
        Settings().accountServiceUrl = web.url();
        web.serve(path, answer);
    }
    // GMailToken_CallBack() plays the part of the host app, which would deliver the token. One
    // frame is enough for the answer to arrive.
    void SwitchByGoogle(const std::string& token) {
        auth->ChangeAccountByGMail("ada@example.org");
        auth->GMailToken_CallBack(token);
        game.frame();
    }
    void BindGoogle(const std::string& token) {
        auth->BindGMailAccount("ada@example.org");
        auth->GMailToken_CallBack(token);
        game.frame();
    }
    // The device key picks the guest: one bound to an account leads back to it, an unknown one
    // gets a new account.
    void SwitchToGuestOf(const std::string& device) {
        auth->GetSaved().deviceKey = device;
        auth->ChangeAccountByGuest();
        game.run(1);
    }
    // The player model is checked too, since a half-done switch could change it and leave the
    // manager as it was.
    void ExpectTheGuestAccount() {
        EXPECT_EQ(auth->GetOvkID(), guestId);
        EXPECT_EQ(GetMainPlayer()->GetUserId(), guestId);
        EXPECT_EQ(auth->GetAccessKey(), guestKey);
    }

    FakeWeb web;
    Driver game;
    AuthManager* auth = AuthManager::Instance();
    int64_t guestId = 0;
    std::string guestKey;
};

}  // namespace

TEST_F(Accounts, ALongTokenIsSentWholeAndEncodedOnceAndTheSignatureIsOfTheRawValues) {
    // Unencoded, the "&m_guest=" inside the token would arrive as a field of its own; decoded
    // twice, "%41" would turn into "A".
    const std::string token = std::string(900, 't') + "&m_guest=x #%41+";
    auth->GetSaved().deviceKey = "a b,c&d";
    Script(kGoogleLogin, "{}");
    SwitchByGoogle(token);

    ASSERT_EQ(web.requests().size(), 1u);
    auto fields = web.requests()[0].fields;
    EXPECT_EQ(fields["m_google_plus_token"], token);
    EXPECT_EQ(fields["m_guest"], "a b,c&d");
    // The signature covers the device key before encoding, then the edition's key, the request's
    // m_key and the edition number.
    EXPECT_EQ(fields["m_data"], CMD5::MDString("a b,c&d" + Settings().editionKeys[1001] + fields["m_key"] + "1001"));
    EXPECT_EQ(fields["keep_time"], "2592000");
}

TEST_F(Accounts, ARefusedOrDamagedAnswerLeavesTheAccountAsItWas) {
    // In turn: an error code beside a usable account, an id of zero, no id at all, a result that
    // is no container, a root that is no object, and text that is not JSON.
    for (const char* answer : {R"({"errCode":3,"result":[{"ovkid":"77","access_key":"new"}]})",
                               R"({"errCode":0,"result":[{"ovkid":"0","access_key":"new"}]})",
                               R"({"result":[{"access_key":"new"}]})", R"({"result":7})", "[1]", "<html>"}) {
        SCOPED_TRACE(answer);
        Script(kGoogleLogin, answer);
        SwitchByGoogle("token");
        EXPECT_EQ(auth->GetState(), State::Idle);
        EXPECT_EQ(Driver::toast(), GetTextInfo(kSwitchFailed));
        ExpectTheGuestAccount();

        // The same answer by the other way in. The address is already encoded and must go out
        // unchanged: encoding it again would make "a%20b" into "a%2520b".
        auth->ThirdLogin(web.url(kGoogleLogin) + "?given=a%20b");
        game.run(1);
        EXPECT_FALSE(Alerts(E_AlertType::Switching));
        EXPECT_EQ(web.requests().back().target, std::string(kGoogleLogin) + "?given=a%20b");
        ExpectTheGuestAccount();
    }
}

TEST_F(Accounts, ASwitchTakesTheNewAccountAndEndsTheWait) {
    Script(kGoogleLogin, kOtherAccount);
    SwitchByGoogle("token");

    EXPECT_EQ(auth->GetState(), State::Idle);
    EXPECT_EQ(GetMainPlayer()->GetUserId(), 77);
    // The answer holds no name, so it comes from the address given when the switch began.
    EXPECT_EQ(GetMainPlayer()->GetUserName(), "ada@example.org");
    EXPECT_EQ(auth->GetAccessKey(), "new");
    EXPECT_TRUE(auth->IsBind());
    game.run(1);
    EXPECT_FALSE(Alerts(E_AlertType::Switching));
}

TEST_F(Accounts, AHostThatNeverAnswersIsGivenAMinute) {
    // No callback follows, so the time limit alone can end this wait: it still stands at 59
    // seconds and is over at 61.
    auth->ChangeAccountByFacebook();
    game.run(59);
    EXPECT_EQ(auth->GetState(), State::Switching);
    game.run(2);
    EXPECT_EQ(auth->GetState(), State::Idle);
    EXPECT_TRUE(Alerts(E_AlertType::SwitchFailed));
}

TEST_F(Accounts, AnIdIsAskedForThreeTimes) {
    auth->ThirdLogin(web.url("/absent"));
    game.run(1);
    // The first request and two more, all within the one second that was run.
    EXPECT_EQ(web.requests().size(), 3u);
    EXPECT_TRUE(Alerts(E_AlertType::LoginFailed));
}

TEST_F(Accounts, DeviceKeysAreBoundInTurnAndOnlyOnce) {
    auth->GetSaved().deviceKey = "a,b,,c";
    // "b" counts as done and the empty entry is passed over, so "a" and "c" are bound and appended
    // in that order.
    auth->GetSaved().keysDone = ",b";
    auth->CheckBindToOvkByKey();
    game.run(1);
    EXPECT_EQ(auth->GetSaved().keysDone, ",b,a,c");

    // "b" was marked as done here but not sent, so the service does not know it and makes a new
    // account. "c" was really bound and leads back to the guest.
    SwitchToGuestOf("b");
    EXPECT_NE(auth->GetOvkID(), guestId);
    SwitchToGuestOf("c");
    EXPECT_EQ(auth->GetOvkID(), guestId);
}

TEST_F(Accounts, ABoundAccountIsFoundAgainAndItsIdentityCannotBeTaken) {
    BindGoogle("ada's token");
    EXPECT_TRUE(Alerts(E_AlertType::BindSucceeded));
    // Clears the local flag, so that a true value afterwards can only come from the service.
    auth->GetSaved().bound = false;
    auth->CheckBind();
    game.frame();
    EXPECT_TRUE(auth->IsBind());

    SwitchToGuestOf("another device");
    const int64_t otherId = auth->GetOvkID();
    EXPECT_NE(otherId, guestId);
    BindGoogle("ada's token");
    EXPECT_EQ(Driver::toast(), GetTextInfo(kIdentityTaken));
    // A token that belongs to no account must not move the player; the right one then returns to
    // the first account from the other device.
    SwitchByGoogle("a guess");
    EXPECT_EQ(auth->GetOvkID(), otherId);
    SwitchByGoogle("ada's token");
    EXPECT_EQ(auth->GetOvkID(), guestId);
}

// The wait for a bind ends with its answer, its minute or an error of the host, and with it the player is free to go
// elsewhere: an answer that comes after its wait keeps what the service did and shows nothing.
TEST_F(Accounts, ABindAnswerThatOutlivesItsWaitShowsNothingAndEndsNoOtherWait) {
    // No frame is run in here, so the bind's answer is still to come when the wait has already
    // ended in failure.
    const auto bindAndGiveUp = [&] {
        auth->BindGMailAccount("ada@example.org");
        auth->GMailToken_CallBack("ada's token");  // the bind is under way
        auth->AccountOpError("lost the account");
        auth->HearbeatBindAccount(0);
        EXPECT_EQ(auth->GetState(), State::Idle);
        EXPECT_TRUE(Alerts(E_AlertType::BindFailed));
        AlertFrame::Instance()->Close(false);
    };
    // The player has gone on to another question when the answer comes.
    bindAndGiveUp();
    // Stands for an unrelated question. The late answer must leave it open, yet still record the
    // bind and the name.
    AlertFrame::Instance()->Show(E_AlertType::NeedResources);
    game.run(1);
    EXPECT_TRUE(Alerts(E_AlertType::NeedResources));
    EXPECT_TRUE(auth->IsBind());
    EXPECT_EQ(GetMainPlayer()->GetUserName(), "ada@example.org");

    // The player has started again: the first answer does not end the second wait, only its own answer does.
    AlertFrame::Instance()->Close(false);
    auth->GetSaved().bound = false;
    bindAndGiveUp();
    // No token is given yet for this second wait, so an answer that arrives in the next second
    // belongs to the first bind.
    auth->BindGMailAccount("ada@example.org");
    game.run(1);
    EXPECT_EQ(auth->GetState(), State::Binding);
    EXPECT_TRUE(Alerts(E_AlertType::Binding));
    auth->GMailToken_CallBack("ada's token");
    game.frame();
    EXPECT_EQ(auth->GetState(), State::Idle);
    EXPECT_FALSE(Alerts(E_AlertType::Binding));
}

TEST_F(Accounts, TheServiceChecksSignaturesAndAccessKeys) {
    BindGoogle("token");
    auth->SetAccessKey("forged", false);
    auth->BindFacebookAccount();
    auth->FacebookToken_CallBack("Ada", "1", "token");
    game.frame();
    EXPECT_TRUE(Alerts(E_AlertType::BindFailed));

    // With the true access key back, the wrong edition key is the one thing left to spoil the
    // signature.
    auth->SetAccessKey(guestKey, false);
    Settings().editionKeys[1001] = "wrong";
    SwitchByGoogle("token");
    ExpectTheGuestAccount();
    auth->BindGameCenterAccount("player", true);
    game.frame();
    EXPECT_TRUE(Alerts(E_AlertType::SwitchGameCenter));
}
