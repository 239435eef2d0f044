// The bounty board.
#pragma once

#include <cstdint>
#include <string>

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

// A task on the board.
struct ExtBattleTask {
    int32_t progress = 0;
    uint16_t taskId = 0;
    uint8_t finished = 0;
    uint8_t claimed = 0;
};

class RewardTaskFrame : public FormBase {
public:
    static RewardTaskFrame* Instance();
    static RewardTaskFrame* m_pThis;

    void SetExtBattletaskInfo(const MSG_RESP_EXTBATTLETASKINFO& msg);
    void UpdateBattleTaskInfo(const MSG_RESP_UPDATEBATTLETASK& msg);
    void RemainTimeTaskAward(const MSG_RESP_REMAINTIMETASKAWARD& msg);
    void DoDonateResource(int task);
    void DoGoOpenRewardTask();
    void Update();
    void OnMapBulletinBoardClick();
    void DoQuickFinishTask(int task);
    void DoRefreshbattletask();
    void RefreshAllMatter();
    // While a task set is over and its cool-down runs, a refresh card may shorten it.
    bool CanUseRefreshCDCard() const;

    // The amount that a task's formula asks; -1 for a text that is no formula.
    static int GetNeedNum(const std::string& need, bool byTaskCount = false, bool byTime = false);
    // False when the board has no such task.
    bool GetNormalRewardTask(int taskId, ExtBattleTask& task) const;
};
