// The tutorial controller. It runs the first-time steps, which a new player goes through once in order, and the
// feature guides, each offered once when its feature is first reached. The server keeps the progress of both as two
// bit sets: a step's bit is (1 << its id), a guide's bit is its `E_GuideSub`.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class Building;
class IGuideFrame;
class Step;

// One bit per feature guide; a set bit is a finished guide. -1 stands for all finished, and is also the value before
// the role information arrives.
enum E_GuideSub : int32_t {
    GuideSub_Training = 0x1,
    GuideSub_Magic = 0x2,
    GuideSub_HeroAltar = 0x4,
    GuideSub_HeroSite = 0x8,
    GuideSub_DungenSub = 0x10,
    GuideSub_Racing = 0x20,
    GuideSub_Consortia = 0x40,
    GuideSub_MyConsortia = 0x80,
    GuideSub_ConsortiaBuff = 0x100,
    GuideSub_ConsortiaBoss = 0x200,
    GuideSub_DungenBattleDone = 0x400,  // the first dungeon battle's guides were skipped or walked
    GuideSub_RacingBattle = 0x800,
    GuideSub_RacingSet = 0x1000,
    GuideSub_HeroClip = 0x2000,
    GuideSub_Battle = 0x4000,
    GuideSub_Magic3Unlocked = 0x8000,  // the unlock pop-up of a spell was shown
    GuideSub_Magic6Unlocked = 0x10000,
    GuideSub_Magic8Unlocked = 0x20000,
    GuideSub_MainTask = 0x40000,
    GuideSub_DefensiveBattle = 0x80000,
    GuideSub_HeroDevour = 0x100000,
    GuideSub_HeroTower = 0x200000,
    GuideSub_TowerEvolution = 0x400000,
    GuideSub_RewardTask = 0x800000,
    GuideSub_Team = 0x1000000,  // the team-attack and team-defence guides share it
    GuideSub_HeroTrial = 0x2000000,
    GuideSub_Expedition = 0x4000000,
    GuideSub_LostBattleField = 0x8000000,
    GuideSub_LostRealm = 0x10000000,
    GuideSub_AllFinished = -1,
};

class StepManager {
public:
    static constexpr int32_t kAllStepsDone = -1;

    static StepManager* Instance();
    ~StepManager();

    // A first-time step or a feature guide runs; other screens hold back their pop-ups meanwhile.
    bool IsGuiding() const { return m_curStep || m_curGuide; }
    // A first-time step runs.
    bool IsStepRunning() const { return m_curStep != nullptr; }
    Step* GetCurStep() const { return m_curStep; }
    IGuideFrame* GetCurGuideFrame() const { return m_curGuide; }
    // The bit of the running guide; 0 when none runs.
    int GetCurGuideSub() const;
    int32_t GetStepBits() const { return m_stepBits; }
    int32_t GetGuideBits() const { return m_guideBits; }

    // Registers the first-time steps, once.
    void Init();
    // The progress that the role information brings: first the steps, then the guides.
    void SetStep(int32_t stepBits);
    int SetGuideSub(int32_t guideBits);
    // Back to the state before the role information; the steps are kept.
    void ResetAll();

    // True too for a step that is not registered.
    bool IsStepFinish(uint16_t stepId) const;
    void checkNewStep();
    // The pump that every shown form and every change of game state runs.
    void checkStep();
    // The pump of the feature guides.
    void checkModuleStep();
    // The city is back in front, with no window over it: a first-time step that waited for it may take the screen.
    void OnCityInFront();

    // A feature screen offers its guide as it is shown; true when the guide begins.
    bool CheckGuideByFormShow(IGuideFrame* guide);
    void PushGuideFrame(IGuideFrame* guide);
    // A guide that shows itself makes itself current.
    void SetCurGuide(IGuideFrame* guide) { m_curGuide = guide; }
    // The running guide has ended.
    void FinishGuideSub(int32_t bit);
    // Saves a bit without a guide, such as a spell's unlock pop-up having been shown.
    void MarkGuideSub(int32_t bits);
    // A guide that has closed to let the player play on, and says a last word when the player comes back (the dungeon
    // guide's card after the first dungeon battle): every check asks it until it shows, and the home's activities wait
    // for it.
    void AwaitReturnOf(IGuideFrame* guide) { m_returning = guide; }
    IGuideFrame* GetReturningGuide() const { return m_returning; }

    // Hooks of the bounty board and the sand-table display.
    void OnOpenTaskReward();
    void OnShowTaskGuide();
    void OnShowLostRealmFrame();

    // A building was finished; `replay` is true when the role information replays the city.
    void BuildCompleted(Building* building, bool replay);
    void OnBattlePowerChange();

    // Ends the running first-time step and moves on.
    void StepNext();
    // Ends every first-time step at once.
    void SkipAll();
    // The skip button of the first four guides.
    void SkipDungenBattle();
    // False, and nothing changes, during a battle.
    bool SetPause(bool pause);

private:
    void _registerStep(Step* step);
    void _saveSteps();
    void _offerActivities();
    void _askReturning();
    bool _isFinished(int32_t bit) const { return bit != 0 && (m_guideBits & bit) == bit; }

    std::map<uint16_t, Step*> m_steps;    // owned
    std::map<uint16_t, Step*> m_pending;  // not yet done, by id
    int32_t m_stepBits = 0;
    Step* m_curStep = nullptr;
    bool m_paused = false;
    int32_t m_guideBits = GuideSub_AllFinished;
    IGuideFrame* m_curGuide = nullptr;
    IGuideFrame* m_returning = nullptr;
    std::vector<IGuideFrame*> m_guideQueue;
};
