/*
 * Runs a friends panel that slides in from the right edge of the window, lists friends by rank a
 * page at a time, and lets the player gift, visit, duel or chat with them. Opening the panel
 * empties the list and asks for page 0; AppendItemHalvexFriend fills the rows from the answer and
 * records which user each row stands for. The click handlers depend on those records, so they find
 * nothing until a page has arrived. Gift limits are read from the player's racing state, which the
 * rows, the counter and the send buttons share.
 */
#include "UI/Social/SocialFrame.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "Data/Text.h"
#include "Engine/Actions.h"
#include "Engine/Director.h"
#include "Model/ChoosePlayer.h"
#include "Model/Player.h"
#include "Model/Player/Mail.h"
#include "Model/Player/Racing.h"
#include "Net/Messages/Friend.h"
#include "Net/NetCenter/Friend.h"
#include "Net/NetCenter/Racing.h"
#include "Net/NetCenter/Role.h"
#include "Net/NetCenter/Task.h"
#include "UI/City/GameFrame.h"
#include "UI/Flow/ExitFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/HalvexPromptFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/WayLook.h"

namespace {

constexpr TextId kGiftsSent{156016};
constexpr TextId kInvite{156017};
constexpr TextId kPrivate{34107};
constexpr TextId kZubFriends{156018};
constexpr TextId kNarviFriends{156019};
constexpr TextId kWorld{34179};
// In short under a friend's swords, at the foot of the row.
constexpr WayLineLook kDuelLine{.width = 150, .fontSize = 12, .brief = true};
constexpr TextId kGameTitle{34129};
constexpr TextId kComeAndPlay{156021};
constexpr TextId kInstallZub{156022};
constexpr TextId kInstallNarvi{156023};
// Both the counter's total and the limit at which the Send buttons turn grey.
constexpr int kGiftsPerDay = 30;
constexpr int kFriendsTask = 174;
constexpr float kSlideSeconds = 0.3f;
constexpr float kCollapsedShow = 8;  // of the panel, in points, while collapsed
constexpr float kMenuGap = 20;
constexpr const char* kSendOn = "ui/res/social/btn_send_on.png";
constexpr const char* kSendOff = "ui/res/social/btn_send_off.png";
constexpr const char* kList = "CanvasMain.CanvasPage1.SocialList";
constexpr const char* kPageBar = "CanvasMain.CanvasPage1.PageCanvs";
constexpr const char* kInfo = "CanvasMain.CanvasPage1.SocialInfoCanvs";
constexpr const char* kMenu = "CanvasMain.CanvasMenu";
// The layout's own spelling. _pageClick compares button names with these same strings, so a name
// changed here must change there and in the layout too.
constexpr const char* kPageButtons[] = {"FristCanvs", "PreCanvs", "NextCanvs", "LastCanvs"};

// Dereferences the main player without a check, so the panel may be used only while one exists.
Player& Me() {
    return *GetMainPlayer();
}

float Scale() {
    return D_UI::Instance()->GetScale();
}

// Login types 1 and 3 belong here, 2 and 4 to the other messenger, so the two tests can't both
// hold. For any other value both are false, and the panel falls back to the world label and no
// invitation.
bool IsZubLogin() {
    return g_btHalvexLoginType == 1 || g_btHalvexLoginType == 3;
}

bool IsNarviLogin() {
    return g_btHalvexLoginType == 2 || g_btHalvexLoginType == 4;
}

// The users already given a gift. Its size is the number of gifts spent, and membership bars a
// second gift to the same friend.
const std::set<int64_t>& GiftedToday() {
    return Me().GetRacingState().friends;
}

// Colour and touch change together, so a grey button can't be pressed. A null button is accepted,
// as a row may lack one.
void ShowGiftButton(D_Control* button, bool mayGive) {
    if (!button) return;
    Controls(button).SetGray("BkImg", !mayGive);
    button->SetTouchEnable(mayGive);
}

}  // namespace

SocialFrame* SocialFrame::m_pThis = nullptr;

SocialFrame* SocialFrame::Instance() {
    return GlobalFrame(m_pThis);
}

SocialFrame::SocialFrame() : BaseFrame("social.xml", {.centered = true}) {}

void SocialFrame::_initUI() {
    BaseFrame::_initUI();
    // With no tab set, _pageClick sends nothing; _setFrameTab lifts this on the first opening.
    m_tab = E_SocialFrameTab_None;
    const Controls view = ui();
    view.OnClick("CanvasTip", this, &SocialFrame::_tipBtnClick);
    view.OnClick("CanvasMain.CanvasTab.CanvasTab_1", this, &SocialFrame::_btnClick);
    view.OnClick("CanvasMain.CanvasPage1", this, &SocialFrame::_btnClick);
    view.OnClick(Format("%s.InviteCanvs", kInfo), this, &SocialFrame::_btnClick);
    for (const char* button : kPageButtons)
        view.OnClick(Format("%s.%s", kPageBar, button), this, &SocialFrame::_pageClick);
    view.OnClick(Format("%s.CanvasPrivateChat", kMenu), this, &SocialFrame::_menuBtnClick);
}

void SocialFrame::_setText() {
    BaseFrame::_setText();
    const Controls view = ui();
    view.SetTextId(Format("%s.AskCanvs.TxtLabel", kInfo), kGiftsSent);
    view.SetTextId(Format("%s.InviteCanvs.Label", kInfo), kInvite);
    view.SetTextId(Format("%s.CanvasPrivateChat.Label", kMenu), kPrivate);
}

// Puts the panel in its collapsed state without a slide and forgets the rows of an earlier
// showing. m_expanded has to agree with the position set here, because DoExpand ignores a call
// that asks for the state it already holds.
void SocialFrame::_initData() {
    BaseFrame::_initData();
    const Controls view = ui();
    D_Control* frame = view.Root();
    D_Control* main = view.FindOptional("CanvasMain");
    if (!frame || !main) return;
    m_expanded = false;
    frame->stopAllActions();
    const float width = engine::Director::instance().getWinSize().width;
    // With a window 960 wide, main at x 40 and scale 1, the frame goes to 960 - 40 - 8 = 912. Main
    // then starts at 952, which leaves 8 points in view to pull the panel out by.
    frame->setPositionX(width - main->getPositionX() - kCollapsedShow * Scale());
    _showGiftCount();
    const TextId tab = IsZubLogin() ? kZubFriends : IsNarviLogin() ? kNarviFriends : kWorld;
    view.SetTextId("CanvasMain.CanvasTab.CanvasTab_1.Label", tab);
    m_rowUsers.clear();
    m_names.clear();
    m_friends.clear();
    _hideMenu();
    SetZOrder(0);
}

// The animate argument is ignored and the base is told false. Clearing m_expanded lets the next
// DoExpand(true) take effect.
void SocialFrame::Close(bool) {
    if (!IsShow()) return;
    BaseFrame::Close(false);
    m_expanded = false;
}

void SocialFrame::_tipBtnClick(D_Control*) {
    PlayClick();
    // The name check guards opening alone; an open panel can be collapsed whatever it says.
    if (!m_expanded && !Me().CheckName()) return;
    DoExpand(!m_expanded);
}

void SocialFrame::DoExpand(bool open) {
    if (open == m_expanded) return;
    D_Control* frame = ui().Root();
    D_Control* main = ui().FindOptional("CanvasMain");
    if (!frame || !main) return;
    m_expanded = open;
    const float width = engine::Director::instance().getWinSize().width;
    // Ends a slide still under way, so that a quick second tap doesn't leave two moves pulling the
    // frame to different places.
    frame->stopAllActions();
    if (open) {
        RequesCompleteActiveTask(kFriendsTask);
        // Main's whole width is brought in: with a window of 960, main at x 40 and 300 wide, the
        // frame stops at 960 - 40 - 300 = 620, and main covers 660 to 960.
        frame->runAction(engine::actions::moveTo(
            kSlideSeconds, {width - main->getPositionX() - main->Width(), frame->getPositionY()}));
        // m_pThis is tested instead of calling Instance(), so a chat that doesn't exist is left
        // alone.
        if (ChatFrame::m_pThis) ChatFrame::m_pThis->DoExpand(false, ChatTabNone);
        if (GameFrame::m_pThis) GameFrame::m_pThis->ResetControl();
        _setFrameTab(E_SocialFrameTab_FriendRank);
        SetZOrder(1);
        return;
    }
    _hideMenu();
    frame->runAction(engine::actions::moveTo(
        kSlideSeconds, {width - main->getPositionX() - kCollapsedShow * Scale(), frame->getPositionY()}));
    SetZOrder(0);
}

// Empties the list at once and asks for the first page, pages being counted from 0. Each opening
// passes through here, so the ranking is fetched anew every time.
void SocialFrame::_setFrameTab(E_SocialFrameTab tab) {
    m_tab = tab;
    const Controls view = ui();
    view.SetVisible("CanvasMain.CanvasPage1", true);
    if (auto* list = view.FindOptional<D_ListBox>(kList)) list->RemoveAll();
    const Controls look = view.In("CanvasMain.CanvasTab.CanvasTab_1");
    look.SetVisible("ImgSelected", true);
    look.SetVisible("Img", false);
    RequestHalvexFriendRank(0);
}

void SocialFrame::_showGiftCount() {
    ui().SetText(Format("%s.AskCanvs.NumLabel", kInfo),
                 Format("%d/%d", static_cast<int>(GiftedToday().size()), kGiftsPerDay));
}

// A face not yet kept is asked for; its record's answer fetches the picture, which then takes the default's place.
void SocialFrame::_showFace(const Controls& row, int64_t userId, uint8_t vip) {
    std::string face;
    // The .jpg is tried first and wins if both exist. The error_code form of exists keeps a file
    // system error from throwing; such a file simply counts as absent.
    for (const char* kind : {".jpg", ".png"}) {
        std::error_code ignored;
        if (std::filesystem::exists(HalvexFaceFile(userId) + kind, ignored)) {
            face = HalvexFaceFile(userId) + kind;
            break;
        }
    }
    if (face.empty()) GetMainPlayer()->GetHalvexFriendInfo(userId);
    row.SetImage("FaceCanvs.FaceImg", face.empty() ? "ui/res/halvex/face.png" : face);
    // The messenger VIP mark matters only outside the second messenger's login, which has a single
    // badge.
    const char* type = IsNarviLogin() ? "ui/res/halvex/kiv1.png"
                       : vip != 0     ? "ui/res/halvex/zub_vip1.png"
                                      : "ui/res/halvex/zub1.png";
    row.SetImage("FaceTypeImg", type);
}

// Replaces the whole list with one page of the ranking. The label is looked up first, so that if
// the layout isn't there the method leaves before any state has changed.
void SocialFrame::AppendItemHalvexFriend(const MSG_RESP_FRIENDRANK& msg) {
    const Controls view = ui();
    if (!view.FindOptional(Format("%s.SelfRankCanvs.RankLabel", kInfo))) return;
    auto* list = view.Find<D_ListBox>(kList);
    m_friends.clear();
    // The button belongs to a row about to be removed. It stays null if the player's own row isn't
    // on the new page, and SetRefuseGiftFlag then does nothing.
    m_refuseButton = nullptr;
    view.SetText(Format("%s.SelfRankCanvs.RankLabel", kInfo), Format("%d", msg.ownRank));
    m_page = msg.page;
    m_pageCount = msg.pageCount;
    // m_page counts from 0 and the label from 1, so page 0 of 5 reads 1/5.
    view.SetText(Format("%s.PageLabelRank", kPageBar), Format("%d/%d", m_page + 1, m_pageCount));
    list->RemoveAll();
    const int64_t own = Me().GetUserId();
    const bool giftsLeft = static_cast<int>(GiftedToday().size()) < kGiftsPerDay;
    int index = 0;
    for (const FriendRankEntry& entry : Received(msg, msg.entries, msg.count)) {
        D_Canvas* canvas = list->Append(false);
        if (!canvas) break;
        canvas->setVisible(true);
        const Controls row = Controls(canvas).In("ItemCanvas");
        D_Control* item = row.Root();
        // The row's control leads to its user in _itemClick, while m_friends below is keyed by the
        // outer canvas, which _friendOf reaches by climbing from a button.
        m_rowUsers[item] = entry.userId;
        row.OnClick("", this, &SocialFrame::_itemClick);
        m_names[entry.userId] = entry.name.str();
        T_SocialFriend& kept = m_friends[canvas];
        kept.userId = entry.userId;
        kept.value = entry.value;
        const std::string account = entry.accountId.str();
        // Copies at most one byte less than the buffer holds, so a long account id is cut short
        // and the last byte is left for the terminator.
        std::memcpy(kept.accountId, account.data(), std::min(account.size(), sizeof kept.accountId - 1));
        // The rank is worked out from the position, not read from the entry. If a page held 10,
        // the fourth entry of page 2 would show 3 + 1 + 20 = 24.
        row.SetText("TopLabel", Format("%d", index + 1 + kFriendRankPageSize * m_page));
        row.SetText("PowerCanvas.LabelNum", Format("%d", Grouped{entry.battlePower}));
        const bool mine = entry.userId == own;
        row.SetText("NameLabel", mine ? Me().GetName() : entry.name.str());
        for (const char* button : {"ViewCanvs", "PKCanvs", "SendCanvs"}) row.SetVisible(button, !mine);
        row.SetVisible("RefuseCanvs", mine);
        row.SetVisible("BkgImgCanvs", !mine);
        row.SetVisible("BkgImgCanvs_My", mine);
        if (mine) {
            m_refuseButton = row.Find("RefuseCanvs");
            row.SetImage("RefuseCanvs.BkImg", Me().GetHalvexRefuseGift() == 1 ? kSendOff : kSendOn);
        }
        // The platforms lie in an array parallel to the entries, which is why index must advance
        // once for every row.
        const uint8_t platform = msg.platforms[index];
        const bool android = platform == MSG_RESP_FRIENDRANK::kAndroid || platform == MSG_RESP_FRIENDRANK::kAndroidToo;
        const bool ios = platform == MSG_RESP_FRIENDRANK::kIos || platform == MSG_RESP_FRIENDRANK::kIosToo;
        row.SetVisible("Platform", android || ios);
        if (android || ios) row.SetImage("Platform", android ? "ui/res/halvex/android.png" : "ui/res/halvex/ios.png");
        _showFace(row, entry.userId, entry.messengerVip);
        // The buttons are asked before their row.
        const int rowPriority = item->GetEvtPriority();
        for (const char* button : {"ViewCanvs", "PKCanvs", "SendCanvs", "RefuseCanvs"})
            if (D_Control* control = row.OnClick(button, this, &SocialFrame::_socialItemClick))
                control->SetEvtPriority(rowPriority - 1);
        ShowGiftButton(row.Find("SendCanvs"), giftsLeft && !GiftedToday().contains(entry.userId));
        // A duel is fought in the player's own arena: until it stands, the swords are grey and say so beneath.
        if (!mine) ShowWay(row.Find("PKCanvs"), Way::Arena, WayLine::Below, kDuelLine);
        ++index;
    }
}

// Called when a friend's record has come in. Draws the face again on the rows of that user; if the
// page has changed meanwhile and no row matches, nothing happens.
void SocialFrame::ReflashHalvexFriendFace(const MSG_RESP_HALVEXFRIENDINFO& msg) {
    auto* list = ui().FindOptional<D_ListBox>(kList);
    if (!list) return;
    for (D_Canvas* canvas : list->GetItems()) {
        const auto kept = m_friends.find(canvas);
        if (kept != m_friends.end() && kept->second.userId == msg.userId)
            _showFace(Controls(canvas).In("ItemCanvas"), msg.userId, 0);
    }
}

// Works only while the player's own row is on the loaded page; otherwise nothing is sent or
// stored. The request, the player's record and the picture change together, without waiting for an
// answer.
void SocialFrame::SetRefuseGiftFlag(char flag) {
    if (!m_refuseButton) return;
    RequestRefuseGiftFlag(static_cast<int8_t>(flag));
    Me().SetHalvexRefuseGift(static_cast<uint8_t>(flag));
    Controls(m_refuseButton).SetImage("BkImg", flag == 1 ? kSendOff : kSendOn);
}

// Climbs from the button's parent until it meets a canvas kept in m_friends, so it works at any
// depth within the row. The result points into the map and is good only until the next page clears
// it.
const T_SocialFriend* SocialFrame::_friendOf(D_Control* button) const {
    for (engine::Node* node = button ? button->getParent() : nullptr; node; node = node->getParent()) {
        const auto kept = std::ranges::find_if(m_friends, [node](const auto& entry) { return entry.first == node; });
        if (kept != m_friends.end()) return &kept->second;
    }
    return nullptr;
}

void SocialFrame::_socialItemClick(D_Control* button) {
    const D_ListBox* list = D_ListBox::Around(button);
    // A touch the list doesn't count as a click is dropped, before any sound or request.
    if (list && !list->IsClicked()) return;
    PlayClick();
    const T_SocialFriend* chosen = _friendOf(button);
    if (!chosen) return;
    // A copy, so the steps below don't hang on a map entry that a refill of the list would remove.
    const T_SocialFriend buddy = *chosen;
    const std::string& name = button->GetName();
    if (name == "SendCanvs") {
        RequestBlagRacingNum(buddy.userId, buddy.value);
        ShowGiftButton(button, false);
        // Noted before the counter and the limit are worked out, since both read the player's
        // racing state.
        Me().NoteRacingGift(buddy.userId);
        _showGiftCount();
        // Once the limit is reached, at 30 of 30, the Send buttons of all the rows turn grey, not
        // just the one pressed.
        if (static_cast<int>(GiftedToday().size()) >= kGiftsPerDay) {
            for (D_Canvas* canvas : ui().Find<D_ListBox>(kList)->GetItems())
                ShowGiftButton(Controls(canvas).FindOptional("ItemCanvas.SendCanvs"), false);
        }
        HalvexPromptFrame* prompt = HalvexPromptFrame::Instance();
        prompt->SetFriendName(m_names[buddy.userId]);
        prompt->Show(E_HalvexPromptType::GiveRaceNum, {buddy.userId}, nullptr);
    } else if (name == "ViewCanvs") {
        DoExpand(false);
        Me().VisitPlayer(buddy.userId, E_ChoosePlayerEntrance::Social);
    } else if (name == "PKCanvs") {
        // The same condition that greys the swords is tested again on the press, and no duel is
        // requested if it fails.
        if (!PassOrRefuse(Way::Arena)) return;
        RequestFriendRacingInfo(buddy.userId);
    } else if (name == "RefuseCanvs") {
        // Accepting gifts again takes effect at once. Refusing them goes through a prompt first,
        // with the panel collapsed.
        if (Me().GetHalvexRefuseGift() == 1) return SetRefuseGiftFlag(0);
        DoExpand(false);
        ExitFrame::Instance()->Show(E_ExitFrameType::RefuseGifts);
    }
}

void SocialFrame::_hideMenu() {
    if (D_Control* menu = ui().FindOptional(kMenu)) {
        menu->stopAllActions();
        menu->setVisible(false);
    }
}

void SocialFrame::_itemClick(D_Control* item) {
    const D_ListBox* list = D_ListBox::Around(item);
    if (list && !list->IsClicked()) return;
    _hideMenu();
    const auto user = m_rowUsers.find(item);
    // No menu for the player's own row, for a row without a known user, or for a negative id.
    if (user == m_rowUsers.end() || user->second == Me().GetUserId() || user->second < 0) return;
    m_menuUser = user->second;
    D_Control* menu = ui().FindOptional(kMenu);
    D_Control* face = Controls(item).FindOptional("FaceCanvs");
    D_Control* page = ui().FindOptional("CanvasMain.CanvasPage1");
    if (!menu || !face || !page) return;
    // The face's place is carried through world space into the page's, since the row moves as the
    // list scrolls. The menu stands beyond the face by the scaled gap, centred on its height: a
    // menu 100 high beside a face of 60 starts (100 - 60) / 2 = 20 lower.
    const engine::Point world = face->convertToWorldSpace({0, 0});
    const engine::Point at = page->convertToNodeSpace(
        {world.x + face->Width() * Scale() + kMenuGap * Scale(), world.y - (menu->Height() - face->Height()) / 2.0f});
    menu->setPosition(at);
    menu->setVisible(true);
    // _hideMenu may have stopped an earlier pop halfway. As scaleBy multiplies the present scale,
    // the menu must start from 1 to swell to 1.06 and settle back.
    menu->setScale(1);
    using namespace engine::actions;
    menu->runAction(sequence({scaleBy(0.1f, 1.06f), scaleTo(0.1f, 1)}));
}

// Hiding the menu leaves m_menuUser as it was, so the user can still be read afterwards.
void SocialFrame::_menuBtnClick(D_Control*) {
    PlayClick();
    _hideMenu();
    if (m_menuUser < 0 || m_menuUser == Me().GetUserId()) return;
    ChatFrame::Instance()->DoExpand(true, ChatTabNone);
    ChatFrame::Instance()->PrivateChatUser(m_menuUser, m_names[m_menuUser]);
}

void SocialFrame::_pageClick(D_Control* button) {
    PlayClick();
    _hideMenu();
    if (m_tab != E_SocialFrameTab_FriendRank) return;
    const std::string& name = button->GetName();
    // Stays -1 when the button has nowhere to go, and then no request is sent. On page 2 of 3,
    // Next fails because 2 + 1 isn't below 3, while Last asks for page 2 again. m_page itself
    // moves only when the answer arrives.
    int page = -1;
    if (name == "FristCanvs") page = 0;
    if (name == "PreCanvs" && m_page >= 1) page = m_page - 1;
    if (name == "NextCanvs" && m_page + 1 < m_pageCount) page = m_page + 1;
    if (name == "LastCanvs" && m_pageCount > 0) page = m_pageCount - 1;
    if (page >= 0) RequestHalvexFriendRank(page);
}

// Also receives taps on the page itself, which match neither name below and so just close the
// menu.
void SocialFrame::_btnClick(D_Control* button) {
    PlayClick();
    _hideMenu();
    const std::string& name = button->GetName();
    if (name == "InviteCanvs") {
        // Each messenger's share is tried only if its app is installed; otherwise a toast says so.
        // With any other login the button does nothing more.
        if (IsZubLogin()) {
            if (!PlatformImpl::getInstance()->IsInstallZub()) return Toast(kInstallZub);
            return PlatformImpl::getInstance()->ZubShare("2", GetTextInfo(kGameTitle), GetTextInfo(kComeAndPlay));
        }
        if (IsNarviLogin()) {
            if (!PlatformImpl::getInstance()->IsInstallNarvi()) return Toast(kInstallNarvi);
            return PlatformImpl::getInstance()->NarviShare("0", GetTextInfo(kGameTitle), GetTextInfo(kComeAndPlay));
        }
        return;
    }
    if (name == "CanvasTab_1") _setFrameTab(E_SocialFrameTab_FriendRank);
}
