// The panel itself: opening and closing, tabs, the world poll, rows, received lines and unread counters.
#include "UI/Social/ChatFrame.h"

#include <algorithm>
#include <cstring>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/Settings.h"
#include "App/TimeUtil.h"
#include "Data/Records/Building.h"
#include "Data/Records/Guild.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Engine/Director.h"
#include "Engine/Utf8.h"
#include "Guide/StepManager.h"
#include "Model/Gates.h"
#include "Model/Player.h"
#include "Net/Messages/Chat.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/TypedTexts.h"
#include "Net/NetCenter/Friend.h"
#include "Net/NetCenter/Guild.h"
#include "Net/NetCenter/Racing.h"
#include "UI/Battle/ITeamChat.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Social/SocialFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/Isolated.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"
#include "UIKit/WayLook.h"

using namespace engine::actions;

namespace {

constexpr int kMostRows = 50;  // a list keeps one more than this after an append
constexpr size_t kNameChars = 31;
constexpr size_t kLineChars = 63;
constexpr float kSlideSeconds = 0.3f;
constexpr float kShadeFadeSeconds = 0.4f;
constexpr float kTipOverlap = 10;  // units of the handle that stay off screen
constexpr float kDefendRoomDrop = 126;
constexpr int kSelectedStyle = 71;
constexpr int kPlainStyle = 72;
// A lower number is asked first: the pop-up menus at -7 come before the send buttons and tabs at
// -5, and the ground at 1 comes after them.
constexpr int kSendPriority = -5;
constexpr int kMenuPriority = -7;
constexpr int kGroundPriority = 1;
constexpr float kBlinkSeconds = 1;
constexpr float kInputGround = 682;  // units wide, on every tab but the private one
constexpr float kPrivateGround = 590;
// The blinking is tagged with this number so that it can be found, and stopped without touching
// other actions on the mark.
constexpr int kBlinkAction = 7301;
// A chat row, in units from the left of a left-to-right row (mirrored where the language reads from the right).
constexpr float kBubbleX = 110;  // another's bubble, after the speaker's block button and arrow
constexpr float kOwnBubbleX = 20;
constexpr float kBubbleEnd = 20;  // room after either bubble
constexpr float kTextInset = 35;  // from the bubble's edge where the line starts: past its brushed rim
constexpr float kArrowOverlap = 6;
constexpr float kNameInset = 10;
constexpr float kOwnNameInset = 30;
constexpr float kBesideName = 4;
constexpr float kTranslateEnd = 80;  // the middle of another's translate button, from the row's end
constexpr float kOwnTranslateX = 45;
constexpr float kVoiceX = 118;
constexpr float kOwnVoiceInset = 34;
constexpr float kVoiceToText = 55;
constexpr float kBlockX = 20;

constexpr TextId kWorldTab{34179};
constexpr TextId kWorldTabRegional{78};
constexpr TextId kPrivateTab{34107};
constexpr TextId kFriendsTab{34106};
constexpr TextId kGuildTab{36051};
constexpr TextId kRoomTab{34609};
constexpr TextId kJoinAGuildFirst{36115};
constexpr TextId kVisit{1206};
constexpr TextId kPrivateChat{34107};
constexpr TextId kAddFriend{34108};
constexpr TextId kRemoveFriend{34117};
constexpr TextId kFriendAway{31354};
constexpr TextId kHoldToTalk{34379};
constexpr TextId kTranslate{778};
constexpr TextId kSend{144001};
constexpr TextId kDuel{144002};
constexpr TextId kMe{13};
constexpr TextId kMeTo{34112};
constexpr TextId kGuildNews{36139};
constexpr TextId kGuildInvites{36046};
// In short under a guild call's Join, reaching inward from its edge.
constexpr WayLineLook kJoinLine{.width = 300, .fontSize = 15, .lean = true, .brief = true};
constexpr TextId kJoin{36006};
constexpr TextId kAlreadyInGuild{36032};
constexpr TextId kTooWeakToJoin{36038};
constexpr TextId kNoGuildLines{161703};
constexpr TextId kNoMemberLines{174934};  // over the guild's news, which are no member's lines
// What an empty channel says, by tab.
constexpr struct {
    int tab;
    TextId text;
} kEmptyLines[] = {{ChatTabWorld, TextId{161700}},
                   {ChatTabPrivate, TextId{161701}},
                   {ChatTabFriends, TextId{161702}},
                   {ChatTabGuild, kNoGuildLines},
                   {ChatTabRoom, TextId{161704}}};

// A guild's news by the broadcast's kind; 1 is a member's leaving, which empties the list when it is the player's own.
struct NewsKind {
    uint8_t kind;
    TextId text;
    bool withNumber;
};
constexpr NewsKind kNews[] = {
    {0, 144000, false}, {1, 36043, false}, {2, 36131, true}, {4, 36045, false}, {7, 36183, false}};
constexpr uint8_t kMemberLeft = 1;
constexpr size_t kNewsMemberField = 320;  // the member's name may run through the fields after it
constexpr size_t kNewsBytes = 511;

// Picked by the same index as kArrows, so the two tables must keep one order: 0 is another's line,
// 1 another's private line, 2 the player's own.
const char* const kBubbles[] = {"ui/res/chat/chat_content_bkg.png", "ui/res/chat/chat_content_bkg_2.png",
                                "ui/res/chat/chat_content_bkg_1.png"};
const char* const kArrows[] = {"ui/res/chat/chat_content_arrow.png", "ui/res/chat/chat_content_arrow_2.png",
                               "ui/res/chat/chat_content_arrow_1.png"};
constexpr const char* kPausePicture = "ui/res/chat/chat_pause.png";
constexpr const char* kResumePicture = "ui/res/chat/chat_start.png";

struct TabInfo {
    int tab;
    const char* list;
};
constexpr TabInfo kLists[] = {{ChatTabWorld, "ListBoxChat"},
                              {ChatTabPrivate, "ListBoxPrivateChat"},
                              {ChatTabFriends, "ListBoxFriend"},
                              {ChatTabGuild, "ListBoxConsortia"},
                              {ChatTabRoom, "ListBoxRoom"}};
constexpr const char* kEditBoxes[] = {"EditChat_1", "EditChat_2", "EditChat_3", "EditChat_4"};

Player& Me() {
    return *GetMainPlayer();
}

float Scale() {
    return D_UI::Instance()->GetScale();
}

float WinWidth() {
    return engine::Director::instance().getWinSize().width;
}

// At most `most` characters, cut between two.
std::string Chars(std::string_view text, size_t most) {
    // Counts characters, not bytes, so a letter of several bytes is not split: a name of 40
    // two-byte letters cut to 31 keeps 62 bytes.
    const std::u32string chars = engine::decodeUtf8(text);
    return chars.size() <= most ? std::string(text) : engine::encodeUtf8(std::u32string_view(chars).substr(0, most));
}

void SetTouchable(D_Control* control, bool touchable) {
    if (control) control->SetTouchEnable(touchable);
}

// Asked before `under`, which holds it.
void Over(D_Control* button, const D_Control* under) {
    if (button && under) button->SetEvtPriority(under->GetEvtPriority() - 1);
}

// A half turn about the vertical axis mirrors the picture and leaves its scale free, which
// _appendItem sets on the arrow.
void Flip(D_Control* control, bool flipped) {
    if (control) control->setRotationY(flipped ? 180 : 0);
}

// Joining waits for a Guild Hall: until then a guild call's Join is grey and says so beneath.
void ShowJoinWay(D_Control* join) {
    GreyWhileShut(join, Way::GuildJoin);
    WriteWhatOpens(join, Way::GuildJoin, WayLine::Below, kJoinLine);
}

// Whether a line reads from the right: its first letter is Hebrew or Arabic. Figures and signs say nothing of it.
bool ReadsRightToLeft(std::string_view text) {
    for (const char32_t c : engine::decodeUtf8(text)) {
        if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFEFC)) return true;
        // The first character that counts as a letter settles the answer. "12" followed by Arabic
        // words reads from the right, "ok" followed by the same words from the left. Whatever else
        // lies at U+00C0 or above, emoji included, counts as left to right, and a line of digits
        // alone gives false.
        if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c >= 0x00C0) return false;
    }
    return false;
}

}  // namespace

ChatFrame* ChatFrame::m_pThis = nullptr;

ChatFrame* ChatFrame::Instance() {
    return GlobalFrame(m_pThis);
}

ChatFrame::ChatFrame() : BaseFrame("chat.xml") {}

// ---- Building and showing

void ChatFrame::_initUI() {
    BaseFrame::_initUI();
    const Controls root = ui();
    const Controls main = root.In("CanvasMain").Optional();
    if (!main.Root()) return;
    m_coolDown = _getWorldChatLimitTime();
    const Controls top = main.In("CanvasTop");
    const Controls edit = top.In("CanvasEditChat");
    for (const char* name : kEditBoxes)
        if (auto* box = edit.Find<D_EditBox>(name)) {
            box->setInputLimits(TypedText::kChatLine, MSG_REQUEST_CHAT::kTypedBytes);
        }
    edit.OnClick("CanvasSocialChatChoose.CanvasBtnSocial", this, &ChatFrame::_socialChatClick);
    const Controls presets = main.In("CanvasMsgChoosePopMenu");
    for (int number = 1; number <= 3; ++number) {
        D_Control* item =
            presets.OnClick(Format("CanvasPopMenuItem%d", number), this, &ChatFrame::_msgChoosePopMenuItemClick);
        if (item) item->SetEvtPriority(kMenuPriority);
    }
    for (const char* send : {"CanvasSend", "CanvasPrivateSend"})
        if (D_Control* button = top.OnClick(send, this, &ChatFrame::_sendBtnClick))
            button->SetEvtPriority(kSendPriority);
    // The lists' ground hears only the taps that no row nor button takes.
    if (D_Control* ground = main.OnClick("CanvasChat", this, &ChatFrame::_listClick))
        ground->SetEvtPriority(kGroundPriority);
    root.OnClick("CanvasTip", this, &ChatFrame::_tipBtnClick);
    if (D_Control* shade = root.OnClick("CanvasBk", this, &ChatFrame::_listClick))
        shade->SetEvtPriority(kGroundPriority);
    for (int number = 1; number <= 4; ++number)
        if (D_Control* tab =
                main.In("CanvasTab").OnClick(Format("CanvasTab_%d", number), this, &ChatFrame::_tabChangeClick, number))
            tab->SetEvtPriority(kSendPriority);
    for (const char* path : {"CanvasMenu_1.CanvasVisit", "CanvasMenu_1.CanvasChat", "CanvasMenu_1.CanvasAddFriend",
                             "CanvasMenu_2.CanvasFight", "CanvasMenu_2.CanvasDelFriend"})
        if (D_Control* button = main.OnClick(path, this, &ChatFrame::_menuBtnClick))
            button->SetEvtPriority(kMenuPriority);
    if (D_Control* look = main.OnClick("CanvasMenuConsortia.CanvasLook", this, &ChatFrame::_lookConsortiaClick))
        look->SetEvtPriority(kMenuPriority);
    root.OnClick("CanvasPause.ImgPause", this, &ChatFrame::_pauseBtnClick);
    // Recording lasts as long as the button is held, so the whole touch is followed: the press,
    // the release on the button or off it, and the finger leaving and coming back.
    top.On(D_UI_EvtType::TouchDown, "CanvasRecord", this, &ChatFrame::_recordBtnDown);
    top.On(D_UI_EvtType::Click, "CanvasRecord", this, &ChatFrame::_recordBtnUp);
    top.On(D_UI_EvtType::UpOutside, "CanvasRecord", this, &ChatFrame::_recordBtnUpOut);
    top.On(D_UI_EvtType::MoveOut, "CanvasRecord", this, &ChatFrame::_recordBtnMoveOut);
    top.On(D_UI_EvtType::MoveIn, "CanvasRecord", this, &ChatFrame::_recordBtnMoveIn);

    for (const char* hidden : {"CanvasMsgChoosePopMenu", "CanvasMenuConsortia"}) main.SetVisible(hidden, false);
    root.SetVisible("CanvasTip.ImgMessage", false);
    root.SetVisible("NumCanvas", false);
    top.SetVisible("CanvasSend.LabelTime", false);
    // The resting heights of the handle and the badge. _initData lowers both over the team defence
    // window by working from these, so repeated openings do not add up.
    if (D_Control* tip = root.Find("CanvasTip")) m_tipY = tip->getPositionY();
    if (D_Control* badge = root.Find("NumCanvas")) m_badgeY = badge->getPositionY();

    // Voice mode stays out of reach unless the setting opens it.
    top.SetTag("CanvasTypeVoice", ChatTypeVoice);
    top.SetTag("CanvasTypeText", ChatTypeText);
    if (Settings().chatVoiceMode) {
        top.OnClick("CanvasTypeVoice", this, &ChatFrame::_changeChatTypeClick);
        top.OnClick("CanvasTypeText", this, &ChatFrame::_changeChatTypeClick);
    } else {
        SetTouchable(top.Find("CanvasTypeVoice"), false);
        SetTouchable(top.Find("CanvasTypeText"), false);
    }
    top.SetGray("CanvasTypeVoice.ImgBkg", !Settings().chatVoiceMode);

    for (const char* box : kEditBoxes) edit.SetVisible(box, false);
    edit.SetVisible("EditChat_1", true);
    if (auto* world = edit.Find<D_EditBox>("EditChat_1"))
        world->setTextChangedHandler(this, &ChatFrame::onTextChangedHandler);
    _showWorldHint();
    _setFrameTab(ChatTabFriends);
}

void ChatFrame::_setText() {
    BaseFrame::_setText();
    const Controls main = ui().In("CanvasMain").Optional();
    main.SetTextId("CanvasMenu_1.CanvasVisit.Label", kVisit);
    main.SetTextId("CanvasMenu_1.CanvasChat.Label", kPrivateChat);
    main.SetTextId("CanvasMenu_1.CanvasAddFriend.Label", kAddFriend);
    main.SetTextId("CanvasMenu_2.CanvasDelFriend.Label", kRemoveFriend);
    main.SetTextId("CanvasMenu_2.CanvasFight.Label", kDuel);
    main.SetTextId("CanvasPop.Label", kFriendAway);
    main.SetTextId("CanvasMenuConsortia.CanvasLook.Label", kVisit);
    main.SetTextId("CanvasTop.CanvasRecord.Label", kHoldToTalk);
    main.SetTextId("CanvasTop.CanvasPrivateSend.Label", kSend);
    main.SetTextId("CanvasTop.CanvasSend.LabelSend", kSend);
    for (const auto& [tab, text] : kEmptyLines)
        if (D_ListBox* list = _list(tab)) list->SetEmptyText(GetTextInfo(text));
    main.SetTextId("CanvasChat.LabelGuildQuiet", kNoMemberLines);
    const Controls tabs = main.In("CanvasTab");
    for (int number = 1; number <= 4; ++number) {
        const Controls tab = tabs.In(Format("CanvasTab_%d", number));
        D_Control* control = tab.Root();
        if (!control) continue;
        // Indexed by the tab's tag, with an unused entry at 0. A tag outside 1 to 4 falls back on
        // the tab's position.
        static constexpr TextId kTexts[] = {0, kWorldTab, kPrivateTab, kFriendsTab, kGuildTab};
        const int tag = control->getTag();
        // The room tab keeps the text that _initData gave it.
        if (tag == ChatTabRoom) continue;
        TextId text = tag >= 1 && tag <= 4 ? kTexts[tag] : kTexts[number];
        if (tag == ChatTabWorld && IsHalvexVersion()) text = kWorldTabRegional;
        tab.SetTextId("Label", text);
        // A label's tag holds the unread count that its text shows. The plain text stands for 0,
        // and _setNewChatNum compares against this tag to decide whether to write the label again.
        tab.SetTag("Label", 0);
    }
}

// The first tab serves as the world or as the team room, and its tag says which.
bool ChatFrame::_isRoomMode() const {
    const D_Control* first = ui().FindOptional("CanvasMain.CanvasTab.CanvasTab_1");
    return first && first->getTag() == ChatTabRoom;
}

// Prepares the panel anew: settles whether the first tab is the world or the room, puts the panel
// away at the edge of the screen, and drops the lines of the previous player if another one is now
// signed in.
void ChatFrame::_initData() {
    BaseFrame::_initData();
    const Controls root = ui();
    if (!root.FindOptional("CanvasMain")) return;
    root.SetVisible("CanvasBk", false);
    const Controls tabs = root.In("CanvasMain.CanvasTab");
    D_Control* tip = root.Find("CanvasTip");
    D_Control* badge = root.Find("NumCanvas");
    D_Control* visit = root.Find("CanvasMain.CanvasMenu_1.CanvasVisit");
    const bool defend = IsShown(TeamDefendFrame::m_pThis);
    if (defend || IsShown(TeamDungeonFrame::m_pThis)) {
        tabs.SetTag("CanvasTab_1", ChatTabRoom);
        tabs.SetTextId("CanvasTab_1.Label", kRoomTab);
        // The room's lines belong to one team's window, so the list starts empty here.
        _emptyList(_list(ChatTabRoom));
        m_room = ITeamChat::Shown();
        // Whether a friend has joined is told by the room now shown, so the mark is worked out
        // again for the known friends.
        for (auto& [userId, status] : m_friendStatus) status.joined = m_room && m_room->IsJion(userId);
        SetTouchable(visit, false);
        root.SetGray("CanvasMain.CanvasMenu_1.CanvasVisit.ImgBkg", true);
        // Only the defence room lowers the handle and the badge; the dungeon room leaves them at
        // their resting height.
        const float drop = defend ? kDefendRoomDrop * Scale() : 0;
        if (tip) tip->setPositionY(m_tipY - drop);
        if (badge) badge->setPositionY(m_badgeY - drop);
    } else {
        tabs.SetTag("CanvasTab_1", ChatTabWorld);
        m_room = nullptr;
        tabs.SetTextId("CanvasTab_1.Label", IsHalvexVersion() ? kWorldTabRegional : kWorldTab);
        if (tip) tip->setPositionY(m_tipY);
        if (badge) badge->setPositionY(m_badgeY);
        SetTouchable(visit, true);
        root.SetGray("CanvasMain.CanvasMenu_1.CanvasVisit.ImgBkg", false);
    }
    if (D_Control* frame = root.Root(); frame && tip) {
        m_expanded = false;
        frame->stopAllActions();
        // Leaves the handle on the screen except for its overlap. With a window 1000 wide, a
        // handle 60 wide and a scale of 1, the panel stands at 950 and 50 units of the handle
        // show. DoExpand slides back to this same place, and the two must agree.
        frame->setPositionX(WinWidth() - static_cast<float>(tip->Width()) + kTipOverlap * Scale());
    }
    _clearSelected();
    _hidePopMenus();
    _initFriendList();
    root.SetVisible("CanvasPause", false);
    // Lines, the chosen preset and the private partner belong to one account, so another one must
    // not see them. A partner id of -1 means that nobody is chosen.
    if (_isOtherUser()) {
        _emptyList(_list(ChatTabWorld));
        m_presetCode.clear();
        m_presetText.clear();
        m_partnerId = -1;
        m_partnerName.clear();
        root.SetText("CanvasMain.CanvasTop.CanvasEditChat.LabelName", "");
        _emptyList(_list(ChatTabPrivate));
        _emptyList(_list(ChatTabGuild));
    }
}

// A tab that is not in kLists gives the world list. The result can be null, and callers check it
// before use.
D_ListBox* ChatFrame::_list(int tab) const {
    const auto found = std::ranges::find(kLists, tab, &TabInfo::tab);
    const char* name = found == std::end(kLists) ? "ListBoxChat" : found->list;
    return ui().In("CanvasMain.CanvasChat").Optional().Find<D_ListBox>(name);
}

// ---- Opening and closing

void ChatFrame::DoExpand(bool expand, int tab) {
    // A call for the state that the panel is already in does nothing, not even a change to the tab
    // it names.
    if (expand == m_expanded || !GetFrame()) return;
    const Controls root = ui();
    D_Control* frame = root.Root();
    D_Control* tip = root.Find("CanvasTip");
    if (!frame || !tip) return;
    // Set before the slide starts, so the unread counters and the world poll go by the new state
    // during the 0.3 seconds of movement.
    m_expanded = expand;
    const float x = expand ? WinWidth() - D_UI::kDesignSize.width * Scale()
                           : WinWidth() - (static_cast<float>(tip->Width()) - kTipOverlap * Scale());
    // Stops a slide that is still under way, or the two would pull the panel to different ends.
    frame->stopAllActions();
    frame->runAction(moveTo(kSlideSeconds, {x, frame->getPositionY()}));
    if (expand) {
        root.SetVisible("CanvasBk", true);
        if (D_Control* shade = root.Find("CanvasBk.ImgBkg")) {
            shade->setOpacity(0);
            shade->runAction(fadeIn(kShadeFadeSeconds));
        }
        if (IsHalvexVersion() && SocialFrame::m_pThis) SocialFrame::m_pThis->DoExpand(false);
        if (GameFrame::m_pThis) GameFrame::m_pThis->ResetControl();
        int chosen = tab;
        // Without a tab asked for, unread lines decide in the order private, guild, room. With 2
        // unread guild lines and 5 in the room, the guild tab opens; with none unread, the first
        // tab does.
        if (chosen == ChatTabNone) {
            if (m_unreadPrivate > 0) {
                chosen = ChatTabPrivate;
            } else if (m_unreadGuild > 0) {
                chosen = ChatTabGuild;
            } else if (m_unreadRoom > 0) {
                chosen = ChatTabRoom;
            } else {
                const D_Control* first = root.FindOptional("CanvasMain.CanvasTab.CanvasTab_1");
                chosen = first ? first->getTag() : ChatTabWorld;
            }
        }
        // Cleared here as well as in _setFrameTab, because that method returns early when the
        // guild or room tab is already the current one and would leave its count standing.
        if (chosen == ChatTabPrivate) _setNewChatNum(0, 1);
        if (chosen == ChatTabGuild) _setNewChatNum(0, 2);
        if (chosen == ChatTabRoom) _setNewChatNum(0, 3);
        _setFrameTab(chosen);
        _showJoinWays();
        root.SetVisible("CanvasPause", true);
    } else {
        root.SetVisible("CanvasBk", false);
        _hidePopMenus();
        _showUnreadBadge();
        root.SetVisible("CanvasPause", false);
        // The city's row for a building picked before the chat opened comes back with the city, as it does when a
        // window closes: the building kept its arrows with no name and no buttons under it.
        if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(false);
        StepManager::Instance()->checkModuleStep();
    }
    _clearSelected();
    _changeChatType(m_tab == ChatTabFriends ? ChatTypeNone : ChatTypeText);
    root.SetVisible("CanvasMain.CanvasMenu_1", false);
    root.SetVisible("CanvasMain.CanvasPop", false);
}

void ChatFrame::_tipBtnClick() {
    // A player without a name is stopped when opening the panel; closing it does not ask.
    if (!m_expanded && !Me().CheckName()) return;
    DoExpand(!m_expanded, ChatTabNone);
    PlayClick();
}

// An open panel takes the back key for itself and slides shut. When it is shut already, the key
// goes on to the base class.
bool ChatFrame::onBackMenuClick() {
    if (!m_expanded) return BaseFrame::onBackMenuClick();
    DoExpand(false, ChatTabNone);
    return true;
}

// Puts the panel away without a slide. The room's count goes to zero with the window, while the
// private and guild counts are kept for the next showing.
void ChatFrame::Close(bool) {
    if (!IsShow()) return;
    BaseFrame::Close(false);
    m_expanded = false;
    _clearSelected();
    _hidePopMenus();
    _setNewChatNum(0, 3);
}

// ---- Tabs

void ChatFrame::_tabChangeClick(D_Control* tab) {
    PlayClick();
    const int tag = tab->getTag();
    // Leaves the current tab selected when the player has no guild whose chat could be shown.
    if (tag == ChatTabGuild && !Me().HasConsortia()) return Toast(kJoinAGuildFirst);
    if (tag == ChatTabWorld) Me().GetWorldChat();
    _setFrameTab(tag);
}

void ChatFrame::_setFrameTab(int tab) {
    // The private tab goes on even when it is current, because the partner may have changed and
    // must be written beside the input.
    if (tab == m_tab && tab != ChatTabPrivate) return;
    // Set before the calls below, since _showQuietGuild goes by m_tab.
    m_tab = tab;
    const Controls main = ui().In("CanvasMain");
    const Controls tabs = main.In("CanvasTab");
    for (int number = 1; number <= 4; ++number) {
        const Controls control = tabs.In(Format("CanvasTab_%d", number));
        const bool current = control.Root() && control.Root()->getTag() == tab;
        control.SetVisible("ImgSelected", current);
        control.SetVisible("Img", !current);
        control.SetStyle("Label", current ? kSelectedStyle : kPlainStyle);
    }
    const Controls top = main.In("CanvasTop");
    const Controls edit = top.In("CanvasEditChat");
    // The input pieces are hidden first, and the case for the new tab then shows its own, so
    // nothing of the previous tab remains.
    for (const char* box : kEditBoxes) edit.SetVisible(box, false);
    edit.SetVisible("LabelName", false);
    edit.SetVisible("CanvasSocialChatChoose", false);
    for (const TabInfo& list : kLists) main.In("CanvasChat").SetVisible(list.list, list.tab == tab);
    top.SetVisible("CanvasSend", false);
    top.SetVisible("CanvasPrivateSend", false);
    // The friends tab has no line to type, so the whole input row goes.
    top.SetVisible("", tab != ChatTabFriends);
    const float scale = Scale();
    D_Control* row = edit.Root();
    // The row is read from the right in right-to-left languages: the same room from its far end, with the send
    // buttons and the mode switch mirrored by the layout.
    const auto placeRow = [&](float x) {
        const D_Control* input = top.Root();
        if (!row || !input) return;
        const float ground = (tab == ChatTabPrivate ? kPrivateGround : kInputGround) * scale;
        // With a scale of 1 and an input 900 wide, the world tab's row starts at 20 when read from
        // the left and at 900 - 20 - 682 = 198 when read from the right.
        row->setPositionX(IsArial() ? static_cast<float>(input->Width()) - x * scale - ground : x * scale);
    };
    switch (tab) {
        case ChatTabWorld:
            edit.SetVisible("EditChat_1", true);
            edit.SetVisible("CanvasSocialChatChoose", true);
            top.SetVisible("CanvasSend", true);
            placeRow(20);
            _showWorldHint();
            top.SetVisible("CanvasTypeVoice", false);
            _updateWorldButton(WorldChatTyped);
            break;
        case ChatTabPrivate:
            edit.SetVisible("EditChat_2", true);
            edit.SetVisible("LabelName", true);
            top.SetVisible("CanvasPrivateSend", true);
            placeRow(110);
            _privateChatUser(m_partnerId, m_partnerName);
            _setNewChatNum(0, 1);
            break;
        case ChatTabFriends:
            // The list is drawn at once with the status known so far, without waiting for the
            // answer to this request.
            RequestFriendStatus();
            _initFriendList();
            break;
        case ChatTabGuild:
        case ChatTabRoom:
            edit.SetVisible(tab == ChatTabGuild ? "EditChat_3" : "EditChat_4", true);
            top.SetVisible("CanvasPrivateSend", true);
            placeRow(110);
            _setNewChatNum(0, tab == ChatTabGuild ? 2 : 3);
            break;
        default: break;
    }
    if (D_Control* ground = edit.Find("ImgBkg"); ground && tab != ChatTabPrivate)
        ground->ResetSize(static_cast<int>(kInputGround * scale), static_cast<int>(70 * scale));
    if (tab != ChatTabFriends) _changeChatType(ChatTypeText);
    _showQuietGuild();
    _clearSelected();
    for (const char* pop : {"CanvasMenu_1", "CanvasMenu_2", "CanvasPop", "CanvasVoiceTip", "CanvasMsgChoosePopMenu"})
        main.SetVisible(pop, false);
}

// ---- The world poll

void ChatFrame::Update(float seconds) {
    // Asks at each update while the world tab is open and running; no interval is kept here.
    if (m_expanded && IsShow() && !m_paused && m_tab == ChatTabWorld) Me().GetWorldChat();
    // The send button's count-down.
    const Controls send = ui().In("CanvasMain.CanvasTop.CanvasSend").Optional();
    D_Control* button = send.Root();
    // The button's touch state doubles as the sign that the count-down runs, so the lines below
    // are reached only while sending is shut.
    if (!button || button->IsTouchEnable()) return;
    m_coolDownElapsed += seconds;
    // Half a second is added so that the figure is rounded: with 10 seconds to wait and 3.6 gone,
    // 6 remain. At 9.5 seconds the count reaches zero and the button opens again.
    const int remaining = m_coolDown - static_cast<int>(m_coolDownElapsed + 0.5f);
    if (remaining > 0) {
        send.SetGray("ImgBkg", true);
        send.SetVisible("LabelTime", true);
        send.SetVisible("LabelSend", false);
        send.SetText("LabelTime", FormateSeconds(remaining));
        return;
    }
    m_coolDownElapsed = 0;
    button->SetTouchEnable(true);
    send.SetGray("ImgBkg", false);
    send.SetVisible("LabelTime", false);
    send.SetVisible("LabelSend", true);
    _updateWorldButton(WorldChatTyped);
}

void ChatFrame::_pauseBtnClick() {
    PlayClick();
    _setPaused(!m_paused);
}

// The picture shows what the next tap will do. Going on again asks for lines straight away.
void ChatFrame::_setPaused(bool paused) {
    m_paused = paused;
    ui().SetImage("CanvasPause.ImgPause", paused ? kResumePicture : kPausePicture);
    if (!paused) Me().GetWorldChat();
}

// Answers that arrive while the panel is shut or paused are dropped, not kept for later. Those
// that pass are queued in m_pending, and LoadFrame turns them into rows.
void ChatFrame::RespGetWorldChat(const MSG_RESP_GETWORLDCHAT& msg) {
    if (!GetFrame() || !m_expanded || m_paused || !IsShow()) return;
    // The count comes from the message, so it is held against the size of the array before the
    // records are read.
    if (msg.count < 1 || msg.count > std::size(msg.records)) return;
    const auto records = Received(msg, msg.records, msg.count);
    // Queued from the last record to the first, so the last one in the message is shown before the
    // others. Lines of blocked senders and records without a name or text are left out and take no
    // row.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        if (IsDisableUser(record->senderId) || record->senderName.view().empty() || record->text.view().empty())
            continue;
        m_pending.push_back(*record);
    }
}

// Shows one waiting line per call, so a long answer is spread over several calls instead of
// building its rows in one go.
void ChatFrame::LoadFrame() {
    if (!IsShow() || !m_expanded || m_pending.empty()) return;
    // Copied out before pop_front, which destroys the element that front refers to.
    const WorldChatRecord record = m_pending.front();
    m_pending.pop_front();
    _appendItem(record.senderId, Chars(record.senderName.view(), kNameChars), record.time,
                Chars(record.text.view(), kLineChars), ChatTabWorld, false);
}

// ---- Rows

void ChatFrame::_forgetRow(D_Canvas* row) {
    if (!row) return;
    D_Control* item = Controls(row).FindOptional("CanvasItem");
    if (!item) return;
    m_rowUsers.erase(item);
    _removeTranslateCanvas(item);
    if (D_Control* voice = Controls(item).FindOptional("CanvasVoice"); voice && voice == m_playingButton)
        _setVoicePlayBtn(nullptr, 0);
}

void ChatFrame::_emptyList(D_ListBox* list) {
    if (!list) return;
    for (D_Canvas* row : list->GetItems()) _forgetRow(row);
    list->RemoveAll();
    _showQuietGuild();
}

// The guild's news are not its members' lines: while the list holds news alone, the line of an empty guild chat stands
// in the room that the news leave, or nowhere when they fill the list.
void ChatFrame::_showQuietGuild() {
    D_Control* line = ui().FindOptional("CanvasMain.CanvasChat.LabelGuildQuiet");
    const D_ListBox* list = _list(ChatTabGuild);
    if (!line || !list) return;
    float rows = 0;
    bool spoken = false;
    for (D_Canvas* row : list->GetItems()) {
        rows += static_cast<float>(row->Height());
        const D_Control* item = Controls(row).FindOptional("CanvasItem");
        // CanvasItem is the part that holds a member's line. Invitations and news hide it, so one
        // visible item means that somebody has spoken.
        spoken = spoken || (item && item->isVisible());
    }
    const float room = static_cast<float>(list->Height()) - rows;
    const float height = static_cast<float>(line->Height());
    const bool show = m_tab == ChatTabGuild && list->Count() > 0 && !spoken && room >= height;
    line->setVisible(show);
    if (show) line->setPositionY(list->getPositionY() + rows + (room - height) / 2);
}

// Removes rows from index 0, where the oldest stands, until `most` remain. Calling it before an
// append leaves one row more than that in the end; calling it after leaves exactly that many.
void ChatFrame::_capList(D_ListBox* list, int most) {
    while (list && list->Count() > most) {
        D_Canvas* oldest = list->Data(0);
        // The tag of a visible voice button is the id of its message, which is deleted together
        // with the row.
        if (D_Control* voice = Controls(oldest).FindOptional("CanvasItem.CanvasVoice"); voice && voice->isVisible())
            Me().DelVoiceMsg(static_cast<uint32_t>(voice->getTag()));
        _forgetRow(oldest);
        list->Remove(0);
    }
}

// Adds one spoken line and returns its item, or null when the list or the row's parts are missing.
// The steps build on each other: the old rows are capped, the texts are set, and _layoutRow comes
// after them because it measures the text.
D_Control* ChatFrame::_appendItem(int64_t senderId, const std::string& name, uint32_t time, const std::string& text,
                                  int tab, bool voice) {
    // A tab other than private, guild or room has its line put into the world list.
    D_ListBox* list = _list(tab == ChatTabPrivate || tab == ChatTabGuild || tab == ChatTabRoom ? tab : ChatTabWorld);
    if (!list) return nullptr;
    const bool own = senderId == Me().GetUserId();
    // Remembers who wrote last in private. While no partner is chosen, the name beside the input
    // follows that sender.
    if (tab == ChatTabPrivate && !own) {
        m_lastPrivateId = senderId;
        m_lastPrivateName = name;
        if (m_partnerId < 0)
            ui().SetText("CanvasMain.CanvasTop.CanvasEditChat.LabelName", _partnerPrefix(m_lastPrivateName, false));
    }
    _capList(list, kMostRows);
    std::string shown = text;
    // In every edition: a preset's code or a rival lord's line reads as its words, never as "#34227".
    if (tab == ChatTabWorld) shown = _parseSocialChatMsg(text);

    D_Canvas* row = list->Append(false);
    if (!row) return nullptr;
    row->setVisible(true);
    const Controls cells(row);
    // A row carries three layouts: a spoken line, an invitation and a piece of guild news. One of
    // them is shown and the others are hidden.
    cells.SetVisible("CanvasInvite", false);
    cells.SetVisible("CanvasChatBro", false);
    const Controls item = cells.In("CanvasItem");
    D_Control* itemControl = item.Root();
    if (!itemControl) return nullptr;
    item.SetVisible("", true);
    itemControl->setTag(tab);
    // The item's tag already holds the tab, so the sender is kept in this map instead, which also
    // has room for a 64-bit id. _itemClick looks the sender up here.
    m_rowUsers[itemControl] = senderId;
    item.OnClick("", this, &ChatFrame::_itemClick);
    if (auto* content = item.Find<D_Label>("LabelContent")) {
        content->SetMultline(true);
        // Another's line gets less width than the player's own, 580 against 680 units, because its
        // bubble starts further in, at 110 instead of 20.
        content->ResetSize(static_cast<int>((own ? 680 : 580) * Scale()), content->Height());
        content->SetText(shown);
    }
    // A time of 0 means that none was given, so no label is shown. The tabs other than the world
    // show no time at all.
    item.SetVisible("LabelTime", tab == ChatTabWorld && time != 0);
    if (tab == ChatTabWorld) item.SetText("LabelTime", time != 0 ? FormateDateTime(time) : "");
    if (D_Control* arrow = item.Find("ImgArrow"))
        arrow->setScaleY(D_UI::kDesignSize.height / engine::Director::instance().getWinSize().height);
    // The buttons on a row are asked before the row itself.
    if (D_Control* translate = item.OnClick("CanvasTranslate", this, &ChatFrame::_btnTranslate, 0))
        Over(translate, itemControl);
    if (auto* translate = item.Find<D_Label>("CanvasTranslate.LabelTranslate")) translate->SetFontSize(18);
    item.SetTextId("CanvasTranslate.LabelTranslate", kTranslate);
    const int look = own ? 2 : tab == ChatTabPrivate ? 1 : 0;
    item.SetImage("ImgContent", kBubbles[look]);
    item.SetImage("ImgArrow", kArrows[look]);
    if (own) {
        item.SetVisible("ImgContent", true);
        item.SetVisible("LabelContent", true);
        item.SetVisible("Img", true);
        item.SetVisible("LabelName", true);
        item.SetVisible("ImgMsg", false);
        item.SetText("LabelName",
                     tab == ChatTabPrivate ? Format(GetTextInfo(kMeTo), Isolated(name)) : GetTextInfo(kMe));
    } else {
        item.SetText("LabelName", name);
        item.SetVisible("Img", true);
        item.SetVisible("ImgMsg", true);
        if (D_Control* block = item.OnClick("ImgMsg", this, &ChatFrame::_disableUserClick)) Over(block, itemControl);
    }
    // A row taken over from an older line, or a guild or room line of a blocked sender, which still shows.
    _showSenderBlocked(itemControl, !own && IsDisableUser(senderId));
    // Voice lines belong to the private, guild and room channels; in the world the button stays
    // hidden whatever `voice` says.
    const bool voiceChannel = tab == ChatTabPrivate || tab == ChatTabGuild || tab == ChatTabRoom;
    item.SetVisible("CanvasVoice", voiceChannel && voice);
    if (D_Control* button = item.Find("CanvasVoice")) {
        // The row may come from an older line whose voice button was still moving, so the button
        // is brought to rest and no longer counts as the one that plays.
        button->stopAllActions();
        button->setScale(1);
        if (m_playingButton == button) m_playingButton = nullptr;
    }
    _layoutRow(itemControl, own, tab, voice && voiceChannel);
    // A member's line has been added, so the notice about a guild where nobody has spoken must go.
    if (tab == ChatTabGuild) _showQuietGuild();
    list->GotoLastItem();
    return itemControl;
}

// Every row is laid out from the left as it reads in English, and mirrored whole where the language reads from the
// right, so that a line's text keeps the same room from its bubble's edges in both.
void ChatFrame::_layoutRow(D_Control* itemControl, bool own, int tab, bool voice) {
    const Controls item(itemControl);
    const float s = Scale();
    const float width = static_cast<float>(itemControl->Width());
    const bool rtl = IsArial();
    D_Control* bubble = item.Find("ImgContent");
    D_Control* arrow = item.Find("ImgArrow");
    auto* content = item.Find<D_Label>("LabelContent");
    D_Control* name = item.Find("LabelName");
    D_Control* icon = item.Find("Img");
    D_Control* time = item.Find("LabelTime");
    D_Control* translate = item.Find("CanvasTranslate");
    D_Control* voiceButton = item.Find("CanvasVoice");
    D_Control* block = item.Find("ImgMsg");
    // If one of these pieces is missing, the row stays as the layout file has it. The block button
    // is not in the list, as it is tested where it is placed.
    if (!bubble || !arrow || !content || !name || !icon || !time || !translate || !voiceButton) return;
    const auto wide = [](const D_Control* control) { return static_cast<float>(control->Width()); };
    // The face and the time stand beside the name's words, not beside the end of its box, which a short name such as
    // "Me" leaves mostly empty.
    auto* nameLabel = dynamic_cast<D_Label*>(name);
    const float named = nameLabel ? std::min(wide(name), nameLabel->getFontContentSize().width) : wide(name);
    // `x` is where the piece starts from the left in a left-to-right row.
    const auto place = [&](D_Control* control, float x) { control->setPositionX(rtl ? width - x - wide(control) : x); };
    // Zero for a written line, so its text starts at the usual inset; a spoken one first leaves
    // the button's width and a gap.
    const float voiceRoom = voice ? wide(voiceButton) + kVoiceToText * s : 0;
    const float bubbleX = (own ? kOwnBubbleX : kBubbleX) * s;
    // With a scale of 1 and a row 900 wide, another's bubble is 900 - 110 - 20 = 770 wide and the
    // player's own 900 - 20 - 20 = 860.
    const float bubbleWidth = width - bubbleX - kBubbleEnd * s;
    bubble->ResetSize(static_cast<int>(bubbleWidth), bubble->Height());
    place(bubble, bubbleX);
    if (!own) {
        Flip(bubble, !rtl);
        Flip(icon, rtl);
        Flip(arrow, !rtl);
        // The arrow overlaps the bubble's edge a little and covers its outline there, so that the two read as one.
        place(arrow, bubbleX - wide(arrow) + kArrowOverlap * s);
        // A line keeps to the side that it reads from: an Arabic line in an English game starts at the bubble's
        // right end.
        const bool fromRight = rtl || ReadsRightToLeft(content->GetText());
        if (fromRight && !rtl) {
            // Here the text box ends one inset before the bubble's right edge. The voice button
            // stands at the left, so the line needs no room for it.
            content->setPositionX(bubbleX + bubbleWidth - kTextInset * s - wide(content));
        } else {
            place(content, bubbleX + kTextInset * s + voiceRoom);
        }
        content->SetHorizontalAlignment(fromRight ? D_TextAlignmentH::Right : D_TextAlignmentH::Left);
        place(name, kNameInset * s);
        // Counted from the end of the name's words: with a scale of 1 and words 40 wide, the face
        // stands at 10 + 40 + 4 = 54.
        place(icon, kNameInset * s + named + kBesideName * s);
        place(time, kNameInset * s + named + wide(icon) + 2 * kBesideName * s);
        // kTranslateEnd is measured to the button's middle, hence the half width: in a row 800
        // wide at a scale of 1, a button 60 wide starts at 690 and has its middle at 720.
        place(translate, width - kTranslateEnd * s - wide(translate) / 2);
        place(voiceButton, kVoiceX * s);
        if (block) place(block, kBlockX * s);
    } else {
        Flip(icon, !rtl);
        Flip(bubble, rtl);
        Flip(arrow, rtl);
        // The arrow overlaps the bubble's edge a little, so that it stays inside the row.
        place(arrow, bubbleX + bubbleWidth - kArrowOverlap * s);
        // The player's own line keeps to the bubble's right end in both languages: an Arabic paragraph is set to the
        // right whenever its text is drawn again, so that is where it starts reading, as the English one ends there.
        // The voice button, mirrored to the left in Arabic, then leaves the line its room.
        const float ownTextX = bubbleX + bubbleWidth - kTextInset * s - wide(content);
        content->setPositionX(rtl ? ownTextX : ownTextX - voiceRoom);
        content->SetHorizontalAlignment(D_TextAlignmentH::Right);
        const float nameX = width - kOwnNameInset * s - wide(name);
        // The name is aligned to the right in its box, so the words begin later than the box does.
        // In a row 800 wide at a scale of 1, a box 200 wide starts at 570, while words 40 wide
        // begin at 730, and the face and the time are counted back from there.
        const float wordsX = width - kOwnNameInset * s - named;
        place(name, nameX);
        place(icon, wordsX - kBesideName * s - wide(icon));
        place(time, wordsX - 2 * kBesideName * s - wide(icon) - wide(time));
        place(translate, kOwnTranslateX * s);
        place(voiceButton, width - wide(voiceButton) - kOwnVoiceInset * s);
    }
    // The player's own name stands at the right and another's at the left, and a mirrored row
    // swaps the two. That is why the test is whether the two flags differ.
    if (nameLabel) nameLabel->SetHorizontalAlignment(own != rtl ? D_TextAlignmentH::Right : D_TextAlignmentH::Left);
    (void)tab;
}

// ---- Received lines

void ChatFrame::_bumpUnread(int tab) {
    if (m_tab == tab && m_expanded) return;
    if (tab == ChatTabPrivate) _setNewChatNum(m_unreadPrivate + 1, 1);
    if (tab == ChatTabGuild) _setNewChatNum(m_unreadGuild + 1, 2);
    if (tab == ChatTabRoom) _setNewChatNum(m_unreadRoom + 1, 3);
}

// Sorts a received line by its channel into a list and an unread counter. An invitation gets a row
// but no count, and an unknown channel is ignored.
void ChatFrame::Server_RespChat(const MSG_REQUEST_CHAT& msg) {
    if (!GetFrame()) return;
    const std::string name = Chars(msg.senderName.view(), kNameChars);
    const std::string text = std::string(msg.text.view());
    switch (msg.channel) {
        case kPrivateChatChannel:
            // A blocked sender's private line leaves no trace, neither a row nor a count. In the
            // guild and the room such a line is still added, with its sender marked as blocked.
            if (IsDisableUser(msg.senderId)) return;
            _appendItem(msg.senderId, name, 0, text, ChatTabPrivate, false);
            return _bumpUnread(ChatTabPrivate);
        case kGuildChatChannel:
            _appendItem(msg.senderId, name, 0, text, ChatTabGuild, false);
            return _bumpUnread(ChatTabGuild);
        case kGuildInviteChannel: return _appendInvitation(msg);
        case kTeamDungeonRoomChannel:
        case kTeamDefendRoomChannel:
            // A room line is taken only while the window of its own kind of room is shown, so a
            // defence line does not end up in a dungeon team's chat.
            if (!IsShown(msg.channel == kTeamDefendRoomChannel ? static_cast<BaseFrame*>(TeamDefendFrame::m_pThis)
                                                               : static_cast<BaseFrame*>(TeamDungeonFrame::m_pThis)))
                return;
            _appendItem(msg.senderId, name, 0, text, ChatTabRoom, false);
            return _bumpUnread(ChatTabRoom);
        default: return;
    }
}

// Sets one counter and brings the total, the tab labels and the badge into line with it. Kind 1 is
// private, 2 the guild and 3 the room; kind 0 with a count of 0 clears private and guild together.
// The counters change even when the panel is not built, and the drawing is then skipped.
void ChatFrame::_setNewChatNum(int count, int kind) {
    switch (kind) {
        case 1: m_unreadPrivate = count; break;
        case 2: m_unreadGuild = count; break;
        case 3: m_unreadRoom = count; break;
        case 0:
            if (count != 0) break;
            m_unreadPrivate = m_unreadGuild = 0;
            ui().In("CanvasMain.CanvasTab").Optional().SetTextId("CanvasTab_2.Label", kPrivateTab);
            ui().In("CanvasMain.CanvasTab").Optional().SetTextId("CanvasTab_4.Label", kGuildTab);
            break;
        default: break;
    }
    m_unreadTotal = m_unreadPrivate + m_unreadGuild + m_unreadRoom;
    if (!GetFrame()) return;
    const Controls tabs = ui().In("CanvasMain.CanvasTab").Optional();
    struct Counted {
        const char* tab;
        int count;
        TextId text;
    };
    const Counted counted[] = {{"CanvasTab_2", m_unreadPrivate, kPrivateTab},
                               {"CanvasTab_4", m_unreadGuild, kGuildTab},
                               {"CanvasTab_1", m_unreadRoom, kRoomTab}};
    // The labels are written while the panel is open; when it is shut, the badge on the handle
    // carries the total instead.
    if (m_expanded) {
        for (const Counted& entry : counted) {
            D_Control* label = tabs.FindOptional(std::string(entry.tab) + ".Label");
            if (!label || label->getTag() == entry.count) continue;
            // The first tab is shared, so the room's text must not be written over the world's
            // name while no room is open.
            if (entry.text == kRoomTab && !_isRoomMode()) continue;
            label->setTag(entry.count);
            tabs.SetText(
                std::string(entry.tab) + ".Label",
                entry.count > 0 ? Format("%s (%d)", GetTextInfo(entry.text), entry.count) : GetTextInfo(entry.text));
        }
    }
    _showUnreadBadge();
}

// The badge and the blinking mark are for a shut panel with something unread. Opening the panel
// hides both, even if other tabs still hold unread lines.
void ChatFrame::_showUnreadBadge() {
    const Controls root = ui();
    D_Control* mark = root.FindOptional("CanvasTip.ImgMessage");
    const bool show = !m_expanded && m_unreadTotal > 0;
    root.SetVisible("NumCanvas", show);
    if (show) root.SetText("NumCanvas.NumLabel", Format("%d", m_unreadTotal));
    if (!mark) return;
    // Looks for the running blink first, so that a further unread line does not start a second one
    // on top of it.
    if (show && !mark->getActionByTag(kBlinkAction)) {
        mark->setVisible(true);
        mark->runAction(tagged(kBlinkAction, repeatForever(sequence({fadeOut(kBlinkSeconds), fadeIn(kBlinkSeconds)}))));
    } else if (!show) {
        mark->stopActionByTag(kBlinkAction);
        mark->setVisible(false);
    }
}

// ---- Guild invitation lines and news

void ChatFrame::_appendInvitation(const MSG_REQUEST_CHAT& msg) {
    D_ListBox* list = _list(ChatTabWorld);
    if (!list) return;
    D_Canvas* row = list->Append(false);
    if (!row) return;
    // Capped after the append here, unlike in _appendItem, so the list ends with 50 rows. The
    // oldest go first, and the new row stays.
    _capList(list, kMostRows);
    list->GotoLastItem();
    const Controls cells(row);
    cells.SetVisible("CanvasItem", false);
    cells.SetVisible("CanvasChatBro", false);
    const Controls invite = cells.In("CanvasInvite");
    invite.SetVisible("", true);
    // The invitation's fields: the banner in the sender's place, the power asked for in the target's.
    int32_t bannerId = 0;
    // Copies the first four bytes of the field as they lie in memory and converts nothing.
    std::memcpy(&bannerId, &msg.senderId, sizeof bannerId);
    const int64_t power = msg.target;
    const int guildId = msg.guildId;
    invite.SetText("LabelContentTip",
                   Format(GetTextInfo(kGuildInvites), Isolated(Chars(msg.senderName.view(), kNameChars))));
    invite.SetText("LabelContent", std::string(msg.text.view()));
    invite.SetTextId("LabelName", kGuildNews);
    const T_CorpsBannerInfo* banner = StaticDB::Instance()->GetCorpsBannerInfo(bannerId);
    invite.SetVisible("MarkImg", banner != nullptr);
    if (banner) invite.SetImage("MarkImg", banner->ImageIcon);
    invite.SetVisible("BattlePowerCanvas", power > 0);
    if (power > 0) invite.SetText("BattlePowerCanvas.LabelNum", Format("%lld", static_cast<long long>(power)));
    // The player's own guild is shown without a Join button, and the row then gets no click of its
    // own.
    const bool ownGuild = Me().HasConsortia() && Me().GetConsortiaId() == guildId;
    invite.SetVisible("JionCanvs", !ownGuild);
    if (ownGuild) return;
    ui().SetTag("CanvasMain.CanvasMenuConsortia.CanvasLook", guildId);
    invite.OnClick("", this, &ChatFrame::_listClick);
    invite.SetTextId("JionCanvs.TxtLabel", kJoin);
    if (D_Control* join =
            invite.OnClick("JionCanvs", this, &ChatFrame::_jionClick, power > 0 ? static_cast<int>(power) : 0))
        Over(join, invite.Root());
    // A Join button carries two numbers for _jionClick: its own tag is the power asked for, 0 when
    // there is no demand, and its label's tag is the guild's id.
    invite.SetTag("JionCanvs.TxtLabel", guildId);
    ShowJoinWay(invite.Find("JionCanvs"));
}

// A row keeps the look it had when it arrived, while the Guild Hall may have been built since.
// Each opening of the panel therefore draws the visible Join buttons again.
void ChatFrame::_showJoinWays() {
    D_ListBox* list = _list(ChatTabWorld);
    for (int index = 0; list && index < list->Count(); ++index)
        if (D_Control* join = Controls(list->Data(index)).FindOptional("CanvasInvite.JionCanvs");
            join && join->isVisible())
            ShowJoinWay(join);
}

// The reasons to refuse are tried in turn: already in a guild, no name yet, joining still shut,
// too little power. The request goes out when none of them holds.
void ChatFrame::_jionClick(D_Control* button) {
    PlayClick();
    Player& me = Me();
    if (me.HasConsortia()) return Toast(kAlreadyInGuild);
    if (!me.CheckName()) return;
    if (!PassOrRefuse(Way::GuildJoin)) return;
    // The power is widened to 64 bits before it meets the signed tag. A tag of 0 turns nobody
    // away.
    if (static_cast<int64_t>(me.GetBattlePower()) < button->getTag()) return Toast(kTooWeakToJoin);
    const D_Control* label = Controls(button).FindOptional("TxtLabel");
    if (label) RequestJoinConsortia(label->getTag());
}

void ChatFrame::_lookConsortiaClick(D_Control* button) {
    PlayClick();
    RequestConsortiaMember(button->getTag(), 0, MSG_REQUEST_CONSORTIAMEMBER::kOtherGuild);
    DoExpand(false, ChatTabNone);
    MyConsortiaFrame::Instance()->Show();
}

// Adds a line of guild news. News of a guild other than the player's present one are dropped, as
// are kinds that kNews does not hold.
void ChatFrame::Server_ConsortiaChatBro(const MSG_RESP_CONSORTIACHATBRO& msg) {
    D_ListBox* list = _list(ChatTabGuild);
    if (!list || !Me().HasConsortia() || msg.guildId != Me().GetConsortiaId()) return;
    updateWorldChat();
    const auto found = std::ranges::find(kNews, msg.kind, &NewsKind::kind);
    if (found == std::end(kNews)) return;
    if (found->kind == kMemberLeft && msg.subjectId == Me().GetUserId()) return _emptyList(list);
    // The name is read up to its terminator, within the fields it may run through and what arrived.
    const auto* bytes = reinterpret_cast<const char*>(&msg.name);
    const size_t offset = static_cast<size_t>(bytes - reinterpret_cast<const char*>(&msg));
    // The length test comes before the subtraction, which would otherwise wrap to a huge number.
    // With 200 bytes arrived and the name at offset 40, at most 160 are read; with fewer bytes
    // than the offset, none are and the name is empty.
    const size_t arrived = msg.head.length > offset ? std::min<size_t>(msg.head.length - offset, kNewsMemberField) : 0;
    const std::string member = Isolated(std::string_view(bytes, strnlen(bytes, arrived)));
    std::string line = found->withNumber ? Format(GetTextInfo(found->text), member, Grouped{msg.given})
                                         : Format(GetTextInfo(found->text), member);
    // Keeps one character fewer than the first 511 bytes decode to, so that a last one which the
    // cut may have split is left out.
    if (line.size() > kNewsBytes) line = Chars(line, engine::decodeUtf8(line.substr(0, kNewsBytes)).size() - 1);
    D_Canvas* row = list->Append(false);
    if (!row) return;
    _capList(list, kMostRows);
    list->GotoLastItem();
    const Controls cells(row);
    cells.SetVisible("CanvasItem", false);
    cells.SetVisible("CanvasInvite", false);
    const Controls news = cells.In("CanvasChatBro");
    news.SetVisible("", true);
    news.SetText("LabelContent", line);
    news.SetTextId("LabelName", kGuildNews);
    const T_CorpsBannerInfo* banner = StaticDB::Instance()->GetCorpsBannerInfo(msg.bannerId);
    news.SetVisible("MarkImg", banner != nullptr);
    if (banner) news.SetImage("MarkImg", banner->ImageIcon);
    // The new row takes some of the room that the notice stands in, so the notice is placed again
    // or hidden.
    _showQuietGuild();
}

// ---- Row clicks and the user menu

void ChatFrame::_listClick() {
    _hidePopMenus();
    _clearSelected();
    _changeChatType(m_tab == ChatTabFriends ? ChatTypeNone : ChatTypeText);
}

void ChatFrame::_hidePopMenus() {
    const Controls main = ui().In("CanvasMain").Optional();
    for (const char* pop :
         {"CanvasMenu_1", "CanvasMenu_2", "CanvasPop", "CanvasMsgChoosePopMenu", "CanvasMenuConsortia"})
        main.SetVisible(pop, false);
    main.SetImage("CanvasTop.CanvasEditChat.CanvasSocialChatChoose.CanvasBtnSocial.ImgIcon", "ui/res/chat/img_up.png");
}

void ChatFrame::_clearSelected() {
    // -1 stands for nobody, and the menu's actions test for an id of 0 or more before they act.
    m_selectedId = -1;
    m_selectedName.clear();
}

// Centres the menu on the row sideways and uses downShare for the height. With a share of 1/3, a
// menu 400 high over a row 100 high starts (400 - 100) / 3 = 100 below the row's origin.
void ChatFrame::_showMenu(D_Control* menu, D_Control* row, float downShare) {
    if (!menu || !row || !menu->getParent()) return;
    const engine::Point origin = menu->getParent()->convertToNodeSpace(row->convertToWorldSpace({0, 0}));
    const float x = origin.x - (static_cast<float>(menu->Width()) - static_cast<float>(row->Width())) / 2;
    const float y = origin.y - (static_cast<float>(menu->Height()) - static_cast<float>(row->Height())) * downShare;
    // Kept inside the panel, so that a row at an edge still shows all of its menu.
    const auto* panel = dynamic_cast<const D_Control*>(menu->getParent());
    const float maxX = panel ? static_cast<float>(panel->Width() - menu->Width()) : x;
    const float maxY = panel ? static_cast<float>(panel->Height() - menu->Height()) : y;
    // The upper bound is raised to at least 0, as std::clamp needs one that is not below the
    // lower. A menu larger than the panel therefore starts at 0.
    menu->setPosition(std::clamp(x, 0.0f, std::max(0.0f, maxX)), std::clamp(y, 0.0f, std::max(0.0f, maxY)));
    menu->setScale(1);
    menu->setVisible(true);
    PopIn(menu);
}

void ChatFrame::_itemClick(D_Control* item) {
    PlayClick();
    _hidePopMenus();
    const auto user = m_rowUsers.find(item);
    if (user == m_rowUsers.end()) return _clearSelected();  // a row that outlived its sender
    // The player's own line has nothing to offer in a menu, so a tap on it ends the selection and
    // goes back to typing.
    if (user->second == Me().GetUserId()) {
        _clearSelected();
        return _changeChatType(ChatTypeText);
    }
    const std::string name = Controls(item).GetText("LabelName");
    m_selectedName = name;
    // On the private tab a tap on a line makes its sender the partner, even when the menu is not
    // opened after it.
    if (m_tab == ChatTabPrivate) _privateChatUser(user->second, name);
    const D_ListBox* list = D_ListBox::Around(item);
    // In the private and world lists the menu waits until the list itself reports a click.
    if ((m_tab == ChatTabPrivate || m_tab == ChatTabWorld) && list && !list->IsClicked()) return;
    D_Control* menu = ui().Find("CanvasMain.CanvasMenu_1");
    if (!menu) return;
    if (m_selectedId == user->second && menu->isVisible()) return;
    m_selectedId = user->second;
    ui().SetText("CanvasMain.CanvasMenu_1.NameLabel", name);
    _showMenu(menu, item, 1.0f / 3);
}

void ChatFrame::_menuBtnClick(D_Control* button) {
    PlayClick();
    const std::string& name = button->GetName();
    if (name == "CanvasVisit") {
        if (m_selectedId >= 0) {
            // Copied first, because DoExpand clears the selection and m_selectedId would already
            // be -1 in the call after it.
            const int64_t visited = m_selectedId;
            DoExpand(false, ChatTabNone);
            Me().VisitPlayer(visited, E_ChoosePlayerEntrance::Chat);
        }
    } else if (name == "CanvasChat") {
        if (m_selectedId >= 0) _openPrivateLine(m_selectedId, m_selectedName);
    } else if (name == "CanvasAddFriend") {
        if (m_selectedId >= 0) Me().Addfriend(0, m_selectedId);
    } else if (name == "CanvasFight") {
        // The friend arena: the friend's arena defence, in the player's own arena.
        if (m_selectedId >= 0 && PassOrRefuse(Way::Arena)) {
            // Kept apart for the same reason: closing the panel forgets who was selected.
            const int64_t rival = m_selectedId;
            DoExpand(false, ChatTabNone);
            RequestFriendRacingInfo(rival);
        }
    } else if (name == "CanvasDelFriend") {
        // The question is answered later, when the selection may have changed or gone, so the
        // friend to be removed is remembered separately.
        m_removingId = m_selectedId;
        if (m_removingId >= 0) AlertFrame::Instance()->Show(E_AlertType::DeleteFriend);
    }
    ui().SetVisible("CanvasMain.CanvasMenu_1", false);
    ui().SetVisible("CanvasMain.CanvasMenu_2", false);
}

// ---- Clearing

void ChatFrame::Clear() {
    if (!GetFrame()) return;
    _clearSelected();
    m_coolDownElapsed = 0;
    _setNewChatNum(0, 1);
    _setNewChatNum(0, 2);
    m_rowUsers.clear();
    // Lines still waiting here would otherwise be drawn by LoadFrame into the emptied world list.
    m_pending.clear();
    PlatformImpl::getInstance()->End_Record_Voice(true);
    m_recording = false;
    _setVoicePlayBtn(nullptr, 0);
    for (int tab : {ChatTabFriends, ChatTabWorld, ChatTabPrivate, ChatTabRoom}) _emptyList(_list(tab));
    // The guild list keeps its rows, which no longer know their senders.
    m_waitingTranslation.clear();
    m_untranslated.clear();
}
