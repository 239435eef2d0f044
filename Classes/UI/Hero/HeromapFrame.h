// The hero handbook.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class HeromapFrame : public FormBase {
public:
    static HeromapFrame* Instance();
    static HeromapFrame* m_pThis;
    void RespHeroHandbookInfo(const MSG_RESP_HEROHANDBOOK_INFO& msg);
};
