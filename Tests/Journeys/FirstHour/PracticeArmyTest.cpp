// The practice battle is fought with the tutorial's own army, so a footman that falls there is none of the barracks'.
// A stranger sends a lone footman ahead, who falls, then wins with the rest, and the result lists him on the player's
// side, which only the game can tell. The barracks step that follows is done as
// the stranger did it: the first soldier tapped again and again, then finished at once with gems. The housing fills to
// its room as the card asks, the finish empties the queue, and the game's figures are the server's all the way.
#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "App/Format.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Guide/PlayerGuide.h"
#include "Guide/Step.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/Soldiers.h"
#include "Server/Features/Soldiers.h"
#include "Support/Driver.h"
#include "Support/DropPoint.h"
#include "Support/EveryWindow.h"
#include "Support/Tutorial.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleFrameParts.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/BarracksFrame.h"
#include "UI/Guide/GuideStepFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kFootman = 1;
constexpr double kLongestBattle = 240;
constexpr int kStrangersTaps = 16;

const BarracksStep* Barracks() {
    return dynamic_cast<const BarracksStep*>(StepManager::Instance()->GetCurStep());
}

int BarracksId() {
    return GetMainPlayer()->FindBuilding(BuildingKind::Barracks)->GetID();
}

int HousedFootmen() {
    const auto* housed = GetMainPlayer()->GetCompleteSoldier(BarracksId());
    return housed && housed->contains(kFootman) ? housed->at(kFootman).count : 0;
}

int QueuedSpace() {
    return static_cast<int>(GetMainPlayer()->_getSoldierNum(BarracksId()));
}

// The card of the footmen in the battle's unit list.
D_Control* FootmanCard() {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(g_pBattleFrame, battle_hud::kUnitList));
    for (D_Canvas* row : list->GetItems()) {
        D_Control* card = Controls(row).FindOptional("ItemCanvas");
        auto* head = Controls(row).FindOptional("ItemCanvas.HeroHead");
        if (card && head && card->getTag() == kFootman && head->getTag() != 1) return card;
    }
    return nullptr;
}

int SoldiersToLay() {
    int left = 0;
    for (const auto& [kind, soldier] : GetMainPlayer()->GetBattleSoldiers()) left += soldier.count;
    return left;
}

class PracticeArmy : public testing::TestWithParam<DriverOptions> {
protected:
    PracticeArmy() : game(WithTutorial(GetParam())) { game.enterCity(); }

    static DriverOptions WithTutorial(DriverOptions options) {
        options.tutorial = true;
        return options;
    }

    void shot(const std::string& milestone) {
        game.run(0.5);
        game.screenshot(Format("practicearmy_%s_%s", GetParam().shotSuffix().c_str(), milestone.c_str()));
    }

    int serverHoused() {
        int housed = 0;
        game.withAccount(
            [&](server::Account& account) { housed = server::housedSoldiers(account, BarracksId(), kFootman); });
        return housed;
    }

    // A footman alone meets the camp's garrison and falls; then the rest of the army takes the camp.
    void fightWithALoneFootmanFirst() {
        game.waitUntil([] { return IsShown(GuideFrameDungen::m_pThis); });
        game.run(0.5);
        game.tap(GuideFrameDungen::m_pThis, "CanvasContent.StepBtn");
        game.tap(GuideFrameDungen::m_pThis, "CanvasContent.StepBtn");
        game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
        game.run(1);
        const std::optional<engine::Point> drop = DropPoint({.sides = 120, .bottom = 180, .top = 140});
        ASSERT_TRUE(drop);
        game.tap(FootmanCard());
        game.tapAt(*drop);
        SceneBattleProcessor& field = *SceneBattleProcessor::Instance();
        game.waitUntil([&] { return field.GameObjectNum(Camp::Attacker) > 0; });
        game.waitUntil([&] { return field.GameObjectNum(Camp::Attacker) == 0; }, 60);
        for (int taps = 0; taps < 60 && SoldiersToLay() > 0; ++taps) game.tapAt(*drop);
        game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
        shot("result");
        const auto* own = dynamic_cast<D_ListBox*>(Driver::find(g_pBattleReportFrame, "CanvasLeft.ListBoxBattle"));
        EXPECT_GT(own->Count(), 0) << "the player's side lists the footmen who fell";
        game.tap(g_pBattleReportFrame, "ExitBtn");
    }

    Driver game;
};

TEST_P(PracticeArmy, AFootmanFallenInThePracticeBattleLeavesTheBarracksStepAsItsCardSays) {
    fightWithALoneFootmanFirst();
    game.waitUntil([] { return IsShown(GuideFrameBarracks::m_pThis); });
    game.run(1);
    const int housedBefore = HousedFootmen();
    EXPECT_EQ(housedBefore, serverHoused()) << "the practice battle took none of the barracks' footmen";
    EXPECT_GT(housedBefore, 0) << "a new account houses its first footmen";

    game.tap(GuideFrameBarracks::m_pThis, "CanvasContent.StepBtn");
    std::set<int> pointedAt;
    bool tappedOften = false;
    for (int round = 0; round < 120 && Barracks(); ++round) {
        game.run(0.5);
        if (!Barracks()) break;
        const int sub = Barracks()->GetSubStep();
        pointedAt.insert(sub);
        if (sub == BarracksStep::TrainSoldier && !tappedOften) {
            // As the stranger did: the first soldier tapped over and over, faster than the answers come.
            const engine::Rect card = PlayerGuide::Instance()->GetFocusRect();
            for (int tap = 0; tap < kStrangersTaps; ++tap) game.tapAt(card.center());
            tappedOften = true;
            game.run(1);
            EXPECT_EQ(HousedFootmen() + QueuedSpace(), BarracksStep::kRoom) << "the orders fill the housing, no more";
            shot("ordered");
            continue;
        }
        if (sub == BarracksStep::SpeedUp) shot("finish_now");
        // The skip button keeps off the barracks, and off it still under the question that finishing at once asks.
        ExpectSkipOffTheWindow(OverlaySkip(), "barracks step " + std::to_string(sub));
        if (!TapOverlayFocus(game)) game.run(1);
        if (IsShown(PayAlertFrame::m_pThis)) {
            shot("finish_now_question");
            ASSERT_TRUE(IsShown(PayAlertFrame::m_pThis));
            ExpectSkipOffTheWindow(OverlaySkip(), "the question over barracks step " + std::to_string(sub));
        }
    }
    ASSERT_FALSE(StepManager::Instance()->IsStepRunning()) << "the barracks step ended";
    EXPECT_FALSE(pointedAt.contains(BarracksStep::CancelOne)) << "nothing was ordered past the room to cancel";
    EXPECT_TRUE(pointedAt.contains(BarracksStep::SpeedUp)) << "the step was finished with gems, as the stranger did";
    game.run(30);
    EXPECT_EQ(QueuedSpace(), 0) << "nothing is left in training, waiting for room";
    EXPECT_EQ(HousedFootmen(), BarracksStep::kRoom);
    EXPECT_EQ(serverHoused(), BarracksStep::kRoom) << "the server houses what the game shows";
}

INSTANTIATE_TEST_SUITE_P(Windows, PracticeArmy, testing::ValuesIn(EveryWindow()),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
