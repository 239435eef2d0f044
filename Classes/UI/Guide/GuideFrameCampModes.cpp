// The guides of the monster camp's two modes, offered as the battle power opens each: from the camp on the city map,
// through its button, to the mode's levels and where to start one.
#include "App/GameLogic.h"
#include "Guide/HomeCamera.h"
#include "Guide/StepManager.h"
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
// Null until the board has come.
const engine::Node* BoardsFirstLine(DefensiveBattleFrame& siege) {
    const auto* board = dynamic_cast<const D_ListBox*>(siege.ui().FindOptional(kBoard));
    const D_Label* line = board ? board->GetEmptyLine() : nullptr;
    if (!line || !line->IsVisibleEx() || line->GetText().empty()) return nullptr;
    return line->GetTextNode() ? line->GetTextNode() : line;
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
    // Both cards leave in sight what the player reads before starting: the progress, the attempts and what holds the
    // city; this one also the board's first line, once the board has come.
    const Controls levels = siege.ui().In(kLevelsPage);
    const engine::Node* board = BoardsFirstLine(siege);
    m_boardExplained = board != nullptr;
    _text(m_leftBox, kSiegeLevels, _target(siege.ui(), kLevels), false,
          {levels.FindOptional("LabelDone"), levels.FindOptional("LabelDoneNum"), levels.FindOptional("CountCanvs"),
           levels.FindOptional("LabelTip"), board});
}

void GuideFrameDefensiveBattle::CheckStep() {
    // The card about the levels is up while the step after it waits.
    if (m_subStep != kModeScreen + 1 || !IsShow() || IsStandingAside() || m_boardExplained) return;
    if (!IsShown(DefensiveBattleFrame::s_pThis) || !BoardsFirstLine(*DefensiveBattleFrame::s_pThis)) return;
    _explainLevels();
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
