// The guides of the team site's two modes, offered once the battle power opens them: from the site on the city map,
// through its button, to the mode's screen and where its preparation begins. The two share one bit, so finishing
// either finishes both.
#include "App/GameLogic.h"
#include "Guide/HomeCamera.h"
#include "Guide/StepManager.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr size_t kDefenceButton = 0;  // the site adds the team defence's button first
constexpr size_t kAttackButton = 1;
constexpr TextId kAboutAttack{154020}, kAttackTeams{154021}, kAttackTeamEditor{154022};
constexpr TextId kAboutDefence{154023}, kDefenceLayouts{154024}, kDefenceEditor{154025}, kDefencePalette{154026};
constexpr const char* kPreparation = "DungeonSelectCanvas.BottomCanvs.HeroTeamCanvs";

enum Steps { kText = 0, kSiteHand = 1, kButtonHand = 2, kModeScreen = 3 };  // then the mode's own

INode* Site() {
    IMap* map = HomeMap();
    return map ? map->GetMapNode(static_cast<int>(HomeLandmark::TeamSite)) : nullptr;
}

}  // namespace

GuideFrameTeamMode::GuideFrameTeamMode(TextId intro, size_t button)
    : FeatureGuide(GuideSub_Team), m_intro(intro), m_button(button) {}

bool GuideFrameTeamMode::CheckBegin() {
    if (GameLogic::Instance()->GetState() != E_Game_State::Home || _screenUp()) return false;
    if (!GetMainPlayer()->CheckName() || !IsPlayShow()) return false;
    Show();
    return false;  // the data step makes the guide current
}

void GuideFrameTeamMode::_doStep() {
    switch (m_subStep) {
        case kText:
            if (!Site()) return;
            _text(m_centreBox, m_intro);
            _centreCameraOn(Site());
            break;
        case kSiteHand:
            if (!Site()) return;
            _setHand(Site());
            break;
        case kButtonHand:
            _home()->TouchMap(static_cast<int>(HomeArea::TeamSite), 0, 0, nullptr);
            _setHand(_home()->GetSiteButton(m_button), true);
            break;
        default:
            if (!_doModeStep()) return Close(true);
    }
    ++m_subStep;
}

// ---- The team dungeons

GuideFrameTeamAttack* GuideFrameTeamAttack::m_pThis = nullptr;

GuideFrameTeamAttack* GuideFrameTeamAttack::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameTeamAttack::GuideFrameTeamAttack() : GuideFrameTeamMode(kAboutAttack, kAttackButton) {}

bool GuideFrameTeamAttack::_doModeStep() {
    switch (m_subStep) {
        case kModeScreen: {
            _home()->RemoveSiteButtons();
            TeamDungeonFrame& screen = *TeamDungeonFrame::Instance();
            screen.Show();
            _text(m_leftBox, kAttackTeams, _target(screen.ui(), kPreparation));
            return true;
        }
        case kModeScreen + 1:
            CHeroTeamMgr::Instance()->GotoTeamSetting(EType_Team::TeamDungeon, nullptr);
            _text(m_rightBox, kAttackTeamEditor);
            return true;
        default: return false;
    }
}

// ---- The team defence

GuideFrameTeamDefend* GuideFrameTeamDefend::m_pThis = nullptr;

GuideFrameTeamDefend* GuideFrameTeamDefend::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameTeamDefend::GuideFrameTeamDefend() : GuideFrameTeamMode(kAboutDefence, kDefenceButton) {}

bool GuideFrameTeamDefend::_doModeStep() {
    TeamDefendFrame& screen = *TeamDefendFrame::Instance();
    switch (m_subStep) {
        case kModeScreen:
            _home()->RemoveSiteButtons();
            screen.Show(nullptr);
            _text(m_leftBox, kDefenceLayouts, _target(screen.ui(), kPreparation), true);
            return true;
        case kModeScreen + 1:
            screen.ChangeTab(E_TeamDefendFrameTab_Edit);
            _text(m_rightBox, kDefenceEditor, _target(screen.ui(), "EditCanvas.BulidImg"), true);
            return true;
        case kModeScreen + 2:
            screen.OnShowEditBuild();
            _text(m_rightBox, kDefencePalette);
            return true;
        default: return false;
    }
}
