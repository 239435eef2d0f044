// The bounty board.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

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
};
