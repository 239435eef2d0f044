// The leaderboards.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class RankFrame : public FormBase {
public:
    static RankFrame* Instance();

    void AppendItem(const MSG_RESP_RANKINFO& msg);
    void AppendItemConsortia(const MSG_RESP_RANKCONSORTIA& msg);
    void AppendItemConsortia_Member(const MSG_RESP_CONSORTIAMEMBER& msg);
};

extern RankFrame* g_pRankFrame;
