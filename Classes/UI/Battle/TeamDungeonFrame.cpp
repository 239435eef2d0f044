/*
 * Runs the team dungeon screen: the choice of a dungeon, the room where members place their
 * figures on a map, and the view of one member's line-up. Creating, joining, moving and kicking go
 * out as requests, and the Server_Resp methods apply the answers to m_room and m_members and
 * redraw. m_room holds the room id, slots, master, countdown and queue flag, m_members each
 * member's cell, hero and power by user id, so entering and leaving must update both. ChangeTab
 * decides which canvas is seen. The start answer closes the screen and requests the battle's data.
 */
#include "UI/Battle/TeamDungeonFrame.h"

#include <algorithm>

#include "App/Format.h"
#include "App/GameState.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Records/Dungeon.h"
#include "Data/Records/Hero.h"
#include "Data/Records/TeamModes.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/CItemMgr.h"
#include "Model/DungePlayer.h"
#include "Model/FunctionHelp.h"
#include "Model/Player.h"
#include "Net/Messages/TeamDungeon.h"
#include "Net/NetCenter/TeamDungeon.h"
#include "Scene/Nodes/INode.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

namespace act = engine::actions;

constexpr TextId kTitle{146005};
constexpr TextId kJoin{34291}, kCreate{34292}, kTeams{34288}, kLeaveQueue{34296};
constexpr TextId kInviteGuild{34289}, kInviteFriends{146000}, kFight{21}, kPowerNeeded{34314};
constexpr TextId kNotOpen{34544}, kAddFriend{34108}, kKickOut{34295}, kLevel{191};
constexpr TextId kBegun{34309}, kInARoom{34310}, kNoLineup{146001}, kTooWeak{146002}, kNoEntries{34311};
constexpr TextId kEntries{146003}, kWaiting{146004};

// The item offered in place of an entry when the player has none left.
constexpr int kEntryItem = 67;
// Dungeons shown as not open; they can be neither created nor joined, whatever the player's battle
// power.
constexpr int kClosedDungeons[] = {2003, 2004};
// Room cells are numbered 0 to 35, the same numbers that the AttackCell controls and the members'
// cell field use.
constexpr int kCells = 36;
constexpr int kLineupCells = 9;
constexpr int kStand = 10;
// ClearFigures finds figures and name plates by these two tags, so whatever is added to a hero
// holder needs one of them to be removed on the next redraw.
constexpr int kFigureTag = 10000;
constexpr int kPlateTag = 1;
constexpr float kPlateRise = 30;  // over the figure's head
constexpr float kFigureScale = 0.5f;
constexpr float kLineupFigureScale = 0.55f;
constexpr float kLineupScale = 1.2f;
constexpr float kFloat = 8, kFloatSeconds = 1.25f;
// The x position where the choice canvas is parked while another tab is open.
constexpr float kOutOfView = 4096;
constexpr engine::Color3 kOwnName{215, 77, 15}, kOtherName{255, 255, 255};

// These are lookup paths into the layout, odd spellings such as BottomCanvs included, so they can
// change only together with it.
constexpr const char* kSelect = "DungeonSelectCanvas";
constexpr const char* kGroupList = "DungeonSelectCanvas.DungeonGroupListCanvas";
constexpr const char* kNameCanvas = "DungeonSelectCanvas.DungeonGroupListCanvas.DungeonNameCanvas";
constexpr const char* kWaitingCanvas = "DungeonSelectCanvas.DungeonGroupListCanvas.WaitingCanvas";
constexpr const char* kChoiceButtons = "DungeonSelectCanvas.BottomCanvs";
constexpr const char* kEntriesCanvas = "DungeonSelectCanvas.EntriesCanvas";
constexpr const char* kRoomCanvas = "RoomCanvas";
constexpr const char* kMap = "RoomCanvas.MapCanvas";
constexpr const char* kRoomButtons = "RoomCanvas.BottomCanvs";
constexpr const char* kLook = "LookPlayerCanvas";

// The enterable state of a team dungeon, as the choice shows it.
bool IsClosedDungeon(int dungeonId) {
    return std::ranges::find(kClosedDungeons, dungeonId) != std::end(kClosedDungeons);
}

// Id 0 stands for no dungeon chosen and gives null, as may an id without a record, so callers test
// the result.
const T_TeamDungeonInfo* DungeonInfo(int dungeonId) {
    return dungeonId > 0 ? StaticDB::Instance()->GetTeamDungeonInfo(dungeonId) : nullptr;
}

// A hero standing on a canvas, as the room and the line-up show members.
engine::Node* PutFigure(D_Control* holder, uint32_t baseId, bool halo, float scale) {
    // A null result means that nothing was drawn; _refreshAttackCell uses it to choose between the
    // free and the taken cell picture.
    if (!holder || baseId == 0) return nullptr;
    INode* figure = ActionPlayer::GetInstance()->GetHeroNodeByHeroBaseId(static_cast<int>(baseId), halo);
    if (!figure) return nullptr;
    figure->PlayWithoutMap();
    figure->Play(kStand);
    // A plain node around the figure takes the scale and the centring, so the figure's own
    // transform is left as it came.
    auto* body = engine::make<engine::Node>();
    body->addChild(figure);
    body->setScale(scale * figure->getScale() * D_UI::Instance()->GetScale());
    body->setPosition(static_cast<float>(holder->Width()) / 2, static_cast<float>(holder->Height()) / 2);
    holder->addChild(body, 1, kFigureTag);
    return body;
}

void ClearFigures(D_Control* holder) {
    if (!holder) return;
    // getChildByTag returns one child at a time, so the loop runs until none with that tag is
    // left.
    for (const int tag : {kFigureTag, kPlateTag})
        while (engine::Node* figure = holder->getChildByTag(tag)) holder->removeChild(figure, true);
}

}  // namespace

TeamDungeonFrame* TeamDungeonFrame::m_pThis = nullptr;

TeamDungeonFrame* TeamDungeonFrame::Instance() {
    return GlobalFrame(m_pThis);
}

TeamDungeonFrame::TeamDungeonFrame() : ITeamChat("TeamDungeon.xml", {.centered = true, .mutex = true}) {}

// ---- What the chat panel asks

bool TeamDungeonFrame::IsJion(int64_t userId) const {
    return m_room.IsJion(userId);
}

bool TeamDungeonFrame::IsRoomMaster() const {
    return m_room.IsMaster(GetMainPlayer()->GetUserId());
}

// The answer is read off the button as last drawn, so it is as fresh as the last
// RefreshInviteButton. Before the controls exist it is false.
bool TeamDungeonFrame::InviteEnable() const {
    return ui() ? IsButtonEnabled(ui().FindOptional<D_Control>(Format("%s.FriendInviteCanvs", kRoomButtons))) : false;
}

// ---- Set-up

void TeamDungeonFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    InitCoopEntries(view.In(kEntriesCanvas), StaticDB::Instance()->GetTeamDungeonAttempts());
    view.SetVisible(Format("%s.LabelDungeonCount", kEntriesCanvas), false);
    BindChoiceView(view.In(kSelect), this, &TeamDungeonFrame::_dungeonClick, &TeamDungeonFrame::_buttonClick);
    // The last argument is the step through the groups, -1 back and 1 forward.
    OverShade(view.OnClick("DungeonSelectCanvas.BtnLastDungeonGroup", this, &TeamDungeonFrame::_groupClick, -1));
    OverShade(view.OnClick("DungeonSelectCanvas.BtnNextDungeonGroup", this, &TeamDungeonFrame::_groupClick, 1));
    view.On(D_UI_EvtType::MoveLeft, kSelect, this, &TeamDungeonFrame::_swipe, 1);
    view.On(D_UI_EvtType::MoveRight, kSelect, this, &TeamDungeonFrame::_swipe, -1);

    // The room.
    for (int cell = 0; cell < kCells; ++cell)
        OverShade(
            view.OnClick(Format("%s.AttackCell%d.TouchArea", kMap, cell), this, &TeamDungeonFrame::_cellClick, cell));
    for (int slot = 0; slot < TeamRoom::kSlots; ++slot)
        OverShade(view.OnClick(Format("RoomCanvas.PlayerCanvas.Player_%d.CanvasHead", slot), this,
                               &TeamDungeonFrame::_headClick, slot));
    for (const char* button : {"ConsortiaInviteCanvs", "FriendInviteCanvs", "BeginBattleCanvs"})
        OverShade(view.OnClick(Format("%s.%s", kRoomButtons, button), this, &TeamDungeonFrame::_roomButtonClick));
    // This canvas is a template: _refreshAttackCell clones it for each figure's name plate, and
    // the original stays hidden.
    view.SetVisible("RoomCanvas.PlayerNameCanvas", false);
    // The map's resting height, to which _initData returns it before the floating starts again.
    if (D_Control* map = view.Find(kMap)) m_mapBaseY = map->getPositionY();

    // A member's line-up.
    for (const char* button : {"BtnAddFriend", "BtnKickOut"})
        OverShade(view.OnClick(Format("%s.BtnCanvas.%s", kLook, button), this, &TeamDungeonFrame::_lookButtonClick));
    // The frame's own BtnClose serves all the tabs through _back, so the line-up's separate one is
    // hidden.
    view.SetVisible(Format("%s.BtnClose", kLook), false);
    OverShade(view.OnClick("BtnClose", this, &TeamDungeonFrame::_buttonClick));
}

void TeamDungeonFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls view = ui();
    view.SetTextId(Format("%s.JionCanvs.Label", kChoiceButtons), kJoin);
    view.SetTextId(Format("%s.CreateCanvs.Label", kChoiceButtons), kCreate);
    view.SetTextId(Format("%s.HeroTeamCanvs.Label", kChoiceButtons), kTeams);
    view.SetTextId(Format("%s.CancelJionCanvs.Label", kChoiceButtons), kLeaveQueue);
    view.SetTextId(Format("%s.ConsortiaInviteCanvs.Label", kRoomButtons), kInviteGuild);
    view.SetTextId(Format("%s.FriendInviteCanvs.Label", kRoomButtons), kInviteFriends);
    view.SetTextId(Format("%s.BeginBattleCanvs.Label", kRoomButtons), kFight);
    view.SetTextId(Format("%s.PowerCanvas.LabelText", kNameCanvas), kPowerNeeded);
    view.SetTextId(Format("%s.NotOpen", kNameCanvas), kNotOpen);
    view.SetTextId(Format("%s.LabelTitle", kEntriesCanvas), kEntries);
    view.SetTextId(Format("%s.LabelWaiting", kWaitingCanvas), kWaiting);
    view.SetTextId(Format("%s.BtnCanvas.BtnAddFriend.Label", kLook), kAddFriend);
    view.SetTextId(Format("%s.BtnCanvas.BtnKickOut.Label", kLook), kKickOut);
}

// Every opening starts at the choice with no room and no group. Code that opens the frame for a
// room must therefore fill m_room after Show, as Server_RespCreateRoom and Server_RespEnterRoom
// do.
void TeamDungeonFrame::_initData() {
    LeaveCityForRoom();
    m_room.SetRoomId(0);
    m_room.countDown = TeamRoom::kNoCountDown;
    m_room.battleStarted = false;
    m_group = 0;
    m_selectedDungeonId = 0;
    m_selectedIndex = -1;
    if (_isOtherUser()) m_rememberedGroup = 0;
    // The queue flag comes from the player rather than being reset, so the buttons agree with a
    // queue that is still running.
    SetQueueStatus(GetMainPlayer()->IsCoopQueued());
    EnableButton(ui().Find(Format("%s.ConsortiaInviteCanvs", kRoomButtons)), true);
    // With m_group at 0, this call also fills the carousel, from the remembered group or from
    // group 1.
    ChangeTab(E_TeamDungeonFrameTab_Select);
    Update(0);
    RefreshDungeonUIButton();
    _refreshWaitingPerson(0);
    if (D_Control* map = ui().Find(kMap)) {
        // The old action is stopped and the height restored first; a map caught in mid-float would
        // otherwise take that height as its new base. The cycle goes up 8 in 1.25 seconds and down
        // 8 in the next 1.25, so it does not drift.
        map->stopAllActions();
        map->setPositionY(m_mapBaseY);
        map->runAction(act::repeatForever(
            act::sequence({act::moveBy(kFloatSeconds, {0, kFloat}), act::moveBy(kFloatSeconds, {0, -kFloat})})));
    }
}

void TeamDungeonFrame::_doClose() {
    FormBase::_doClose();
    // When _onClose has already left the queue the flag is down, and no second cancel request is
    // sent.
    if (m_room.queued) {
        RequestCancelJoinRoom();
        SetQueueStatus(false);
    }
    // The counterpart of LeaveCityForRoom in _initData.
    ReturnToCityFromRoom();
}

// Switches the visible canvas and brings its contents up to date. A value outside Select to Look
// is ignored.
void TeamDungeonFrame::ChangeTab(E_TeamDungeonFrameTab tab) {
    if (tab < E_TeamDungeonFrameTab_Select || tab > E_TeamDungeonFrameTab_Look) return;
    // Worked out before m_tab is overwritten, since it needs the tab being left.
    const bool leavingRoom = m_tab == E_TeamDungeonFrameTab_Room && tab != E_TeamDungeonFrameTab_Room;
    m_tab = tab;
    const Controls view = ui();
    D_Control* select = view.Find(kSelect);
    if (select) {
        // In the room the choice stays visible but is moved out of view; only the line-up view
        // hides it.
        select->setVisible(tab != E_TeamDungeonFrameTab_Look);
        select->setPositionX(tab == E_TeamDungeonFrameTab_Select ? 0 : kOutOfView);
    }
    view.SetVisible(kRoomCanvas, tab == E_TeamDungeonFrameTab_Room);
    view.SetVisible(kLook, tab == E_TeamDungeonFrameTab_Look);
    // The chat panel closes on the way from the room to the choice. Looking at a member's line-up
    // leaves it open.
    if (leavingRoom && ChatFrame::m_pThis && tab == E_TeamDungeonFrameTab_Select) ChatFrame::m_pThis->Close(true);
    if (tab == E_TeamDungeonFrameTab_Select) {
        // A group already on show keeps the carousel as the player turned it; only 0, the state
        // after _initData, loads one.
        if (m_group == 0) _showGroup(m_rememberedGroup > 0 ? m_rememberedGroup : 1);
        RefreshDungeonUIButton();
    } else if (tab == E_TeamDungeonFrameTab_Room) {
        _refreshRoom();
    }
}

void TeamDungeonFrame::Update(float seconds) {
    if (!ui() || !IsShow()) return;
    _updateReadyTime(seconds);
    _updateDungeonRefreshTime();
}

bool TeamDungeonFrame::onBackMenuClick() {
    if (!IsShow()) return false;
    _back();
    return true;
}

// Goes one step back: line-up to room, room to choice, choice to closed.
void TeamDungeonFrame::_back() {
    switch (m_tab) {
        case E_TeamDungeonFrameTab_Look: return ChangeTab(E_TeamDungeonFrameTab_Room);
        case E_TeamDungeonFrameTab_Room:
            RequestTeamDungeonExitRoom();
            // The room id is dropped at once, without waiting for the answer. The player's own
            // copy is cleared later by Server_RespTeamExitRoom.
            m_room.SetRoomId(0);
            return ChangeTab(E_TeamDungeonFrameTab_Select);
        // _onClose runs before Close, so that _doClose finds the queue flag already down.
        case E_TeamDungeonFrameTab_Select: _onClose(); return Close(false);
    }
}

void TeamDungeonFrame::_onClose() {
    if (m_room.queued) {
        RequestCancelJoinRoom();
        SetQueueStatus(false);
    }
    // The player's copy of the room id is tested here, because _back and _initData can have zeroed
    // the one in m_room. Once the battle has started no exit is sent.
    if (GetMainPlayer()->GetTeamDungeonRoomId() != 0 && !m_room.battleStarted) RequestTeamDungeonExitRoom();
}

// ---- The choice of dungeon

void TeamDungeonFrame::SetQueueStatus(bool queued) {
    m_room.queued = queued;
    GetMainPlayer()->SetCoopQueued(queued);
    RefreshDungeonUIButton();
    _refreshChangeGroupBtn();
    _refreshWaitingPerson(0);
}

void TeamDungeonFrame::_refreshWaitingPerson(int persons) {
    ShowWaitingPersons(ui().In(kWaitingCanvas), m_room.queued, persons);
}

// A group without a record changes nothing. Otherwise the cards are numbered afresh and the front
// one, index 0, becomes the chosen dungeon, whatever was chosen before.
void TeamDungeonFrame::_showGroup(int group) {
    const T_TeamDungeonGroup* records = StaticDB::Instance()->GetTeamDungeonGroupInfo(group);
    if (!records) return;
    m_group = group;
    m_carouselDungeons = CarouselOf(records->Stages, &T_TeamDungeonInfo::ID);
    NumberCarouselCards(ui().In(kGroupList));
    m_selectedIndex = 0;
    _refreshCarousel();
    _refreshDungeonName();
    _refreshChangeGroupBtn();
}

// Each position shows the dungeon that its tag names; the front one (position 0) is the chosen dungeon.
void TeamDungeonFrame::_refreshCarousel() {
    ShowCarousel(ui().In(kGroupList), m_carouselDungeons, DungeonInfo);
}

// Derives the chosen id from the front index; an index of -1 gives id 0, an empty name and no
// dungeon to enter.
void TeamDungeonFrame::_refreshDungeonName() {
    m_selectedDungeonId = m_selectedIndex >= 0 ? m_carouselDungeons[m_selectedIndex] : 0;
    const T_TeamDungeonInfo* dungeon = DungeonInfo(m_selectedDungeonId);
    const Controls name = ui().In(kNameCanvas);
    name.SetText("LabelDungeonName", dungeon ? dungeon->GetName() : std::string());
    const bool closed = IsClosedDungeon(m_selectedDungeonId);
    name.SetVisible("NotOpen", closed);
    const bool weak = dungeon && GetMainPlayer()->GetBattlePower() < static_cast<uint32_t>(dungeon->BattlePower);
    // Not open takes precedence over too weak, so the two notes do not show together. Power equal
    // to the requirement is enough: with 5000 needed, 4999 shows the note and 5000 does not.
    name.SetVisible("PowerCanvas", weak && !closed);
    // The right-to-left layout mirrors the line: the figure stands left of its icon, its words aligned to it, inside
    // the card. Moved further left, as a layout of another shape needed, it stood outside the card.
    if (dungeon) name.SetText("PowerCanvas.LabelPower", Format("%d", Grouped{dungeon->BattlePower}));
    RefreshDungeonUIButton();
}

// A dungeon counts as open when it has a record, the player's power reaches it and it is not in
// kClosedDungeons. The line-up and the queue are passed on separately, as they affect the buttons
// on their own.
void TeamDungeonFrame::RefreshDungeonUIButton() {
    if (!ui() || !IsShow()) return;
    const bool team = CHeroTeamMgr::Instance()->GetEnableTeamId(EType_Team::TeamDungeon) != 0;
    const T_TeamDungeonInfo* dungeon = DungeonInfo(m_selectedDungeonId);
    const bool open = dungeon && GetMainPlayer()->GetBattlePower() >= static_cast<uint32_t>(dungeon->BattlePower) &&
                      !IsClosedDungeon(m_selectedDungeonId);
    ShowChoiceButtons(ui().In(kChoiceButtons), team, m_room.queued, open);
}

// The arrows stop at the ends: with three groups, group 1 has just the next arrow and group 3 just
// the last. Both go while queued, since the queue is for the dungeon on show.
void TeamDungeonFrame::_refreshChangeGroupBtn() {
    const Controls view = ui();
    const int groups = StaticDB::Instance()->GetTeamDungeonGroupNum();
    view.SetVisible("DungeonSelectCanvas.BtnLastDungeonGroup", !m_room.queued && m_group > 1);
    view.SetVisible("DungeonSelectCanvas.BtnNextDungeonGroup", !m_room.queued && m_group < groups);
}

void TeamDungeonFrame::_updateDungeonRefreshTime() {
    ShowCoopEntries(ui().In(kEntriesCanvas), StaticDB::Instance()->GetTeamDungeonAttempts(),
                    GetMainPlayer()->GetTeamDungeonEnterNum(), GetMainPlayer()->GetTeamDungeonRefreshTime(),
                    CItemMgr::Instance()->CanUseItem(kEntryItem) > 0);
}

void TeamDungeonFrame::_dungeonClick(D_Control* sender) {
    PlayClick();
    // The queue is tied to the chosen dungeon, so the carousel does not turn while it runs.
    if (m_room.queued) return;
    const int chosen = TurnCarousel(ui().In(kGroupList), sender);
    // A negative result means that the tap chose no card, and the selection stays.
    if (chosen < 0) return;
    m_selectedIndex = chosen;
    _refreshCarousel();
    _refreshDungeonName();
}

void TeamDungeonFrame::_groupClick(D_Control* sender) {
    PlayClick();
    _swipe(sender);
}

// Shared by the swipes and the arrows; _groupClick merely adds the click sound.
void TeamDungeonFrame::_swipe(D_Control* sender) {
    if (m_room.queued || !sender) return;
    const int step = sender->getTag() == -1 || sender == ui().Find("DungeonSelectCanvas.BtnLastDungeonGroup") ? -1 : 1;
    const int group = m_group + step;
    // A step past either end is ignored: from group 1, a step back gives 0 and nothing moves.
    if (group < 1 || group > StaticDB::Instance()->GetTeamDungeonGroupNum()) return;
    // Remembered apart from m_group, which _initData zeroes, so that the next opening returns to
    // this group.
    m_rememberedGroup = group;
    _showGroup(group);
}

void TeamDungeonFrame::_buttonClick(D_Control* sender) {
    PlayClick();
    const Controls buttons = ui().In(kChoiceButtons);
    if (sender == ui().Find("BtnClose")) return _back();
    if (sender == buttons.Find("HeroTeamCanvs"))
        return CHeroTeamMgr::Instance()->GotoTeamSetting(EType_Team::TeamDungeon, nullptr);
    if (sender == buttons.Find("CreateCanvs")) return _createOrJoin(true);
    if (sender == buttons.Find("JionCanvs")) return _createOrJoin(false);
    if (sender == buttons.Find("CancelJionCanvs")) {
        RequestCancelJoinRoom();
        return SetQueueStatus(false);
    }
    // A sender that matches none of the buttons above asks to use the entry item.
    FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, kEntryItem, this);
}

// Sends the create or join request once a dungeon and a line-up are there. The room or the queue
// appears when the answer comes.
void TeamDungeonFrame::_createOrJoin(bool create) {
    m_room.dungeonId = m_selectedDungeonId;
    if (m_selectedDungeonId == 0) return;
    if (CHeroTeamMgr::Instance()->GetEnableTeamId(EType_Team::TeamDungeon) == 0) return Toast(kNoLineup);
    // With no entries left but a usable item, the item is offered instead of sending. With
    // neither, the request still goes out, and a refusal tells the player why.
    if (GetMainPlayer()->GetTeamDungeonEnterNum() <= 0 && CItemMgr::Instance()->CanUseItem(kEntryItem) > 0)
        return FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, kEntryItem, this);
    if (IsClosedDungeon(m_selectedDungeonId)) return;
    create ? RequestCreateRoom(m_selectedDungeonId) : RequestJoinRoom(m_selectedDungeonId);
    const Controls buttons = ui().In(kChoiceButtons);
    // Disabled while the answer is awaited, so a second tap cannot send a second request. _refused
    // brings them up to date again after a refusal.
    for (const char* button : {"CreateCanvs", "HeroTeamCanvs", "JionCanvs"}) EnableButton(buttons.Find(button), false);
}

// A refusal says why, and gives back the buttons that the request took away.
bool TeamDungeonFrame::_refused(uint8_t result) {
    if (result == kRoomOk) return false;
    switch (result) {
        case kRoomBegun: Toast(kBegun); break;
        case kRoomInARoom: Toast(kInARoom); break;
        case kRoomNoLineup: Toast(kNoLineup); break;
        case kRoomTooWeak: Toast(kTooWeak); break;
        case kRoomNoEntries: Toast(kNoEntries); break;
        default: Toast(TextId{0}); break;
    }
    RefreshDungeonUIButton();
    return true;
}

void TeamDungeonFrame::Server_RespJoinRoom(const MSG_RESP_ROOM_JOIN_ROOM& msg) {
    if (_refused(msg.result)) return;
    // Accepted here means queued, not yet in a room. SetQueueStatus comes before the waiting
    // number because it redraws that number as 0.
    SetQueueStatus(true);
    _leaveRoom();
    _refreshWaitingPerson(msg.waiting);
    ChangeTab(E_TeamDungeonFrameTab_Select);
}

// ---- Entering a room

const T_TeamDungeonInfo* TeamDungeonFrame::_roomDungeon() const {
    return DungeonInfo(m_room.dungeonId);
}

// A member without a leader hero is not stored, as there is no figure to draw; a lookup for that
// slot then gives null and its head stays empty. Adding a known user id replaces the old entry.
void TeamDungeonFrame::_addPlayer(const TeamDungeonPlayerInfo& info) {
    if (info.leaderHero == 0) return;
    m_members[info.userId] = info;
}

// The pointer leads into m_members and is not to be kept past a change that erases the member or
// clears the map.
const TeamDungeonPlayerInfo* TeamDungeonFrame::GetPlayerInfo(int64_t userId) const {
    const auto found = m_members.find(userId);
    return found == m_members.end() ? nullptr : &found->second;
}

// The room and its members are emptied together, so that no slot names a member of the old room.
void TeamDungeonFrame::_leaveRoom() {
    m_room.Leave();
    m_members.clear();
}

void TeamDungeonFrame::Server_RespCreateRoom(const MSG_RESP_ROOM_CREATE_ROOM& msg) {
    if (_refused(msg.result)) return;
    // Show comes before the room is filled, since _initData resets the room id.
    if (!IsShow()) Show();
    m_room.SetRoomId(static_cast<int>(msg.roomId));
    m_room.dungeonId = msg.dungeonId;
    const Player& player = *GetMainPlayer();
    m_room.masterId = static_cast<int32_t>(player.GetUserId());
    m_members.clear();
    _addPlayer({.userId = player.GetUserId(),
                .name = player.GetName(),
                .cell = msg.cell,
                .leaderHero = msg.leaderHero,
                .level = msg.level,
                .battlePower = msg.battlePower});
    // The creator takes the first slot; 0 marks a free one.
    m_room.slots = {player.GetUserId(), 0, 0, 0};
    ChangeTab(E_TeamDungeonFrameTab_Room);
    _enterRoomOK(static_cast<int>(msg.roomId));
}

// The message is a full picture of the room: members and slots are emptied and rebuilt rather than
// merged.
void TeamDungeonFrame::Server_RespEnterRoom(const MSG_RESP_ROOM_ENTER_ROOM& msg) {
    if (!IsShow()) Show();
    m_room.masterId = static_cast<int32_t>(msg.masterId);
    m_room.countDown = TeamRoom::kNoCountDown;
    m_members.clear();
    m_room.slots = {};
    int slot = 0;
    // The count is capped at kSlots, so the slot index cannot run past the slots.
    for (const RoomMemberEntry& entry : Received(msg, msg.members, std::min<int>(msg.count, TeamRoom::kSlots))) {
        _addPlayer({.userId = entry.userId,
                    .name = entry.name.str(),
                    .cell = entry.cell,
                    .leaderHero = entry.leaderHero,
                    .level = entry.level,
                    .battlePower = entry.battlePower});
        // The slot is filled even when _addPlayer turned the member away.
        m_room.slots[slot++] = entry.userId;
        MarkFriendInRoom(entry.userId, true);
    }
    // Being in a room ends the wait in the queue.
    SetQueueStatus(false);
    m_room.SetRoomId(static_cast<int>(msg.roomId));
    m_room.dungeonId = msg.dungeonId;
    m_room.masterId = static_cast<int32_t>(msg.masterId);
    _enterRoomOK(static_cast<int>(msg.roomId));
    ChangeTab(E_TeamDungeonFrameTab_Room);
}

void TeamDungeonFrame::Server_RespTeamDungeonAgreeInvite(const MSG_RESP_ROOM_AGREE_INVITE& msg) {
    // Only the dungeon is noted here; the room itself is set up by Server_RespEnterRoom.
    if (msg.result == MSG_RESP_ROOM_AGREE_INVITE::kJoined) m_room.dungeonId = msg.dungeonId;
}

// The common end of creating and entering a room. The slots, the members and m_room.dungeonId must
// be set beforehand, because the power display and the map picture are drawn from them.
void TeamDungeonFrame::_enterRoomOK(int roomId) {
    m_room.showPower = false;
    m_room.countDown = TeamRoom::kNoCountDown;
    const Controls view = ui();
    view.SetVisible("RoomCanvas.TimeCavas", false);
    m_room.SetRoomId(roomId);
    // _onClose reads this copy to decide whether a room has to be left.
    GetMainPlayer()->SetTeamDungeonRoomId(roomId);
    EnableRoomButtons(view.In(kRoomButtons), true);
    _refreshDungeonRoomButton();
    _refreshPlayerTeamBattlePower();
    if (const T_TeamDungeonInfo* dungeon = _roomDungeon())
        view.SetImage("RoomCanvas.MapCanvas.MapBkg", dungeon->SmallMapRes);
}

void TeamDungeonFrame::_refreshRoom() {
    const Controls view = ui();
    view.SetVisible("RoomCanvas.HeroTeamCavas", false);
    // Zero seconds redraws the countdown without taking time off it.
    _updateReadyTime(0);
    _refreshAttackCell();
    const T_TeamDungeonInfo* dungeon = _roomDungeon();
    view.SetText("RoomCanvas.LabelDungeonName", dungeon ? dungeon->GetName() : std::string());
    // Shown again, the collapsed chat panel comes over the room screen and takes the room as its partner; an open one
    // is left as the player has it.
    if (ChatFrame::m_pThis && ChatFrame::m_pThis->IsExpanded()) return;
    CloseIfPresent(ChatFrame::m_pThis, false);
    ChatFrame::Instance()->Show();
}

// Redraws the map in two passes: every cell is first emptied, then the members are placed. Without
// the first pass, a member who moved would leave a figure behind in the old cell. The member heads
// are redrawn at the end.
void TeamDungeonFrame::_refreshAttackCell() {
    const T_TeamDungeonInfo* dungeon = _roomDungeon();
    if (!dungeon) return;
    const Controls map = ui().In(kMap);
    // GroupIndex counts from 0, so the lava pictures belong to index 1, the second group.
    const bool lava = dungeon->GroupIndex + 1 == 2;
    const std::string freeCell = lava ? "ui/res/teamdungeon/lavaCell.png" : "ui/res/teamdungeon/AttackCell.png";
    const std::string takenCell = lava ? "ui/res/teamdungeon/lavaCell2.png" : "ui/res/teamdungeon/AttackCell2.png";
    for (int cell = 0; cell < kCells; ++cell) {
        const Controls one = map.In(Format("AttackCell%d", cell));
        one.SetText("LabelName", "");
        ClearFigures(one.Find("ImgHero"));
        // A cell outside the dungeon's AttackPos is hidden and takes no taps.
        one.SetVisible("TouchArea", dungeon->AttackPos.contains(cell));
        if (one.Root()) one.Root()->setVisible(dungeon->AttackPos.contains(cell));
        one.SetImage("BkImg", freeCell);
    }
    const int64_t own = GetMainPlayer()->GetUserId();
    for (const TeamDungeonPlayerInfo& member : std::views::values(m_members)) {
        // A cell outside the map is not drawn.
        if (member.cell < 0 || member.cell >= kCells) continue;
        const Controls one = map.In(Format("AttackCell%d", member.cell));
        one.SetText("LabelName", member.name);
        // The cell's own label stays hidden, as the plate over the figure carries the name.
        one.SetVisible("LabelName", false);
        D_Control* holder = one.Find("ImgHero");
        // Should two members name the same cell, the later one replaces the earlier figure instead
        // of standing on top of it.
        ClearFigures(holder);
        engine::Node* figure = PutFigure(holder, member.leaderHero, true, kFigureScale);
        if (figure) {
            auto* plate = ui().Find<D_Canvas>("RoomCanvas.PlayerNameCanvas");
            // The plate stands over the figure at the screen's own scale, so that the name reads whatever the
            // figure's size; it goes with the figure when the cell is redrawn.
            if (D_Canvas* copy = plate ? plate->Clone() : nullptr) {
                copy->setVisible(true);
                Controls(copy).SetVisible("LabelName", true);
                Controls(copy).SetText("LabelName", member.name);
                Controls(copy).SetColor("LabelName", member.userId == own ? kOwnName : kOtherName);
                // Centred across the holder and raised above it: with a holder 100 wide and 80
                // high, a plate 60 wide and a screen scale of 2, it stands at x 20 and y 140.
                copy->setPosition((static_cast<float>(holder->Width()) - static_cast<float>(copy->Width())) / 2,
                                  static_cast<float>(holder->Height()) + kPlateRise * D_UI::Instance()->GetScale());
                holder->addChild(copy, 2, kPlateTag);
            }
        }
        // A member whose figure could not be made leaves the cell looking free.
        one.SetImage("BkImg", figure ? takenCell : freeCell);
    }
    _refreshPlayerHead();
}

void TeamDungeonFrame::_refreshPlayerHead() {
    for (int slot = 0; slot < TeamRoom::kSlots; ++slot) {
        const Controls head = ui().In(Format("RoomCanvas.PlayerCanvas.Player_%d", slot));
        // Each slot is first drawn as empty; the head replaces that only if the slot's user is a
        // stored member whose hero has a record.
        head.SetVisible("CanvasHead", false);
        head.SetVisible("CanvasBattePower", false);
        head.SetVisible("BkImg", true);
        const TeamDungeonPlayerInfo* member = GetPlayerInfo(m_room.slots[slot]);
        const T_HeroInfo* hero =
            member ? StaticDB::Instance()->GetHeroInfo(static_cast<uint16_t>(member->leaderHero)) : nullptr;
        if (!hero) continue;
        head.SetVisible("CanvasHead", true);
        head.SetVisible("BkImg", false);
        head.SetVisible("CanvasHead.ImgHeadSel", false);
        if (auto* picture = head.Find<D_HeroHeadItem>("CanvasHead.HeroHead")) picture->SetHeroInfo(hero);
        head.SetText("CanvasHead.LabelNum", Format(GetTextInfo(kLevel), static_cast<int>(member->level)));
        head.SetText("CanvasBattePower.LabelName", member->name);
        head.SetText("CanvasBattePower.LabelBattlePower", Format("%d", Grouped{static_cast<int>(member->battlePower)}));
        head.SetVisible("CanvasBattePower.ImgClose", false);
    }
    // The loop has hidden the power canvases, so whether they show is settled again here from
    // m_room.
    _refreshPlayerTeamBattlePower();
}

void TeamDungeonFrame::_refreshPlayerTeamBattlePower() {
    ShowMembersPower(ui().In("RoomCanvas.PlayerCanvas"), m_room);
}

void TeamDungeonFrame::_refreshDungeonRoomButton() {
    if (!IsShow()) return;
    ShowRoomButtons(ui().In(kRoomButtons), m_room, IsRoomMaster());
    RefreshInviteButton();
}

// The invite buttons are the master's alone. The cooldown is read from the player, so it does not
// depend on this frame's own state.
void TeamDungeonFrame::RefreshInviteButton() {
    if (!ui()) return;
    const Controls buttons = ui().In(kRoomButtons);
    const bool master = IsRoomMaster();
    buttons.SetVisible("ConsortiaInviteCanvs", master);
    buttons.SetVisible("FriendInviteCanvs", master);
    ShowInviteButtons(buttons, m_room, master, GetMainPlayer()->GetTeamDungeonInviteCooldown(), kInviteGuild);
}

void TeamDungeonFrame::_updateReadyTime(float seconds) {
    ShowRoomCountDown(ui().In("RoomCanvas.TimeCavas"), m_room, seconds);
}

// ---- In the room

void TeamDungeonFrame::_cellClick(D_Control* sender) {
    PlayClick();
    const int cell = sender ? sender->getTag() : -1;
    // A missing sender counts as cell -1 and is turned away with the other numbers outside the
    // map.
    if (cell < 0 || cell >= kCells) return;
    // A taken cell, the player's own included, asks for that member's line-up; a free one asks to
    // move there. The figure moves only when Server_RespTeamDungeonChangePos arrives.
    for (const TeamDungeonPlayerInfo& member : std::views::values(m_members))
        if (member.cell == cell) return RequesetRoomPlayerLineup(member.userId);
    RequestTeamDungeonChangePos(cell);
}

void TeamDungeonFrame::_headClick(D_Control*) {
    PlayClick();
    // One flag serves every slot, so a tap on any head shows or hides the power of the whole room.
    m_room.showPower = !m_room.showPower;
    _refreshPlayerTeamBattlePower();
}

void TeamDungeonFrame::_roomButtonClick(D_Control* sender) {
    PlayClick();
    const Controls buttons = ui().In(kRoomButtons);
    if (sender == buttons.Find("BeginBattleCanvs")) {
        RequestTeamDungeonRoomReady();
        // Disabled on sending, so that ready is not sent twice.
        EnableRoomButtons(buttons, false);
    } else if (sender == buttons.Find("FriendInviteCanvs")) {
        OpenFriendInvites();
    } else if (sender == buttons.Find("ConsortiaInviteCanvs")) {
        RequestTeamDungeonInvitePlayer();
        // The cooldown starts with the request, not with its answer, and the redraw after it puts
        // it on the button.
        GetMainPlayer()->SetTeamDungeonInviteCooldown(TeamRoom::kInviteCooldown);
        _refreshDungeonRoomButton();
    }
}

void TeamDungeonFrame::Server_RespTeamDungeonChangePos(const MSG_RESP_ROOM_CHANGE_POSITION& msg) {
    const auto found = m_members.find(msg.userId);
    // News of a member who is not stored is dropped.
    if (found == m_members.end()) return;
    found->second.cell = msg.cell;
    _refreshAttackCell();
}

void TeamDungeonFrame::Server_RespRoomChangeLineup(const MSG_RESP_ROOM_CHANGE_LINEUP& msg) {
    if (msg.result != 0) return;
    const auto found = m_members.find(msg.userId);
    if (found == m_members.end()) return;
    // The cell is left as it is: a new line-up changes the hero, level and power, not the place.
    found->second.leaderHero = msg.leaderHero;
    found->second.level = msg.level;
    found->second.battlePower = msg.battlePower;
    _refreshAttackCell();
}

// The player's own exit drops the room and returns to the choice; another member's exit removes
// just that member. The stored members are left in the first case, since the next room entered
// clears them.
void TeamDungeonFrame::Server_RespTeamExitRoom(const MSG_RESP_ROOM_EXIT_ROOM& msg) {
    if (msg.userId == GetMainPlayer()->GetUserId()) {
        m_room.slots = {};
        m_room.SetRoomId(0);
        GetMainPlayer()->SetTeamDungeonRoomId(0);
        if (IsShow()) ChangeTab(E_TeamDungeonFrameTab_Select);
        return;
    }
    // Map entry and slot go together, before the redraw that reads both.
    m_members.erase(msg.userId);
    m_room.RemoveSlot(msg.userId);
    // The line-up on view belongs to someone who is no longer in the room, so the view returns to
    // the map.
    if (m_lookedAt == msg.userId && m_tab == E_TeamDungeonFrameTab_Look) ChangeTab(E_TeamDungeonFrameTab_Room);
    _refreshAttackCell();
    RefreshInviteButton();
    MarkFriendInRoom(msg.userId, false);
}

void TeamDungeonFrame::Server_RespRoomPlayerLineup(const MSG_RESP_ROOM_PLAYER_LINEUP& msg) {
    if (msg.result != MSG_RESP_ROOM_PLAYER_LINEUP::kShown) return;
    m_lookedAt = msg.userId;
    ChangeTab(E_TeamDungeonFrameTab_Look);
    const int64_t own = GetMainPlayer()->GetUserId();
    const Controls look = ui().In(kLook);
    // Kicking is for the master and not against oneself; _lookButtonClick tests for oneself again.
    EnableButton(look.Find("BtnCanvas.BtnKickOut"), IsRoomMaster() && m_lookedAt != own);
    EnableButton(look.Find("BtnCanvas.BtnAddFriend"), m_lookedAt != own);
    m_lookedAtCells = {};
    if (D_Control* team = look.Find("HeroTeamCanvas")) team->setScale(kLineupScale);
    int64_t power = 0;
    for (const RoomLineupEntry& entry : Received(msg, msg.entries, msg.count)) {
        // An entry outside cells 0 to 8 is skipped, and its power is not counted in the total.
        if (entry.cell >= kLineupCells) continue;
        m_lookedAtCells[entry.cell] = entry.heroBaseId;
        power += entry.battlePower;
    }
    // The message gives no name that is used here; it comes from the stored members and is empty
    // for an unknown one.
    const TeamDungeonPlayerInfo* member = GetPlayerInfo(m_lookedAt);
    look.SetText("TopCanvas.LabelName", member ? member->name : std::string());
    look.SetText("TopCanvas.LabelBattlePower", Format("%d", Grouped{static_cast<int>(power)}));
    for (int cell = 0; cell < kLineupCells; ++cell) {
        const Controls one = look.In(Format("HeroTeamCanvas.CellCanvas.Cell%d", cell));
        one.SetText("TouchArea.Label", Format("%d", cell));
        one.SetVisible("TouchArea.Label", false);
        one.SetVisible("TouchArea.ImgBack", false);
        one.SetVisible("SelectImg", false);
        D_Control* holder = one.Find("ImgHero");
        ClearFigures(holder);
        // Cells without an entry hold 0 and stay empty after the clearing above.
        if (m_lookedAtCells[cell] != 0) PutFigure(holder, m_lookedAtCells[cell], false, kLineupFigureScale);
    }
}

void TeamDungeonFrame::_lookButtonClick(D_Control* sender) {
    PlayClick();
    const Controls look = ui().In(kLook);
    if (m_lookedAt == GetMainPlayer()->GetUserId()) return;
    if (sender == look.Find("BtnCanvas.BtnAddFriend")) {
        GetMainPlayer()->Addfriend(0, m_lookedAt);
    } else if (sender == look.Find("BtnCanvas.BtnKickOut")) {
        // Nothing is removed here: the member goes when Server_RespTeamExitRoom reports the exit.
        RequestRoomKickPlayer(m_lookedAt);
    }
}

void TeamDungeonFrame::Server_RespRoomKickPlayer(const MSG_RESP_ROOM_KICK_PLAYER&) {
    // Leaves the line-up view if it is still open; the room's members are not touched.
    if (IsShow() && m_tab == E_TeamDungeonFrameTab_Look) ChangeTab(E_TeamDungeonFrameTab_Room);
}

// Nothing to do on the answer, as _roomButtonClick has already started the cooldown.
void TeamDungeonFrame::Server_RespTeamDungeonInvitePlayer(const MSG_RESP_ROOM_INVITE_PLAYER&) {}

void TeamDungeonFrame::Server_RespTeamDungeonRoomReady(const MSG_RESP_ROOM_READY& msg) {
    StartRoomCountDown(ui().In("RoomCanvas.TimeCavas"), m_room, msg.seconds);
    // Follows the start of the countdown, since the buttons are drawn from m_room.
    _refreshDungeonRoomButton();
}

// Hands over from the room to the battle. The battle player is reset and the battle type set
// before the information is requested, so the answer meets a fresh state, and the interlude starts
// before that request goes out.
void TeamDungeonFrame::Server_RespTeamDungeonStart(const MSG_RESP_ROOM_START&) {
    m_room.countDown = TeamRoom::kNoCountDown;
    m_room.battleStarted = true;
    Close(true);
    GetDungePlayer()->ResetAll();
    g_BattleType = E_BattleType::TeamDungeon;
    InterludeFrame::Instance()->PlayStart(0, nullptr);
    RequestTeamDungeonInfo();
}
