// The places where a large count is shown, grouped in thousands, hold the widest figure that the game's stores,
// prices and boards reach, in either language and window: unshrunk, inside the window, clear of what lies beside.
#include <filesystem>

#include "App/Format.h"
#include "App/Globals.h"
#include "Displays.h"
#include "Support/TextFit.h"
#include "Toolkit.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

namespace {

// One row of the table below. It is an aggregate filled by position, so the order of the fields is
// the order inside each pair of braces. A new field belongs at the end with a default value, as
// rowTemplate has, or the existing entries stop matching.
struct Place {
    const char* layout;
    // Never null: the test reads its first character to decide whether a row has to be made.
    const char* list;   // a list whose row holds the label, or empty
    // The starting point depends on list. With an empty list the path begins at the frame;
    // otherwise it begins at the appended row, so "ItemCanvs.PowerCanvas.LabelNum" is looked up
    // inside a new row of "CanvsMain.RankList" and would not name that label from the frame.
    const char* label;  // its path in the layout, or in the row
    // Put on the label exactly as written, with no formatting in between, so the commas have to be
    // typed here as the game shows them.
    const char* widest;
    // Handed to the list's Append as it stands; it plays no part when list is empty.
    const char* rowTemplate = "";  // the list's row, when it is not its default one
};

// Eight stores of the top level hold a few millions; the dearest building costs 220,000.
const Place kPlaces[] = {
    {"shop.xml", "", "ButtomCanvas.MoneyCanvas.Label", "4,000,000"},
    {"shop.xml", "", "ButtomCanvas.CrystalCanvas.Label", "4,000,000"},
    {"shop.xml", "", "ButtomCanvas.CashCanvas.Label", "99,999"},
    {"shop.xml", "SubCanvas.SubListBox", "ItemCanvas_1.ItemCreateCanvas.ProduceCanvs.ProduceLabel", "220,000"},
    {"Rank.xml", "CanvsMain.RankList", "ItemCanvs.PowerCanvas.LabelNum", "999,999"},
    {"Rank.xml", "CanvsMain.ConsortiaListBox_Wealth", "ItemCanvs.NumCanvas.LabelNum", "9,999,999"},
    {"Rank.xml", "CanvsMain.ConsortiaListBox_Power", "ItemCanvs.NumCanvas.LabelNum", "9,999,999"},
    {"MyConsortia.xml", "CanvsRank.ConsortiaListBox", "ItemCanvs.LimitBattlePowerCanvas.LabelNum", "100,000"},
    {"BattleReport.xml", "", "CanvasCenter.CanvasRes.CanvasMoney.LabelNum", "999,999"},
    {"BattleReport.xml", "", "CanvasCenter.CanvasRes.CanvasCrystal.LabelNum", "999,999"},
    {"BattleReport.xml", "", "CanvasCenter.CanvasRes.CanvasExp.LabelNum", "99,999"},
    {"BattleReport.xml", "", "CanvasCenter.CanvasRes.CanvasHonor.LabelNum", "99,999"},
    {"BattleReport.xml", "", "CleanCanvs.CleanBtn.NumLabel", "250,000"},
    {"DungenMain.xml", "", "CanvasSub.ButtomCanvas.MoneyCanvas.LabelNum", "125,000"},
    {"DungenMain.xml", "", "CanvasSub.ButtomCanvas.CrystalCanvas.LabelNum", "125,000"},
    {"DungenMain.xml", "", "CanvasSub.ButtomCanvas.CanvasClean.NumLabel", "250,000"},
    {"Battle.xml", "", "CanvasRightTop.MoneyCanvas.LabelNum", "1,000,000"},
    {"Battle.xml", "", "CanvasRightTop.CrystalCanvas.LabelNum", "1,000,000"},
    // A guild's funds reach 230,000 for its last level for its top level, a member's wealth and shards tens of
    // thousands.
    {"MyConsortia.xml", "", "CanvsCreate.CanvasOk.NumLabel", "20,000"},
    {"MyConsortia.xml", "", "CanvsMember.InfoCanvs.WealthCanvas.LabelNum", "999,999"},
    {"MyConsortia.xml", "", "CanvsPresent.InfoCanvs.HeroClipCanvs.LabelNum", "99,999"},
    {"MyConsortia.xml", "", "CanvsPresent.InfoCanvs.WealthCanvas.WealthLabel", "99,999"},
    {"MyConsortia.xml", "", "CanvsPresent.InfoCanvs.ClainBtnCanvs.Label", "99,999"},
    {"MyConsortia.xml", "CanvsPresent.MemberListBox", "ItemCanvs.HeroClipCanvs.LabelNum", "99,999"},
    {"MyConsortia.xml", "CanvsMyself.MemberListBox", "ItemCanvs.ContributeCanvas.LabelNum", "99,999"},
    {"MyConsortia.xml", "CanvasVote.MemberListBox", "ItemCanvs.WealthCanvas.LabelNum", "99,999"},
    {"MyConsortia.xml", "CanvsResearch.ResearchListBox", "ItemCanvs.MoneyCanvas.LabelNum", "230,000"},
    {"MyConsortia.xml", "", "CanvasBuffInfo.UpgradeCanvs.NumLabel", "230,000"},
    {"Rank.xml", "", "CanvsMember.InfoCanvs.WealthCanvas.LabelNum", "9,999,999"},
    {"GuildMarket.xml", "", "WealthCanvas.CashCanvs.Label", "99,999"},
    {"GuildMarket.xml", "", "WealthCanvas.GuildWealthCanvs.Label", "99,999"},
    {"GuildMarket.xml", "ContentCanvas.Goods.GoodsListBox", "CanvasItem_1.CostCanvas.Label", "99,999", "ListRow"},
    {"GuildMarket.xml", "ContentCanvas.Goods.GoodsListBox", "CanvasItem_1.Tip2Canvas.Label2", "99,999", "ListRow"},
    {"GuildMarket.xml", "", "ContentCanvas.ButtomCanvas.InfoCanvas_3.ValueLabel", "99,999"},
    {"GuildMarket.xml", "", "CanvasPop.CanvasMain.ComfirmBtn.NumLabel", "99,999"},
    {"ConsortiaBoss.xml", "CanvasInfo.BossListBox", "CanvasOpen.NumLabel", "99,999", "ItemCanvas"},
    {"ConsortiaBoss.xml", "CanvasInfo.CanvasButtom_Right.RankListBox", "RewardCanvas.LabelNum", "9,999", "ItemCanvas"},
    {"ConsortiaBattle.xml", "", "CanvasRank.InfoCanvs.ScoreCanvas.LabelNum", "99,999"},
    {"ConsortiaBattle.xml", "CanvasRank.MemberListBox", "ItemCanvs.ScoreCanvas.LabelNum", "99,999"},
    {"FortifiedArmyStatus.xml", "OpArmyCanvas.ArmyListCanvas.ListBox", "CanvasPage1.BtlPowerValLabel", "999,999"},
    {"Nobility.xml", "CanvsMain.CanvasPage_2.ListBoxNobilityLevel", "CanvasRankItem.HonorCanvas.LabelNum", "3,800"},
    // Scores and points of the competitions, their gem rewards, and the battle power that opens a bounty slot.
    {"Best3Racing.xml", "", "CanvasMain.CanvsTop.CanvasLeft.LabelNum", "99,999"},
    {"Best3Racing.xml", "", "RankCanvas.SelfInfoCanvs.NumCanvas.NumLabel", "99,999"},
    {"Best3Racing.xml", "", "RankCanvas.SelfInfoCanvs.CashCanvas.NumLabel", "9,999"},
    {"Best3Racing.xml", "RankCanvas.MemListBox", "ItemCanvs.NumCanvas.NumLabel", "99,999"},
    {"Best3Racing.xml", "RankCanvas.MemListBox", "ItemCanvs.CashCanvas.NumLabel", "9,999"},
    {"Best3Racing.xml", "CanvasIntro.ListBoxLevel", "CanvasRankItem.ScoreCanvas.LabelNum", "99,999"},
    {"League.xml", "", "CanvsMain.CanvasPage_2.SelfInfoCanvs.LeagueInfoCanvs.IntegralCanvas.LabelNum", "99,999"},
    {"League.xml", "", "CanvsMain.CanvasPage_1_2.CanvsTop.CanvasRight.CanvasItem1.LabelNum", "9,999"},
    {"League.xml", "", "CanvsMain.CanvasPage_1_2.CanvsTop.CanvasRight.CanvasItem2.LabelNum", "9,999"},
    {"League.xml", "CanvsMain.CanvasPage_2.LeagueListBox", "ItemCanvs.IntegralCanvas.LabelNum", "99,999"},
    {"RewardTask.xml", "CanvasMain.ListBoxReward", "ListRow.CanvasItem_5.LiLabel", "999,999"},
    {"CashReward.xml", "CashRewardListBox", "ItemCanvas.CashCanvs.NumLabel", "9,999"},
    {"CashReward.xml", "", "CanvasDailyReward1.CanvasRewardInfo.HonorCanvs.NumLabel", "9,999"},
    {"CashReward.xml", "", "CanvasDailyReward1.CanvasRewardInfo.CashCanvs.NumLabel", "9,999"},
    // The forge's stores: blue essence runs to the millions that the sand table's bar holds.
    {"GemForge.xml", "", "CanvasMain.CanvasResource.CurrencyLabel1", "9,999,999"},
    {"GemForge.xml", "", "CanvasMain.CanvasResource.CurrencyLabel2", "99,999"},
    {"GemForge.xml", "", "CanvasMain.CanvasResource.CurrencyLabel3", "999,999"},
    {"GemForge.xml", "", "SubCanvas.BottomCanvas.MoneyCanvas.Label", "999,999"},
    {"GemForge.xml", "", "ItemInfoAlert1.CanvasMain2.CanvasForge.LabelCredit", "9,999"},
    {"GemForge.xml", "", "CanvasPop.ComfirmBtn.NumLabel", "9,999"},
    // An awakened guardian's hit points at the top level, with its jewels.
    {"heroawake.xml", "", "HeroAwakeCanvs.AtrCanvs.AttackCanvs.CurNum", "99,999"},
    {"heroawake.xml", "", "HeroAwakeCanvs.AtrCanvs.LifeCanvs.CurNum", "99,999"},
    {"heroawake.xml", "", "HeroAwakeCanvs.AtrCanvs.AttackCanvs.NewNum", "99,999"},
    {"heroawake.xml", "", "HeroAwakeCanvs.AtrCanvs.LifeCanvs.NewNum", "99,999"},
    {"heroawake.xml", "", "HeroAwakeCanvs.TermCanvs.CrystalLabel", "9,999"},
    {"heroawake.xml", "", "CanvasPop.CanvasMain.ItemNum", "9,999"},
    {"hero.xml", "", "HeroPromotionCanvs.InfoCanvs.AtrCanvs.AttackCanvs.CurNum", "99,999"},
    {"hero.xml", "", "HeroPromotionCanvs.InfoCanvs.AtrCanvs.LifeCanvs.CurNum", "99,999"},
    {"hero.xml", "", "HeroPromotionCanvs.InfoCanvs.AtrCanvs.AttackCanvs.NewNum", "99,999"},
    {"hero.xml", "", "HeroPromotionCanvs.InfoCanvs.AtrCanvs.LifeCanvs.NewNum", "99,999"},
    {"hero.xml", "", "HeroRecruiCanvs.RecruitCanvs.HonorCanvs.HonorOnceCanvs.NumLabel", "9,999"},
    {"heroClip.xml", "", "CanvasPop.CanvasMain.ComfirmBtn.MoneyLabel", "99,999"},
    {"HeroTalentRefresh.xml", "", "PopCanvas2.ValueCanvs.NumLabel", "99,999"},
    {"HeroEquipment.xml", "", "BagCanvs.InfoCanvas.MaterialCanvas.ValueCanvas.Label", "99,999"},
    {"HeroEquipment.xml", "", "BagCanvs.InfoCanvas.TotalMaterialCanvas.Label", "9,999,999"},
    {"HeroEquipment.xml", "", "PopCanvas.CanvasMain.ValueCanvs.NumLabel", "999,999"},
    {"Bag.xml", "", "CanvasPop.CanvasMain.MoneyLabel", "999,999"},
    {"buildUpgrade.xml", "", "CanvasMain.CanvsTop.InfoCanvs.CanvasUpgrade.TeamDefendSpeedBtn.NumLabel", "9,999"},
    {"main.xml", "", "ButtomCanvas.BuildingTextBtn.CostCanvas.NumLabel", "100,000"},
};

// Each test gets a fresh fixture for one display, a window together with a language. The window
// goes to the Toolkit base, which is built before the constructor body runs.
class CountsFit : public Toolkit, public testing::WithParamInterface<Display> {
protected:
    // GetParam is static and googletest sets the parameter before it constructs the fixture, so it
    // can already be used here in the initializer list.
    CountsFit() : Toolkit(GetParam().window) {
        // The language is a global, set before the frame manager starts and before any layout is
        // created, so that no frame is built under the language of the previous test.
        g_Lang = GetParam().language;
        FrameManager::Instance()->Init();
    }
};

// One test walks the whole table for its display. A failed EXPECT lets the remaining checks and
// places go on, while a failed ASSERT leaves the function, so the places after it are not measured
// in that run.
TEST_P(CountsFit, TheWidestFigureKeepsToItsPlate) {
    for (const Place& place : kPlaces) {
        // Lives until the end of the iteration and adds the layout and the label to each failure
        // inside it, which would otherwise not tell which entry of the loop it came from.
        SCOPED_TRACE(Format("%s %s", place.layout, place.label));
        m_frame = FrameManager::Instance()->CreateFrame(place.layout);
        ASSERT_NE(m_frame, nullptr);
        // The position matters, because the checks below compare world coordinates with the edges
        // of the window.
        m_frame->Center();
        m_frame->SetVisible(true);
        m_frame->GetRoot()->reloadTexture();
        // Stays null for a label that sits directly in the frame, and that is what selects the
        // lookup further down.
        D_Control* row = nullptr;
        if (*place.list) {
            auto* list = Controls(m_frame.get()).Find<D_ListBox>(place.list);
            ASSERT_NE(list, nullptr);
            row = list->Append(true, place.rowTemplate);
            runFrames(1);
        }
        // Searches in the new row if there is one, else in the whole frame.
        auto* label =
            row ? Controls(row).Find<D_Label>(place.label) : Controls(m_frame.get()).Find<D_Label>(place.label);
        ASSERT_NE(label, nullptr);
        label->SetText(place.widest);
        // Measuring waits for a frame after the text changes, so that whatever the controls adjust
        // while a frame runs is included in the boxes read below.
        runFrames(1);
        // The parent is passed rather than the label, so the check is not limited to the label
        // alone.
        EXPECT_THAT(ShrunkTexts(label->getParent()), testing::IsEmpty());
        // The box of the drawn text, not of the label control, whose own size need not match the
        // words. World coordinates make it comparable with the window, the plate and the
        // neighbours.
        const engine::Rect words = label->GetTextNode()->getWorldBoundingBox();
        const engine::Size window = D_UI::GetScreenSize();
        // Only the horizontal extent is checked. In a window 1000 wide, words from 980 to 1000
        // pass and words from 980 to 1004 fail.
        EXPECT_TRUE(words.minX() >= 0 && words.maxX() <= window.width) << "the figure leaves the window";
        // The plate is simply the label's direct parent.
        const engine::Rect plate = label->getParent()->getWorldBoundingBox();
        // One unit of slack on either side absorbs rounding. For a plate from 100 to 200, words
        // from 99 to 201 pass, and words that start at 98 fail.
        EXPECT_TRUE(words.minX() >= plate.minX() - 1 && words.maxX() <= plate.maxX() + 1)
            << "the figure leaves its plate";
        // Looks at the label's direct siblings; what is nested inside them is not compared
        // separately.
        for (const engine::Node* other : label->getParent()->getChildren()) {
            // Gives null for a child that is a plain engine node and not a control, and such a
            // child is skipped.
            const auto* beside = dynamic_cast<const D_Control*>(other);
            if (!beside || beside == label || !beside->isVisible()) continue;
            const engine::Rect area = beside->getWorldBoundingBox();
            // A sibling that encloses the words lies behind them like a backdrop and is no
            // collision. Two opposite corners are enough, since both boxes are upright. A sibling
            // from 0 to 200 encloses words from 50 to 120, but with words from 50 to 205 it counts
            // as a neighbour and the overlap of 150 fails.
            if (area.contains({words.minX(), words.minY()}) && area.contains({words.maxX(), words.maxY()})) continue;
            const engine::Rect both = words.intersection(area);
            // Boxes collide only when they overlap by at least one unit in both directions. Words
            // ending at 120 beside an icon starting at 119.5 share half a unit and pass; an icon
            // starting at 110 on the same line shares 10 and fails.
            EXPECT_TRUE(both.size.width < 1 || both.size.height < 1) << "the figure runs into " << beside->GetName();
        }
        // Lets go of this frame before the next place creates its own. The row and label pointers
        // refer into it and must not be used after this.
        m_frame.reset();
    }
}

// Runs the test once for each entry of kDisplays. The printed form of a Display becomes part of
// the test's name, so it has to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Displays, CountsFit, testing::ValuesIn(kDisplays), testing::PrintToStringParamName());

}  // namespace
