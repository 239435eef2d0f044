// The guides of the monster camp's two modes, offered as the battle power opens each: from the camp on the city map,
// through its button, to the mode's levels and where to start one.
#include <ranges>

#include "App/GameLogic.h"
#include "Data/Records/Building.h"
#include "Guide/HomeCamera.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/HeroBattleFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr size_t kSiegeButton = 0;  // the camp adds the siege's button first
constexpr size_t kTrialButton = 1;
constexpr TextId kAboutSiege{38004};
constexpr TextId kSiegeLevels{37201};
constexpr TextId kSiegeStart{37202};
constexpr TextId kAboutTrial{38010};
constexpr TextId kTrialLevels{38011};
constexpr const char* kLevels = "CanvsMain.CanvasPage_1.ListBoxEntrance";
constexpr const char* kStart = "CanvsMain.CanvasPage_1.ButtonStart";
constexpr const char* kLevelsPage = "CanvsMain.CanvasPage_1";
constexpr const char* kBoard = "CanvsMain.CanvasPage_1.ListBoxRank";

// What the board of the furthest defenders says while no one is on it, as drawn: the line read beside the levels.
// Null while the board has rows, or has not come.
const engine::Node* BoardsEmptyLine(DefensiveBattleFrame& siege) {
    const auto* board = dynamic_cast<const D_ListBox*>(siege.ui().FindOptional(kBoard));
    const D_Label* line = board && board->Count() == 0 ? board->GetEmptyLine() : nullptr;
    if (!line || !line->IsVisibleEx() || line->GetText().empty()) return nullptr;
    return line->GetTextNode() ? line->GetTextNode() : line;
}

// The board's first row, or its line while no one is on it; null until the board has come. A card placed before it
// came is placed again, off its rows and words as off any of the window's.
const engine::Node* BoardShown(DefensiveBattleFrame& siege) {
    const auto* board = dynamic_cast<const D_ListBox*>(siege.ui().FindOptional(kBoard));
    if (board && board->Count() > 0) return board->Data(0);
    return BoardsEmptyLine(siege);
}

// A finished barracks with room left once what it trains is housed: the siege's first card asks for it to be filled.
bool ABarracksHasRoom() {
    for (const Building* building : std::views::values(GetMainPlayer()->GetBuildingList())) {
        const T_BuildLvlInfo* level = building ? building->GetLvlInfo() : nullptr;
        if (!level || !building->Is(BuildingKind::Barracks) || building->GetLvl() < 1) continue;
        const Player& player = *GetMainPlayer();
        const int64_t taken =
            player.GetHousedSoldierSpace(building->GetID()) + player._getSoldierNum(building->GetID());
        if (taken < level->Soldiers_Total_Number) return true;
    }
    return false;
}

}  // namespace

// ---- The monster siege

GuideFrameDefensiveBattle* GuideFrameDefensiveBattle::m_pThis = nullptr;

GuideFrameDefensiveBattle* GuideFrameDefensiveBattle::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameDefensiveBattle::GuideFrameDefensiveBattle()
    : GuideFrameSiteMode(GuideSub_DefensiveBattle, HomeLandmark::MonsterCamp, HomeArea::MonsterCamp, kAboutSiege,
                         kSiegeButton) {}

bool GuideFrameDefensiveBattle::CheckBegin() {
    if (ABarracksHasRoom()) return false;
    return GuideFrameSiteMode::CheckBegin();
}

bool GuideFrameDefensiveBattle::_doModeStep() {
    enum SiegeSteps { kStartText = kModeScreen + 1 };
    DefensiveBattleFrame& siege = *DefensiveBattleFrame::Instance();
    switch (m_subStep) {
        case kModeScreen:
            _home()->RemoveSiteButtons();
            siege.Show();
            _explainLevels();
            return true;
        case kStartText: {
            const Controls levels = siege.ui().In(kLevelsPage);
            // And the levels that the card before explained, which the start begins at the first one open.
            _text(
                m_leftBox, kSiegeStart, _target(siege.ui(), kStart), true,
                {levels.FindOptional("LabelDone"), levels.FindOptional("LabelDoneNum"),
                 levels.FindOptional("CountCanvs"), levels.FindOptional("LabelTip"), siege.ui().FindOptional(kLevels)});
            return true;
        }
        default: return false;
    }
}

void GuideFrameDefensiveBattle::_explainLevels() {
    DefensiveBattleFrame& siege = *DefensiveBattleFrame::Instance();
    // Both cards leave in sight what the player reads before starting: the furthest wave, the attempts and what holds
    // the city; this one also the empty board's line. The board comes after the card, which is placed again then, off
    // its first row as off the window's other words.
    const Controls levels = siege.ui().In(kLevelsPage);
    m_boardExplained.reset();
    if (const engine::Node* board = BoardShown(siege)) m_boardExplained = board->getWorldBoundingBox();
    _text(m_leftBox, kSiegeLevels, _target(siege.ui(), kLevels), false,
          {levels.FindOptional("LabelDone"), levels.FindOptional("LabelDoneNum"), levels.FindOptional("CountCanvs"),
           levels.FindOptional("LabelTip"), BoardsEmptyLine(siege)});
}

void GuideFrameDefensiveBattle::CheckStep() {
    // The card about the levels is up while the step after it waits.
    if (m_subStep != kModeScreen + 1 || !IsShow() || IsStandingAside()) return;
    if (!IsShown(DefensiveBattleFrame::s_pThis)) return;
    const engine::Node* board = BoardShown(*DefensiveBattleFrame::s_pThis);
    if (board && board->getWorldBoundingBox() != m_boardExplained) _explainLevels();
}

// ---- The hero trial

GuideFrameHeroTrial* GuideFrameHeroTrial::m_pThis = nullptr;

GuideFrameHeroTrial* GuideFrameHeroTrial::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameHeroTrial::GuideFrameHeroTrial()
    : GuideFrameSiteMode(GuideSub_HeroTrial, HomeLandmark::MonsterCamp, HomeArea::MonsterCamp, kAboutTrial,
                         kTrialButton) {}

bool GuideFrameHeroTrial::_doModeStep() {
    enum TrialSteps { kLevelHand = kModeScreen + 1, kStartHand = kModeScreen + 2 };
    HeroBattleFrame& trial = *HeroBattleFrame::Instance();
    switch (m_subStep) {
        case kModeScreen:
            _home()->RemoveSiteButtons();
            trial.Show();
            _text(m_leftBox, kTrialLevels, _target(trial.ui(), kLevels));
            return true;
        case kLevelHand: {
            auto* levels = _target<D_ListBox>(trial.ui(), kLevels);
            _closeAll();
            _setHand(levels && levels->Count() > 0 ? _target(levels->Data(0), "ListRow.CanvasItem_1") : nullptr);
            return true;
        }
        case kStartHand:
            _closeAll();
            _setHand(_target(trial.ui(), kStart));
            return true;
        default: return false;
    }
}
