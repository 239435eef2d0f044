// The friends tab, with its private-chat, visit and room-invite buttons, the friend answers, and the blocked users
// whose lines the panel hides. The blocked list lives in this run only and never leaves the game.
#include <algorithm>

#include "App/Format.h"
#include "App/Globals.h"
#include "Model/Player.h"
#include "Net/Messages/Friend.h"
#include "Net/NetCenter/Friend.h"
#include "UI/Battle/ITeamChat.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/Isolated.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"
#include "UIKit/WayLook.h"

namespace {

constexpr TextId kBattlePower{144004};
constexpr TextId kVisit{1206};
constexpr TextId kInvite{36022};
constexpr TextId kInvited{31697};
constexpr TextId kSenderBlocked{173500};
constexpr TextId kSenderUnblocked{173501};
constexpr uint8_t kFadedLine = 110;  // of 255: a blocked sender's lines that are already on screen
// In short under Duel, within the menu.
constexpr WayLineLook kDuelLine{.width = 202, .fontSize = 14, .brief = true};

// Pairs a server result code with the text shown for it: result 2 shows text 34400. Codes are
// looked up by value, so the order of the entries does not matter.
struct AddAnswer {
    uint8_t result;
    TextId toast;
};
constexpr AddAnswer kAddAnswers[] = {{0, 34410}, {1, 34397}, {2, 34400}, {3, 34403}};

// The states of a friend's invite button, kept as the control's tag. Only kMayInvite leaves the
// button coloured and touchable; a button tagged kLeftAlone is passed over when ReflashFriendList
// repaints the rows.
constexpr int kMayInvite = 1;
constexpr int kOffline = 0;
constexpr int kInRoom = -2;
constexpr int kNotMaster = -3;
constexpr int kRoomFull = -4;
constexpr int kLeftAlone = -1;
// The one state byte that means the friend is not here; every other value counts as online.
constexpr uint8_t kAway = 255;

constexpr const char* kBlockable = "ui/res/chat/chat_msg_enable.png";
constexpr const char* kBlocked = "ui/res/chat/chat_msg_disenable.png";

Player& Me() {
    return *GetMainPlayer();
}

}  // namespace

bool ChatFrame::IsDisableUser(int64_t userId) const {
    return std::ranges::find(m_blocked, userId) != m_blocked.end();
}

// Null means that no status is held for this user, which is not the same as offline: building a
// row treats both alike, while ReflashFriendList leaves a row without a status as it was drawn.
T_ChatFriendStatus* ChatFrame::GetFriendStatus(int64_t userId) {
    const auto found = m_friendStatus.find(userId);
    return found == m_friendStatus.end() ? nullptr : &found->second;
}

// Writes only the online flag. An entry seen for the first time starts with joined at 0, and a
// known one keeps its joined value. The refresh must pass false, because true would send another
// request for each answer.
void ChatFrame::Server_RespFriendStatus(const MSG_RESP_FRIENDSTATUS& msg) {
    for (const FriendStatusEntry& entry : Received(msg, msg.entries, msg.count))
        m_friendStatus[entry.userId].online = entry.state != kAway;
    ReflashFriendList(false);
}

// Rebuilds the whole tab, friends online first. Each online friend is put at the front, so they
// end up in reverse order, while the others keep theirs: with A and C online and B and D away, the
// list A, B, C, D is shown as C, A, B, D.
void ChatFrame::_initFriendList() {
    D_ListBox* list = _list(ChatTabFriends);
    if (!list) return;
    _emptyList(list);
    // A rebuild starts the invitations afresh, so a friend invited earlier gets a button drawn
    // from the current state again.
    m_invitedWhileShown.clear();
    std::vector<const FriendChatUserInfo*> order;
    std::vector<const FriendChatUserInfo*> away;
    for (const FriendChatUserInfo& entry : Me().GetFriendList()) {
        const T_ChatFriendStatus* status = GetFriendStatus(entry.userId);
        if (status && status->online) {
            order.insert(order.begin(), &entry);
        } else {
            away.push_back(&entry);
        }
    }
    order.insert(order.end(), away.begin(), away.end());
    for (const FriendChatUserInfo* entry : order) AppendFriendItem(*entry);
}

bool ChatFrame::_roomIsMaster() const {
    return m_room && m_room->IsRoomMaster();
}

bool ChatFrame::_roomInviteEnable() const {
    return m_room && m_room->InviteEnable();
}

// The first obstacle found decides, in this order: the player is not the room's master, the friend
// is offline or has no status, the friend has already joined, the room takes no invitations. An
// online friend who has not joined a room closed to invitations gives -4.
int ChatFrame::_inviteStateOf(int64_t userId) const {
    if (!m_room || !_roomIsMaster()) return kNotMaster;
    const auto found = m_friendStatus.find(userId);
    if (found == m_friendStatus.end() || !found->second.online) return kOffline;
    if (found->second.joined) return kInRoom;
    return _roomInviteEnable() ? kMayInvite : kRoomFull;
}

// Sets tag, colour, touch and label together so that they agree. The label always goes back to the
// plain invite text, so calling this on a friend just invited would wipe out the invited mark.
void ChatFrame::_setInviteState(D_Control* view, int state) {
    if (!view) return;
    view->setTag(state);
    const Controls button(view);
    button.SetGray("ImgBkg", state != kMayInvite);
    view->SetTouchEnable(state == kMayInvite);
    button.SetTextId("Label", kInvite);
}

void ChatFrame::AppendFriendItem(const FriendChatUserInfo& info) {
    D_ListBox* list = _list(ChatTabFriends);
    if (!list) return;
    D_Canvas* row = list->Append(false);
    if (!row) return;
    row->setVisible(true);
    const Controls item = Controls(row).In("CanvasItem");
    D_Control* itemControl = item.Root();
    if (!itemControl) return;
    // The key is the "CanvasItem" control, not the list row around it. The button handlers climb
    // to that same control to learn whose row was pressed.
    m_rowUsers[itemControl] = info.userId;
    item.OnClick("", this, &ChatFrame::_friendItemClick);
    item.SetText("LabelName", std::string(info.name.view()));
    item.SetTextId("FightLabel", kBattlePower);
    item.SetText("Fight", Format("%d", Grouped{info.power}));
    // The buttons are asked before their corner, and the corner before the row.
    const int rowPriority = itemControl->GetEvtPriority();
    // A lower number is asked earlier: with the row at 0, the corner gets -1 and the buttons in it
    // -2. Equal numbers would no longer ensure that a press on a button reaches it before the row.
    if (D_Control* corner = item.OnClick("CanvsRight", this, &ChatFrame::_listClick))
        corner->SetEvtPriority(rowPriority - 1);
    D_Control* view = item.OnClick("CanvsRight.ViewCanvs", this, &ChatFrame::_friendVisitBtnClick);
    if (view) view->SetEvtPriority(rowPriority - 2);
    // One control serves two purposes: in room mode it invites the friend, otherwise it visits
    // them. _friendVisitBtnClick makes the same choice when it is pressed.
    if (_isRoomMode()) {
        _setInviteState(view, _inviteStateOf(info.userId));
    } else if (view) {
        item.SetGray("CanvsRight.ViewCanvs.ImgBkg", false);
        item.SetTextId("CanvsRight.ViewCanvs.Label", kVisit);
        view->SetTouchEnable(true);
        view->setTag(kMayInvite);
    }
    if (D_Control* send = item.OnClick("CanvsRight.CanvasSend", this, &ChatFrame::_friendSendBtnClick))
        send->SetEvtPriority(rowPriority - 2);
    const T_ChatFriendStatus* status = GetFriendStatus(info.userId);
    // Only the colour changes. The button stays touchable for a friend who is offline, since
    // pressing it then opens the small notice instead of a private line.
    item.SetGray("CanvsRight.CanvasSend.ImgBkg", !(status && status->online));
}

// With askAgain the states are requested and the list is rebuilt at once from those already held.
// Without it the existing rows are repainted in place, so a friend who has just come online gets a
// coloured button but keeps their position until the next rebuild.
void ChatFrame::ReflashFriendList(bool askAgain) {
    if (askAgain) {
        RequestFriendStatus();
        return _initFriendList();
    }
    D_ListBox* list = _list(ChatTabFriends);
    if (!list) return;
    for (D_Canvas* row : list->GetItems()) {
        const Controls item = Controls(row).In("CanvasItem").Optional();
        const auto user = m_rowUsers.find(item.Root());
        if (user == m_rowUsers.end()) continue;
        const T_ChatFriendStatus* status = GetFriendStatus(user->second);
        if (!status) continue;
        item.SetGray("CanvsRight.CanvasSend.ImgBkg", !status->online);
        if (!_isRoomMode()) continue;
        if (!m_room || !_roomIsMaster()) break;
        D_Control* view = item.FindOptional("CanvsRight.ViewCanvs");
        // An invited friend's button is skipped because _setInviteState would restore its label
        // and, while the friend is online and not yet joined, make it touchable again.
        if (!view || view->getTag() == kLeftAlone || m_invitedWhileShown.contains(user->second)) continue;
        _setInviteState(view, _inviteStateOf(user->second));
    }
}

void ChatFrame::_friendItemClick(D_Control* item) {
    PlayClick();
    D_Control* menu = ui().Find("CanvasMain.CanvasMenu_2");
    if (!menu) return;
    menu->stopAllActions();
    menu->setVisible(false);
    ui().SetVisible("CanvasMain.CanvasPop", false);
    // The menus are already hidden by now, so a touch that the list does not count as a click
    // still closes them but opens nothing.
    const D_ListBox* list = D_ListBox::Around(item);
    if (list && !list->IsClicked()) return;
    const auto user = m_rowUsers.find(item);
    if (user == m_rowUsers.end()) return;
    if (m_selectedId == user->second && menu->isVisible()) return;
    m_selectedId = user->second;
    m_selectedName = Controls(item).GetText("LabelName");
    ui().SetText("CanvasMain.CanvasMenu_2.NameLabel", m_selectedName);
    // A duel is fought in the player's own arena: until it stands, Duel is grey and says so beneath.
    ShowWay(Controls(menu).Find("CanvasFight"), Way::Arena, WayLine::Below, kDuelLine);
    _showMenu(menu, item, 0.5f);
}

// Does nothing while no friend is marked for removal. The mark is cleared at the end, so a
// repeated call has no effect until another friend is marked.
void ChatFrame::deleteFriend() {
    if (m_removingId < 0) return;
    Me().Addfriend(1, m_removingId);
    _initFriendList();
    m_removingId = -1;
}

// One message answers two operations. An answer to adding only shows a toast, and a result missing
// from the table shows none. Any other operation is taken as a removal, and the friend leaves the
// model and the list only on result 0.
void ChatFrame::Server_RespAddFriendEX(const MSG_RESP_ADDFRIENDEX& msg) {
    if (msg.operation == MSG_RESP_ADDFRIENDEX::kAdd) {
        const auto found = std::ranges::find(kAddAnswers, static_cast<uint8_t>(msg.result), &AddAnswer::result);
        if (found != std::end(kAddAnswers)) Toast(found->toast);
        return;
    }
    if (msg.result != 0) return;
    Me().RespDeleteFriend(msg.userId);
    _initFriendList();
}

// Accepting and refusing both update the list of applications, but only accepting changes the
// friends and so rebuilds their tab first. Any other result leaves both as they are.
void ChatFrame::Server_RespDealAddFriendEXAuth(const MSG_RESP_DEALADDFRIENDEXAUTH& msg) {
    if (msg.result == MSG_RESP_DEALADDFRIENDEXAUTH::kAccepted) {
        _initFriendList();
    } else if (msg.result != MSG_RESP_DEALADDFRIENDEXAUTH::kRefused) {
        return;
    }
    InvitationNotifysFrame::Instance()->InitApplyFriendList(msg.applicantId);
}

void ChatFrame::_friendSendBtnClick(D_Control* button) {
    PlayClick();
    const D_ListBox* list = D_ListBox::Around(button);
    if (list && !list->IsClicked()) return;
    // Two steps up from the button, past "CanvsRight", is the "CanvasItem" that m_rowUsers is
    // keyed by. Another layer in the layout between them would make the lookup miss.
    D_Control* item = dynamic_cast<D_Control*>(button->getParent() ? button->getParent()->getParent() : nullptr);
    const auto user = item ? m_rowUsers.find(item) : m_rowUsers.end();
    const T_ChatFriendStatus* status = user == m_rowUsers.end() ? nullptr : GetFriendStatus(user->second);
    if (!status || !status->online) {
        D_Control* menu = ui().FindOptional("CanvasMain.CanvasMenu_2");
        if (menu) {
            menu->stopAllActions();
            menu->setVisible(false);
        }
        D_Control* pop = ui().FindOptional("CanvasMain.CanvasPop");
        if (!pop || !pop->getParent()) return;
        // The button and the notice have different parents, so the button's corner goes through
        // world coordinates into the space of the notice's parent.
        const engine::Point at = pop->getParent()->convertToNodeSpace(button->convertToWorldSpace({0, 0}));
        const float width = static_cast<float>(pop->Width());
        const float own = static_cast<float>(button->Width());
        const float height = static_cast<float>(button->Height());
        // With the button's corner at (500, 200), a button of 60 by 40 and a notice 200 wide, the
        // position is (430, 220) in the first case, centred on the button, and (240, 240) in the
        // second, further to the left.
        pop->setPosition(IsArial() ? engine::Point(at.x - width / 2 + own / 2, at.y + height / 2)
                                   : engine::Point(at.x - width - own, at.y + height));
        pop->setScale(1);
        pop->setVisible(true);
        PopIn(pop);
        return;
    }
    m_selectedName = Controls(item).GetText("LabelName");
    _openPrivateLine(user->second, m_selectedName);
}

void ChatFrame::_friendVisitBtnClick(D_Control* button) {
    PlayClick();
    const D_ListBox* list = D_ListBox::Around(button);
    if (list && !list->IsClicked()) return;
    D_Control* item = dynamic_cast<D_Control*>(button->getParent() ? button->getParent()->getParent() : nullptr);
    const auto user = item ? m_rowUsers.find(item) : m_rowUsers.end();
    if (user == m_rowUsers.end()) return;
    if (_isRoomMode()) {
        if (IsShown(TeamDefendFrame::m_pThis)) {
            Me().InviteTeamDefend(user->second);
        } else {
            Me().InviteTeamDungeon(user->second);
        }
        // Remembered by user and not only on the button, so that a status answer arriving later
        // does not undo the greyed look set below.
        m_invitedWhileShown.insert(user->second);
        const Controls view(button);
        view.SetGray("ImgBkg", true);
        view.SetTextId("Label", kInvited);
        button->SetTouchEnable(false);
        button->setTag(kInRoom);
        return;
    }
    DoExpand(false, ChatTabNone);
    Me().VisitPlayer(user->second, E_ChoosePlayerEntrance::Chat);
}

void ChatFrame::_disableUserClick(D_Control* button) {
    PlayClick();
    D_Control* item = dynamic_cast<D_Control*>(button->getParent());
    if (!item) return;
    const D_Control* world = ui().FindOptional("CanvasMain.CanvasChat.ListBoxChat");
    const D_Control* privateList = ui().FindOptional("CanvasMain.CanvasChat.ListBoxPrivateChat");
    // A line's tag is the tab it belongs to. A press that reaches a line whose list is hidden must
    // not block anyone.
    if (item->getTag() == ChatTabWorld && world && !world->isVisible()) return;
    if (item->getTag() == ChatTabPrivate && privateList && !privateList->isVisible()) return;
    const auto user = m_rowUsers.find(item);
    if (user == m_rowUsers.end()) return;
    const int64_t sender = user->second;
    // Decided before the list changes, because the rows and the toast below need the new state.
    // Adding only when the sender is absent also keeps each id in the list once.
    const bool blocks = !IsDisableUser(sender);
    if (blocks) {
        m_blocked.push_back(sender);
    } else {
        std::erase(m_blocked, sender);
    }
    // Every line of the sender on screen shows it, so that any of them undoes it.
    for (const auto& [row, rowSender] : m_rowUsers) {
        if (rowSender == sender) _showSenderBlocked(const_cast<D_Control*>(row), blocks);
    }
    Toast(blocks ? kSenderBlocked : kSenderUnblocked, Isolated(Controls(item).GetText("LabelName")));
}

void ChatFrame::_showSenderBlocked(D_Control* item, bool blocked) const {
    const Controls row(item);
    if (!row.FindOptional("ImgMsg")) return;  // a friend's row, which has no sign
    row.SetImage("ImgMsg", blocked ? kBlocked : kBlockable);
    row.SetTag("ImgMsg", blocked ? 0 : 1);
    for (const char* part : {"ImgContent", "ImgArrow"}) {
        // The fade lowers the opacity to 110 of 255, about 43 percent, and unblocking restores it
        // in full. Parts that a row does not have are skipped.
        if (D_Control* control = row.FindOptional(part)) control->setOpacity(blocked ? kFadedLine : 255);
    }
}
