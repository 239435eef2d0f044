// The referral screen: the friends the player has invited and what their invitations earned.
#pragma once

#include "UIKit/FormBase.h"

class FriendInvitationFrame : public FormBase {
public:
    static FriendInvitationFrame* Instance();
    static FriendInvitationFrame* m_pThis;
    // Closes the code window and the pop-ups and redraws the main page, while shown.
    void Refresh();
};
