// A guild's leader calls for recruits from the chat's presets: the line costs the guild's funds, not his own guild
// wealth, and reaches another player's world tab as the guild's invitation, with its proclamation and a way to join.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "ChatSteps.h"
#include "Data/Records/Building.h"
#include "Data/Text.h"
#include "Model/Player.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/Request.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/GuildSteps.h"
#include "Support/SecondGame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_ListBox.h"

namespace {

// Prepares a guild leader in two short-lived processes, then plays his call for recruits while a
// second client listens. The first process writes a guild house, balances and power straight into
// the server's account; the second enters with them, founds the guild, donates to it and sets its
// proclamation. The journey itself then opens the same account with the same options, so all that
// setup must be finished before it starts. The gift leaves the guild's funds and the leader's own
// guild wealth equal, so the later difference shows which of the two paid.
constexpr int kRowsBelowTheKeep = 6;
constexpr int kPower = 5000;
constexpr int kGift = 120;
constexpr int kLinePrice = 50;  // the guild table's "InviteMoney"
constexpr const char* kProclamation = "Hollow Oaks: we build.";

Player& Me() {
    return *GetMainPlayer();
}

// The newest invitation row of the world tab, or null.
D_Canvas* InvitationRow() {
    auto* list = ChatFrame::m_pThis->ui().Find<D_ListBox>("CanvasMain.CanvasChat.ListBoxChat");
    D_Canvas* found = nullptr;
    for (D_Canvas* row : list->GetItems())
        if (Controls(row).Find("CanvasInvite")->isVisible()) found = row;
    return found;
}

// A leader of a guild of his own, founded by taps, with a gift of hero clips in its funds.
void PrepareTheLeader(const DriverOptions& options) {
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::giveName(account, "Wren");
            // The account's first building serves as the origin, so the account must already own
            // one.
            const server::Building& centre = server::buildingsOf(account).begin()->second;
            // The row stays fixed and only x moves, one cell at a time, until the house fits. From
            // a centre at (10, 10) the search starts at (10, 16); if that cell and the next are
            // taken, the house stands at (12, 16).
            server::Building house{.baseId = kGuildHouse, .level = 1, .x = centre.x, .y = centre.y + kRowsBelowTheKeep};
            while (!server::city::standsFree(account, house)) ++house.x;
            server::city::addBuilding(account, house);
            server::setBalance(account, Currency::Money, 30000);
            // Exactly the amount that the second process gives away, so the gift can be paid in
            // full.
            server::setBalance(account, Currency::HeroClip, kGift);
            server::setPower(account, server::PowerSource::Buildings, kPower);
        });
        game.run(1);
    });
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        FoundAGuildByTaps(game, "Hollow Oaks");
        SendRequest(MSG_REQUEST_CONSORTIAPRESENT{.kind = 1, .amount = kGift});
        // One gift of 120 credits both sides, 120 to the funds and 120 to the leader. Both must
        // have arrived before the journey can tell them apart.
        game.waitUntil([] { return Me().GetConsortia().funds == kGift && Me().GetGuildMoney() == kGift; });
        // The guild's words, which its call carries (the editor has a journey of its own).
        SendRequest(MSG_REQUEST_EDITCONSORTIA{.bannerId = Me().GetConsortia().bannerId, .proclamation = kProclamation});
        // Waiting for the new words keeps this process alive until the edit has come back; Ben
        // later compares his row with the same constant.
        game.waitUntil([] { return Me().GetConsortia().proclamation.view() == kProclamation; });
    });
}

// The values index the vector in BensSteps, so both must keep the same order.
enum BenStep { kArrive, kSeeTheCall };

std::vector<SecondGame::Step> BensSteps(const DriverOptions& options) {
    return {
        [](Driver& game, const std::string&) {
            chat::Arrive(game, "Ben");
            return std::string();
        },
        [options](Driver& game, const std::string& guild) {
            // The call comes through the server, so the row may not be there yet. Searches after
            // this are confined to the row's CanvasInvite part.
            game.waitUntil([] { return InvitationRow() != nullptr; });
            const Controls invite = Controls(InvitationRow()).In("CanvasInvite");
            EXPECT_EQ(invite.GetText("LabelContent"), kProclamation);
            EXPECT_THAT(invite.GetText("LabelContentTip"), testing::HasSubstr(guild));
            EXPECT_TRUE(invite.Find("JionCanvs")->isVisible()) << "a way in for who is not a member";
            EXPECT_TRUE(invite.Find("MarkImg")->isVisible()) << "the guild's banner";
            game.screenshot("guild_recruitment_heard_" + options.shotSuffix());
            return std::string();
        },
    };
}

}  // namespace

class GuildRecruitmentJourney : public testing::TestWithParam<DriverOptions> {};

TEST_P(GuildRecruitmentJourney, ALeadersCallForRecruitsCostsTheGuildsFundsAndReachesOtherPlayers) {
    DriverOptions wrens = GetParam();
    // Set before PrepareTheLeader, so the leader's setup and the journey run with the same server
    // options.
    wrens.editServer = [](server::Options& server) { server.guestsBound = true; };
    PrepareTheLeader(wrens);
    DriverOptions bens = GetParam();
    bens.device = "ben-device";
    SecondGame ben(bens, BensSteps(bens));
    Driver game(wrens);
    chat::Arrive(game, "Wren");
    // Ben is in the world before the call goes out, so his client is there to hear it.
    ben.play(game, kArrive);
    // The later sums start from this figure; if it were off they would mean nothing, so the test
    // stops here.
    ASSERT_EQ(Me().GetConsortia().funds, kGift);

    game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasTop.CanvasEditChat.CanvasSocialChatChoose.CanvasBtnSocial");
    game.waitUntil([] { return Driver::find(ChatFrame::m_pThis, "CanvasMain.CanvasMsgChoosePopMenu")->isVisible(); });
    const Controls recruit(Driver::find(ChatFrame::m_pThis, "CanvasMain.CanvasMsgChoosePopMenu.CanvasPopMenuItem2"));
    EXPECT_EQ(recruit.GetText("CanvasCost.LabelCost"), std::to_string(kLinePrice));
    game.screenshot("guild_recruitment_presets_" + wrens.shotSuffix());
    // Picking the preset does not send it: the send button follows, and that brings up the payment
    // alert, which has to be confirmed.
    game.tap(recruit.Root());
    game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasTop.CanvasSend");
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); });
    game.screenshot("guild_recruitment_pay_" + wrens.shotSuffix());
    game.tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    // The funds fall from 120 to 70, while the leader's own 120 must stay as it was.
    game.waitUntil([] { return Me().GetConsortia().funds == kGift - kLinePrice; });
    EXPECT_EQ(Me().GetGuildMoney(), kGift) << "the leader's own wealth pays nothing of it";
    // The same two figures are read from the server's account, so the result does not rest on what
    // the client shows.
    game.withAccount([](server::Account& account) {
        EXPECT_EQ(server::guildFundsOf(account), kGift - kLinePrice);
        EXPECT_EQ(server::balance(account, Currency::GuildMoney), kGift);
    });
    // The name must be the one the guild was founded under, since Ben's step looks for it in the
    // invitation's tip.
    ben.play(game, kSeeTheCall, "Hollow Oaks");
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuildRecruitmentJourney,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) {
                             // Names go by index, so a third case would also be called "Arabic",
                             // and gtest does not accept duplicate names.
                             return info.index == 0 ? std::string("English") : std::string("Arabic");
                         });
