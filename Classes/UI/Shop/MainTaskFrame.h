// The card of the current main task: what it asks, its reward, and one button that claims the reward of a finished
// task or else leads the player to where the task is done.
#pragma once

#include "UIKit/FormBase.h"

struct MainTaskInfo;

class MainTaskFrame : public FormBase {
public:
    static MainTaskFrame* Instance();
    static MainTaskFrame* m_pThis;

    MainTaskFrame();

    // Shows nothing once every main task is done, or for a task that the tables do not know.
    void Show() override;
    void Close(bool animate = true) override;
    // Fills the card again with the player's current task; hands over to the closing guide when all are done.
    void Refresh();
    // Claims a finished task's reward once the player has accepted that the stores cannot hold all of it.
    void ClaimPastStores();

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _clickEvt(D_Control* sender);
    void _stopEffect();
    void _claim();
    bool _askBeforeFillingPastStores();
    void _playCallback();
    void _showReward();
    void _showPicture();
    void _route();
    bool _lookUp();

    const MainTaskInfo* m_task = nullptr;
    int m_effect = -1;
    bool m_busy = false;  // a claim waits for its delay
};
