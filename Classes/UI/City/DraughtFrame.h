// Hands soldiers from the barracks over to a bounty task that asks for them.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Net/Messages/Task.h"
#include "UIKit/FormBase.h"

class DraughtFrame : public FormBase {
public:
    static DraughtFrame* Instance();
    DraughtFrame();

    // Opens for a donation task; a task without accepted kinds opens nothing.
    void GoShow(int taskId);
    // Only after a pick, an unpick or an opening.
    void Refresh(bool rebuild);
    void Close(bool animate = true) override;

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;

    void refreshMatterList(bool rebuild);
    void refreshDrughList(bool rebuild);
    void showProgressBar();
    void refreshDonateCa();

    void _pickClickEvt(D_Control* cell);
    void _pickPressedEvt(D_Control* cell);
    void _pick(int soldierId);
    void _unpickClickEvt(D_Control* cell);
    void _donateClickEvt();
    void _barracksClickEvt();

    int m_taskId = 0;
    std::vector<int> m_kinds;  // in the task's order
    std::map<int, DonateSoldier> m_picks;
    int m_needed = 0;
    int m_made = 0;
    int m_pending = 0;
    bool m_changed = false;
};

// The soldiers of a kind that all the player's barracks hold together.
int _getOneSoldierNum(int soldierId);
// Room left in a barracks once its queue is trained; 0 without a barracks.
int _getBarrackLeftSpace(int buildingId);
