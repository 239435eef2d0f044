// The referral screen: the friends the player has invited and what their invitations earned.
#pragma once

#include "UIKit/FormBase.h"

class FriendInvitationFrame : public FormBase {
public:
    static FriendInvitationFrame* Instance();
    static FriendInvitationFrame* m_pThis;
};
