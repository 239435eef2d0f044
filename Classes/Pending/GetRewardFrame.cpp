/*
 * Finds the reward frame through GlobalFrame; gift, lottery and special lottery messages each have
 * their own entry point, and none is read.
 */
#include "UI/Shop/GetRewardFrame.h"

#include "UIKit/FrameManager.h"

GetRewardFrame* GetRewardFrame::m_pThis = nullptr;

GetRewardFrame* GetRewardFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void GetRewardFrame::GoShowItem(const MSG_RESP_GETITEM_GIFT& msg) {}

void GetRewardFrame::GoShowItemLottery(const MSG_RESP_ITEMLOTTERY& msg) {}

void GetRewardFrame::GoShowSepcialItemLottery(const MSG_RESP_SPECIALITEMLOTTERY& msg) {}
