// The invitations that wait for an answer.
#pragma once

#include "UIKit/FormBase.h"

class InvitationNotifysFrame : public FormBase {
public:
    static InvitationNotifysFrame* Instance();
    static InvitationNotifysFrame* m_pThis;
    void Reflash();
    int GetFriendRequestCount() const;
};
