// Titles of nobility: the screen shows the player's title and the next, the whole table and what titles are; growing
// past the next threshold brings the title into the city display and its award, which is claimed once; the switch
// chooses which battle power the city display shows.
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "Data/Records/Building.h"
#include "Data/Records/Reward.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/TextFit.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/CashRewardFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Social/NobilityFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr const char* kPage = "CanvsMain.CanvasPage_1.";
constexpr const char* kBottom = "CanvsMain.CanvasPage_1.BottomCanvas.";

std::string Page(const std::string& path) {
    return kPage + path;
}

std::string Bottom(const std::string& path) {
    return kBottom + path;
}

std::string Words(TextId id) {
    return GetTextInfo(id);
}

void OpenTitles(Driver& game) {
    game.tap(GameFrame::m_pThis, "ForceCanvs.BkImg");
    game.waitUntil([] { return IsShown(NobilityFrame::m_pThis); });
    game.run(0.5);
}

void SetPower(Driver& game, int full, int current) {
    game.withAccount([&](server::Account& account) {
        server::setBalance(account, Currency::BattlePower, full);
        server::setBalance(account, Currency::CurrentBattlePower, current);
    });
    game.waitUntil([&] { return static_cast<int>(GetMainPlayer()->GetBattlePower()) == full; });
    game.run(0.5);
}

// Each tab's caption line lies inside its tab and clear of its emblem, the chosen tab's lower than the others'.
void ExpectCaptionsUnderTheEmblems(const NobilityFrame* frame, const std::string& chosen) {
    float chosenFoot = 0, plainFoot = 0;
    for (const std::string name : {"CanvasTab_1", "CanvasTab_2", "CanvasTab_3"}) {
        const D_Control* tab = Driver::find(frame, name);
        const engine::Rect box = tab->getWorldBoundingBox();
        const engine::Rect caption = Driver::find(frame, name + ".Label")->getWorldBoundingBox();
        EXPECT_GE(caption.minY(), box.minY()) << name;
        EXPECT_LE(caption.maxY(), box.maxY()) << name;
        int emblems = 0;
        for (const engine::Node* child : tab->getChildren()) {
            const auto* picture = dynamic_cast<const D_Image*>(child);
            if (!picture || !picture->isVisible() || picture->getContentSize().height >= tab->getContentSize().height)
                continue;
            ++emblems;
            EXPECT_FALSE(caption.intersects(picture->getWorldBoundingBox())) << name << ": the caption over its emblem";
        }
        EXPECT_EQ(emblems, 1) << name;
        (name == chosen ? chosenFoot : plainFoot) = caption.minY() - box.minY();
    }
    EXPECT_LT(chosenFoot, plainFoot) << "the chosen caption sits lower";
    // Chosen or not, each caption is drawn in one type with the others, though the styles of a chosen and a plain tab
    // differ, and the first and last tab's in size.
    std::set<int> types;
    for (const std::string name : {"CanvasTab_1", "CanvasTab_2", "CanvasTab_3"})
        types.insert(static_cast<int>(
            std::lround(DrawnTypeSize(*dynamic_cast<const D_Label*>(Driver::find(frame, name + ".Label"))))));
    EXPECT_EQ(types.size(), 1u) << "the tabs' captions in " << types.size() << " sizes";
}

class Nobility : public testing::TestWithParam<DriverOptions> {};

TEST_P(Nobility, ATitleIsReachedByPowerItsAwardIsClaimedOnceAndTheCityShowsTheChosenPower) {
    const DriverOptions options = GetParam();
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) { server::giveName(account, "Ada"); });
    GetMainPlayer()->SetName("Ada");
    const auto& titles = StaticDB::Instance()->GetNobilities();
    ASSERT_GE(titles.size(), 3u);
    SetPower(game, titles[1].Might - 10, titles[1].Might - 10);
    ASSERT_EQ(GetMainPlayer()->GetNobilibyInfo()->Index, 0);

    // The first title and the next; the next one's award can be looked at, not claimed.
    OpenTitles(game);
    NobilityFrame* frame = NobilityFrame::m_pThis;
    EXPECT_EQ(Driver::text(frame, Page("NobilityCanvs1.SubCanvs.LabelName")), Words(titles[0].RankId));
    EXPECT_EQ(Driver::text(frame, Page("NobilityCanvs2.SubCanvs.LabelName")), Words(titles[1].RankId));
    EXPECT_EQ(Driver::text(frame, Bottom("LabelTip")), Words(34208)) << "the first title has no award";
    EXPECT_FALSE(Driver::find(frame, Bottom("RecieveCanvas"))->isVisible());
    game.tap(frame, Page("NobilityCanvs2"));
    EXPECT_EQ(Driver::text(frame, Bottom("RewardCanvas1.LabelNum")), std::to_string(titles[1].Cash));
    EXPECT_TRUE(Driver::find(frame, Bottom("RecieveCanvas"))->isVisible());
    EXPECT_FALSE(Driver::find(frame, Bottom("RecieveCanvas"))->IsEnabled()) << "not the player's title";
    EXPECT_TRUE(Driver::find(frame, Page("NobilityCanvs2.SelectBkImg"))->isVisible());
    game.screenshot("nobility_next_" + options.shotSuffix());
    ExpectCaptionsUnderTheEmblems(frame, "CanvasTab_1");
    game.tap(frame, "CanvasTab_2");
    ExpectCaptionsUnderTheEmblems(frame, "CanvasTab_2");
    EXPECT_EQ(dynamic_cast<D_ListBox*>(Driver::find(frame, "CanvsMain.CanvasPage_2.ListBoxNobilityLevel"))->Count(),
              static_cast<int>(titles.size()));
    EXPECT_FALSE(Driver::find(frame, "CanvsMain.CanvasPage_1")->isVisible());
    game.screenshot("nobility_table_" + options.shotSuffix());
    game.tap(frame, "CanvasTab_3");
    game.screenshot("nobility_about_" + options.shotSuffix());
    game.tap(frame, "CloseImg");
    game.waitUntil([] { return !IsShown(NobilityFrame::m_pThis); });

    // Past the next threshold: the city shows the new title, and its award waits.
    SetPower(game, titles[1].Might + 100, titles[1].Might + 40);
    game.waitUntil([] { return GetMainPlayer()->GetNobilityGainAward() == 0; });
    EXPECT_EQ(GetMainPlayer()->GetNobilibyInfo()->Index, 1);
    game.run(3);  // the new title flies to its place
    EXPECT_EQ(dynamic_cast<D_Image*>(Driver::find(GameFrame::m_pThis, "ForceCanvs.Image"))->GetImage().name,
              titles[1].Icon);
    const int gems = static_cast<int>(GetMainPlayer()->GetCredit());
    OpenTitles(game);
    EXPECT_EQ(Driver::text(frame, Page("NobilityCanvs1.SubCanvs.LabelName")), Words(titles[1].RankId));
    ASSERT_TRUE(Driver::find(frame, Bottom("RecieveCanvas"))->IsEnabled());
    game.screenshot("nobility_award_" + options.shotSuffix());
    game.tap(frame, Bottom("RecieveCanvas"));
    game.waitUntil([] { return GetMainPlayer()->GetNobilityGainAward() == 1; });
    // The award reveals what it gave, and the titles come back once the reveal closes.
    game.waitUntil([] {
        return IsShown(GetRewardFrame::m_pThis) &&
               GetRewardFrame::m_pThis->GetState() == GetRewardFrame::State::AllShown;
    });
    game.screenshot("nobility_award_reveal_" + options.shotSuffix());
    game.tap(GetRewardFrame::m_pThis, "ExitBtn");
    game.waitUntil([] { return !IsShown(GetRewardFrame::m_pThis) && IsShown(NobilityFrame::m_pThis); });
    game.run(0.5);
    game.run(0.5);
    EXPECT_FALSE(Driver::find(frame, Bottom("RecieveCanvas"))->IsEnabled());
    game.waitUntil([&] { return static_cast<int>(GetMainPlayer()->GetCredit()) == gems + titles[1].Cash; });
    game.withAccount([&](server::Account& account) {
        EXPECT_EQ(server::balance(account, Currency::Credit), gems + titles[1].Cash);
    });

    // The city shows the current battle power until the full one is chosen, and back.
    const auto shownPower = [] { return Driver::text(GameFrame::m_pThis, "ForceCanvs.ForceLabel"); };
    EXPECT_TRUE(Driver::find(frame, Bottom("CurrBattlePowerCanvas.Label3"))->isVisible());
    EXPECT_EQ(Driver::text(frame, Bottom("BattlePowerCanvas.Label2")), std::to_string(titles[1].Might + 100));
    EXPECT_EQ(Driver::text(frame, Bottom("CurrBattlePowerCanvas.Label2")), std::to_string(titles[1].Might + 40));
    const std::string current = shownPower();
    game.tap(frame, Bottom("BattlePowerCanvas.ActiveBtn"));
    EXPECT_TRUE(Driver::find(frame, Bottom("BattlePowerCanvas.Label3"))->isVisible());
    EXPECT_TRUE(Driver::find(frame, Bottom("CurrBattlePowerCanvas.ActiveBtn"))->isVisible());
    EXPECT_NE(shownPower(), current);
    game.screenshot("nobility_full_power_" + options.shotSuffix());
    game.tap(frame, Bottom("CurrBattlePowerCanvas.ActiveBtn"));
    EXPECT_EQ(shownPower(), current);
    game.tap(frame, "CloseImg");
    game.waitUntil([] { return !IsShown(NobilityFrame::m_pThis); });

    // Looking at the titles was one of the week's tasks of the reward centre, whose reward is now claimed there.
    game.tap(GameFrame::m_pThis, "CashRewardCanvas");
    game.waitUntil([] { return IsShown(CashRewardFrame::m_pThis); });
    game.run(0.5);
    // A task's words lie on its card; a note's on the list's ground.
    const auto rowSaying = [](TextId words) -> D_Control* {
        auto* list = dynamic_cast<D_ListBox*>(Driver::find(CashRewardFrame::m_pThis, "CashRewardListBox"));
        for (int index = 0; list && index < list->Count(); ++index) {
            const Controls row(list->Data(index));
            const char* path = row.FindOptional("ItemCanvas") ? "ItemCanvas.LabelComment" : "LabelComment";
            if (row.GetText(path) == GetTextInfo(words)) return list->Data(index);
        }
        return nullptr;
    };
    D_Control* task = rowSaying(155010);
    ASSERT_TRUE(task);
    // When the week's tasks renew is a note under them, no task with an icon and nothing to claim.
    D_Control* notice = rowSaying(155015);
    ASSERT_TRUE(notice) << "the notice of the week's tasks";
    EXPECT_FALSE(Controls(notice).FindOptional("ItemCanvas"));
    EXPECT_LT(notice->getContentSize().height, task->getContentSize().height / 2);
    EXPECT_EQ(Controls(task).GetText("ItemCanvas.CompletedLabel"), "1/1");
    game.screenshot("weekly_tasks_" + options.shotSuffix());
    // A task not yet done keeps its Claim grey, and a tap on it says why it gives nothing.
    D_Control* undone = rowSaying(155011);
    ASSERT_TRUE(undone);
    EXPECT_EQ(Controls(undone).GetText("ItemCanvas.CompletedLabel"), "0/1");
    const int held = static_cast<int>(GetMainPlayer()->GetCredit());
    game.tap(Controls(undone).Find("ItemCanvas.RewardCanvs"));
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{174125}));
    game.run(0.5);
    EXPECT_EQ(static_cast<int>(GetMainPlayer()->GetCredit()), held);
    EXPECT_TRUE(rowSaying(155011)) << "still listed, to be done";
    // A task done outside the game is done on the player's word: its Go says so, and its reward waits to be claimed.
    D_Control* told = rowSaying(155014);
    ASSERT_TRUE(told);
    auto* rows = dynamic_cast<D_ListBox*>(Driver::find(CashRewardFrame::m_pThis, "CashRewardListBox"));
    rows->AdjustViewAtPos(rows->GetItemPos(told), false);
    game.run(0.3);
    game.tap(Controls(told).Find("ItemCanvas.RewardCanvs"));
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{174571}));
    game.waitUntil([&] { return Controls(rowSaying(155014)).GetText("ItemCanvas.CompletedLabel") == "1/1"; });
    // The list was filled anew when the task was done.
    task = rowSaying(155010);
    rows->AdjustViewAtPos(rows->GetItemPos(task), false);
    game.run(0.3);
    const int before = static_cast<int>(GetMainPlayer()->GetCredit());
    game.tap(Controls(task).Find("ItemCanvas.RewardCanvs"));
    game.waitUntil([&] { return static_cast<int>(GetMainPlayer()->GetCredit()) == before + 20; });
    // The claimed row leaves the list, and the reveal says what it gave.
    game.waitUntil([] {
        return IsShown(GetRewardFrame::m_pThis) &&
               GetRewardFrame::m_pThis->GetState() == GetRewardFrame::State::AllShown;
    });
    game.screenshot("weekly_task_reveal_" + options.shotSuffix());
    game.tap(GetRewardFrame::m_pThis, "ExitBtn");
    // The reward centre comes back for the next claim.
    game.waitUntil([] { return !IsShown(GetRewardFrame::m_pThis) && IsShown(CashRewardFrame::m_pThis); });
    EXPECT_FALSE(rowSaying(155010)) << "claimed, and gone from the list";
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(CashRewardFrame::m_pThis, "CashRewardListBox"));
    list->AdjustViewAtPos(list->GetItemPos(rowSaying(155015)), false);
    game.run(0.3);
    game.screenshot("weekly_tasks_note_" + options.shotSuffix());
}

INSTANTIATE_TEST_SUITE_P(Windows, Nobility,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}));

}  // namespace
