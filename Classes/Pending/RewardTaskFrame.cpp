/*
 * Provides the shared task frame; task replies, donations, refreshes and quick finishes pass
 * through without effect. Its queries give fixed negative answers, so neither setters nor replies
 * influence them.
 */
#include "UI/Shop/RewardTaskFrame.h"

#include "UIKit/FrameManager.h"

RewardTaskFrame* RewardTaskFrame::m_pThis = nullptr;

RewardTaskFrame* RewardTaskFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void RewardTaskFrame::SetExtBattletaskInfo(const MSG_RESP_EXTBATTLETASKINFO&) {}

void RewardTaskFrame::UpdateBattleTaskInfo(const MSG_RESP_UPDATEBATTLETASK&) {}

void RewardTaskFrame::RemainTimeTaskAward(const MSG_RESP_REMAINTIMETASKAWARD&) {}

void RewardTaskFrame::DoDonateResource(int task) {}

void RewardTaskFrame::DoGoOpenRewardTask() {}

void RewardTaskFrame::Update() {}

void RewardTaskFrame::OnMapBulletinBoardClick() {}

void RewardTaskFrame::DoQuickFinishTask(int task) {}

void RewardTaskFrame::DoRefreshbattletask() {}

void RewardTaskFrame::RefreshAllMatter() {}

bool RewardTaskFrame::CanUseRefreshCDCard() const {
    return false;
}

// Gives -1 for all inputs, which a caller can tell apart from a need of 0.
int RewardTaskFrame::GetNeedNum(const std::string&, bool, bool) {
    return -1;
}

// The ExtBattleTask argument is not written, so callers must check the result before reading it.
bool RewardTaskFrame::GetNormalRewardTask(int, ExtBattleTask&) const {
    return false;
}
