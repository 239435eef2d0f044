// Reveals what the player has just received.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class GetRewardFrame : public FormBase {
public:
    static GetRewardFrame* Instance();
    static GetRewardFrame* m_pThis;
    void GoShowItem(const MSG_RESP_GETITEM_GIFT& msg);
    void GoShowItemLottery(const MSG_RESP_ITEMLOTTERY& msg);
    void GoShowSepcialItemLottery(const MSG_RESP_SPECIALITEMLOTTERY& msg);
};
