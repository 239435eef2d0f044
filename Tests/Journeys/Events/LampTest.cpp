// The lamp of wishes, reached from the activities: gems bought earn wishes, one wish and then ten are made and
// revealed, the log lists every wish, the tip tells the gems still needed for the next, and the tiers reached are taken
// once.
#include <gmock/gmock.h>

#include "Data/Records/Building.h"
#include "Data/Text.h"
#include "Model/Player.h"
#include "Net/Messages/Activity.h"
#include "Server/Features/Activities.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UI/Shop/InternalActivityLamp.h"
#include "UI/Shop/ItemInfoAlertFrame.h"
#include "UI/Shop/LuckyBinggoFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_ScrollLabel.h"

namespace {

// The common start of the paths to the wish buttons and the tip; it is turned into a std::string
// wherever a name is appended.
constexpr const char* kOperate = "CanvasReward.CanvasLeft.CanvasOperate";

// Reads the pointer at each call, so a wait that uses it sees the screen as soon as it is set.
InternalActivityLamp* Lamp() {
    return InternalActivityLamp::m_pThis;
}

// Waits until every reward is shown before it taps the exit, then until the lamp is back, so the
// caller can tap the lamp at once. The wait for the reveal is passed 60 where the others keep
// their default, since ten rewards are also revealed through here.
void RevealAndReturn(Driver& game) {
    game.waitUntil([] { return IsShown(GetRewardFrame::m_pThis); });
    game.waitUntil([] { return GetRewardFrame::m_pThis->GetState() == GetRewardFrame::State::AllShown; }, 60);
    game.tap(GetRewardFrame::m_pThis, "ExitBtn");
    game.waitUntil([] { return IsShown(Lamp()); });
    game.run(0.5);
}

class LampOfWishes : public testing::TestWithParam<DriverOptions> {};

// Gems are counted on the server instead of being bought in the shop, so the test starts with an
// exact number of wishes: 11, spent as 1 and then 10.
TEST_P(LampOfWishes, WishOnceAndTenTimesSeeTheLogAndTakeTheTiersReached) {
    DriverOptions options = GetParam();
    // Set before the first life, so that both lives of the player run with the activities on.
    options.activities = true;
    const bool arabic = options.language == "ar";
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            PlaceBesideTheKeep(account, {.baseId = kItemHouse, .level = 1});
            PlaceBesideTheKeep(account, {.baseId = kJewelHouse, .level = 1});
        });
        game.run(1);
    });
    Driver game(options);
    game.enterCity();
    // With the activities on, their window opens by itself on entering the city. It is closed here
    // so that the button can open it again after the gems are counted.
    game.waitUntil([] { return IsShown(InternalActivityFrame::m_pThis); });
    game.tap(InternalActivityFrame::m_pThis, "CloseImg");
    game.run(0.5);
    // Eleven wishes' worth of gems, bought in the round.
    game.withAccount([](server::Account& account) { server::countGemsForActivities(account, 1100); });
    game.run(0.5);

    game.tap(GameFrame::m_pThis, "NewActivityExCanvas");
    game.waitUntil([] { return IsShown(InternalActivityFrame::m_pThis); });
    game.run(0.5);
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(InternalActivityFrame::m_pThis, "CanvasActivity.ListBox"));
    const std::string lamp = arabic ? "مصباح الأمنيات" : "Lamp of Wishes";
    D_Control* row = nullptr;
    // The row is found by its title, so the test does not depend on the order of the activities.
    for (int index = 0; list && index < list->Count(); ++index)
        if (Controls(list->Data(index)).GetText("CanvasItem.LabelTitle") == lamp)
            row = Controls(list->Data(index)).Find("CanvasItem");
    ASSERT_TRUE(row);
    EXPECT_TRUE(Controls(row).Find("CanvasTip")->isVisible()) << "wishes wait";
    game.tap(row);
    game.waitUntil([] { return IsShown(Lamp()); });
    game.run(0.5);
    // 1100 gems at 100 a wish give 11. That also covers ten at once, so the second button is
    // enabled.
    EXPECT_EQ(Driver::text(Lamp(), std::string(kOperate) + ".CanvasWish.Label"), arabic ? "(11) تمنَّ" : "Wish (11)");
    EXPECT_TRUE(Driver::find(Lamp(), std::string(kOperate) + ".CanvasWish10")->IsEnabled());
    game.screenshot("lamp_" + options.shotSuffix());

    game.tap(Lamp(), std::string(kOperate) + ".CanvasWish");
    RevealAndReturn(game);
    // One of the eleven is spent, which leaves exactly the ten that the next tap needs.
    EXPECT_EQ(GetMainPlayer()->getLampWishUserInfo().wishes, 10);
    game.tap(Lamp(), std::string(kOperate) + ".CanvasWish10");
    // The picture is taken one second in, before the reveal is awaited, to show the wish being
    // made.
    game.run(1);
    game.screenshot("lamp_wishing_" + options.shotSuffix());
    RevealAndReturn(game);
    EXPECT_EQ(GetMainPlayer()->getLampWishUserInfo().wishes, 0);
    EXPECT_FALSE(Driver::find(Lamp(), std::string(kOperate) + ".CanvasWish")->IsEnabled());
    // 1100 is a whole number of hundreds, so nothing is left over towards the next wish and the
    // full 100 is asked for.
    EXPECT_EQ(Driver::text(Lamp(), std::string(kOperate) + ".LabelTip"),
              arabic ? "اشترِ 100 جوهرة أخرى لتحصل على أمنية" : "Buy 100 more gems for a wish");

    // The log: eleven wishes over two pages of the server's.
    game.tap(Lamp(), "CanvasReward.CanvasLeft.CanvasRule");
    game.run(0.3);
    game.screenshot("lamp_rules_" + options.shotSuffix());
    // The rules and the log share the ItemInfoAlert panel, so the rules are closed before the log
    // is opened.
    game.tap(Lamp(), "ItemInfoAlert.CloseImg");
    game.tap(Lamp(), "CanvasReward.CanvasLeft.CanvasLog");
    // Waits for the full count, 1 + 10, and not just for a list, because the entries arrive page
    // by page.
    game.waitUntil([] {
        auto* log = Lamp()->ui().Find<D_ListBox>("ItemInfoAlert.CanvasRecord.ListBox");
        return log && log->Count() == 11;
    });
    game.run(0.3);
    game.screenshot("lamp_log_" + options.shotSuffix());
    game.pressBack();
    EXPECT_FALSE(Driver::find(Lamp(), "ItemInfoAlert")->isVisible());

    // Eleven wishes reach the tiers of 1, 5 and 10, taken at once.
    ASSERT_TRUE(Driver::find(Lamp(), "CanvasReward.CanvasLeft.CanvasAction.CanvasTake")->IsEnabled());
    // A single tap takes all the tiers that are reached; there is no button to press for each.
    game.tap(Lamp(), "CanvasReward.CanvasLeft.CanvasAction.CanvasTake");
    game.waitUntil([] { return IsShown(GetRewardFrame::m_pThis); });
    // The field holds the highest tier taken, not how many were taken: after the tiers of 1, 5 and
    // 10 it reads 10.
    game.waitUntil([] { return GetMainPlayer()->getLampWishUserInfo().claimed == 10; });
    game.waitUntil([] { return GetRewardFrame::m_pThis->GetState() == GetRewardFrame::State::AllShown; }, 60);
    // One reveal for each tier.
    for (int tier = 0; tier < 3 && IsShown(GetRewardFrame::m_pThis); ++tier) {
        // Each reveal must be complete before its exit is tapped, and the second that follows
        // gives the next one time to open. The loop ends early if no reveal is up, and the check
        // after it fails if a fourth one is.
        game.waitUntil([] { return GetRewardFrame::m_pThis->GetState() == GetRewardFrame::State::AllShown; }, 60);
        game.tap(GetRewardFrame::m_pThis, "ExitBtn");
        game.run(1);
    }
    EXPECT_FALSE(IsShown(GetRewardFrame::m_pThis));
}

// The default window and 1280 by 720, each in the default language and in Arabic, since both the
// texts and the layout are checked.
INSTANTIATE_TEST_SUITE_P(Windows, LampOfWishes,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}));

}  // namespace

namespace {

constexpr const char* kCard = "CanvasReward.CanvasLeft.RewardListBox";

LuckyBinggoFrame* Bingo() {
    return LuckyBinggoFrame::s_pInst;
}

// The cell of the 6 x 6 grid: the border holds the line rewards, the inside the stamps.
D_Control* CellAt(int row, int column) {
    // Row and column count from 0 while the controls count from 1: CellAt(1, 5) is CanvasItem_6 in
    // the second row. The result is null when the card is not found or has no such row.
    auto* card = dynamic_cast<D_ListBox*>(Driver::find(Bingo(), kCard));
    return card && row < card->Count() ? Controls(card->Data(row)).Find("CanvasItem_" + std::to_string(column + 1))
                                       : nullptr;
}

class BingoCard : public testing::TestWithParam<DriverOptions> {};

// Only the first stamp row is filled, so exactly one line of the card is complete and every other
// reward must stay locked.
TEST_P(BingoCard, StampARowAndTakeTheLineRewardAtItsEnd) {
    DriverOptions options = GetParam();
    options.activities = true;
    const bool arabic = options.language == "ar";
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount(
            [](server::Account& account) { PlaceBesideTheKeep(account, {.baseId = kItemHouse, .level = 1}); });
        game.run(1);
    });
    Driver game(options);
    game.enterCity();
    game.waitUntil([] { return IsShown(InternalActivityFrame::m_pThis); });
    // Three stamps bought, and the round's free one.
    game.withAccount([](server::Account& account) { server::countGemsForActivities(account, 300); });
    game.run(0.5);
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(InternalActivityFrame::m_pThis, "CanvasActivity.ListBox"));
    D_Control* row = nullptr;
    for (int index = 0; list && index < list->Count(); ++index)
        if (Controls(list->Data(index)).GetText("CanvasItem.LabelTitle") == (arabic ? "بينغو الحظ" : "Lucky Bingo"))
            row = Controls(list->Data(index)).Find("CanvasItem");
    ASSERT_TRUE(row);
    game.tap(row);
    game.waitUntil([] { return IsShown(Bingo()); });
    game.run(0.5);
    EXPECT_EQ(Driver::text(Bingo(), "CanvasReward.CanvasLeft.ButtomCanvas.StarValueLabel"), "4");
    // Until the card is full, the best reward's panel says how it is won where its button will stand.
    EXPECT_EQ(Driver::text(Bingo(), "CanvasReward.CanvasRight.LabelHow"), GetTextInfo(TextId{836}));
    // The button and the text that explains the prize share one place, so only one of them may be
    // seen.
    EXPECT_FALSE(Driver::find(Bingo(), "CanvasReward.CanvasRight.CanvasClaim")->isVisible());
    game.screenshot("bingo_" + options.shotSuffix());

    // The rules: under their heading, with no empty ribbon above it, and read to their end: a drag brings it into
    // view where they run past their box, and moves nothing where they fit it (the Arabic rules do).
    game.tap(Bingo(), "CanvasReward.CanvasLeft.HelpImg");
    game.run(0.5);
    ASSERT_TRUE(Driver::find(Bingo(), "HelpCanvs")->isVisible());
    // FindOptional is used because the ribbon is expected to be absent.
    EXPECT_EQ(Controls(Driver::find(Bingo(), "HelpCanvs")).FindOptional("TitleBkgCanvs"), nullptr);
    EXPECT_EQ(Driver::text(Bingo(), "HelpCanvs.RuleCanvs.SelectNameLabel"), GetTextInfo(TextId{34599}));
    auto* rules = dynamic_cast<D_ScrollLabel*>(Driver::find(Bingo(), "HelpCanvs.RuleCanvs.LabelTip"));
    ASSERT_TRUE(rules);
    const engine::Rect box = rules->getWorldBoundingBox();
    // Measured anew at each call, since scrolling moves the text while its box stays where it is.
    const auto text = [rules] { return rules->GetInnerLabel()->GetTextNode()->getWorldBoundingBox(); };
    const engine::Rect before = text();
    // The y axis points up, so text that runs over has its lower edge beneath that of the box.
    // With the box ending at 100, text ending at 60 runs past, while 99.5 counts as fitting.
    const bool runsPast = before.minY() < box.minY() - 1;
    EXPECT_EQ(rules->IsScrollable(), runsPast);
    EXPECT_LE(before.maxY(), box.maxY() + 1) << "the rules' start lies above their box";
    game.screenshot("bingo_rules_" + options.shotSuffix());
    // Drags upward and stays inside the box, from a fifth of its height to a tenth below its top.
    // In a box 400 high that is from 80 to 360, a pull of 280.
    game.drag({box.minX() + box.size.width / 2, box.minY() + box.size.height * 0.2f},
              {box.minX() + box.size.width / 2, box.maxY() - box.size.height * 0.1f});
    // Long rules must move by more than 10 units, so a tiny shift does not pass for scrolling;
    // rules that fit must not move at all.
    if (runsPast) {
        EXPECT_GT(text().minY(), before.minY() + 10) << "the rules do not scroll";
    } else {
        EXPECT_EQ(text().minY(), before.minY()) << "rules that fit their box moved";
    }
    // Holds in both cases: after the drag the last line lies within the box, whether it was
    // brought there or was there from the start.
    EXPECT_FALSE(text().minY() < box.minY() - 1) << "the rules' end stays out of view";
    game.screenshot("bingo_rules_end_" + options.shotSuffix());
    game.tap(Bingo(), "HelpCanvs.CloseImg");
    game.run(0.3);

    const int money = GetMainPlayer()->GetMoney();
    // Columns 1 to 4 of row 1 are stamps, while 0 and 5 belong to the border. Each stamp is
    // confirmed in an alert and its reward closed, and the next tap waits until the card is
    // uncovered again.
    for (int column = 1; column <= 4; ++column) {
        game.tap(CellAt(1, column));
        game.waitUntil([] { return AlertFrame::Instance()->IsShowing(E_AlertType::CheckLuckyBingo); });
        game.tap(AlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
        game.waitUntil([] { return IsShown(ItemInfoAlertFrame::m_pThis); });
        game.run(0.3);
        if (column == 1) game.screenshot("bingo_stamp_reward_" + options.shotSuffix());
        game.tap(ItemInfoAlertFrame::m_pThis, "CanvasInfo.ComfirmBtn");
        game.waitUntil([] { return IsShown(Bingo()) && !IsShown(ItemInfoAlertFrame::m_pThis); });
        game.run(0.3);
    }
    // Each of the four stamps pays 500, so a purse of 1000 must reach 3000. All four stamps are
    // then used up.
    game.waitUntil([&] { return GetMainPlayer()->GetMoney() == money + 4 * 500; });
    EXPECT_EQ(GetMainPlayer()->GetLuckbingoStampCount(), 0);
    // The first stamp row is full: its line rewards at both ends wait, and no other.
    const LuckBingoState& state = GetMainPlayer()->GetLuckBingoState();
    // Plain arrays in the shape that GetGiftSlostStatus takes. The 20 line places are the border
    // of the card: 36 cells less the 16 stamps inside.
    int stamps[4][4];
    int taken[20];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) stamps[r][c] = state.grid[r][c];
    // The top row of the border takes positions 0 to 5, so 6 is the right end of the first stamp
    // row and 19, the last position, is its left end. Those two must report 1, a reward that
    // waits, and the rest 0.
    for (int p = 0; p < 20; ++p) taken[p] = state.linesTaken[p];
    for (int position = 0; position < 20; ++position)
        EXPECT_EQ(LuckyBinggoFrame::GetGiftSlostStatus(position, stamps, taken),
                  position == 6 || position == 19 ? 1 : 0)
            << position;
    game.screenshot("bingo_row_" + options.shotSuffix());

    // A locked line shows what its pack holds; the open one is taken and revealed.
    game.tap(CellAt(0, 2));
    game.run(0.3);
    EXPECT_TRUE(Driver::find(Bingo(), "PopCanvas_1")->isVisible());
    game.screenshot("bingo_pack_" + options.shotSuffix());
    game.tap(Bingo(), "PopCanvas_1.CloseImg");
    // The right end of the full row, position 6 in the count above.
    game.tap(CellAt(1, 5));
    game.waitUntil([] { return IsShown(GetRewardFrame::m_pThis); });
    game.waitUntil([] { return GetRewardFrame::m_pThis->GetState() == GetRewardFrame::State::AllShown; }, 60);
    // The card stays drawn under the reveal of what its row gave.
    ExpectDrawnBeneath(game, Bingo(), GetRewardFrame::m_pThis);
    game.tap(GetRewardFrame::m_pThis, "ExitBtn");
    game.waitUntil([] { return IsShown(Bingo()); });
    game.run(0.5);
    // The state is read again after the claim, and the tick on the cell must agree with it.
    EXPECT_GT(GetMainPlayer()->GetLuckBingoState().linesTaken[6], 0) << "taken once";
    EXPECT_TRUE(Controls(CellAt(1, 5)).Find("ImgCheck")->isVisible());
}

// The Arabic runs matter here for the rules too, whose length decides which branch of the
// scrolling check is taken.
INSTANTIATE_TEST_SUITE_P(Windows, BingoCard,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}));

}  // namespace
