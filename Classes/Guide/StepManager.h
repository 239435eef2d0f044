// The tutorial controller.
#pragma once

class Building;

class IGuideFrame;

class StepManager {
public:
    static StepManager* Instance();

    // A first-time step or a feature guide is running.
    bool IsGuiding() const;
    void checkStep();
    void checkModuleStep();
    // False when the game state does not allow it.
    bool SetPause(bool paused);
    void ResetAll();

    void SetStep(int stepBits);
    void SetGuideSub(int guideBits);
    void OnBattlePowerChange();
    void BuildCompleted(Building* building, bool announce);
    bool IsStepRunning() const;
    void CheckGuideByFormShow(IGuideFrame* guide);
    int GetCurGuide() const;
    // The bounty board has opened for the first time.
    void OnOpenTaskReward();
    // The bounty board shows its first tasks: the guide of the board may start.
    void OnShowTaskGuide();
};
