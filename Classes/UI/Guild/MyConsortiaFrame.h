// The guild screen.
#pragma once

#include "UIKit/FormBase.h"

struct MSG_RESP_CONSORTIAAUTHUSER;
struct MSG_RESP_CONSORTIAMEMBER;
struct MSG_RESP_CONSORTIAPROCLAIM;
struct MSG_RESP_CONSORTIAVOTE;
struct MSG_RESP_CONSORTIAVOTEINFO;
struct MSG_RESP_RANKCONSORTIA;

class MyConsortiaFrame : public FormBase {
public:
    static MyConsortiaFrame* Instance();
    void Rename();
    void Update(float dt);
    void DoCreateConsortia();
    void DoEditConsortia();
    // Redraws what a change touches, by a code that the guild's answers give.
    void Reflash(int what);
    void Server_RespConsortiaAuthUser(const MSG_RESP_CONSORTIAAUTHUSER& msg);
    void AppendItems_Rank(const MSG_RESP_RANKCONSORTIA& msg);
    void AppendItems_Search(const MSG_RESP_RANKCONSORTIA& msg);
    void AppendItems_Member(const MSG_RESP_CONSORTIAMEMBER& msg);
    void AppendItems_Vote(const MSG_RESP_CONSORTIAVOTEINFO& msg);
    void Server_RespConsortiaVote(const MSG_RESP_CONSORTIAVOTE& msg);
    void SetProclaim(const MSG_RESP_CONSORTIAPROCLAIM& msg);
};

extern MyConsortiaFrame* g_pMyConsortiaFrame;
