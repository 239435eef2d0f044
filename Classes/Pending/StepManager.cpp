/*
 * Tells callers that no guide is active: IsGuiding() and IsStepRunning() are false and
 * GetCurGuide() is 0, whatever steps were set before. The one heap instance is built on first use.
 */
#include "Guide/StepManager.h"

StepManager* StepManager::Instance() {
    static auto* instance = new StepManager;
    return instance;
}

bool StepManager::IsGuiding() const {
    return {};
}

void StepManager::checkStep() {}

void StepManager::checkModuleStep() {}

// False for pausing and for resuming alike.
bool StepManager::SetPause(bool paused) {
    return {};
}

void StepManager::ResetAll() {}

void StepManager::SetStep(int) {}

void StepManager::SetGuideSub(int) {}

void StepManager::OnBattlePowerChange() {}

void StepManager::BuildCompleted(Building* building, bool announce) {}

bool StepManager::IsStepRunning() const {
    return {};
}

void StepManager::CheckGuideByFormShow(IGuideFrame* guide) {}

int StepManager::GetCurGuide() const {
    return {};
}

void StepManager::OnOpenTaskReward() {}

void StepManager::OnShowTaskGuide() {}
