// The guides that only say a word or two: the main tasks, the guild's buffs, a tower's heroes, and the end of the main
// tasks. Also the table from a guide's bit to its guide.
#include "App/GameLogic.h"
#include "Guide/StepManager.h"
#include "UI/City/BuyBuffFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Guide/GuideFrameConsortiaBoss.h"
#include "UI/Guild/ConsortiaBossFrame.h"
#include "UI/Hero/HeroTowerFrame.h"
#include "UI/Shop/MainTaskFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kMainTasks{37249};
constexpr TextId kGuildBuffs{37020};
constexpr TextId kGuildBoss{137500};
constexpr TextId kAllMainTasksDone{31355};
constexpr TextId kTowerHeroes{31473};
constexpr TextId kTowerCandidates{31474};

// The guides below that override CheckBegin all demand this first.
bool AtHome() {
    return GameLogic::Instance()->GetState() == E_Game_State::Home;
}

}  // namespace

// ---- The main tasks of the regional edition

GuideFrameMainTask* GuideFrameMainTask::m_pThis = nullptr;

GuideFrameMainTask* GuideFrameMainTask::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameMainTask::GuideFrameMainTask() : FeatureGuide(GuideSub_MainTask) {}

bool GuideFrameMainTask::CheckBegin() {
    const int32_t bits = StepManager::Instance()->GetGuideBits();
    // A negative value is refused before the bit is tested: -1 has every bit set and would pass
    // for a player who has finished GuideSub_DungenSub. That bit must be set and no pop-up may be
    // in the way.
    if (!AtHome() || bits < 0 || (bits & GuideSub_DungenSub) == 0 || FrameManager::Instance()->IsShowPop())
        return false;
    Show();
    // The answer is whether the guide is on screen after the call, not merely that it was asked to
    // show.
    return IsShow();
}

void GuideFrameMainTask::_doStep() {
    switch (m_subStep) {
        case 0: _text(m_centreBox, kMainTasks); break;
        case 1:
            _closeAll();
            _setHand(_hud("MainTaskCanvas"));
            break;
        default:
            // The third call, with m_subStep at 2, stands in for the tap on the control under the
            // hand: the guide closes first and the main task screen opens after it. The return
            // leaves m_subStep alone.
            _actedForTheTap();
            Close(true);
            MainTaskFrame::Instance()->Show();
            return;
    }
    ++m_subStep;
}

// ---- Every main task done

GuideFrameMainTaskCompleted* GuideFrameMainTaskCompleted::m_pThis = nullptr;

GuideFrameMainTaskCompleted* GuideFrameMainTaskCompleted::Instance() {
    return GlobalFrame(m_pThis);
}

// Zero stands for a guide that has no bit to finish, which is why it has a Close of its own.
GuideFrameMainTaskCompleted::GuideFrameMainTaskCompleted() : FeatureGuide(0) {}

void GuideFrameMainTaskCompleted::Close(bool animate) {
    // No bit: the controller drops the guide once it is no longer shown.
    _closeAll();
    // Naming IGuideFrame's version passes over any closing work in FeatureGuide, the class between
    // them.
    IGuideFrame::Close(animate);
}

void GuideFrameMainTaskCompleted::_doStep() {
    // The first call shows the text and the second closes.
    if (m_subStep == 0) {
        _text(m_centreBox, kAllMainTasksDone);
        ++m_subStep;
        return;
    }
    Close(true);
}

// ---- The guild's buffs

GuideFrameConsortiaBuff* GuideFrameConsortiaBuff::m_pThis = nullptr;

GuideFrameConsortiaBuff* GuideFrameConsortiaBuff::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameConsortiaBuff::GuideFrameConsortiaBuff() : FeatureGuide(GuideSub_ConsortiaBuff) {}

bool GuideFrameConsortiaBuff::CheckBegin() {
    // The text points into the buff shop, so the guide begins only while that screen is shown.
    if (!AtHome() || !IsShown(g_pBuyBuffFrame)) return false;
    Show();
    return IsShow();
}

void GuideFrameConsortiaBuff::_doStep() {
    // The screen is tested again because its controls are read here. If it no longer exists, even
    // the first call goes straight to the close.
    if (m_subStep == 0 && g_pBuyBuffFrame) {
        // The card lights the wealth that buys the buffs and leaves in sight the offer, the other figures and the way
        // back to the guild.
        const Controls offer = g_pBuyBuffFrame->ui().In("CanvasMain.CanvasTop");
        _text(m_rightBox, kGuildBuffs, offer.Find("WealthCanvas"), false,
              {offer.Find("LabelTip"), offer.Find("NameLabel"), offer.Find("SpaceCanvas"), offer.Find("ReturnCanvs")});
        ++m_subStep;
        return;
    }
    Close(true);
}

// ---- The guild boss

GuideFrameConsortiaBoss* GuideFrameConsortiaBoss::m_pThis = nullptr;

GuideFrameConsortiaBoss* GuideFrameConsortiaBoss::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameConsortiaBoss::GuideFrameConsortiaBoss() : FeatureGuide(GuideSub_ConsortiaBoss) {}

bool GuideFrameConsortiaBoss::CheckBegin() {
    // Begins only over the boss screen, like the buff guide over its shop.
    if (!AtHome() || !IsShown(ConsortiaBossFrame::m_pThis)) return false;
    Show();
    return IsShow();
}

void GuideFrameConsortiaBoss::_doStep() {
    // The text names no target control, so unlike the buff guide this step reads nothing from the
    // screen beneath.
    if (m_subStep == 0) {
        _text(m_rightBox, kGuildBoss);
        ++m_subStep;
        return;
    }
    Close(true);
}

// ---- A tower's heroes

GuideFrameHeroTower* GuideFrameHeroTower::m_pThis = nullptr;

GuideFrameHeroTower* GuideFrameHeroTower::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameHeroTower::GuideFrameHeroTower() : FeatureGuide(GuideSub_HeroTower) {}

bool GuideFrameHeroTower::CheckBegin() {
    if (!AtHome() || !IsShown(HeroTowerFrame::m_pThis)) return false;
    Show();
    return IsShow();
}

void GuideFrameHeroTower::_doStep() {
    // Both texts point into this screen, which CheckBegin has found shown. It is fetched on each
    // call, the closing one included.
    const Controls tower = HeroTowerFrame::Instance()->ui();
    switch (m_subStep) {
        case 0: _text(m_leftBox, kTowerHeroes, _target(tower, "CanvasMain.HeroCanvas")); break;
        case 1: _text(m_leftBox, kTowerCandidates, _target(tower, "CanvasMain.ListBoxCanvs")); break;
        // The third call closes, after the heroes and the candidates have had a text each.
        default: return Close(true);
    }
    ++m_subStep;
}

// ---- From a bit to its guide

IGuideFrame* FeatureGuideFor(int32_t bit, Building* building, bool teamDefence) {
    // The building matters only to the tower guide and teamDefence only to the team guides; other
    // bits ignore both. A bit without a case gives null, so the caller has to allow for that.
    switch (bit) {
        case GuideSub_Training: return GuideFrameTraining::Instance();
        case GuideSub_Magic: return GuideFrameMagic::Instance();
        case GuideSub_HeroAltar: return GuideFrameHeroAltar::Instance();
        case GuideSub_HeroSite: return GuideFrameHeroSite::Instance();
        case GuideSub_DungenSub: return GuideFrameDungenSub::Instance();
        case GuideSub_ConsortiaBuff: return GuideFrameConsortiaBuff::Instance();
        case GuideSub_Battle: return GuideFrameBattle::Instance();
        case GuideSub_MainTask: return GuideFrameMainTask::Instance();
        case GuideSub_Racing: return GuideFrameRacing::Instance();
        case GuideSub_HeroClip: return GuideFrameHeroClip::Instance();
        case GuideSub_HeroDevour: return GuideFrameHeroDevour::Instance();
        case GuideSub_HeroTower: return GuideFrameHeroTower::Instance();
        case GuideSub_TowerEvolution:
            // A null building leaves the one set earlier in place.
            if (building) GuideFrameTowerEvolution::Instance()->SetBuilding(building);
            return GuideFrameTowerEvolution::Instance();
        case GuideSub_RewardTask: return GuideFrameRewardTask::Instance();
        case GuideSub_Expedition: return GuideFrameExpedition::Instance();
        case GuideSub_LostBattleField: return GuideFrameLostBattleField::Instance();
        case GuideSub_LostRealm: return GuideFrameLostRealm::Instance();
        case GuideSub_DefensiveBattle: return GuideFrameDefensiveBattle::Instance();
        case GuideSub_HeroTrial: return GuideFrameHeroTrial::Instance();
        case GuideSub_Team:
            // The two guides are sibling classes whose pointers have no common type of their own,
            // so one side is cast to the base for the conditional to compile.
            return teamDefence ? static_cast<IGuideFrame*>(GuideFrameTeamDefend::Instance()) : GuideFrameTeamAttack::Instance();
        case GuideSub_Consortia: return GuideFrameConsortia::Instance();
        case GuideSub_MyConsortia: return GuideFrameMyConsortia::Instance();
        // The guides of the modes that are not there yet wait for their screens.
        default: return nullptr;
    }
}
