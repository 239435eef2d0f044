/*
 * Takes the player from the open training screen through the upgrade of soldier 1: two texts, a
 * hand on the upgrade, the request, a hand on the speed-up, its request, and the close. _doStep
 * plays the step in m_subStep and usually advances it. The two request steps stay where they are,
 * and CheckStep moves the guide on when the player's data shows the upgrade running or done.
 */
#include "UI/Guide/GuideFrameTraining.h"

#include "App/GameLogic.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/Soldiers.h"
#include "UI/City/TrainingFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr const char* kFiguresTable = "CanvasInfo.InfoCanvsRight_Buttom.DefenseListBox";
constexpr const char* kRatios = "CanvasInfo.InfoCanvsRight_Buttom.CanvasAttackRatio";

enum Steps { kPickText = 0, kReadText = 1, kUpgradeHand = 2, kUpgrade = 3, kSpeedHand = 4, kSpeed = 5, kDone = 6 };

constexpr int kFirstSoldier = 1;
constexpr int kUpgradedLevel = 2;
constexpr TextId kPickSoldier{37022};
constexpr TextId kReadSoldier{37023};

bool FirstSoldierUpgraded() {
    return GetMainPlayer()->GetSoldierLevel(kFirstSoldier) >= kUpgradedLevel;
}

// The guide's steps are the yard's: without one its upgrade would be refused and the guide would wait for ever.
bool YardStands() {
    // A yard that is found but still below level 1 does not count as standing.
    const Building* yard = GetMainPlayer()->FindBuilding(BuildingKind::Training);
    return yard && yard->GetLvl() >= 1;
}

bool UpgradingFirstSoldier() {
    return GetMainPlayer()->GetSoldierState().upgradingId == kFirstSoldier;
}

// Null while the training screen does not exist.
D_Control* InTraining(std::string_view path) {
    return g_pTrainingFrame ? GuideTarget("GuideFrameTraining", g_pTrainingFrame->ui(), path) : nullptr;
}

}  // namespace

GuideFrameTraining* GuideFrameTraining::m_pThis = nullptr;

GuideFrameTraining* GuideFrameTraining::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameTraining::GuideFrameTraining() : FeatureGuide(GuideSub_Training) {}

bool GuideFrameTraining::CheckBegin() {
    // At level 2 or above there is nothing left to teach, so the bit is finished without showing
    // the guide.
    if (FirstSoldierUpgraded()) {
        StepManager::Instance()->FinishGuideSub(m_guideBit);
        return false;
    }
    if (!IsShown(g_pTrainingFrame) || GameLogic::Instance()->GetState() != E_Game_State::Home || !YardStands())
        return false;
    m_subStep = 0;
    CheckStep();
    if (m_subStep >= kDone) return false;
    Show();
    return true;
}

void GuideFrameTraining::CheckStep() {
    const int before = m_subStep;
    // The finished upgrade wins from any earlier step. Otherwise only the two upgrade steps react:
    // with the request sent at step 3, a running upgrade leads to step 4.
    if (FirstSoldierUpgraded() && m_subStep < kDone) {
        m_subStep = kDone;
    } else if ((m_subStep == kUpgradeHand || m_subStep == kUpgrade) && UpgradingFirstSoldier()) {
        m_subStep = kSpeedHand;
    }
    // CheckBegin calls this before Show, when the step may change but must not be played yet.
    if (m_subStep != before && IsShow()) _doStep();
}

void GuideFrameTraining::_doStep() {
    switch (m_subStep) {
        case kPickText: _text(m_rightBox, kPickSoldier, InTraining("CanvasMain.CanvasSoldier.Soldier_1"), true); break;
        case kReadText:
            if (D_Control* first = InTraining("CanvasMain.CanvasSoldier.Soldier_1"))
                g_pTrainingFrame->ShowSoldierInfo(first->getTag());
            // The card leaves in sight the rest of the page that the player reads before the upgrade: the column of
            // the kind's other figures, the upgrade's price and its blows against each armour.
            _text(m_rightBox, kReadSoldier, InTraining("CanvasInfo.CanvasLeft.AtrCanvs"), false,
                  {InTraining(kFiguresTable), InTraining("CanvasInfo.InfoCanvsRight_Buttom.UpgradeBtn"),
                   InTraining(kRatios)});
            break;
        case kUpgradeHand:
            if (FirstSoldierUpgraded()) return _goTo(kDone);
            if (UpgradingFirstSoldier()) return _goTo(kSpeedHand);
            _setHand(InTraining("CanvasInfo.InfoCanvsRight_Buttom.UpgradeBtn"));
            break;
        case kUpgrade:
            // A repeated call finds the upgrade already running and goes to the speed-up instead
            // of sending a second request.
            if (UpgradingFirstSoldier()) return _goTo(kSpeedHand);
            GetMainPlayer()->UpgradeSoldier(kFirstSoldier);
            return;  // the answer moves the guide on
        case kSpeedHand: _setHand(InTraining("CanvasInfo.InfoCanvsRight_Buttom.CanvasTopUpgrade.CanvasSpeed")); break;
        case kSpeed: GetMainPlayer()->SpeedUpgradeSoldier(); return;
        case kDone:
            // Waits at this step until the level has really risen.
            if (!FirstSoldierUpgraded()) return;
            _closeAll();
            return Close(true);
        default: return Close(true);
    }
    ++m_subStep;
}
