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

}  // namespace

// ---- The team dungeons

GuideFrameTeamAttack* GuideFrameTeamAttack::m_pThis = nullptr;

GuideFrameTeamAttack* GuideFrameTeamAttack::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameTeamAttack::GuideFrameTeamAttack()
    : GuideFrameSiteMode(GuideSub_Team, HomeLandmark::TeamSite, HomeArea::TeamSite, kAboutAttack, kAttackButton) {}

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

GuideFrameTeamDefend::GuideFrameTeamDefend()
    : GuideFrameSiteMode(GuideSub_Team, HomeLandmark::TeamSite, HomeArea::TeamSite, kAboutDefence, kDefenceButton) {}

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
