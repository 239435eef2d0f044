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
        case kModeScreen: {
            _home()->RemoveSiteButtons();
            siege.Show();
            // Both cards leave in sight what the player reads before starting: the progress, the attempts and what
            // holds the city.
            const Controls levels = siege.ui().In(kLevelsPage);
            _text(m_leftBox, kSiegeLevels, _target(siege.ui(), kLevels), false,
                  {levels.FindOptional("LabelDone"), levels.FindOptional("LabelDoneNum"),
                   levels.FindOptional("CountCanvs"), levels.FindOptional("LabelTip")});
            return true;
        }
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
