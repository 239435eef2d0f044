// The dialog through which every spend passes.
#include <gmock/gmock.h>

#include "App/CmdMgr.h"
#include "Data/Records/Magic.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Model/Player.h"
#include "Support/Driver.h"
#include "Support/Hex.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"

namespace {

using enum E_PayAlertType;
using enum E_PayInfoType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kConfirm = "CanvasMain.SubMitCanvas";
constexpr engine::Color3 kRed(255, 0, 0);

// Plays the form from which a spend is started. Passed to DoPay as the owner, it lets a test see
// whether the dialog shows it again afterwards.
struct OwnerForm : FormBase {
    OwnerForm() : FormBase("Exit.xml", {.centered = true, .mutex = true}) {}
};

// Everything after the head.
std::vector<uint8_t> Body(const MessageBuffer& request) {
    // The request must hold at least a whole MsgHead, or the range would start past its end.
    return {request.bytes().begin() + sizeof(MsgHead), request.bytes().end()};
}

// Each test gets its own game, in the city, with 100 gems and 500 gold. The prices in the tests
// are chosen around these two sums: 500 gold is just affordable, 501 gold or 101 gems is one too
// many.
class Spending : public testing::Test {
protected:
    explicit Spending(DriverOptions options = {}) : game(std::move(options)) {
        game.enterCity();
        player = GetMainPlayer();
        player->SetCredit(100);
        player->SetMoney(500);
    }

    static PayAlertFrame* dialog() { return PayAlertFrame::Instance(); }
    static std::string title() { return Driver::text(dialog(), "TitleLabel"); }
    static std::string tip() { return Driver::text(dialog(), "CanvasMain.TipLabel"); }
    // Returns the label and not its text, because tests read its colour as well as its number.
    static D_Label* price() { return dialog()->ui().In(kConfirm).Find<D_Label>("NumLabel"); }

    // Taps inside the dialog and returns the requests sent during that tap, so an empty result
    // means that the tap asked nothing of the server.
    std::vector<MessageBuffer> tap(const char* path) {
        return game.requestsOf([&] { game.tap(dialog(), path); });
    }

    Driver game;
    Player* player = nullptr;
};

struct ArabicSpending : Spending {
    ArabicSpending() : Spending({.width = 1280, .height = 720, .language = "ar"}) {}
};

}  // namespace

TEST_F(Spending, HiringABuilderAsksFirstAndCancellingSpendsNothing) {
    // Gives exactly the builder's price, so the dialog that opens is the plain question and not a
    // shortfall.
    player->SetCredit(player->GetAddQueueCredit());
    game.tap(GameFrame::Instance(), "FarmerCanvs.BtnImg");
    EXPECT_EQ(title(), "Another builder");
    game.screenshot("spend_builder");
    EXPECT_THAT(tap("CloseImg"), IsEmpty());
    EXPECT_FALSE(dialog()->IsShow());

    // The dialog is opened a second time because cancelling closed it; only now does confirming
    // send the one request.
    game.tap(GameFrame::Instance(), "FarmerCanvs.BtnImg");
    const auto sent = tap(kConfirm);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].id(), 1328);
}

TEST_F(Spending, WhatThePlayerCanAffordRunsAtOnceAndAShortfallIsPricedInGems) {
    // The cost equals the gold at hand, so no dialog opens and the request leaves within DoPay
    // itself. The 7 of the params travels as 07000000, lowest byte first, and the last field stays
    // 0.
    auto sent = game.requestsOf([] { PayAlertFrame::DoPay(Money, 500, UpgradeBuilding, {7, 60}); });
    EXPECT_FALSE(dialog()->IsShow());
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(Body(sent[0]), Hex("@4 07000000 @12 00000000"));

    // 10,500 gold against 500 leaves 10,000 missing, which the dialog prices at 5 gems. Once
    // confirmed, the same request goes out with its last field at 1 instead of 0.
    PayAlertFrame::DoPay(Money, 10500, UpgradeBuilding, {7, 60});
    PayAlertFrame::DoPay(Credit, 1, AddBuildingQueue);  // ignored while the dialog is open
    EXPECT_EQ(title(), "Not enough gold");
    EXPECT_THAT(tip(), HasSubstr("10,000 gold"));
    EXPECT_EQ(price()->GetText(), "5");
    sent = tap(kConfirm);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(Body(sent[0]), Hex("@4 07000000 @12 01000000"));
}

TEST_F(Spending, BusyBuildersAddThePriceOfFinishingTheirWork) {
    // The only builder is put to work for 3960 seconds. The 100 gold is within the player's 500,
    // so the 11 gems asked are all for finishing that work.
    player->SetBuildingQueueMax(1);
    player->GetCityCenter()->StartJob(3960);
    PayAlertFrame::DoPay(Money, 100, UpgradeBuilding, {7, 60});
    EXPECT_EQ(title(), "All builders are busy");
    EXPECT_EQ(price()->GetText(), "11");
    // The dialog has to go before the next DoPay, which would be ignored while it is open.
    game.pressBack();

    // Work that takes no time needs no builder.
    EXPECT_THAT(game.requestsOf([] { PayAlertFrame::DoPay(Money, 100, UpgradeBuilding, {7, 0}); }), SizeIs(1));
}

// Walks through the ways a spend can be refused: an alert, a toast in place of the dialog, a toast
// after confirming, or a dialog that simply stays open. In each case no request may leave.
TEST_F(Spending, WithoutTheMeansNothingIsSent) {
    // One gem more than the fixture gives. The dialog still opens, with its price in red, and
    // confirming leads to the alert about missing resources.
    PayAlertFrame::DoPay(Credit, 101, AddBuildingQueue);
    EXPECT_EQ(price()->GetColor(), kRed);
    EXPECT_THAT(tap(kConfirm), IsEmpty());
    EXPECT_TRUE(AlertFrame::Instance()->IsShowing(E_AlertType::NeedResources));
    game.tap(AlertFrame::Instance(), "CloseImg");

    // One shard too few for a guild donation is told by a toast, and the dialog does not open. The
    // same shortfall for AddMemoryLock, next, is met at the confirm button.
    PayAlertFrame::DoPay(HeroClip, player->GetHeroClip() + 1, GuildDonateFirst, {1});
    EXPECT_FALSE(dialog()->IsShow());
    EXPECT_THAT(Driver::toast(), HasSubstr("hero shards"));

    PayAlertFrame::DoPay(HeroClip, player->GetHeroClip() + 1, AddMemoryLock, {1});
    EXPECT_THAT(tap(kConfirm), IsEmpty());

    PayAlertFrame::DoPay(Money, 501, ConfirmMagicProps, {3});
    EXPECT_THAT(tap(kConfirm), IsEmpty());
    EXPECT_THAT(Driver::toast(), HasSubstr("enough gold"));

    // A price of 0 rules out a shortfall, so this refusal can only come from the building: it
    // needs a guild.
    EXPECT_THAT(game.requestsOf([] { PayAlertFrame::DoPay(Money, 0, CreateBuilding, {119, 0, 4, 4}); }), IsEmpty());
    EXPECT_THAT(Driver::toast(), HasSubstr("in a guild"));

    // The gems suffice here, but the second param is 0. The same action with {10, 2} sends its
    // request in the table of the next test.
    PayAlertFrame::DoPay(Credit, 5, AddSandTableSp, {10, 0});
    EXPECT_THAT(tap(kConfirm), IsEmpty());
    EXPECT_TRUE(dialog()->IsShow());
}

TEST_F(Spending, EachActionSendsItsRequestAndSomeBringTheOwnerBack) {
    // One row of the table: the action with its params, and what confirming it must lead to.
    struct Case {
        E_PayAlertType action;
        std::vector<int> params;
        uint16_t request;  // 0 for none
        // Only this beginning of the body is compared. An empty string therefore checks nothing
        // but the request's id.
        const char* bodyStart;
        bool ownerReturns;
    };
    // The params decide both the body and whether anything is sent. CreateBuilding {4, 0, 10, 12}
    // carries 10 and 12 as 0a00 0c00, and without the 12 nothing goes out. FillStorage {1, 700}
    // sends 700 as bc020000, while {2, 700, 9} sends the 9 instead, and {2, 700} sends nothing.
    // UpgradeWalls {5, 6} sends the count 2 first, then the two ids in 16 bits each.
    const Case cases[] = {
        {CreateBuilding, {4, 0, 10, 12}, 1300, "04000000 ffffffff 0a00 0c00 01000000", false},
        {CreateBuilding, {4, 0, 10}, 0, "", false},
        {SpeedBuilding, {}, 0, "", false},
        {FillStorage, {1, 700}, 1323, "01000000 bc020000", true},
        {FillStorage, {2, 700, 9}, 1323, "02000000 09000000", true},
        {FillStorage, {2, 700}, 0, "", true},
        {FillStorageByItem, {3, 700, 9}, 1323, "03000000 09000000", true},
        {BuyProtection, {2, 24}, 1331, "00000000 02000000", true},
        {AddEctypeNum, {}, 1807, "", true},
        {UpgradeWalls, {5, 6}, 1333, "02000000 0500 0600 0000", false},
        {RefreshHeroTalent, {3}, 1520, "@4 03000000", true},
        {ReviveHero, {3}, 1518, "03000000", false},
        {GuildDonateFirst, {8}, 2212, "@8 01000000 08000000", true},
        {GuildDonateSecond, {8}, 2212, "@8 00000000 08000000", true},
        {RefreshRacing, {}, 1735, "", false},
        {ItemLottery, {2}, 2508, "02000000", false},
        {AddItemGrid, {5}, 2518, "", true},
        {SandTableSnatchBattle, {}, 2123, "", false},
        {AddSandTableSp, {10, 2}, 2114, "", false},
        {EctypeClean, {7}, 1810, "07000000", true},
        {RefreshGuildMarket, {1, 3, 0}, 2304, "", true},
        {AddJewelryGrid, {5}, 3233, "", true},
        {UpgradePosy, {4}, 1533, "04000000 01", true},
        {AddMemoryLock, {4}, 1562, "04000000", true},
    };
    OwnerForm owner;
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.action));
        // The case before may have left the owner hidden, so it is shown anew for each one.
        owner.Show();
        // Refilled each round: 24 cases at 5 gems come to 120, more than the 100 at hand, and a
        // shortfall would change what the dialog does.
        player->SetCredit(100);
        PayAlertFrame::DoPay(Credit, 5, test.action, test.params, &owner);
        const auto sent = tap(kConfirm);
        EXPECT_FALSE(dialog()->IsShow());
        EXPECT_EQ(owner.IsShow(), test.ownerReturns);
        // This must stop the test on a wrong count, since sent[0] is read below.
        ASSERT_EQ(sent.size(), test.request ? 1u : 0u);
        if (sent.empty()) continue;
        EXPECT_EQ(sent[0].id(), test.request);
        const auto expected = Hex(test.bodyStart);
        auto body = Body(sent[0]);
        // Cuts the body to the length of the expected beginning. A body that is too short is
        // filled up with zeros here.
        body.resize(expected.size());
        EXPECT_EQ(body, expected);
    }
    // Confirming ReviveHero leaves the owner hidden, as its row above says, but backing out of the
    // dialog brings the owner back.
    PayAlertFrame::DoPay(Credit, 5, ReviveHero, {3}, &owner);
    game.pressBack();
    EXPECT_TRUE(owner.IsShow());
}

// The 103 entries are split into 100 and 3. The price of 1 gold is covered, so both requests leave
// without a question; the first byte of each body is the low byte of its count.
TEST_F(Spending, MoreWallsThanOneRequestHoldsTakeTwo) {
    const auto sent = game.requestsOf([] { PayAlertFrame::DoPay(Money, 1, UpgradeWalls, std::vector(103, 9)); });
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_EQ(Body(sent[0])[0], 100);
    EXPECT_EQ(Body(sent[1])[0], 3);
}

TEST_F(Spending, GemsAreReportedOnceTheyAddUp) {
    std::vector<std::pair<float, std::string>> reports;
    NC::AddListener<float, std::string>(NC::Cmd::GemsSpent,
                                        [&](float gems, std::string what) { reports.emplace_back(gems, what); });
    // Gems are summed for each action apart. ReviveHero stands at 20 after two rounds without a
    // report, and the 45 of ItemLottery is reported at once without touching that sum. The third
    // ReviveHero makes 30, which is reported, and the fourth starts again at 10, too little for
    // another report.
    for (const auto& [action, gems] :
         {std::pair{ReviveHero, 10}, {ReviveHero, 10}, {ItemLottery, 45}, {ReviveHero, 10}, {ReviveHero, 10}}) {
        PayAlertFrame::DoPay(Credit, gems, action, {1});
        tap(kConfirm);
    }
    EXPECT_THAT(reports, ElementsAre(std::pair{45.0f, "fb_content_type:35"}, std::pair{30.0f, "fb_content_type:23"}));
}

TEST_F(Spending, WaitingOutTheBossCountDownOffersFreeEntry) {
    // The param is the wait in seconds, shown as 00:00:03. Running 3.3 seconds goes just past its
    // end, when the dialog closes by itself and the alert takes over.
    PayAlertFrame::DoPay(Credit, 5, EnterConsortiaBoss, {3});
    EXPECT_EQ(Driver::text(dialog(), "CanvasMain.TimeLabel"), "00:00:03");
    game.run(3.3);
    EXPECT_FALSE(dialog()->IsShow());
    EXPECT_TRUE(AlertFrame::Instance()->IsShowing(E_AlertType::EnterGuildBoss));
}

// The restock question names its spells between single spaces in each language, as "Buy Arrow Storm?" reads, and
// joins them with the language's own comma.
void ExpectTheRestockQuestionTidy(Driver& game, const std::string& shot, const std::string& buy,
                                  const std::string& mark, const std::string& comma) {
    // Builds the expected name from the static data at the player's own level of the spell, in the
    // language the game runs in.
    const auto name = [](uint8_t id) {
        return GetTextInfo(StaticDB::Instance()->GetMagicLvlInfo(id, GetMainPlayer()->GetMagicLevel(id))->NameID);
    };
    // One spell and then two, so that both the spacing around the names and the comma between them
    // are tried.
    for (const auto& [spells, names] :
         {std::pair<std::vector<int>, std::string>{{3}, name(3)}, {{3, 6}, name(3) + comma + name(6)}}) {
        // 10 gold is well within the fixture's 500, yet ConfirmMagicProps asks before it spends.
        PayAlertFrame::DoPay(Money, 10, ConfirmMagicProps, spells);
        EXPECT_EQ(Driver::text(PayAlertFrame::Instance(), "CanvasMain.TipLabel"), buy + names + mark);
        game.screenshot(shot);
        // Closed without confirming, as an open dialog would ignore the DoPay of the next round.
        PayAlertFrame::Instance()->Close(false);
    }
}

TEST_F(Spending, TheRestockQuestionNamesItsSpellsBetweenSingleSpaces) {
    ExpectTheRestockQuestionTidy(game, "spend_restock_en", "Buy ", "?", ", ");
}

TEST_F(ArabicSpending, TheRestockQuestionNamesItsSpellsBetweenSingleSpaces) {
    ExpectTheRestockQuestionTidy(game, "spend_restock_ar", "شراء ", "؟", "، ");
}

// Strict resources fail this on a missing text or picture, or a wording that does not fit its arguments.
TEST_F(ArabicSpending, EveryActionHasItsWords) {
    // Runs over the enum's values from 1 to AddMemoryLock. An action added after AddMemoryLock is
    // not covered until this bound moves.
    for (int action = 1; action <= static_cast<int>(AddMemoryLock); ++action) {
        for (const E_PayInfoType kind : {Crystal, GuildWealth}) {
            // The wording may depend on how many params come with the action, so each action is
            // tried with one, two and three.
            for (size_t params = 1; params <= 3; ++params) {
                PayAlertFrame::DoPay(kind, 9'000'000, E_PayAlertType{action}, std::vector(params, 1));
                EXPECT_FALSE(title().empty() || tip().empty()) << action;
                dialog()->Close(false);
            }
        }
    }
    // The shortfall of 10,000 gold again, this time for a picture of it in Arabic.
    PayAlertFrame::DoPay(Money, 10500, UpgradeBuilding, {7, 60});
    game.screenshot("spend_shortfall_ar");
}
