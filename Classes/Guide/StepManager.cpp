/*
 * Decides which part of the tutorial runs now, a first-time step or a feature guide, and keeps in
 * two bit sets what is done. SetStep and SetGuideSub load those sets; completed buildings and
 * battle power then queue guides, while a screen offers its guide directly. checkStep drives the
 * rest: it makes a pending step current, lets it act, then turns to the guides, which start from
 * the queue only while no step is current. StepNext and FinishGuideSub end the current one and
 * check again at once, so the next may begin inside that same call.
 */
#include "Guide/StepManager.h"
#include "Data/Records/Building.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "App/GameLogic.h"
#include "Data/Records/Magic.h"
#include "Data/StaticDB.h"
#include "Guide/HomeCamera.h"
#include "Guide/IGuideFrame.h"
#include "Guide/PlayerGuide.h"
#include "Guide/Step.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/NetCenter/Role.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/GameFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UI/Shop/OnlineAwardFrame.h"
#include "UIKit/FrameManager.h"

namespace {

// The building kinds whose completion offers something.
constexpr uint16_t kConvertibleTower = 8;
constexpr int kBountyBoardCentreLevel = 6;  // the board's guide comes with the level after it
constexpr int kAltarGuideCentreLevel = 2;   // until past it, the altar guide is offered again
constexpr int kNotInGuild = -1;

// Every step at once: the dungeon battle, the barracks and the dungeon map.
constexpr int32_t kEveryStepDone = 7;
// Guides of exactly these bits leave the home activities unoffered.
constexpr int32_t kActivitiesHeldBack = 30;

// Ties a spell to the guide bit that records its unlocking, so that BuildCompleted unlocks it on
// the city's screen only while the bit is unset.
struct SpellUnlock {
    uint16_t magicId;
    int32_t bit;
};
constexpr std::array kSpellUnlocks{SpellUnlock{3, GuideSub_Magic3Unlocked}, SpellUnlock{6, GuideSub_Magic6Unlocked},
                                   SpellUnlock{8, GuideSub_Magic8Unlocked}};

// The battle states, in which the back key leaves the tutorial running.
constexpr std::array kBattleStates{E_Game_State::AttackPlayer, E_Game_State::Dungeon, E_Game_State::GuildBoss,
                                   E_Game_State::ArenaBattle,  E_Game_State::League,  E_Game_State::SecondDungeon,
                                   E_Game_State::TerritoryBoss};

bool LoggedIn() {
    Player* player = GetMainPlayer();
    return player && player->IsLogined();
}

void CloseOnlineAward() {
    if (IsShown(OnlineAwardFrame::m_pThis)) OnlineAwardFrame::m_pThis->Close(false);
}

}  // namespace

// Created on the first call and not destroyed at exit.
StepManager* StepManager::Instance() {
    static auto* instance = new StepManager;
    return instance;
}

// m_steps owns the steps; m_pending and m_curStep only point at the same objects, so they are
// deleted here alone.
StepManager::~StepManager() {
    for (Step* step : std::views::values(m_steps)) delete step;
}

int StepManager::GetCurGuideSub() const {
    return m_curGuide ? m_curGuide->GetGuideBit() : 0;
}

// Runs once: registering again would overwrite the pointers in m_steps without deleting the old
// steps.
void StepManager::Init() {
    if (!m_steps.empty()) return;
    _registerStep(new DungenStep);
    _registerStep(new BarracksStep);
}

void StepManager::_registerStep(Step* step) {
    m_steps[step->GetId()] = step;
}

// Pending is what has no bit yet: with stepBits 1 the dungeon battle (id 0) is passed over and the
// barracks (id 1) wait. With kAllStepsDone the steps are not even created here.
void StepManager::SetStep(int32_t stepBits) {
    m_stepBits = stepBits;
    m_curStep = nullptr;
    m_pending.clear();
    if (stepBits != kAllStepsDone) {
        Init();
        for (const auto& [id, step] : m_steps) {
            // The test of the id keeps the shift within 32 bits.
            if (id < 32 && (stepBits & (1 << id)) != 0) continue;
            step->Init();
            m_pending[id] = step;
        }
    }
    checkNewStep();
}

void StepManager::_saveSteps() {
    RequesUpdateGuide(m_stepBits);
}

// A current step blocks the choice of another. The chosen one stays in m_pending until StepNext
// removes it.
void StepManager::checkNewStep() {
    if (m_curStep) return;
    const auto ready = std::ranges::find_if(m_pending, [](const auto& entry) { return entry.second->checkBegin(); });
    if (ready == m_pending.end()) return;
    m_curStep = ready->second;
    // A step is stored as done when it begins, so that one left half-way is not offered again.
    if (m_curStep->GetId() == BarracksStep::kId) {
        // The barracks close the whole series: with steps 0 and 1 registered, the bits become 3
        // whatever they were among those two. Another step adds its own bit only.
        for (const uint16_t id : std::views::keys(m_steps)) m_stepBits |= 1 << id;
    } else {
        m_stepBits |= 1 << m_curStep->GetId();
    }
    _saveSteps();
}

// Except for GuideSub_AllFinished, the main player must exist with the building list filled, since
// both are read without a test. Lifts a pause as well.
int StepManager::SetGuideSub(int32_t guideBits) {
    m_paused = false;
    m_guideBits = guideBits;
    if (guideBits == GuideSub_AllFinished) {
        m_guideQueue = {GuideFrameMagic::Instance(), GuideFrameHeroAltar::Instance(), GuideFrameHeroSite::Instance(),
                        GuideFrameDungenSub::Instance()};
        // m_curGuide is already null while Pause runs, so nothing called from there finds the
        // guide still current.
        if (IGuideFrame* guide = std::exchange(m_curGuide, nullptr)) guide->Pause();
        m_returning = nullptr;
        return 0;
    }
    // A player who has finished any feature guide never runs the first-time steps again.
    if (guideBits > 0 && m_curStep) {
        m_pending.clear();
        m_curStep = nullptr;
        m_stepBits = kEveryStepDone;
        _saveSteps();
    }
    // The bits are settled before the queue is filtered below. With the altar's bit set and the
    // dungeon battle's not, a centre of level 2 brings the guide back and one of level 3 does not.
    const Building* centre = GetMainPlayer()->GetCityCenter();
    if ((m_guideBits & GuideSub_HeroAltar) != 0 && centre && centre->GetLvl() <= kAltarGuideCentreLevel &&
        (m_guideBits & GuideSub_DungenBattleDone) == 0) {
        m_guideBits &= ~GuideSub_HeroAltar;  // offered again; not saved
    }
    std::erase_if(m_guideQueue, [this](IGuideFrame* guide) { return _isFinished(guide->GetGuideBit()); });
    // Each standing, idle building is treated as just completed, which refills the queue after a
    // login. The replay flag keeps BuildCompleted from ending with a check for each building.
    for (Building* building : std::views::values(GetMainPlayer()->GetBuildingList())) {
        if (building->GetLvl() > 0 && building->IsIdle()) BuildCompleted(building, true);
    }
    OnBattlePowerChange();
    return 0;
}

// Despite the name, nothing goes back to the beginning: the guides are set to finished, here only,
// without a request to save.
void StepManager::ResetAll() {
    SetGuideSub(GuideSub_AllFinished);
}

// True from the moment a step begins, as its bit is set then. An unregistered id counts as
// finished, and so does every id before Init: with steps 0 and 1 registered and bits 1, ids 0 and
// 2 give true, id 1 false.
bool StepManager::IsStepFinish(uint16_t stepId) const {
    const auto step = m_steps.find(stepId);
    if (step == m_steps.end()) return true;
    return stepId < 32 && m_stepBits != kAllStepsDone ? (m_stepBits & (1 << stepId)) != 0 : true;
}

void StepManager::checkStep() {
    if (!LoggedIn()) return;
    checkNewStep();
    if (m_curStep) m_curStep->checkStep();
    checkModuleStep();
}

// Lets only the current step act; unlike checkStep it neither picks a new step nor offers a guide.
void StepManager::OnCityInFront() {
    if (m_curStep && !m_paused && LoggedIn()) m_curStep->checkStep();
}

void StepManager::checkModuleStep() {
    if (!LoggedIn() || m_paused) return;
    _askReturning();
    // A guide that a screen began while a first-time step waits goes on to its end: it owns the touches until then.
    if (IGuideFrame* guide = m_curGuide) {
        guide->ReviewCover();
        guide->CheckStep();
        // CheckStep may end the guide through FinishGuideSub, which can already have made another
        // one current; the comparison keeps that one from being cleared.
        if (m_curGuide == guide && guide->IsFinish()) m_curGuide = nullptr;
        return;
    }
    if (m_curStep) return;
    // Whatever waits for the city waits for the player's answer: a guide that began under a question would take the
    // taps that the question waits for.
    if (FrameManager::Instance()->IsQuestionUp()) return;
    // A copy: a guide that begins may queue or finish others.
    for (IGuideFrame* guide : std::vector(m_guideQueue)) {
        // Asked again for each entry, because the copy may still hold a guide that an earlier
        // one's CheckBegin has just finished.
        if (guide->GetGuideBit() == 0 || _isFinished(guide->GetGuideBit())) continue;
        const bool begins = guide->CheckBegin();
        if (begins) {
            m_curGuide = guide;
            CloseOnlineAward();
            break;
        }
        // A guide that shows itself makes itself current in its data step.
        if (m_curGuide == guide) break;
    }
    if (!m_curGuide && !m_returning) _offerActivities();
}

// The returning guide is asked at each check until it makes itself current; only then is it
// forgotten. Until that time the activities stay unoffered.
void StepManager::_askReturning() {
    IGuideFrame* guide = m_returning;
    if (!guide) return;
    // It follows the player away and back, and shows itself once the city is back with nothing over it.
    guide->CheckStep();
    if (m_curGuide == guide) m_returning = nullptr;
}

void StepManager::_offerActivities() {
    if (GameLogic::Instance()->GetState() != E_Game_State::Home) return;
    SceneManager* scenes = SceneManager::GetInstance();
    if (scenes->GetCurScene() != scenes->GetSelfScene() || m_guideBits == kActivitiesHeldBack) return;
    // Once a login, when the city is idle: never over a window the player or a guide opened, which it would replace.
    if (FrameManager::Instance()->IsWindowUp() || !IsShown(GameFrame::m_pThis)) return;
    InternalActivityFrame::Instance()->Show(false, true);
}

// Starts a screen's own guide without the queue, even while a first-time step is current. The
// offered flag is up only during CheckBegin, where the guide can tell this call from the queue's.
bool StepManager::CheckGuideByFormShow(IGuideFrame* guide) {
    if (!guide || !LoggedIn() || m_curGuide) return false;
    if (_isFinished(guide->GetGuideBit()) || FrameManager::Instance()->IsQuestionUp()) return false;
    guide->SetOfferedByScreen(true);
    const bool begins = guide->CheckBegin();
    guide->SetOfferedByScreen(false);
    if (begins) m_curGuide = guide;
    return begins;
}

// Keeps the order of arrival and refuses duplicates. A guide that finishes later stays in the
// queue, passed over by checkModuleStep, until SetGuideSub sweeps it out.
void StepManager::PushGuideFrame(IGuideFrame* guide) {
    if (!guide || _isFinished(guide->GetGuideBit()) || std::ranges::find(m_guideQueue, guide) != m_guideQueue.end())
        return;
    m_guideQueue.push_back(guide);
}

// Clears the current guide whichever bit is given, then checks, so a queued guide may already be
// running on return. Negative bits are neither changed nor sent.
void StepManager::FinishGuideSub(int32_t bit) {
    if (m_guideBits >= 0) {
        m_guideBits |= bit;
        RequesUpdateGuideSub(m_guideBits);
    }
    m_curGuide = nullptr;
    checkModuleStep();
}

// Records bits without touching the current guide. It sends only what adds something: bits 5 over
// a stored 1 save 5, and the same call again sends nothing.
void StepManager::MarkGuideSub(int32_t bits) {
    if (m_guideBits < 0 || (m_guideBits & bits) == bits) return;
    m_guideBits |= bits;
    RequesUpdateGuideSub(m_guideBits);
}

// The bit is compared first: it is 0 without a guide, so m_curGuide is followed only when there is
// one.
void StepManager::OnOpenTaskReward() {
    if (GetCurGuideSub() == GuideSub_RewardTask && m_curGuide->GetSubStep() == GuideFrameRewardTask::kConfirm)
        checkStep();
}

void StepManager::OnShowTaskGuide() {
    if (GetCurGuideSub() == GuideSub_RewardTask && m_curGuide->GetSubStep() == GuideFrameRewardTask::kBoardText)
        checkStep();
}

void StepManager::OnShowLostRealmFrame() {
    if (GetCurGuideSub() == GuideSub_LostRealm && m_curGuide->GetSubStep() == 2) checkStep();
}

// Picks the guide that a building brings and queues it; a real completion, not a replay, then
// checks whether it can start now.
void StepManager::BuildCompleted(Building* building, bool replay) {
    if (!building) return;
    IGuideFrame* candidate = nullptr;
    switch (building->GetBaseID()) {
        case kCityCentre:
            if (building->GetLvl() > kBountyBoardCentreLevel) candidate = FeatureGuideFor(GuideSub_RewardTask);
            break;
        case kConvertibleTower:
            if (GetMainPlayer()->CheckChangeBuilding(building) && !_isFinished(GuideSub_TowerEvolution)) {
                candidate = FeatureGuideFor(GuideSub_TowerEvolution, building);
            }
            break;
        case kArena: candidate = FeatureGuideFor(GuideSub_Racing); break;
        case kSpellRoom: {
            int32_t unlocked = 0;
            // One room may unlock several spells, so their bits are gathered and saved in a single
            // request. A spell whose BuildLevel is 5 is passed over in a room of level 4 and
            // unlocked from 5 on.
            for (const SpellUnlock& spell : kSpellUnlocks) {
                const T_MagicInfo* info = StaticDB::Instance()->GetMagicInfo(spell.magicId);
                if (_isFinished(spell.bit) || !info || building->GetLvl() < info->BuildLevel) continue;
                unlocked |= spell.bit;
                GameFrame::Instance()->UnLockMagic(spell.magicId);
            }
            if (unlocked != 0) MarkGuideSub(unlocked);
            break;
        }
        case kGuildHouse:
            if (GetMainPlayer()->GetConsortiaId() != kNotInGuild) {
                FinishGuideSub(GuideSub_Consortia);
            } else {
                candidate = FeatureGuideFor(GuideSub_Consortia);
            }
            break;
        default: break;
    }
    // Tested before the award window closes, so that a finished guide does not shut it for
    // nothing.
    if (candidate && !_isFinished(candidate->GetGuideBit())) {
        CloseOnlineAward();
        PushGuideFrame(candidate);
    }
    if (!replay) checkModuleStep();
}

void StepManager::OnBattlePowerChange() {
    // Holds a reference, not a copy: the address tells below which row was reached, even if two
    // thresholds have equal values.
    struct Threshold {
        const uint32_t& power;
        int32_t guide;
    };
    const std::array thresholds{Threshold{BATTLE_POWER_OPEN_TEAM_DEFEND, GuideSub_Team},
                                Threshold{BATTLE_POWER_OPEN_LOST_REALM, GuideSub_LostRealm},
                                Threshold{BATTLE_POWER_OPEN_LOST_BATTLE_FIELD, GuideSub_LostBattleField},
                                Threshold{BATTLE_POWER_OPEN_TEAM_ATTACK, GuideSub_Team},
                                Threshold{BATTLE_POWER_OPEN_EXPEDITION, GuideSub_Expedition},
                                Threshold{BATTLE_POWER_OPEN_HERO_TRIAL, GuideSub_HeroTrial},
                                Threshold{BATTLE_POWER_OPEN_MONSTER_ATTACK, GuideSub_DefensiveBattle}};
    const uint32_t power = GetMainPlayer()->GetBattlePower();
    // The first row in the array's order that the power reaches is the only one considered in a
    // call, so the order of the rows decides which guide is queued.
    const auto reached = std::ranges::find_if(thresholds, [&](const Threshold& level) { return power >= level.power; });
    if (reached == thresholds.end()) return;
    // The two team guides share a bit, so the threshold tells them apart.
    const bool defence = &reached->power == &BATTLE_POWER_OPEN_TEAM_DEFEND;
    IGuideFrame* guide = FeatureGuideFor(reached->guide, nullptr, defence);
    if (!guide || _isFinished(guide->GetGuideBit())) return;
    CloseOnlineAward();
    PushGuideFrame(guide);
}

void StepManager::StepNext() {
    Step* ended = m_curStep;
    if (ended) {
        ended->stepFinished();
        // Must come before checkStep: the dungeon battle's checkBegin is always true, so left in
        // m_pending it would be chosen again.
        std::erase_if(m_pending, [&](const auto& entry) { return entry.first == ended->GetId(); });
        m_curStep = nullptr;
    }
    checkStep();
    // The city's screen returns only when a step has ended and no other followed it.
    if (ended && !m_curStep) {
        if (GameFrame::m_pThis) GameFrame::m_pThis->ShowAll();
        // A guide that the check began keeps the overlay and the camera's lock that its first step took.
        if (!m_curGuide) {
            LockHomeCamera(false);
            PlayerGuide::Instance()->SetVisible(false, true);
        }
    }
}

// Gives up the first-time steps for good, as their bits are saved. They are dropped before the
// state and the screens change, and the guides are checked last, when the city is shown again.
void StepManager::SkipAll() {
    for (const uint16_t id : std::views::keys(m_steps)) m_stepBits |= 1 << id;
    m_pending.clear();
    m_curStep = nullptr;
    _saveSteps();
    PlayerGuide::Instance()->SetVisible(false, true);
    LockHomeCamera(false);
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
    FrameManager::Instance()->CloseAllFrame();
    GameFrame::Instance()->ShowAll();
    GameFrame::Instance()->Show();
    checkModuleStep();
}

// The four screens close first, because FinishGuideSub may begin the next guide. The bit it stores
// also stops SetGuideSub from offering the altar guide again.
void StepManager::SkipDungenBattle() {
    GuideFrameMagic::Instance()->Close(false);
    GuideFrameHeroAltar::Instance()->Close(false);
    GuideFrameHeroSite::Instance()->Close(false);
    GuideFrameDungenSub::Instance()->Close(false);
    FinishGuideSub(GuideSub_DungenBattleDone);
}

// In a battle state it returns false and changes nothing, for pausing and resuming alike. Pausing
// ends the first-time steps for good, but a guide gets no bit, so one still queued can be offered
// after resuming.
bool StepManager::SetPause(bool pause) {
    if (std::ranges::find(kBattleStates, GameLogic::Instance()->GetState()) != kBattleStates.end()) return false;
    // Set before SkipAll, whose closing check would otherwise start a guide in the middle of
    // pausing.
    m_paused = pause;
    if (pause) {
        if (m_curStep) SkipAll();
        if (IGuideFrame* guide = std::exchange(m_curGuide, nullptr)) guide->Pause();
    } else {
        checkModuleStep();
    }
    return true;
}
