// The tasks of a device maker's app store in one edition: achievements that the partner app runs. The card shows the
// first open one and hands over to the partner app, which reports back when the task is done.
#pragma once

#include <vector>

#include "Data/Text.h"
#include "UIKit/FormBase.h"

struct AchievementTask;

class SamsungTaskFrame : public FormBase {
public:
    static SamsungTaskFrame* Instance();
    static SamsungTaskFrame* m_pThis;

    SamsungTaskFrame();

    void Show() override;
    void Close(bool animate = true) override;
    // The partner app's word that the current task is done: claims its reward.
    void TaskCompleted();
    // Picks the first open task, and shows the city HUD's icon exactly when there is one.
    void CheckIcoShow();
    void Refresh();

    struct Level {
        int rewardNum = 0;
        TextId text{};
    };
    struct Task {
        int kind = 0;  // the achievement's
        TextId name{};
        std::vector<Level> levels;
    };

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _clickEvt(D_Control* sender);
    void _loadTasks();

    bool m_installed = false;
    bool m_loaded = false;
    std::vector<Task> m_tasks;
    const Task* m_current = nullptr;
    const AchievementTask* m_progress = nullptr;
};
