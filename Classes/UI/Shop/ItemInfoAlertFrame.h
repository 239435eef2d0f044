// Describes an item, or what using it gave.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class ItemInfoAlertFrame : public FormBase {
public:
    static ItemInfoAlertFrame* Instance();
    static ItemInfoAlertFrame* m_pThis;
    void RespUseItemInfo(const MSG_RESP_USE_ITEM_INFO& msg);
};
