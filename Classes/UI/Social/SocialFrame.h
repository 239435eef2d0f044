// The regional edition's messenger friends: a side panel that slides in from the right edge of the city, ranking the
// friends by battle power, ten to a page, with a way to visit, duel or chat with each and to give each extra arena
// fights once a day, and a button that invites more friends through the messenger.
#pragma once

#include <map>
#include <string>

#include "Net/Messages/Fwd.h"
#include "UIKit/BaseFrame.h"

class D_Control;

enum E_SocialFrameTab { E_SocialFrameTab_None = 0, E_SocialFrameTab_FriendRank = 1 };

// What a row of the ranking keeps of its friend.
struct T_SocialFriend {
    int64_t userId = 0;
    uint16_t value = 0;  // passed on with a gift
    char accountId[40] = {};
};

class SocialFrame : public BaseFrame {
public:
    static SocialFrame* Instance();
    static SocialFrame* m_pThis;

    SocialFrame();

    void Close(bool animate = true) override;
    // Slides the panel in or out; nothing when it already is so.
    void DoExpand(bool open);
    bool IsExpanded() const { return m_expanded; }
    void AppendItemHalvexFriend(const MSG_RESP_FRIENDRANK& msg);
    void ReflashHalvexFriendFace(const MSG_RESP_HALVEXFRIENDINFO& msg);
    // 1 refuses gifts, 0 takes them again; only once the player's own row is shown.
    void SetRefuseGiftFlag(char flag = 1);

    int GetPage() const { return m_page; }
    int GetPageCount() const { return m_pageCount; }

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    void _tipBtnClick(D_Control* sender);
    void _btnClick(D_Control* sender);
    void _pageClick(D_Control* sender);
    void _itemClick(D_Control* sender);
    void _menuBtnClick(D_Control* sender);
    void _socialItemClick(D_Control* sender);
    void _setFrameTab(E_SocialFrameTab tab);
    void _hideMenu();
    void _showGiftCount();
    void _showFace(const Controls& row, int64_t userId, uint8_t vip);
    const T_SocialFriend* _friendOf(D_Control* button) const;

    std::map<D_Control*, int64_t> m_rowUsers;      // a row's touch area to its friend
    std::map<int64_t, std::string> m_names;        // by user id
    std::map<D_Control*, T_SocialFriend> m_friends;  // by row canvas
    D_Control* m_refuseButton = nullptr;           // on the player's own row
    int64_t m_menuUser = -1;
    bool m_expanded = false;
    E_SocialFrameTab m_tab = E_SocialFrameTab_None;
    int m_page = 0;
    int m_pageCount = 0;
};
