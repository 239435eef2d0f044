// The invitations that wait for an answer: friend requests, and invitations into co-operative team rooms.
#pragma once

#include <cstdint>
#include <map>

#include "Net/Messages/Friend.h"
#include "UIKit/FormBase.h"

class InvitationNotifysFrame : public FormBase {
public:
    static InvitationNotifysFrame* Instance();
    static InvitationNotifysFrame* m_pThis;

    InvitationNotifysFrame();

    // Rebuilds the room invitations while shown.
    void Reflash();
    int GetFriendRequestCount() const { return static_cast<int>(m_requests.size()); }
    void Server_RespGetApplyFriendList(const MSG_RESP_GETAPPLYFRDLIST& msg);
    // Drops the user's request and numbers the rest again.
    void InitApplyFriendList(int64_t userId);
    int GetCurrentTab() const { return m_tab; }

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

    void _tabClick(D_Control* tab);
    void _selectTab(int tab);
    void AppendApplyFriendItem(const FriendApplyUserInfo& request, int position);
    void _FriendyesClick(D_Control* button);
    void _FriendnoClick(D_Control* button);
    void _initListData();
    void _refreshTip();
    void _yesClick(D_Control* button);
    void _noClick(D_Control* button);
    void _yesTeamDefendClick(D_Control* button);
    void _noTeamDefendClick(D_Control* button);

    int m_tab = 0;
    bool m_asked = false;
    bool m_firstShown = false;
    std::map<int64_t, FriendApplyUserInfo> m_requests;
    std::map<const D_Control*, int64_t> m_requestButtons;
};
