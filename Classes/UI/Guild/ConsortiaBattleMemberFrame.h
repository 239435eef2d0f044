// The members of the opposing guild.
#pragma once

#include "UIKit/FormBase.h"

struct MSG_RESP_CONSORTIA_BATTLE_MEMBER;

class ConsortiaBattleMemberFrame : public FormBase {
public:
    static ConsortiaBattleMemberFrame* Instance();
    static ConsortiaBattleMemberFrame* m_pThis;

    void RespMsg(const MSG_RESP_CONSORTIA_BATTLE_MEMBER& msg);
};
