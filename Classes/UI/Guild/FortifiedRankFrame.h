// The territory war's ranking of guilds and of a guild's members.
#pragma once

#include "UIKit/FormBase.h"

struct MSG_RESP_CONSORTIAMEMBER;
struct MSG_RESP_RANKCONSORTIA;
struct MSG_RESP_TERRIROTY_RANKINFO;

class FortifiedRankFrame : public FormBase {
public:
    static FortifiedRankFrame* Instance();
    static FortifiedRankFrame* m_pThis;

    void AppendItemConsortia(const MSG_RESP_RANKCONSORTIA& msg);
    void AppendItemConsortia_Member(const MSG_RESP_CONSORTIAMEMBER& msg);
    void AppendItem(const MSG_RESP_TERRIROTY_RANKINFO& msg);
};
