// The invitations that wait for an answer.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class InvitationNotifysFrame : public FormBase {
public:
    static InvitationNotifysFrame* Instance();
    static InvitationNotifysFrame* m_pThis;
    void Reflash();
    int GetFriendRequestCount() const;
    void Server_RespGetApplyFriendList(const MSG_RESP_GETAPPLYFRDLIST& msg);
};
