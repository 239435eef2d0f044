/*
 * Shows friend requests on one tab and invitations to dungeon and defence rooms on the other, and
 * sends the player's answers. Friend requests are asked from the server and held here in
 * m_requests, while m_requestButtons ties the buttons of a row to a user id. Room invitations
 * belong to the Player; their rows are rebuilt from there, and the room id travels as the tag of
 * the row's buttons. The tab badges count list rows, so _refreshTip has to run after rows change.
 */
#include "UI/Social/InvitationNotifysFrame.h"

#include <cstring>

#include "App/Format.h"
#include "App/LocalDataCodec.h"
#include "App/UserLocalData.h"
#include "Data/Records/TeamModes.h"
#include "Data/StaticDB.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/CItemMgr.h"
#include "Model/FunctionHelp.h"
#include "Model/Player.h"
#include "Net/Messages/TeamDefend.h"
#include "Net/Messages/TeamDungeon.h"
#include "Net/NetCenter/Friend.h"
#include "Net/NetCenter/TeamDefend.h"
#include "Net/NetCenter/TeamDungeon.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/City/GameFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/WayLook.h"

namespace {

constexpr int kRequestsTab = 1;
constexpr int kRoomsTab = 2;
constexpr int kSelectedStyle = 71;
constexpr int kPlainStyle = 72;
constexpr int kAccept = 0;
constexpr int kRefuse = 1;
constexpr int kLayoutSlots = 3;
constexpr uint16_t kDungeonEntryItem = 67;
constexpr uint16_t kDefenceEntryItem = 87;
constexpr int kDungeonNumberModulo = 10;

constexpr TextId kRequestsTitle{34405};
constexpr TextId kRoomsTitle{34304};
constexpr TextId kWantsToBeFriends{34401};
constexpr TextId kAcceptText{34180};
constexpr TextId kRefuseText{36179};
constexpr TextId kJoinMeInDungeon{34305};
constexpr TextId kDefendWithMe{34446};
constexpr TextId kNoRequests{161705};
constexpr TextId kNoInvitations{161706};

// Under the invitation's words, as wide as they are.
constexpr WayLineLook kWayLine{.width = 312, .fontSize = 14};  // "Opens at battle power 20,000 (now 1,060)"

constexpr const char* kDungeonIcon = "ui/res/power_img.png";
constexpr const char* kDefenceIcon = "ui/res/flame_defend.png";

Player& Me() {
    return *GetMainPlayer();
}

// The parts of a room invitation that its screen reads, by their places in the message.
struct InvitationView {
    std::string inviter;
    int roomId = 0;
    int stageId = 0;
    int number = 0;
};

// Serves both invitation messages by reading fixed byte offsets, so the two structs must agree:
// inviter in bytes 24 to 55, stage at 60, number at 64. A change to either message's layout has to
// be matched here, since the compiler will not notice it.
template <class Invitation>
InvitationView ViewOf(const Invitation& invitation) {
    const auto* bytes = reinterpret_cast<const char*>(&invitation);
    constexpr size_t kInviter = 24;
    constexpr size_t kInviterWidth = 32;
    constexpr size_t kStage = 60;
    constexpr size_t kNumber = 64;
    InvitationView view;
    // A name that fills all 32 bytes may have no terminator; strnlen stops at the field's end
    // instead of running into the next one.
    view.inviter.assign(bytes + kInviter, strnlen(bytes + kInviter, kInviterWidth));
    view.roomId = static_cast<int>(invitation.roomId);
    uint16_t stage = 0;
    // Copied, not read through a cast pointer, so neither alignment nor aliasing rules matter. The
    // stage is an unsigned 16-bit value and cannot turn negative when widened.
    std::memcpy(&stage, bytes + kStage, sizeof stage);
    view.stageId = stage;
    int32_t number = 0;
    std::memcpy(&number, bytes + kNumber, sizeof number);
    view.number = number;
    return view;
}

// The chosen team-defence layout, or the first filled one of the others.
const BuildingLayout* DefenceLayout() {
    UserLocalData& local = *UserLocalData::Instance();
    const int chosen = local.GetTeamDefendIndex();
    // Treats a missing layout and an empty one alike, giving null for both.
    const auto filled = [&](int slot) {
        const BuildingLayout* layout = local.GetLayout(E_UserLocalDataType::TeamDefendLayout, slot);
        return layout && !layout->empty() ? layout : nullptr;
    };
    if (const BuildingLayout* layout = filled(chosen)) return layout;
    // The remaining slots are tried in ascending order: if slot 1 is chosen but empty, slot 0 is
    // tried, then slot 2. The result points at a layout kept by UserLocalData, so the caller must
    // not free it.
    for (int slot = 0; slot < kLayoutSlots; ++slot)
        if (slot != chosen)
            if (const BuildingLayout* layout = filled(slot)) return layout;
    return nullptr;
}

}  // namespace

InvitationNotifysFrame* InvitationNotifysFrame::m_pThis = nullptr;

InvitationNotifysFrame* InvitationNotifysFrame::Instance() {
    return GlobalFrame(m_pThis);
}

InvitationNotifysFrame::InvitationNotifysFrame()
    : FormBase("InvitationNotifys.xml", {.centered = true, .mutex = true}) {}

void InvitationNotifysFrame::_initUI() {
    FormBase::_initUI();
    ui().SetVisible("TitleBkgCanvs", false);
    for (int number = 1; number <= 2; ++number) {
        // The number becomes the tab's tag, which _tabClick reads back to know which tab was
        // pressed.
        ui().OnClick(Format("CanvasTab_%d", number), this, &InvitationNotifysFrame::_tabClick, number);
        ui().SetVisible(Format("CanvasTab_%d.NumCanvas", number), false);
    }
    ui().SetVisible("ListCanvas.NotifysListBox", false);
}

void InvitationNotifysFrame::_setText() {
    FormBase::_setText();
    ui().SetTextId("CanvasTab_1.Label", kRequestsTitle);
    ui().SetTextId("CanvasTab_2.Label", kRoomsTitle);
    const Controls lists = ui().In("ListCanvas");
    if (auto* requests = lists.Find<D_ListBox>("AddFriendListBox")) requests->SetEmptyText(GetTextInfo(kNoRequests));
    if (auto* rooms = lists.Find<D_ListBox>("NotifysListBox")) rooms->SetEmptyText(GetTextInfo(kNoInvitations));
}

void InvitationNotifysFrame::_initData() {
    FormBase::_initData();
    // Cleared here so that _selectTab may ask for the requests once more; it has to happen before
    // either call below.
    m_asked = false;
    // The first show starts on the requests; later ones return to the tab that was last selected.
    if (!m_firstShown) {
        m_firstShown = true;
        _selectTab(kRequestsTab);
        return;
    }
    _selectTab(m_tab);
}

void InvitationNotifysFrame::_tabClick(D_Control* tab) {
    PlayClick();
    _selectTab(tab->getTag());
}

// What a show does on the tab: the requests are asked once a show; the expired invitations go, and the rest are
// rebuilt, so that the tab never shows stale rows.
void InvitationNotifysFrame::_selectTab(int tab) {
    // Remembered for the next show.
    m_tab = tab;
    for (int number = 1; number <= 2; ++number) {
        const Controls control = ui().In(Format("CanvasTab_%d", number));
        control.SetVisible("ImgSelected", number == tab);
        control.SetVisible("Img", number != tab);
        control.SetStyle("Label", number == tab ? kSelectedStyle : kPlainStyle);
    }
    ui().SetVisible("ListCanvas.AddFriendListBox", tab == kRequestsTab);
    ui().SetVisible("ListCanvas.NotifysListBox", tab == kRoomsTab);
    // Switching back and forth between the tabs does not ask again, because m_asked stays set
    // until the next _initData.
    if (tab == kRequestsTab && !m_asked) {
        RequestGetApplyFriendList();
        m_asked = true;
    }
    if (tab == kRoomsTab) {
        // The expired invitations go first, so that neither the main screen's tip nor the rows
        // built below include them.
        Me().ClearTimeOutInvitationNotifys();
        if (GameFrame::m_pThis) GameFrame::m_pThis->ReflashTip(E_GameFrame_TipType::InvitationCount, -1);
        _initListData();
    }
    // The rooms branch has refreshed the badges through _initListData already; the requests tab
    // has this call alone.
    _refreshTip();
}

// ---- Friend requests

void InvitationNotifysFrame::Server_RespGetApplyFriendList(const MSG_RESP_GETAPPLYFRDLIST& msg) {
    m_requests.clear();
    // The keys are button pointers of the old rows, so they must not outlive those rows. The map
    // is filled again as rows are appended.
    m_requestButtons.clear();
    const auto entries = Received(msg, msg.entries, msg.count);
    // Stored even while the dialog is hidden, so that the request data is current without any rows
    // being built.
    for (const FriendApplyUserInfo& entry : entries) m_requests[entry.userId] = entry;
    if (IsShow()) {
        ui().In("ListCanvas").Find<D_ListBox>("AddFriendListBox")->RemoveAll();
        int position = 1;
        for (const FriendApplyUserInfo& entry : entries) AppendApplyFriendItem(entry, position++);
    }
    // The main screen may not exist, hence the check; its tip is updated whether or not this
    // dialog is showing.
    if (GameFrame::m_pThis) GameFrame::m_pThis->ReflashTip(E_GameFrame_TipType::InvitationCount, -1);
    // Comes after the rows are in place, because the badge shows their number.
    if (IsShow()) _refreshTip();
}

void InvitationNotifysFrame::AppendApplyFriendItem(const FriendApplyUserInfo& request, int position) {
    auto* list = ui().In("ListCanvas").Find<D_ListBox>("AddFriendListBox");
    if (!list) return;
    const Controls row = Controls(list->Append(false)).In("ItemCanvas");
    row.SetTag("", position);
    // The buttons are looked up by pointer, not by tag, because what a click needs is a 64-bit
    // user id. Both buttons of a row lead to the same id.
    m_requestButtons[row.OnClick("NoCanvs", this, &InvitationNotifysFrame::_FriendnoClick)] = request.userId;
    m_requestButtons[row.OnClick("YesCanvs", this, &InvitationNotifysFrame::_FriendyesClick)] = request.userId;
    row.SetTextId("YesCanvs.Label", kAcceptText);
    row.SetTextId("NoCanvs.Label", kRefuseText);
    row.SetText("NameLabel", std::string(request.name.view()));
    row.SetText("FightLabel", Format("%d", Grouped{request.power}));
    row.SetTextId("LabelComment", kWantsToBeFriends);
    list->GotoFirstItem();
}

void InvitationNotifysFrame::_FriendyesClick(D_Control* button) {
    PlayClick();
    const auto found = m_requestButtons.find(button);
    // When the friend list is full, nothing is sent and the request keeps its row, so it can be
    // accepted later.
    if (found == m_requestButtons.end() || Me().FriendSizeIsMax()) return;
    // Taken out first: InitApplyFriendList empties m_requestButtons, after which `found` is no
    // longer valid.
    const int64_t userId = found->second;
    RequestDealAddFriendEXAuth(kAccept, userId);
    InitApplyFriendList(userId);
}

void InvitationNotifysFrame::_FriendnoClick(D_Control* button) {
    PlayClick();
    const auto found = m_requestButtons.find(button);
    // Unlike accepting, refusing is not held back by a full friend list.
    if (found == m_requestButtons.end()) return;
    const int64_t userId = found->second;
    RequestDealAddFriendEXAuth(kRefuse, userId);
    InitApplyFriendList(userId);
}

// Drops an answered request at once, without waiting for the server's reply, and rebuilds the rows
// from what is left. Positions are dealt out anew: after the second of three is answered, the
// remaining two are numbered 1 and 2.
void InvitationNotifysFrame::InitApplyFriendList(int64_t userId) {
    m_requests.erase(userId);
    // All entries go, not just the answered one, since every row is about to be replaced and
    // AppendApplyFriendItem records the new buttons.
    m_requestButtons.clear();
    if (GetFrame()) {
        if (auto* list = ui().In("ListCanvas").Find<D_ListBox>("AddFriendListBox")) list->RemoveAll();
        int position = 1;
        for (const auto& [id, request] : m_requests) AppendApplyFriendItem(request, position++);
        _refreshTip();
    }
    if (GameFrame::m_pThis) GameFrame::m_pThis->ReflashTip(E_GameFrame_TipType::InvitationCount, -1);
}

// ---- Room invitations

void InvitationNotifysFrame::Reflash() {
    if (IsShow()) _initListData();
}

// Rebuilds all room rows from the Player's two lists, dungeon invitations first and defence after
// them. Nothing is kept from the old rows, so it can be called at any time the list control
// exists.
void InvitationNotifysFrame::_initListData() {
    auto* list = ui().In("ListCanvas").Find<D_ListBox>("NotifysListBox");
    if (!list) return;
    list->RemoveAll();
    StaticDB& data = *StaticDB::Instance();
    // Makes the part that both kinds of row share and returns the row, so that the caller can put
    // the stage's name into the comment.
    const auto append = [&](const InvitationView& view, bool defence, TextId comment) {
        const Controls row = Controls(list->Append(false)).In("ItemCanvas");
        row.SetTextId("YesCanvs.Label", kAcceptText);
        row.SetTextId("NoCanvs.Label", kRefuseText);
        if (defence) {
            // The room id is passed as the button's tag. The two kinds need separate handlers,
            // because they are answered by different requests and removed from different lists.
            row.OnClick("YesCanvs", this, &InvitationNotifysFrame::_yesTeamDefendClick, view.roomId);
            row.OnClick("NoCanvs", this, &InvitationNotifysFrame::_noTeamDefendClick, view.roomId);
        } else {
            row.OnClick("YesCanvs", this, &InvitationNotifysFrame::_yesClick, view.roomId);
            row.OnClick("NoCanvs", this, &InvitationNotifysFrame::_noClick, view.roomId);
        }
        row.SetText("NameLabel", view.inviter);
        row.SetText("LabelComment", GetTextInfo(comment));
        row.SetImage("NumCanvas.Img", defence ? kDefenceIcon : kDungeonIcon);
        row.SetText("NumCanvas.NumLabel", Format("%d", view.number));
        // Accepting leads into the mode: while its way is shut, Accept is grey and the row says what opens it.
        const Way way = defence ? Way::TeamDefend : Way::TeamDungeon;
        GreyWhileShut(row.Find("YesCanvs"), way);
        WriteWhatOpens(row.Find("LabelComment"), way, WayLine::Below, kWayLine);
        return row;
    };
    for (const MSG_RESP_ROOM_INVITATION& invitation : Me().GetRoomInvitations()) {
        const InvitationView view = ViewOf(invitation);
        const T_TeamDungeonInfo* dungeon = data.GetTeamDungeonInfo(view.stageId);
        // An invitation to a stage that the static data does not know gets no row, and so is not
        // counted in the badge either.
        if (!dungeon) continue;
        const Controls row = append(view, false, kJoinMeInDungeon);
        // The last decimal digit of the stage id goes into the dungeon's name: stage 23 yields 3.
        const std::string name = Format(GetTextInfo(dungeon->NameID), view.stageId % kDungeonNumberModulo);
        row.SetText("LabelComment", Format(GetTextInfo(kJoinMeInDungeon), name));
    }
    for (const MSG_RESP_TEAM_DEFEND_INVITATION& invitation : Me().GetTeamDefendInvitations()) {
        const InvitationView view = ViewOf(invitation);
        const T_TeamDefendInfo* stage = data.GetTeamDefendInfo(view.stageId);
        if (!stage) continue;
        const Controls row = append(view, true, kDefendWithMe);
        row.SetText("LabelComment", Format(GetTextInfo(kDefendWithMe), GetTextInfo(stage->NameID)));
    }
    _refreshTip();
}

void InvitationNotifysFrame::_refreshTip() {
    // Nothing is updated while the dialog is hidden; _selectTab brings the badges up to date at
    // the next show.
    if (!IsShow()) return;
    const char* lists[] = {"ListCanvas.AddFriendListBox", "ListCanvas.NotifysListBox"};
    for (int number = 1; number <= 2; ++number) {
        const auto* list = ui().Find<D_ListBox>(lists[number - 1]);
        // A list that is missing from the layout counts as 0, which hides its badge.
        const int count = list ? list->Count() : 0;
        ui().SetText(Format("CanvasTab_%d.NumCanvas.NumLabel", number), Format("%d", count));
        ui().SetVisible(Format("CanvasTab_%d.NumCanvas", number), count > 0);
    }
}

// Goes through the obstacles in order: the way must be open, a team must be set up, and an entry
// must be left. Each one that fails returns before the request, so the invitation stays and the
// player can press Accept again.
void InvitationNotifysFrame::_yesClick(D_Control* button) {
    PlayClick();
    Player& me = Me();
    if (!PassOrRefuse(Way::TeamDungeon)) return;
    // A negative id means that no usable team exists, and the player is sent to set one up.
    if (CHeroTeamMgr::Instance()->GetEnableTeamId(EType_Team::TeamDungeon) < 0)
        return AlertFrame::Instance()->Show(E_AlertType::SetUpTeamDungeon, std::vector<int>{}, this);
    // The item is offered only if it can be used now. With no entries and no such item, the
    // request is sent all the same and the server has to decide.
    if (me.GetTeamDungeonEnterNum() == 0 && CItemMgr::Instance()->CanUseItem(kDungeonEntryItem))
        return FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, kDungeonEntryItem, this);
    const int roomId = button->getTag();
    RequestTeamDungeonAgreeInvite(roomId, 0);
    // Removed as soon as the request is out, not when an answer comes.
    me.RemoveRoomInvitationById(roomId);
}

// Sends no request itself; it only has the Player drop the invitation with this room id.
void InvitationNotifysFrame::_noClick(D_Control* button) {
    PlayClick();
    Me().RemoveRoomInvitationById(button->getTag());
}

// Follows the same order as _yesClick, with a defence layout in place of the team: without a
// filled one in any slot, the player is asked to set it up and nothing is sent.
void InvitationNotifysFrame::_yesTeamDefendClick(D_Control* button) {
    PlayClick();
    Player& me = Me();
    if (!PassOrRefuse(Way::TeamDefend)) return;
    const BuildingLayout* layout = DefenceLayout();
    if (!layout) return AlertFrame::Instance()->Show(E_AlertType::SetUpTeamDefend, std::vector<int>{}, this);
    if (TeamDefendFrame::Instance()->GetEnterNum() == 0 && CItemMgr::Instance()->CanUseItem(kDefenceEntryItem))
        return FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, kDefenceEntryItem, this);
    const int roomId = button->getTag();
    // The layout travels with the acceptance, converted to the message's form, so changes made to
    // it afterwards are not part of this request.
    RequestTeamDefendAgreeInvitePlayer(roomId, 0, TeamDefendFrame::MakeTeamDefendBuilding(*layout));
    me.RemoveTeamDefendInvitationById(roomId);
}

void InvitationNotifysFrame::_noTeamDefendClick(D_Control* button) {
    PlayClick();
    // Room ids are looked up in the defence list here; using the dungeon handler for such a row
    // would search the wrong list.
    Me().RemoveTeamDefendInvitationById(button->getTag());
}
