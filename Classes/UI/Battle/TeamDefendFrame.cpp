/*
 * Runs the co-operative city-defence screen: choosing a stage, queueing or entering a room,
 * editing layouts, and gathering the data of the battle. ChangeTab switches between the choice,
 * the room and the editor, and takes down the objects and scenes of the view it leaves. Clicks
 * mostly send requests, and the Server_Resp handlers then change m_room and m_members and redraw
 * from them. Layouts are edited as m_placed, saved by slot in _saveMap and packed by
 * MakeTeamDefendBuilding for sending. The start answer empties the wave and member lists, which
 * later answers fill before the battle is created.
 */
#include "UI/Battle/TeamDefendFrame.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/GameState.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "App/UserLocalData.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Records/Building.h"
#include "Data/Records/Dungeon.h"
#include "Data/Records/Equipment.h"
#include "Data/Records/Hero.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/Records/Reward.h"
#include "Data/Records/Skill.h"
#include "Data/Records/TeamModes.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/CItemMgr.h"
#include "Model/ChoosePlayer.h"
#include "Model/FunctionHelp.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/NetCenter/TeamDefend.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/BaseScene.h"
#include "Scene/Scenes/GuardScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "Scene/Scenes/TeamScene.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/BuildUpgradeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroSiteFrame.h"
#include "UI/Hero/HeroTowerFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

namespace act = engine::actions;

constexpr TextId kTitle{154000};
constexpr TextId kJoin{34291}, kCreate{34292}, kLayouts{154004}, kLeaveQueue{34296};
constexpr TextId kInviteGuild{34289}, kInviteFriends{154017}, kFight{21}, kPowerNeeded{34314};
constexpr TextId kRotate{154005}, kChange{154006}, kReset{154007}, kChosen{154008}, kChosenToast{154009};
constexpr TextId kSlotTitle{154010}, kNoLayout{154011}, kNoEntries{34311}, kLevel{193}, kBarTitle{61};
constexpr TextId kInfo{51}, kDelete{56}, kBindHeroes{34130}, kSeatHero{55};
constexpr TextId kEntries{154001}, kWaiting{154002}, kPalette{154003};
constexpr TextId kEmptyLayout{175031};
// By the result codes of the create and join answers.
constexpr int kRefusals[] = {0, 154012, 154013, 154014, 34549, 154015, 34311};
// Indexed by the result code of an invitation's answer, so the order must follow the codes: code 2
// shows text 34308. Entry 0 only keeps the places right, because the handlers treat 0 as success
// and show no text for it.
constexpr int kInviteRefusals[] = {0, 154012, 34308, 34311, 154014, 154015, 34311, 154016, 154013, 34549};

constexpr int kEntryItem = 87;
constexpr int kAreas = TeamScene::kPositions;
// Values of T_BuildInfo::SubType. A hero site seats one hero; a wall-like building adds its plain
// power and is offered no button for heroes.
constexpr int kHeroSite = 10, kWallLike = 4;
// Limits of a packed layout. MakeTeamDefendBuilding leaves out what goes beyond them, and the
// readers of a received layout apply the same limits, so both sides number seats and towers alike.
constexpr int kHeroSeats = 6, kTowers = 9, kEntriesMost = 100;
constexpr int kStand = 10;
// Stands in for a missing limit, so that the editor can count down every kind in the same way. The
// palette shows at most 99 of it.
constexpr int kUnlimited = 1000;
// The choice view is moved to this x while the room is shown, and goes back to m_selectX when the
// choice returns.
constexpr float kOutOfView = 4096;
constexpr float kPaletteScale = 0.3f;

constexpr const char* kSelect = "DungeonSelectCanvas";
constexpr const char* kGroupList = "DungeonSelectCanvas.DungeonGroupListCanvas";
constexpr const char* kNameCanvas = "DungeonSelectCanvas.DungeonGroupListCanvas.DungeonNameCanvas";
constexpr const char* kWaitingCanvas = "DungeonSelectCanvas.DungeonGroupListCanvas.WaitingCanvas";
constexpr const char* kChoiceButtons = "DungeonSelectCanvas.BottomCanvs";
constexpr const char* kEntriesCanvas = "DungeonSelectCanvas.EntriesCanvas";
constexpr const char* kRoomCanvas = "RoomCanvas";
constexpr const char* kRoomButtons = "RoomCanvas.BottomCanvs";
constexpr const char* kEdit = "EditCanvas";
constexpr const char* kPaletteList = "EditCanvas.CanvasBuild.ListBoxBuild";
constexpr const char* kBottomBar = "EditCanvas.ButtomCanvas";
constexpr const char* kBottomButtons[] = {"InfoBtn", "DelBtn", "BindHeroBtn", "HeroInBtn"};

const T_TeamDefendInfo* StageInfo(int dungeonId) {
    // Id 0 means that no stage is chosen, so callers must expect null and check for it before they
    // use the stage.
    return dungeonId > 0 ? StaticDB::Instance()->GetTeamDefendInfo(dungeonId) : nullptr;
}

const T_BuildInfo* BuildInfo(int baseId) {
    // Ids of 0 or less are turned away before the cast to 16 bits, which would make a negative id
    // look like a real one.
    return baseId > 0 ? StaticDB::Instance()->GetBuildInfo(static_cast<uint16_t>(baseId)) : nullptr;
}

bool IsTowerSubType(int subType) {
    // The sub-types that take bound heroes and use up a tower record in a packed layout.
    // _reFlashBuildingBindHeros has its own mapping of the same three, so a new tower sub-type
    // must be added in both places.
    return subType == 2 || subType == 3 || subType == 5;
}

// Looks up the level that a packed layout carries for a kind of building. Levels belong to the
// kind and not to the single building. A kind that is not listed gives 0, and base id 0 matches
// nothing, so unused pairs in the array are passed over.
int LevelIn(const TeamDefendBuilding& layout, int baseId) {
    for (const TeamDefendLevel& pair : layout.levels)
        if (pair.baseId == baseId && baseId != 0) return pair.level;
    return 0;
}

}  // namespace

TeamDefendFrame* TeamDefendFrame::m_pThis = nullptr;

TeamDefendFrame* TeamDefendFrame::Instance() {
    return GlobalFrame(m_pThis);
}

TeamDefendFrame::TeamDefendFrame() : ITeamChat("TeamDefend.xml", {.mutex = true}) {
    // The room's map and the editor's ground are seen through the screen.
    m_shade = false;
}

TeamDefendFrame::~TeamDefendFrame() {
    ClearData();
}

// ---- What the chat panel asks

bool TeamDefendFrame::IsJion(int64_t userId) const {
    return m_room.IsJion(userId);
}

bool TeamDefendFrame::IsRoomMaster() const {
    return m_room.IsMaster(GetMainPlayer()->GetUserId());
}

bool TeamDefendFrame::InviteEnable() const {
    // Before the controls exist the answer is true, so a caller that asks early is not refused
    // because of a missing button.
    D_Control* button = ui() ? ui().FindOptional<D_Control>(Format("%s.FriendInviteCanvs", kRoomButtons)) : nullptr;
    return button ? IsButtonEnabled(button) : true;
}

// ---- Set-up

void TeamDefendFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    InitCoopEntries(view.In(kEntriesCanvas), StaticDB::Instance()->GetTeamDefendAttempts());
    BindChoiceView(view.In(kSelect), this, &TeamDefendFrame::_dungeonClick, &TeamDefendFrame::_choiceButtonClick);
    // Remembered before anything moves the view, because ChangeTab pushes it out of sight for the
    // room and needs the original x to bring it back.
    if (const D_Control* select = view.Find(kSelect)) m_selectX = select->getPositionX();

    // The room.
    for (int slot = 0; slot < TeamRoom::kSlots; ++slot) {
        // One handler serves the heads of all the slots. _headClick finds the slot again by
        // comparing the sender with these same paths, so the paths here and there must stay equal.
        const std::string head = Format("RoomCanvas.PlayerCanvas.Player_%d", slot);
        OverShade(view.OnClick(head + ".CanvasHead", this, &TeamDefendFrame::_headClick, slot));
        OverShade(view.OnClick(head + ".CanvasBattePower.ImgClose", this, &TeamDefendFrame::_kickClick, slot));
    }
    for (const char* button : {"ConsortiaInviteCanvs", "FriendInviteCanvs", "BeginBattleCanvs"})
        OverShade(view.OnClick(Format("%s.%s", kRoomButtons, button), this, &TeamDefendFrame::_roomButtonClick));
    for (const char* button : {"BtnRotate", "BtnChange"})
        OverShade(view.OnClick(Format("RoomCanvas.BtnCanvas.%s", button), this, &TeamDefendFrame::_roomButtonClick));
    view.SetVisible("RoomCanvas.PlayerNameCanvas", false);

    // The editor.
    for (const char* button : {"BtnCanvas.BtnRest", "BtnCanvas.BtnRotate", "TopCanvas.NextImg", "TopCanvas.PreImg",
                               "TopCanvas.IsDefaultCanvas", "BuildCanvas"})
        OverShade(view.OnClick(Format("%s.%s", kEdit, button), this, &TeamDefendFrame::_editButtonClick));
    for (int index = 0; index < static_cast<int>(std::size(kBottomButtons)); ++index) {
        const std::string button = Format("%s.%s", kBottomBar, kBottomButtons[index]);
        // Tags run from 1 in the order of kBottomButtons, and _bottomButtonClick casts the tag to
        // E_TeamDefend_BtnFuncType. Changing the order of the names without the enum would make a
        // button do the work of another.
        view.SetTag(button, index + 1);
        OverShade(view.OnClick(button, this, &TeamDefendFrame::_bottomButtonClick));
    }
    OverShade(view.OnClick("BtnClose", this, &TeamDefendFrame::_choiceButtonClick));
}

void TeamDefendFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls view = ui();
    view.SetTextId("DungeonSelectCanvas.LabelChoiceTitle", kTitle);
    view.SetTextId(Format("%s.JionCanvs.Label", kChoiceButtons), kJoin);
    view.SetTextId(Format("%s.CreateCanvs.Label", kChoiceButtons), kCreate);
    view.SetTextId(Format("%s.HeroTeamCanvs.Label", kChoiceButtons), kLayouts);
    view.SetTextId(Format("%s.CancelJionCanvs.Label", kChoiceButtons), kLeaveQueue);
    view.SetTextId(Format("%s.PowerCanvas.LabelText", kNameCanvas), kPowerNeeded);
    view.SetTextId(Format("%s.LabelTitle", kEntriesCanvas), kEntries);
    view.SetTextId(Format("%s.LabelWaiting", kWaitingCanvas), kWaiting);
    view.SetTextId(Format("%s.ConsortiaInviteCanvs.Label", kRoomButtons), kInviteGuild);
    view.SetTextId(Format("%s.FriendInviteCanvs.Label", kRoomButtons), kInviteFriends);
    view.SetTextId(Format("%s.BeginBattleCanvs.Label", kRoomButtons), kFight);
    view.SetTextId("RoomCanvas.BtnCanvas.BtnRotate.Label", kRotate);
    view.SetTextId("RoomCanvas.BtnCanvas.BtnChange.Label", kChange);
    view.SetTextId(Format("%s.BtnCanvas.BtnRest.Label", kEdit), kReset);
    view.SetTextId(Format("%s.BtnCanvas.BtnRotate.Label", kEdit), kRotate);
    view.SetTextId(Format("%s.TopCanvas.IsDefaultCanvas.Label", kEdit), kChosen);
    view.SetTextId(Format("%s.BuildCanvas.Label", kEdit), kPalette);
    view.SetTextId(Format("%s.EmptyCanvas.EmptyLabel", kEdit), kEmptyLayout);
    // In the same order as kBottomButtons, since the loop below pairs the two by index.
    constexpr TextId kNames[] = {kInfo, kDelete, kBindHeroes, kSeatHero};
    for (int index = 0; index < static_cast<int>(std::size(kBottomButtons)); ++index)
        view.SetTextId(Format("%s.%s.NameLabel", kBottomBar, kBottomButtons[index]), kNames[index]);
}

// Puts the screen into its starting state at the stage choice. The hero copies, kinds and counts
// are made first because the editor works on them, and the room is reset so that nothing of an
// earlier visit shows. Whether the player is queued is taken from the player and not assumed to be
// false.
void TeamDefendFrame::_initData() {
    LeaveCityForRoom();
    _iniHeros();
    _initBulidings();
    _initLayNum();
    // The stored layouts are read once and then kept in memory. ClearData drops the flag, so the
    // next opening after it reads them again.
    if (!m_localDataLoaded) {
        UserLocalData::Instance()->LoadUserLocalData(E_UserLocalDataType::TeamDefendLayout);
        m_localDataLoaded = true;
        m_editorSlot = UserLocalData::Instance()->GetTeamDefendIndex();
    }
    m_room.SetRoomId(0);
    m_room.countDown = TeamRoom::kNoCountDown;
    m_room.battleStarted = false;
    m_group = 0;
    m_selectedIndex = -1;
    m_selectedDungeonId = 0;
    m_room.dungeonId = 0;
    m_room.queued = GetMainPlayer()->IsCoopQueued();
    EnableButton(ui().Find(Format("%s.ConsortiaInviteCanvs", kRoomButtons)), true);
    EnableButton(ui().Find(Format("%s.FriendInviteCanvs", kRoomButtons)), true);
    // ChangeTab does nothing when asked for the tab it is already on, so the tab is first set to
    // none to make the change to the choice take effect.
    m_tab = E_TeamDefendFrameTab_None;
    ChangeTab(E_TeamDefendFrameTab_Select);
    // A step of zero seconds redraws the entries, the refresh time and the countdown at once
    // without letting time pass.
    Update(0);
    RefreshDungeonUIButton();
    _refreshWaitingPerson(0);
}

// The owner is the form to return to when the editor is left with the back button. It is not owned
// here. Passing null, as the room answers do, makes the editor go back to the stage choice
// instead.
void TeamDefendFrame::Show(FormBase* owner) {
    FormBase::Show();
    m_owner = owner;
}

// Takes down the whole visit, whichever way the screen is closed. The queue is given up first if
// it still stands; _onClose clears the flag when it has already done so, which keeps the request
// from going out twice.
void TeamDefendFrame::_doClose() {
    FormBase::_doClose();
    if (m_room.queued) {
        RequestTeamDefendCancelJoinRoom();
        SetQueueStatus(false);
    }
    ReturnToCityFromRoom();
    // The buildings go before the scenes, because _removeBuilding still asks the editor's scene to
    // take each one off the map.
    _clearBuilding();
    _clearAllPlayerObjects();
    _deleteScenes();
    m_room.slots = {};
    m_members.clear();
    m_selectedMember = -1;
    m_room.SetRoomId(0);
    // The battle that the start answer began is built from the room's stage after the screen has closed; the next
    // opening, entry or queue answer sets it again.
    if (!m_room.battleStarted) m_room.dungeonId = 0;
    m_room.countDown = TeamRoom::kNoCountDown;
    m_room.queued = false;
    m_selectedDungeonId = 0;
    m_layoutSlot = 0;
    m_tab = E_TeamDefendFrameTab_None;
}

// Drops what outlives a single visit: the kinds with their running upgrades, the hero copies and
// the loaded layouts. _doClose keeps these on purpose, so an upgrade goes on counting while the
// screen is closed. The destructor ends here as well.
void TeamDefendFrame::ClearData() {
    m_localDataLoaded = false;
    _clearBuilding();
    for (Building* kind : std::views::values(m_kinds)) GameObjectManager::Instance()->DestoryObject(kind);
    m_kinds.clear();
    for (Hero* hero : std::views::values(m_heroCopies)) GameObjectManager::Instance()->DestoryObject(hero);
    m_heroCopies.clear();
    _clearAllPlayerObjects();
    LeaveRoom();
    m_room.queued = false;
    m_tab = E_TeamDefendFrameTab_None;
    m_selectedMember = -1;
}

void TeamDefendFrame::_deleteScenes() {
    SceneManager::GetInstance()->DeleteTeamScene();
    SceneManager::GetInstance()->DeleteGuardScene();
}

// Switches the view in a fixed order: objects of the old view, then its scenes, then the new tab
// and its controls. It returns at once when the form is hidden or the tab is the same, so callers
// that need a fresh room must pass through another tab first. The members in m_members stay, but
// their slots and map objects are gone afterwards, so a room has to be filled after this call.
void TeamDefendFrame::ChangeTab(E_TeamDefendFrameTab tab) {
    if (!IsShow() || tab == m_tab) return;
    const Controls view = ui();
    // The scenes go with the view that showed them.
    _clearBuilding();
    _clearAllPlayerObjects();
    _deleteScenes();
    m_room.slots = {};
    m_selectedMember = -1;
    // Read before m_tab changes, because the chat panel opened with the room is closed at the end
    // only when the room is what was left.
    const bool leavingRoom = m_tab == E_TeamDefendFrameTab_Room;
    m_tab = tab;
    D_Control* select = view.Find(kSelect);
    view.SetVisible(kEdit, tab == E_TeamDefendFrameTab_Edit);
    view.SetVisible(kRoomCanvas, tab == E_TeamDefendFrameTab_Room);
    if (tab == E_TeamDefendFrameTab_Room) {
        // For the room the choice view is moved aside and stays visible, while the editor hides
        // it. The way back to the choice therefore restores both the visibility and the position.
        if (select) select->setPositionX(kOutOfView);
        GameLogic::Instance()->SetGameState(E_Game_State::TeamDefendRoom);
        TeamScene* scene = SceneManager::GetInstance()->GetTeamScene();
        const T_TeamDefendInfo* stage = _roomDungeon();
        // Only the areas that the stage names can be used. The stage comes from m_room.dungeonId,
        // so that must be set before this tab is opened; without a stage every area is disabled.
        for (int area = 0; area < kAreas; ++area) scene->SetAreaEnabled(area, stage && stage->DefendPos.contains(area));
        _updateReadyTime(0);
        if (!IsShown(ChatFrame::m_pThis)) ChatFrame::Instance()->Show();
    } else if (tab == E_TeamDefendFrameTab_Edit) {
        if (select) select->setVisible(false);
        GameLogic::Instance()->SetGameState(E_Game_State::TeamDefendEdit);
        m_selected = nullptr;
        m_editorSlot = _chosenLayoutSlot();
        _loadMap();
    } else if (tab == E_TeamDefendFrameTab_Select) {
        if (select) {
            select->setVisible(true);
            select->setPositionX(m_selectX);
        }
        // The first group is opened only when none has been shown in this visit. Coming back from
        // the room or the editor keeps the group and the card that were chosen.
        if (m_group == 0) _showGroup(1);
        GameLogic::Instance()->SetGameState(E_Game_State::TeamDefendChoice);
        RefreshDungeonUIButton();
    }
    if (leavingRoom && tab != E_TeamDefendFrameTab_Room && ChatFrame::m_pThis) ChatFrame::m_pThis->Close(true);
}

// The refresh time and the upgrades count down even while the form is hidden, so they stand before
// the early return. What follows it touches controls and needs the form on screen.
void TeamDefendFrame::Update(float seconds) {
    m_refreshSeconds = std::max(0.0f, m_refreshSeconds - seconds);
    for (Building* kind : std::views::values(m_kinds)) kind->Update(seconds);
    if (m_upgradingKind != 0) {
        const auto kind = m_kinds.find(m_upgradingKind);
        // A finished or vanished kind releases the upgrade mark, so GetUpgradeBuilding gives null
        // again.
        if (kind == m_kinds.end() || !kind->second->IsWorking()) m_upgradingKind = 0;
    }
    if (!ui() || !IsShow()) return;
    if (BuildUpgradeFrame::Instance()->IsShow()) BuildUpgradeFrame::Instance()->Update(seconds);
    _updateReadyTime(seconds);
    _updateDungeonRefreshTime();
    const int cooled = CooledDown(m_inviteCooldown, seconds);
    // The button is redrawn while the cooldown runs and once more on the update that brings it to
    // zero. That last redraw is what gives the button back; after it neither condition holds and
    // nothing is done.
    if (cooled != m_inviteCooldown || m_inviteCooldown > 0) {
        m_inviteCooldown = cooled;
        _refreshInviteButton();
    }
}

bool TeamDefendFrame::onBackMenuClick() {
    if (!IsShow()) return false;
    _back();
    return true;
}

// Each tab has its own way back. The editor saves first and returns to the owner or the choice,
// the room tells the server and returns to the choice, and the choice closes the form and goes
// home.
void TeamDefendFrame::_back() {
    switch (m_tab) {
        case E_TeamDefendFrameTab_Edit:
            _saveMap();
            if (m_owner) {
                // The owner is taken out of the member before closing, so that it is used for one
                // return and the local pointer is still at hand once the form has closed.
                FormBase* owner = std::exchange(m_owner, nullptr);
                _onClose();
                Close(false);
                GameLogic::Instance()->SetGameState(E_Game_State::Home);
                owner->ShowFrame(0);
                if (GameFrame::m_pThis) GameFrame::m_pThis->_hideTipBtn(false);
                return;
            }
            return ChangeTab(E_TeamDefendFrameTab_Select);
        case E_TeamDefendFrameTab_Room:
            RequestTeamDefendExitRoom();
            // The room id is cleared before the tab changes, so a later _onClose does not send a
            // second exit request for the same room.
            m_room.SetRoomId(0);
            return ChangeTab(E_TeamDefendFrameTab_Select);
        default:
            _onClose();
            Close(false);
            GameLogic::Instance()->SetGameState(E_Game_State::Home);
            return;
    }
}

void TeamDefendFrame::_onClose() {
    if (m_room.queued) {
        RequestTeamDefendCancelJoinRoom();
        SetQueueStatus(false);
    }
    // A room whose battle has begun is not left here: the player goes from it into the battle, and
    // an exit request would take them out.
    if (m_room.roomId != 0 && !m_room.battleStarted) RequestTeamDefendExitRoom();
    _deleteScenes();
}

// ---- Entries

void TeamDefendFrame::SetTeamDefendEnterNum(int entries) {
    // The number is kept even when there is no home scene to show it on, and _createOrJoin reads
    // it before it sends a request.
    m_entriesLeft = entries;
    if (SelfScene* home = HomeScene()) home->UpdateTeamDungeonTip();
}

void TeamDefendFrame::SetTeamDefendRefreshTime(float seconds) {
    // A negative time counts as zero. Once nothing is left to wait for, the offer to use an entry
    // item is closed as well.
    m_refreshSeconds = std::max(0.0f, seconds);
    Update(0);
    if (seconds <= 0) CItemMgr::Instance()->CloseUseItemAlertFrame(kEntryItem);
}

void TeamDefendFrame::_updateDungeonRefreshTime() {
    ShowCoopEntries(ui().In(kEntriesCanvas), StaticDB::Instance()->GetTeamDefendAttempts(), m_entriesLeft,
                    m_refreshSeconds, CItemMgr::Instance()->CanUseItem(kEntryItem) > 0);
}

// ---- The choice of stage

void TeamDefendFrame::SetQueueStatus(bool queued) {
    // The flag is kept in the room for this screen and in the player for the next opening, where
    // _initData reads it back. Both must change together, so set the queue through this method.
    m_room.queued = queued;
    GetMainPlayer()->SetCoopQueued(queued);
    RefreshDungeonUIButton();
    _refreshWaitingPerson(0);
}

void TeamDefendFrame::_refreshWaitingPerson(int persons) {
    ShowWaitingPersons(ui().In(kWaitingCanvas), m_room.queued, persons);
}

// An unknown group leaves the current one as it is. Otherwise the carousel is filled anew and its
// first card is chosen, which also sets the selected stage through _refreshDungeonName.
void TeamDefendFrame::_showGroup(int group) {
    const T_TeamDefendGroup* records = StaticDB::Instance()->GetTeamDefendGroupInfo(group);
    if (!records) return;
    m_group = group;
    m_carouselDungeons = CarouselOf(records->Stages, &T_TeamDefendInfo::Id);
    NumberCarouselCards(ui().In(kGroupList));
    m_selectedIndex = 0;
    _refreshCarousel();
    _refreshDungeonName();
}

void TeamDefendFrame::_refreshCarousel() {
    ShowCarousel(ui().In(kGroupList), m_carouselDungeons, StageInfo);
}

void TeamDefendFrame::_refreshDungeonName() {
    // The selected stage follows from the index in the carousel, so call this after each change of
    // m_selectedIndex. An index of -1 means no card, which gives stage 0 with no name and no power
    // warning.
    m_selectedDungeonId = m_selectedIndex >= 0 ? m_carouselDungeons[m_selectedIndex] : 0;
    const T_TeamDefendInfo* stage = StageInfo(m_selectedDungeonId);
    const Controls name = ui().In(kNameCanvas);
    name.SetText("LabelDungeonName", stage ? GetTextInfo(stage->NameID) : std::string());
    const bool weak = stage && GetMainPlayer()->GetBattlePower() < static_cast<uint32_t>(stage->BattlePower);
    name.SetVisible("PowerCanvas", weak);
    if (stage) name.SetText("PowerCanvas.LabelPower", Format("%d", Grouped{stage->BattlePower}));
    RefreshDungeonUIButton();
}

int TeamDefendFrame::_chosenLayoutSlot() const {
    // The stored index is forced into the range of slots, so a value outside it still names a slot
    // that can be looked up.
    return std::clamp(UserLocalData::Instance()->GetTeamDefendIndex(), 0, UserLocalData::kMaxLayouts - 1);
}

// Decides from three things which buttons of the choice can be used: whether some slot holds a
// non-empty layout, whether the player waits in the queue, and whether the player's power reaches
// that of the stage. Power equal to the stage's is enough. One filled slot will do even if it is
// not the chosen one, because _createOrJoin falls back to it.
void TeamDefendFrame::RefreshDungeonUIButton() {
    if (!ui() || !IsShow()) return;
    UserLocalData& local = *UserLocalData::Instance();
    const auto holds = [&](int slot) {
        const BuildingLayout* layout = local.GetLayout(E_UserLocalDataType::TeamDefendLayout, slot);
        return layout && !layout->empty();
    };
    bool any = false;
    for (int slot = 0; slot < UserLocalData::kMaxLayouts; ++slot) any = any || holds(slot);
    const T_TeamDefendInfo* stage = StageInfo(m_selectedDungeonId);
    const bool open = stage && GetMainPlayer()->GetBattlePower() >= static_cast<uint32_t>(stage->BattlePower);
    ShowChoiceButtons(ui().In(kChoiceButtons), holds(_chosenLayoutSlot()) || any, m_room.queued, open);
}

void TeamDefendFrame::_dungeonClick(D_Control* sender) {
    PlayClick();
    // While the player waits in the queue the stage must stay the one that was asked for, so the
    // carousel does not turn.
    if (m_room.queued) return;
    const int chosen = TurnCarousel(ui().In(kGroupList), sender);
    if (chosen < 0) return;
    m_selectedIndex = chosen;
    _refreshCarousel();
    _refreshDungeonName();
}

void TeamDefendFrame::_choiceButtonClick(D_Control* sender) {
    PlayClick();
    const Controls buttons = ui().In(kChoiceButtons);
    if (sender == ui().Find("BtnClose")) return _back();
    if (sender == buttons.Find("HeroTeamCanvs")) return ChangeTab(E_TeamDefendFrameTab_Edit);
    if (sender == buttons.Find("CreateCanvs")) return _createOrJoin(true);
    if (sender == buttons.Find("JionCanvs")) return _createOrJoin(false);
    if (sender == buttons.Find("CancelJionCanvs")) {
        RequestTeamDefendCancelJoinRoom();
        return SetQueueStatus(false);
    }
    // What is left are the controls bound to this handler that none of the tests above name; they
    // offer the use of an entry item.
    FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, kEntryItem, this);
}

void TeamDefendFrame::_createOrJoin(bool create) {
    if (m_entriesLeft <= 0) return Toast(kNoEntries);
    // Set before the request goes out and also when no stage is selected, so the room does not
    // keep the stage of an earlier attempt.
    m_room.dungeonId = m_selectedDungeonId;
    if (m_selectedDungeonId == 0) return;
    UserLocalData& local = *UserLocalData::Instance();
    const auto layoutIn = [&](int slot) {
        const BuildingLayout* layout = local.GetLayout(E_UserLocalDataType::TeamDefendLayout, slot);
        return layout && !layout->empty() ? layout : nullptr;
    };
    // The chosen slot goes first; if it is empty, the first filled slot is taken. With slot 2
    // chosen but empty and slots 0 and 1 filled, the loop stops at slot 0. m_layoutSlot records
    // the slot used, because the room's change button goes on from there.
    m_layoutSlot = _chosenLayoutSlot();
    const BuildingLayout* layout = layoutIn(m_layoutSlot);
    for (int slot = 0; !layout && slot < UserLocalData::kMaxLayouts; ++slot)
        if ((layout = layoutIn(slot))) m_layoutSlot = slot;
    if (!layout) return Toast(kNoLayout);
    const TeamDefendBuilding packed = MakeTeamDefendBuilding(*layout);
    create ? RequestTeamDefendCreateRoom(m_selectedDungeonId, packed)
           : RequestTeamDefendJoinRoom(m_selectedDungeonId, packed);
    const Controls buttons = ui().In(kChoiceButtons);
    // The buttons are taken away until the answer comes, so a second tap cannot send a second
    // request. _refused gives them back on a refusal.
    for (const char* button : {"CreateCanvs", "HeroTeamCanvs", "JionCanvs"}) EnableButton(buttons.Find(button), false);
}

// A refusal says why, and gives back the buttons that the request took away.
bool TeamDefendFrame::_refused(uint8_t result) {
    if (result == kDefendOk) return false;
    // This text has a place for a number, the power that the stage asks for, so it is handled
    // apart from the table. A code beyond the table shows nothing but still counts as a refusal.
    if (result == kDefendTooWeak) {
        const T_TeamDefendInfo* stage = StageInfo(m_selectedDungeonId);
        Toast(TextId{kRefusals[result]}, stage ? stage->BattlePower : 0);
    } else if (result < std::size(kRefusals)) {
        Toast(TextId{kRefusals[result]});
    }
    RefreshDungeonUIButton();
    return true;
}

void TeamDefendFrame::Server_RespTeamDefendJoinRoom(const MSG_RESP_TEAM_DEFEND_JOIN_ROOM& msg) {
    // This answer means that the player now waits in the queue, not that a room was entered.
    // Answers about other players are ignored.
    if (msg.userId != GetMainPlayer()->GetUserId()) return;
    if (_refused(msg.result)) return;
    SetQueueStatus(true);
    _clearPlayerObjects(GetMainPlayer()->GetUserId());
    LeaveRoom();
    _refreshWaitingPerson(msg.waiting);
    ChangeTab(E_TeamDefendFrameTab_Select);
}

// ---- Entering a room

const T_TeamDefendInfo* TeamDefendFrame::_roomDungeon() const {
    return StageInfo(m_room.dungeonId);
}

void TeamDefendFrame::LeaveRoom() {
    // Ends the membership in memory only. It sends nothing to the server, so a caller that leaves
    // by choice must send the exit request itself.
    m_room.Leave();
    m_members.clear();
}

const TeamDefendPlayerInfo* TeamDefendFrame::GetPlayerInfo(int64_t userId) const {
    const auto found = m_members.find(userId);
    return found == m_members.end() ? nullptr : &found->second;
}

// The common end of creating, being matched and accepting an invitation. The stage is set before
// the tab is opened, since ChangeTab enables the map's areas from it. The player is added after
// it, because ChangeTab empties the slots and _setPlayerBuildings needs the room view. The other
// members come later, in answers of their own.
void TeamDefendFrame::_enterRoom(int roomId, int dungeonId, int area, uint8_t nobility,
                                 const TeamDefendBuilding& layout, bool master) {
    _clearAllPlayerObjects();
    m_members.clear();
    m_room.slots = {};
    m_room.dungeonId = dungeonId;
    ChangeTab(E_TeamDefendFrameTab_Room);
    const Player& player = *GetMainPlayer();
    _addPlayer({.userId = player.GetUserId(),
                .name = player.GetName(),
                .nobilityId = nobility,
                .master = static_cast<uint8_t>(master ? 1 : 0),
                .position = area,
                .layout = layout});
    _enterRoomOK(roomId);
    const T_TeamDefendInfo* stage = _roomDungeon();
    ui().SetText("RoomCanvas.LabelDungeonName", stage ? GetTextInfo(stage->NameID) : std::string());
}

void TeamDefendFrame::Server_RespTeamDefendCreateRoom(const MSG_RESP_TEAMDEFENDCREATEROOM& msg) {
    if (_refused(msg.result)) return;
    if (!IsShow()) Show(nullptr);
    m_room.SetRoomId(static_cast<int>(msg.roomId));
    m_room.masterId = static_cast<int32_t>(GetMainPlayer()->GetUserId());
    _enterRoom(static_cast<int>(msg.roomId), msg.dungeonId, msg.area, msg.nobilityId, msg.layout, true);
}

void TeamDefendFrame::Server_RespTeamDefendEnterRoom(const MSG_RESP_TEAMDEFENDENTERROOM& msg) {
    if (!IsShow()) Show(nullptr);
    m_room.countDown = TeamRoom::kNoCountDown;
    // A new room may arrive while an old one is on screen. Going through the choice takes the old
    // one down; without it ChangeTab would see the same tab and leave the old scene standing.
    if (IsShow() && m_tab == E_TeamDefendFrameTab_Room) {
        m_room.SetRoomId(0);
        ChangeTab(E_TeamDefendFrameTab_Select);
    }
    SetQueueStatus(false);
    m_room.SetRoomId(static_cast<int>(msg.roomId));
    // This answer brings no nobility, so the player's own record is used, or 0 if there is none.
    const T_NobilityInfo* nobility = GetMainPlayer()->GetNobilibyInfo();
    _enterRoom(static_cast<int>(msg.roomId), msg.dungeonId, msg.area, nobility ? nobility->Index : 0, msg.layout,
               false);
}

void TeamDefendFrame::Server_RespTeamDefendAgreeInvitePlayer(const MSG_RESP_TEAMDEFENDAGREEINVITEPLAYER& msg) {
    // The text for this code takes the stage's power as its number, so it is dealt with before the
    // plain texts. A refusal leaves the screen and the invitation as they were.
    if (msg.result == kInviteTooWeak) {
        const T_TeamDefendInfo* stage = StageInfo(msg.dungeonId);
        return Toast(TextId{kInviteRefusals[msg.result]}, stage ? stage->BattlePower : 0);
    }
    if (msg.result != 0) {
        if (msg.result < std::size(kInviteRefusals)) Toast(TextId{kInviteRefusals[msg.result]});
        return;
    }
    if (!IsShow()) Show(nullptr);
    GetMainPlayer()->RemoveTeamDefendInvitationById(static_cast<int>(msg.roomId));
    m_room.masterId = msg.masterId;
    _enterRoom(static_cast<int>(msg.roomId), msg.dungeonId, msg.area, msg.nobilityId, msg.layout, false);
}

void TeamDefendFrame::_enterRoomOK(int roomId) {
    m_room.showPower = true;
    m_room.countDown = TeamRoom::kNoCountDown;
    const Controls view = ui();
    view.SetVisible("RoomCanvas.TimeCavas", false);
    m_room.SetRoomId(roomId);
    // When the room has no master yet but the player's own entry is marked as master, the player's
    // id is filled in. This runs after the id of the room is set and after _addPlayer has stored
    // that entry, and before the buttons that depend on the master are drawn.
    if (roomId != 0 && m_room.masterId == 0 && GetPlayerInfo(GetMainPlayer()->GetUserId()) &&
        GetPlayerInfo(GetMainPlayer()->GetUserId())->master)
        m_room.masterId = static_cast<int32_t>(GetMainPlayer()->GetUserId());
    EnableRoomButtons(view.In(kRoomButtons), true);
    for (const char* button : {"BtnRotate", "BtnChange"})
        EnableButton(view.Find(Format("RoomCanvas.BtnCanvas.%s", button)), true);
    _refreshDungeonRoomButton();
    _refreshPlayerTeamBattlePower();
}

void TeamDefendFrame::Server_RespTeamDefendOtherPlayer(const MSG_RESP_TEAMDEFENDOTHERPLAYER& msg) {
    // Outside a room there is nobody to add to, and the player's own entry is made by _enterRoom.
    // Handling it here too would replace that entry.
    if (m_room.roomId == 0 || msg.userId == GetMainPlayer()->GetUserId()) return;
    // A member who is sent again is removed first, which frees the slot, and is then added with
    // the new data. The member therefore does not fill two slots.
    if (m_members.contains(msg.userId)) _delPlayer(msg.userId);
    _addPlayer({.userId = msg.userId,
                .name = msg.name.str(),
                .nobilityId = msg.nobilityId,
                .master = static_cast<uint8_t>(m_room.IsMaster(msg.userId) ? 1 : 0),
                .position = msg.area,
                .layout = msg.layout});
}

// Stores the member, builds their area and gives them the first free slot, where 0 means free. If
// every slot is taken, the member is kept but has no head in the list. Adding the player
// themselves also selects their area.
void TeamDefendFrame::_addPlayer(const TeamDefendPlayerInfo& info) {
    TeamDefendPlayerInfo& member = m_members[info.userId] = info;
    _setPlayerBuildings(member);
    if (!m_room.IsJion(info.userId)) {
        const auto free = std::ranges::find(m_room.slots, 0);
        if (free != m_room.slots.end()) *free = info.userId;
    }
    MarkFriendInRoom(info.userId, true);
    _refreshPlayerHead();
    if (info.userId == GetMainPlayer()->GetUserId()) _selectMember(info.userId);
}

// Removes the member from the lists and the heads, but not from the map. Callers that take someone
// off the map must clear the area first, because the position is lost with the entry.
void TeamDefendFrame::_delPlayer(int64_t userId) {
    m_members.erase(userId);
    m_room.RemoveSlot(userId);
    _refreshPlayerHead();
    _refreshInviteButton();
    MarkFriendInRoom(userId, false);
}

void TeamDefendFrame::_clearAllPlayerObjects() {
    // The ids are copied first because _clearPlayerObjects erases from the map of objects, which
    // would break a loop running over it.
    std::vector<int64_t> members;
    for (const int64_t member : std::views::keys(m_memberObjects)) members.push_back(member);
    for (const int64_t member : members) _clearPlayerObjects(member);
}

void TeamDefendFrame::_clearPlayerObjects(int64_t userId) {
    // The objects made for a member's area are owned through m_memberObjects, so they are
    // destroyed here and the entry is dropped. Asking for a member without objects does nothing,
    // which lets callers clear without checking.
    const auto objects = m_memberObjects.find(userId);
    if (objects == m_memberObjects.end()) return;
    for (GameObject* object : objects->second) GameObjectManager::Instance()->DestoryObject(object);
    m_memberObjects.erase(objects);
}

// The member's layout on its area of the room map, turned by its rotation.
void TeamDefendFrame::_setPlayerBuildings(TeamDefendPlayerInfo& member) {
    // Without the room view there is no map to build on. The position comes from the server, so it
    // is checked against the number of areas before it is used.
    if (!_inRoomView() || member.position < 0 || member.position >= kAreas) return;
    TeamScene* scene = SceneManager::GetInstance()->GetTeamScene();
    // The area and the old objects are cleared before anything is made, so a new layout, position
    // or rotation is simply built again from the start.
    scene->RemoveArea(member.position);
    _clearPlayerObjects(member.userId);
    std::vector<GameObject*>& objects = m_memberObjects[member.userId];
    const TeamDefendBuilding& layout = member.layout;
    int seat = 0, tower = 0;
    const int count = std::min<int>(layout.count, kEntriesMost);
    for (int index = 0; index < count; ++index) {
        const TeamDefendPlacement& placement = layout.buildings[index];
        const T_BuildInfo* info = BuildInfo(placement.baseId);
        if (!info) continue;
        // The n-th hero site of the layout belongs to seats[n], and towers count in the same way.
        // The number is taken before the building is made, so one that cannot be placed still uses
        // up its record and the next site does not get the wrong hero.
        const int kSeat = info->SubType == kHeroSite ? seat++ : -1;
        const int kTower = IsTowerSubType(info->SubType) ? tower++ : -1;
        auto* building = static_cast<Building*>(
            GameObjectManager::Instance()->CreateObject(E_GameObjectType::Building, placement.baseId));
        if (!building) continue;
        building->SetID(static_cast<uint32_t>(index + 1));
        // A kind without a level in the layout is drawn at level 1, as a building has no picture
        // of level 0 to rely on here.
        building->SetLvl(static_cast<uint8_t>(std::max(LevelIn(layout, placement.baseId), 1)));
        building->SetPos(placement.x, placement.y);
        if (!scene->AddBuilding(member.position, building)) {
            // A building that the scene does not accept has no owner yet, so it is destroyed at
            // once and not put on the member's list.
            GameObjectManager::Instance()->DestoryObject(building);
            continue;
        }
        objects.push_back(building);
        if (kSeat >= 0 && kSeat < kHeroSeats) {
            const TeamDefendSeat& record = layout.seats[kSeat];
            Hero* hero = record.baseId ? GameObjectManager::Instance()->CreateHero(record.baseId) : nullptr;
            // A seat without a hero, or whose hero cannot be made, is marked as empty. Otherwise
            // the number of the hero is its seat plus one, so seat 0 holds hero 1.
            building->SetStored(hero ? kSeat + 1 : Building::kNoHero);
            if (!hero) continue;
            hero->SetID(static_cast<uint32_t>(kSeat + 1));
            hero->SetLvl(std::max<int>(record.level, 1));
            hero->SetPlayerId(member.userId);
            // Listed as soon as it is made, so that the hero is destroyed with the area even when
            // no figure can be shown for it.
            objects.push_back(hero);
            INode* figure = building->node ? ActionPlayer::GetInstance()->GetHeroNode(hero, true) : nullptr;
            if (!figure) continue;
            ActionPlayer::GetInstance()->RegisterRole(figure);
            figure->Play(kStand);
            figure->setPosition(building->node->getPosition());
            const T_HeroInfo* line = hero->GetHeroInfo();
            // A missing or zero speed is replaced by 1000, so the scene is not given a speed of
            // zero.
            const float speed = line && line->Move_Speed != 0 ? static_cast<float>(line->Move_Speed) : 1000.0f;
            scene->AddNode(member.position, figure, hero, line ? line->Move_Type : 0, speed);
            hero->SetSiteBuildingId(static_cast<int>(building->GetID()));
        } else if (kTower >= 0 && kTower < kTowers && building->node) {
            const TeamDefendTower& record = layout.towers[kTower];
            BaseScene::SetAdvancedStatus(building->node,
                                         {record.bindLevels[0], record.bindLevels[1], record.bindLevels[2]});
        }
    }
    // Turned last, when everything stands on the area, so buildings and figures turn together. The
    // remainder keeps the value at 0 to 3 quarter steps, and 0 needs no turn.
    if (layout.rotation % 4 != 0) scene->RotateArea(member.position, layout.rotation % 4);
}

void TeamDefendFrame::_refreshPlayerHead() {
    const int64_t own = GetMainPlayer()->GetUserId();
    const TeamDefendPlayerInfo* self = GetPlayerInfo(own);
    // The player's own entry tells whether the kick buttons may be shown, so nothing is drawn
    // until it exists.
    if (!self) return;
    for (int slot = 0; slot < TeamRoom::kSlots; ++slot) {
        const Controls head = ui().In(Format("RoomCanvas.PlayerCanvas.Player_%d", slot));
        // Each slot is first set to its empty look and then filled. Slots whose member has left,
        // or whose id is not among the members, therefore show as free.
        head.SetVisible("CanvasHead", false);
        head.SetVisible("CanvasBattePower", false);
        head.SetVisible("BkImg", true);
        const TeamDefendPlayerInfo* member = GetPlayerInfo(m_room.slots[slot]);
        if (!member) continue;
        head.SetVisible("CanvasHead", true);
        head.SetVisible("BkImg", false);
        head.SetVisible("CanvasHead.ImgHeadSel", member->userId == m_selectedMember);
        const T_NobilityInfo* nobility = StaticDB::Instance()->GetNobilityInfo(member->nobilityId);
        if (nobility && !nobility->Icon.empty()) head.SetImage("CanvasHead.ImgHead", nobility->Icon);
        head.SetText("CanvasHead.LabelName", member->name);
        head.SetText("CanvasBattePower.LabelName", member->name);
        head.SetText("CanvasBattePower.LabelBattlePower", Format("%d", GetTeamDefendPower(member)));
        // The master can remove others but not themselves.
        head.SetVisible("CanvasBattePower.ImgClose", self->master && member->userId != own);
    }
    _refreshPlayerTeamBattlePower();
    _refreshInviteButton();
}

void TeamDefendFrame::_refreshPlayerTeamBattlePower() {
    ShowMembersPower(ui().In("RoomCanvas.PlayerCanvas"), m_room);
}

void TeamDefendFrame::_refreshDungeonRoomButton() {
    if (!IsShow()) return;
    ShowRoomButtons(ui().In(kRoomButtons), m_room, IsRoomMaster());
    _refreshInviteButton();
}

void TeamDefendFrame::_refreshInviteButton() {
    if (!ui()) return;
    ShowInviteButtons(ui().In(kRoomButtons), m_room, IsRoomMaster(), m_inviteCooldown, kInviteGuild);
}

void TeamDefendFrame::_updateReadyTime(float seconds) {
    ShowRoomCountDown(ui().In("RoomCanvas.TimeCavas"), m_room, seconds);
}

// ---- In the room

bool TeamDefendFrame::CheckSetPos(int position) const {
    const T_TeamDefendInfo* stage = _roomDungeon();
    return stage && stage->DefendPos.contains(position);
}

// A tap on an area that belongs to someone selects that member, and a tap on a free one asks the
// server to move there. Nothing moves until Server_RespTeamDefendChangePosition answers.
void TeamDefendFrame::SelectRoomPos(int position) {
    for (const TeamDefendPlayerInfo& member : std::views::values(m_members))
        if (member.position == position) return _selectMember(member.userId);
    RequestTeamDefendChangePosition(position);
}

// Marks the head and the area of the member. Selecting the member who is already selected switches
// the power figures on or off instead, so repeated calls for one member have an effect.
void TeamDefendFrame::_selectMember(int64_t userId) {
    const bool same = m_selectedMember == userId;
    m_selectedMember = userId;
    for (int slot = 0; slot < TeamRoom::kSlots; ++slot)
        ui().SetVisible(Format("RoomCanvas.PlayerCanvas.Player_%d.CanvasHead.ImgHeadSel", slot),
                        m_room.slots[slot] != 0 && m_room.slots[slot] == userId);
    const TeamDefendPlayerInfo* member = GetPlayerInfo(userId);
    if (member && GameLogic::Instance()->GetState() == E_Game_State::TeamDefendRoom)
        SceneManager::GetInstance()->GetTeamScene()->SetSelectedArea(member->position);
    if (same) {
        m_room.showPower = !m_room.showPower;
        _refreshPlayerTeamBattlePower();
    }
}

void TeamDefendFrame::_headClick(D_Control* sender) {
    PlayClick();
    for (int slot = 0; slot < TeamRoom::kSlots; ++slot)
        if (ui().Find(Format("RoomCanvas.PlayerCanvas.Player_%d.CanvasHead", slot)) == sender &&
            m_room.slots[slot] != 0)
            return _selectMember(m_room.slots[slot]);
}

void TeamDefendFrame::_kickClick(D_Control* sender) {
    PlayClick();
    for (int slot = 0; slot < TeamRoom::kSlots; ++slot)
        if (ui().Find(Format("RoomCanvas.PlayerCanvas.Player_%d.CanvasBattePower.ImgClose", slot)) == sender &&
            m_room.slots[slot] != 0)
            return RequestTeamDefendKickPlayer(m_room.slots[slot]);
}

void TeamDefendFrame::_roomButtonClick(D_Control* sender) {
    PlayClick();
    const Controls view = ui();
    const Controls buttons = view.In(kRoomButtons);
    const TeamDefendPlayerInfo* self = GetPlayerInfo(GetMainPlayer()->GetUserId());
    if (sender == buttons.Find("BeginBattleCanvs")) {
        RequestTeamDefendRoomReady();
        EnableRoomButtons(buttons, false);
    } else if (sender == buttons.Find("FriendInviteCanvs")) {
        OpenFriendInvites();
    } else if (sender == buttons.Find("ConsortiaInviteCanvs")) {
        RequestTeamDefendInvitePlayer(static_cast<uint32_t>(GetTeamDefendPowerByUserId(GetMainPlayer()->GetUserId())));
        // The cooldown starts with the request and not with the answer, so the button is blocked
        // from the first tap. Update counts it down.
        m_inviteCooldown = TeamRoom::kInviteCooldown;
        _refreshDungeonRoomButton();
    } else if (sender == view.Find("RoomCanvas.BtnCanvas.BtnRotate")) {
        // Four turns make a full circle, so rotation 3 goes on to 0. The area turns when the
        // answer comes.
        if (self) RequestTeamDefendChangeRatate((self->layout.rotation + 1) % 4);
    } else if (sender == view.Find("RoomCanvas.BtnCanvas.BtnChange")) {
        UserLocalData& local = *UserLocalData::Instance();
        int next = m_layoutSlot + 1;
        // Steps to the next layout and wraps to the first after the last. If that slot is empty, a
        // message is shown and m_layoutSlot stays, so the room goes on with the current layout.
        if (next >= local.GetLayoutNum(E_UserLocalDataType::TeamDefendLayout)) next = 0;
        const BuildingLayout* layout = local.GetLayout(E_UserLocalDataType::TeamDefendLayout, next);
        if (!layout || layout->empty()) return Toast(kNoLayout);
        m_layoutSlot = next;
        TeamDefendBuilding packed = MakeTeamDefendBuilding(*layout);
        RequestTeamDefendChangeBuilding(packed);
    }
}

void TeamDefendFrame::Server_RespTeamDefendChangeBuilding(const MSG_RESP_TEAMDEFENDCHANGEBUILDING& msg) {
    if (!_inRoomView() || msg.refused == 1) return;
    const auto found = m_members.find(msg.userId);
    if (found == m_members.end()) return;
    // The stored layout is replaced before the area is built and the heads are drawn, as both read
    // it; the member's power changes with it.
    found->second.layout = msg.layout;
    _setPlayerBuildings(found->second);
    _refreshPlayerHead();
}

void TeamDefendFrame::Server_RespTeamDefendChangePosition(const MSG_RESP_TEAMDEFENDCHANGEPOSITION& msg) {
    if (!_inRoomView()) return;
    const auto found = m_members.find(msg.userId);
    // The area is checked against the number of areas before the old one is cleared, so a position
    // outside the range leaves the member where they are.
    if (found == m_members.end() || msg.area >= kAreas) return;
    // The old area is cleared while the entry still holds the old position. Once the new one is
    // written, the old area could no longer be found.
    SceneManager::GetInstance()->GetTeamScene()->RemoveArea(found->second.position);
    found->second.position = msg.area;
    _setPlayerBuildings(found->second);
    if (msg.userId == GetMainPlayer()->GetUserId()) _selectMember(msg.userId);
}

void TeamDefendFrame::Server_RespTeamDefendChangeRatate(const MSG_RESP_TEAMDEFENDCHANGERATATE& msg) {
    if (!_inRoomView()) return;
    const auto found = m_members.find(msg.userId);
    if (found == m_members.end()) return;
    found->second.layout.rotation = static_cast<uint8_t>(msg.rotation % 4);
    _setPlayerBuildings(found->second);
}

void TeamDefendFrame::Server_RespTeamDefendExitRoom(const MSG_RESP_TEAMDEFENDEXITROOM& msg) {
    const auto found = m_members.find(msg.userId);
    if (found != m_members.end()) {
        if (_inRoomView()) SceneManager::GetInstance()->GetTeamScene()->RemoveArea(found->second.position);
        _clearPlayerObjects(msg.userId);
    }
    // After the back button the tab is already the choice, so ChangeTab does nothing here. The
    // call matters when the player is taken out of a room that is still on screen.
    if (msg.userId == GetMainPlayer()->GetUserId()) {
        if (IsShow()) {
            m_room.SetRoomId(0);
            ChangeTab(E_TeamDefendFrameTab_Select);
        }
        return;
    }
    _delPlayer(msg.userId);
}

void TeamDefendFrame::Server_RespTeamDefendKickPlayer(const MSG_RESP_TEAMDEFENDKICKPLAYER& msg) {
    if (!_inRoomView() || msg.result != 0) return;
    if (msg.userId == GetMainPlayer()->GetUserId()) {
        // The player was the one removed. The room id goes first, so closing the screen later does
        // not send an exit request for a room they are no longer in.
        m_room.SetRoomId(0);
        return ChangeTab(E_TeamDefendFrameTab_Select);
    }
    if (const TeamDefendPlayerInfo* member = GetPlayerInfo(msg.userId))
        SceneManager::GetInstance()->GetTeamScene()->RemoveArea(member->position);
    _clearPlayerObjects(msg.userId);
    if (m_selectedMember == msg.userId) {
        m_selectedMember = -1;
        // The mark on the map belonged to the removed member, so area -1 takes it away along with
        // the selection.
        SceneManager::GetInstance()->GetTeamScene()->SetSelectedArea(-1);
    }
    _delPlayer(msg.userId);
}

void TeamDefendFrame::Server_RespTeamDefendInvitePlayer(const MSG_RESP_TEAMDEFENDINVITEPLAYER& msg) {
    if (msg.result == 0) return;
    if (msg.result < std::size(kInviteRefusals))
        Toast(TextId{kInviteRefusals[msg.result]});
    else
        showTipInfo(Format("Error %d", msg.result));
}

void TeamDefendFrame::Server_RespTeamDefendRoomReady(const MSG_RESP_TEAMDEFENDROOMREADY& msg) {
    StartRoomCountDown(ui().In("RoomCanvas.TimeCavas"), m_room, msg.seconds);
    _refreshDungeonRoomButton();
}

// ---- Power

int TeamDefendFrame::GetTeamDefendPower(const TeamDefendPlayerInfo* member) {
    // Adds up what the hero sites, towers and walls of a packed layout are worth. It reads the
    // records that came with the layout and not the player's own heroes, so it works for other
    // members too. Other sub-types add nothing, and a null member gives 0.
    if (!member) return 0;
    StaticDB& db = *StaticDB::Instance();
    const TeamDefendBuilding& layout = member->layout;
    int total = 0;
    int seat = 0, tower = 0;
    const int count = std::min<int>(layout.count, kEntriesMost);
    for (int index = 0; index < count; ++index) {
        const TeamDefendPlacement& placement = layout.buildings[index];
        const T_BuildInfo* info = BuildInfo(placement.baseId);
        if (!info) continue;
        // A kind that the layout gives no level is looked up at level 0. When there is no record
        // for it, towers and walls add nothing.
        const T_BuildLvlInfo* level =
            db.GetBuildLvlInfo(placement.baseId, static_cast<uint8_t>(LevelIn(layout, placement.baseId)));
        const float power = level ? static_cast<float>(level->Fighting_Power) : 0.0f;
        if (info->SubType == kHeroSite) {
            // A seat beyond the sixth has no record.
            if (seat >= kHeroSeats) continue;
            // The record is used up before it is checked, so an empty seat adds nothing but the
            // next site still reads its own record.
            const TeamDefendSeat& record = layout.seats[seat++];
            const T_HeroInfo* hero = db.GetHeroInfo(record.baseId);
            const T_TalentInfo* talent = db.GetTalentInfo(record.talentId);
            if (!hero || !talent) continue;
            int posyLevels = 0;
            for (const Packed<uint16_t>& posy : record.posyIds)
                if (const T_EquipmentLvlInfo* rune = posy ? db.GetEquipmentLvlInfo(posy) : nullptr)
                    posyLevels += rune->Lvl;
            const T_SkillInfo* skill = db.GetSkillInfo(talent->SkillID);
            // A hero of level 20 with 3 stars, 2 posies and 5 posy levels gives 200 + 600 + 60 +
            // 750 = 1610. With skill level 4 and a talent skill of level 10 the factor is 1.42, so
            // the seat adds about 2286. The sum is cut to a whole number after each seat.
            const int base = 10 * record.level + 200 * hero->Star + 30 * record.posyCount + 150 * posyLevels;
            const float factor = 1.0f + 0.03f * record.skillLevel + 0.03f * (skill ? skill->Lvl : 0);
            total = static_cast<int>(static_cast<float>(total) + static_cast<float>(base) * factor);
        } else if (IsTowerSubType(info->SubType)) {
            if (tower >= kTowers) continue;
            const TeamDefendTower& record = layout.towers[tower++];
            // The record has been counted by now, so a tower without a level record does not shift
            // the bindings of the towers after it.
            if (!level) continue;
            // Bound levels raise the tower's own power, the later entries by more. Levels 1, 2 and
            // 3 give 1 + 0.03 + 0.08 + 0.15 = 1.26, so a tower of 1010 adds 1272.
            const float factor =
                1.0f + 0.03f * record.bindLevels[0] + 0.04f * record.bindLevels[1] + 0.05f * record.bindLevels[2];
            total = static_cast<int>(static_cast<float>(total) + power * factor);
        } else if (info->SubType == kWallLike && level) {
            total += level->Fighting_Power;
        }
    }
    return total;
}

int TeamDefendFrame::GetTeamDefendPowerByUserId(int64_t) const {
    return GetTeamDefendPower(GetPlayerInfo(GetMainPlayer()->GetUserId()));
}

// ---- Packing a saved layout

TeamDefendBuilding TeamDefendFrame::MakeTeamDefendBuilding(const BuildingLayout& layout) {
    // Turns a saved layout into the form that is sent. It names heroes by the player's own ids and
    // does not fill in levels or hero data; the room reads those from the layouts in the server's
    // answers. The room's turning is separate from the layout, so the rotation starts at 0.
    TeamDefendBuilding packed{};
    int entries = 0, seats = 0, towers = 0;
    const Player& player = *GetMainPlayer();
    for (const BuildingPosInfo& saved : std::views::values(layout)) {
        const T_BuildInfo* info = BuildInfo(saved.baseId);
        if (!info || entries >= kEntriesMost) continue;
        const bool seat = info->SubType == kHeroSite;
        const bool tower = IsTowerSubType(info->SubType);
        // Sites and towers beyond their limits are left out entirely, not sent without a record,
        // so that the n-th site in the list still matches the n-th seat. The check comes before
        // the entry is written.
        if ((seat && seats >= kHeroSeats) || (tower && towers >= kTowers)) continue;
        packed.buildings[entries++] = {static_cast<uint8_t>(saved.x), static_cast<uint8_t>(saved.y),
                                       static_cast<uint8_t>(saved.baseId)};
        if (seat) {
            const int heroId = saved.heroIds.empty() ? 0 : saved.heroIds.front();
            // A hero that the player no longer has is sent as 0, which means an empty seat. The
            // building itself stays in the layout.
            packed.seats[seats++].heroId = heroId > 0 && player.GetHeroById(heroId) ? static_cast<uint8_t>(heroId) : 0;
        } else if (tower) {
            TeamDefendTower& record = packed.towers[towers++];
            for (const int heroId : saved.heroIds) {
                // Heroes that are gone are skipped without leaving a gap, so the array is filled
                // from the front and heroCount tells how much of it counts.
                if (record.heroCount >= std::size(record.heroIds)) break;
                if (heroId > 0 && player.GetHeroById(heroId))
                    record.heroIds[record.heroCount++] = static_cast<uint8_t>(heroId);
            }
        }
    }
    packed.count = static_cast<uint8_t>(entries);
    packed.rotation = 0;
    return packed;
}

// ---- The editor

void TeamDefendFrame::_iniHeros() {
    // The editor works on copies, so assigning heroes here does not disturb their places in the
    // city. The ties copied from the city are cleared, because ids of city buildings would
    // otherwise be taken for the numbers that the editor gives its own.
    for (Hero* hero : std::views::values(m_heroCopies)) GameObjectManager::Instance()->DestoryObject(hero);
    m_heroCopies.clear();
    for (const auto& [id, hero] : GetMainPlayer()->GetHeroes()) {
        if (id == 0 || !hero->GetHeroInfo() || hero->GetHeroInfo()->UnFight) continue;
        Hero* copy = hero->Clone();
        if (!copy) continue;
        copy->SetSiteBuildingId(0);
        copy->SetBindBuildingId(0);
        copy->SetTotemBuildingId(0);
        m_heroCopies[static_cast<int>(id)] = copy;
    }
}

void TeamDefendFrame::_initBulidings() {
    // One object is kept for each kind, as a sample for the palette and as the carrier of its
    // upgrade. If they exist already, only the levels are brought up to date, because making them
    // anew would lose a running upgrade.
    if (!m_kinds.empty()) {
        for (auto& [baseId, kind] : m_kinds) {
            const auto level = m_kindLevels.find(baseId);
            kind->SetLvl(static_cast<uint8_t>(level == m_kindLevels.end() ? 1 : level->second));
        }
        return;
    }
    uint32_t number = 0;
    for (const uint16_t baseId : std::views::keys(StaticDB::Instance()->GetTeamDefendBuildings())) {
        auto* kind =
            static_cast<Building*>(GameObjectManager::Instance()->CreateObject(E_GameObjectType::Building, baseId));
        if (!kind) continue;
        kind->SetID(++number);
        const auto level = m_kindLevels.find(baseId);
        kind->SetLvl(static_cast<uint8_t>(level == m_kindLevels.end() ? 1 : level->second));
        m_kinds[baseId] = kind;
    }
}

void TeamDefendFrame::_initLayNum() {
    m_layNumbers.clear();
    for (const auto& [baseId, kind] : StaticDB::Instance()->GetTeamDefendBuildings())
        m_layNumbers[baseId] = kind.LimitNumber > 0 ? kind.LimitNumber : kUnlimited;
}

// Places one building in the editor and uses up one of its kind's count. The count and m_placed
// change only after the scene has accepted it, so a failure leaves both as they were and the
// building is destroyed.
bool TeamDefendFrame::_layBuilding(int baseId, bool fromPalette, int x, int y) {
    auto lay = m_layNumbers.find(baseId);
    if (lay == m_layNumbers.end() || lay->second <= 0) return false;
    auto* building = static_cast<Building*>(
        GameObjectManager::Instance()->CreateObject(E_GameObjectType::Building, static_cast<uint16_t>(baseId)));
    if (!building) return false;
    // Numbers grow along the list, so the last one is the highest. After 1, 2 and 3, deleting 2
    // makes the next one 4, but deleting 3 makes the next one 3 again. This is why _removeBuilding
    // must empty the bindings kept under a number.
    building->SetID(m_placed.empty() ? 1 : m_placed.back()->GetID() + 1);
    const auto level = m_kindLevels.find(baseId);
    building->SetLvl(static_cast<uint8_t>(level == m_kindLevels.end() ? 1 : level->second));
    if (!SceneManager::GetInstance()->GetGuardScene()->AddBuilding(building, fromPalette, x, y)) {
        GameObjectManager::Instance()->DestoryObject(building);
        return false;
    }
    --lay->second;
    m_placed.push_back(building);
    return true;
}

// Undoes what ties a placed building to the editor: its count, its heroes, its bindings and its
// place in the scene. It neither takes it out of m_placed nor destroys it. The caller does both
// afterwards, which lets _clearBuilding call it while looping over the list.
void TeamDefendFrame::_removeBuilding(Building* building) {
    if (!building) return;
    int& lay = m_layNumbers[building->GetBaseID()];
    lay = std::max(lay, 0) + 1;
    const int number = static_cast<int>(building->GetID());
    for (Hero* hero : std::views::values(m_heroCopies)) {
        if (hero->GetSiteBuildingId() == number || hero->GetTotemBuildingId() == number) {
            if (hero->GetSiteBuildingId() == number) hero->SetSiteBuildingId(0);
            if (hero->GetTotemBuildingId() == number) hero->SetTotemBuildingId(0);
            // A seated hero has a figure of its own on the map, which does not go with the
            // building and has to be removed separately.
            if (GuardScene* scene = SceneManager::GetInstance()->GetGuardScene(); scene && scene->GetMapLayer())
                scene->GetMapLayer()->RemoveNodeByData(hero);
        }
        if (hero->GetBindBuildingId() == number) hero->SetBindBuildingId(0);
    }
    m_towerBindings[number].count = 0;
    m_bindLevels[number].clear();
    SceneManager::GetInstance()->GetGuardScene()->RemoveBuilding(building);
}

void TeamDefendFrame::_clearBuilding() {
    for (Building* building : m_placed) {
        _removeBuilding(building);
        GameObjectManager::Instance()->DestoryObject(building);
    }
    m_placed.clear();
    m_selected = nullptr;
    // This method also runs on closing and when leaving other views, so a move in progress is
    // ended only while the game is in the editor.
    if (GameLogic::Instance()->GetState() == E_Game_State::TeamDefendEdit)
        SceneManager::GetInstance()->GetGuardScene()->NodeMoveEnd();
    for (std::vector<BuildingBindHeroExpLevel>& levels : std::views::values(m_bindLevels)) levels.clear();
}

Hero* TeamDefendFrame::GetHeroById(int heroId) const {
    const auto found = m_heroCopies.find(heroId);
    return found == m_heroCopies.end() ? nullptr : found->second;
}

// Tells whether a hero may take a seat (kind 0) or a totem place (kind 1). For these, no two
// heroes with the same Mark may be placed at once, and a hero already placed counts against
// itself. Other kinds only ask that the hero can fight.
bool TeamDefendFrame::IsCanFightHero(const Hero* hero, int kind) const {
    if (!hero || !hero->GetHeroInfo() || hero->GetHeroInfo()->UnFight) return false;
    if (kind != 0 && kind != 1) return true;
    return std::ranges::none_of(std::views::values(m_heroCopies), [&](const Hero* copy) {
        const bool bound = kind == 0 ? copy->GetSiteBuildingId() != 0 : copy->GetTotemBuildingId() != 0;
        return bound && copy->GetHeroInfo() && copy->GetHeroInfo()->Mark == hero->GetHeroInfo()->Mark;
    });
}

void TeamDefendFrame::SetHeroBase(int buildingId, int heroId) {
    const auto building = std::ranges::find(m_placed, static_cast<uint32_t>(buildingId), &Building::GetID);
    if (building == m_placed.end()) return;
    _bindHeroBase(*building, GetHeroById(heroId));
}

void TeamDefendFrame::_bindHeroBase(Building* building, Hero* hero) {
    GuardScene* scene = SceneManager::GetInstance()->GetGuardScene();
    if (!building || !building->GetBuildInfo() || !scene || !scene->GetMapLayer()) return;
    IMap& map = *scene->GetMapLayer();
    // The former hero is taken off the map and set free before the new one is written, while the
    // building still tells who sat there. A null hero therefore simply empties the seat.
    if (Hero* seated = GetHeroById(building->GetStored())) {
        map.RemoveNodeByData(seated);
        seated->SetSiteBuildingId(0);
    }
    building->SetStored(hero ? static_cast<int>(hero->GetID()) : Building::kNoHero);
    if (hero) {
        if (INode* figure = building->node ? ActionPlayer::GetInstance()->GetHeroNode(hero, true) : nullptr) {
            ActionPlayer::GetInstance()->RegisterRole(figure);
            figure->Play(kStand);
            figure->setPosition(building->node->getPosition());
            // The hero's data can be read without a check, because _iniHeros makes no copies of
            // heroes without it. Flying heroes go on a layer of their own, the rest on the sorted
            // one.
            map.AddNode(figure, hero, hero->GetHeroInfo()->Move_Type == 1 ? MapLayer::kFlying : MapLayer::kSorted);
        }
        hero->SetSiteBuildingId(static_cast<int>(building->GetID()));
    }
    if (IsShown(HeroSiteFrame::m_pThis)) HeroSiteFrame::m_pThis->Refresh();
}

void TeamDefendFrame::NodeOnMoveEnd(Building* building) {
    // The figure of a seated hero is a separate node, so it would stay at the old place unless it
    // were moved after the building.
    if (!building || !building->node) return;
    if (Hero* seated = GetHeroById(building->GetStored()); seated && seated->node)
        seated->node->setPosition(building->node->getPosition());
}

const std::vector<BuildingBindHeroExpLevel>* TeamDefendFrame::GetBuildingBindHeroLevelInfo(int buildingId) const {
    const auto found = m_bindLevels.find(buildingId);
    return found == m_bindLevels.end() ? nullptr : &found->second;
}

const MSG_BUILDINGBINDHERO* TeamDefendFrame::GeBuildingBindHero(int buildingId) {
    // Makes an empty binding if the building has none, so the result is not null. The number is
    // written each time because a new record does not carry it yet.
    MSG_BUILDINGBINDHERO& binding = m_towerBindings[buildingId];
    binding.buildingId = static_cast<uint16_t>(buildingId);
    return &binding;
}

void TeamDefendFrame::BuildingBindHero(unsigned buildingId, const unsigned* heroIds, uint8_t count) {
    const auto building = std::ranges::find(m_placed, static_cast<uint32_t>(buildingId), &Building::GetID);
    if (building == m_placed.end()) return;
    MSG_BUILDINGBINDHERO& binding = m_towerBindings[static_cast<int>(buildingId)];
    // The former heroes are freed before the new ones are set. In the other order, a hero in both
    // lists would end up bound to nothing.
    for (const uint8_t old : binding.heroes())
        if (Hero* hero = GetHeroById(old)) hero->SetBindBuildingId(0);
    // A tower takes at most three heroes; a larger count is cut and the rest of the array is not
    // read.
    binding = {.buildingId = static_cast<uint16_t>(buildingId), .count = std::min<uint8_t>(count, 3)};
    for (int index = 0; index < binding.count; ++index) binding.heroIds[index] = static_cast<uint8_t>(heroIds[index]);
    _reFlashBuildingBindHeros(*building);
    _reFlashBuildingBindHerosNode(*building);
    if (IsShown(HeroTowerFrame::m_pThis)) HeroTowerFrame::m_pThis->Refresh(*building);
}

void TeamDefendFrame::_reFlashBuildingBindHeros(Building* building) {
    const int number = static_cast<int>(building->GetID());
    std::vector<BuildingBindHeroExpLevel>& levels = m_bindLevels[number];
    levels.clear();
    const int subType = building->GetBuildInfo() ? building->GetBuildInfo()->SubType : 0;
    // Turns the tower's sub-type into the kind that the experience table uses: 3 becomes 2, 5
    // becomes 1, and the rest 0.
    const uint8_t kind = subType == 3 ? 2 : subType == 5 ? 1 : 0;
    for (const uint8_t heroId : m_towerBindings[number].heroes()) {
        Hero* hero = GetHeroById(heroId);
        if (!hero || !hero->GetHeroInfo()) continue;
        hero->SetBindBuildingId(number);
        const auto experience =
            static_cast<uint32_t>(StaticDB::Instance()->GetHeroBindBuildingExp(hero->GetSkillLvl(), hero->GetLvl()));
        const uint8_t quality = hero->GetHeroInfo()->Quality;
        // Heroes of the same quality share one record. Two of them with 100 and 150 experience
        // give a single record of 250, and SetExp is given the sum, so the level follows from both
        // together.
        const auto same = std::ranges::find_if(levels, [&](const BuildingBindHeroExpLevel& level) {
            return level.buildingKind == kind && level.heroKind == quality;
        });
        if (same != levels.end())
            same->SetExp(kind, quality, same->exp + experience);
        else
            levels.emplace_back().SetExp(kind, quality, experience);
    }
}

void TeamDefendFrame::_reFlashBuildingBindHerosNode(Building* building) {
    if (!building->node || !building->GetBuildInfo() || !IsTowerSubType(building->GetBuildInfo()->SubType)) return;
    std::array<int, 3> values{};
    for (const BuildingBindHeroExpLevel& level : m_bindLevels[static_cast<int>(building->GetID())])
        if (level.heroKind < values.size() && level.levelInfo) values[level.heroKind] = level.levelInfo->Level;
    BaseScene::SetAdvancedStatus(building->node, values);
}

const Building* TeamDefendFrame::GetUpgradeBuilding() const {
    const auto kind = m_kinds.find(m_upgradingKind);
    return kind == m_kinds.end() ? nullptr : kind->second;
}

void TeamDefendFrame::SetTeamDefendLevel(int baseId, int level) {
    if (baseId <= 0) return;
    // The level is remembered before the kind is looked for. If it arrives before the kinds are
    // made, _initBulidings still finds it here.
    m_kindLevels[baseId] = level;
    if (const auto kind = m_kinds.find(baseId); kind != m_kinds.end())
        kind->second->SetLvl(static_cast<uint8_t>(level));
    for (Building* building : m_placed) {
        if (building->GetBaseID() != baseId) continue;
        building->SetLvl(static_cast<uint8_t>(level));
        if (GuardScene* scene = SceneManager::GetInstance()->GetGuardScene())
            if (building->node) scene->ReplaceBuilding(building, building->node);
        // The marks sit on the building's node, which may just have been replaced, so they are set
        // again after that.
        _reFlashBuildingBindHerosNode(building);
    }
}

void TeamDefendFrame::SetTeamDefendLevelUp(int baseId, int secondsLeft) {
    if (baseId <= 0) return;
    // An upgrade may be reported before the screen has been opened, so the kinds are made here if
    // they are missing. Without them there would be nothing to carry the time left.
    _initBulidings();
    const auto kind = m_kinds.find(baseId);
    if (kind == m_kinds.end()) return;
    kind->second->StartJob(secondsLeft);
    m_upgradingKind = secondsLeft > 0 ? baseId : 0;
}

void TeamDefendFrame::OnShowEditBuild() {
    _editButtonClick(ui().Find(Format("%s.BuildCanvas", kEdit)));
}

void TeamDefendFrame::SetSelBuilding(Building* building) {
    // The buttons slide in only when the selection changes, so touching the same building again
    // does not start the movement over. Selecting also closes the palette.
    const bool changed = building != m_selected;
    m_selected = building;
    ui().SetVisible(Format("%s.BuildCanvas", kEdit), true);
    ui().SetVisible(Format("%s.BulidImg", kEdit), true);
    ui().SetVisible(Format("%s.CanvasBuild", kEdit), false);
    _reRefreshEditButtom(changed);
}

void TeamDefendFrame::_reRefreshEditButtom(bool animate) {
    _showWhetherEmpty();
    const Controls bar = ui().In(kBottomBar);
    if (!bar.Root()) return;
    bar.Root()->setVisible(m_selected != nullptr);
    for (const char* button : kBottomButtons) bar.SetVisible(button, false);
    // The bar belongs to a selected building. Without one it stays hidden, and the palette is
    // refreshed instead in case it is open.
    if (!m_selected) return _reRefreshBuildingList();
    const T_BuildInfo* info = m_selected->GetBuildInfo();
    std::vector<const char*> shown = {"InfoBtn", "DelBtn"};
    if (info && info->SubType == kHeroSite)
        shown.push_back("HeroInBtn");
    else if (info && info->SubType != kWallLike)
        shown.push_back("BindHeroBtn");
    bar.SetText("ButtomTitleLabel", Format(GetTextInfo(kBarTitle), info ? GetTextInfo(info->NameId).c_str() : "",
                                           static_cast<int>(m_selected->GetLvl())));
    D_Control* first = bar.Find("InfoBtn");
    const float width = first ? static_cast<float>(first->Width()) : 0;
    const float frameWidth = static_cast<float>(bar.Root()->Width());
    // Centres the row, with a gap of a twentieth of a button after each one. Three buttons 100
    // wide in a bar of 1000 start at (1000 - 315) / 2 = 342.5, then 447.5 and 552.5.
    float x = (frameWidth - static_cast<float>(shown.size()) * 1.05f * width) * 0.5f;
    const float y = std::floor(0.05f * static_cast<float>(bar.Root()->Height()));
    for (size_t index = 0; index < shown.size(); ++index) {
        D_Control* button = bar.Find(shown[index]);
        if (!button) continue;
        button->setVisible(true);
        button->stopAllActions();
        if (animate) {
            const float height = static_cast<float>(button->Height());
            // Starts below the bar, rises 10 past its place, sinks 10 below it and settles at y:
            // -height + (height + y + 10) - 20 + 10 = y. Later buttons take 0.02 seconds longer
            // each, so they arrive one after another.
            button->setPosition(x, -height);
            button->runAction(
                act::sequence({act::moveBy(0.12f + 0.02f * static_cast<float>(index), {0, height + y + 10}),
                               act::moveBy(0.007f, {0, -20}), act::moveBy(0.007f, {0, 10})}));
        } else {
            button->setPosition(x, y);
        }
        x += width + 0.05f * width;
    }
}

void TeamDefendFrame::_reRefreshBuildingList() {
    // Nothing is built while the palette is closed, so callers may ask for a refresh after each
    // change without checking.
    if (!IsShow() || !ui().FindOptional<D_Control>(Format("%s.CanvasBuild", kEdit)) ||
        !ui().Find(Format("%s.CanvasBuild", kEdit))->isVisible())
        return;
    std::vector<Building*> kinds;
    for (Building* kind : std::views::values(m_kinds))
        if (kind->GetBuildInfo()) kinds.push_back(kind);
    ui().FillList(kPaletteList, kinds, [&](Controls row, Building* kind) {
        const int baseId = kind->GetBaseID();
        row.SetTag("ItemCanvas", baseId);
        OverShade(row.OnClick("ItemCanvas", this, &TeamDefendFrame::_paletteClick));
        const bool below = kind->GetLvl() < kind->GetBuildInfo()->LevelCount;
        row.SetVisible("LvlUpImg", below);
        row.SetTag("LvlUpImg", baseId);
        if (below) OverShade(row.OnClick("LvlUpImg", this, &TeamDefendFrame::_upgradeClick));
        row.SetText("LvNum", Format(GetTextInfo(kLevel), static_cast<int>(kind->GetLvl())));
        const auto lay = m_layNumbers.find(baseId);
        // The number still to be placed, shown as at most 99, so a kind without a limit reads x99.
        row.SetText("LabelNum", Format("x%d", lay == m_layNumbers.end() ? 0 : std::min(lay->second, 99)));
        row.SetVisible("ProLvl", kind->IsWorking());
        if (kind->IsWorking())
            row.SetProgress("ProLvl", static_cast<int>(kind->GetSpareTotalTime() - kind->GetSpareTime()),
                            static_cast<int>(std::max(kind->GetSpareTotalTime(), 1u)));
        if (D_Control* holder = row.Find("ImgBuild")) {
            // The old picture is removed first, since a row that is filled again would otherwise
            // show one picture on top of another.
            holder->removeAllChildren();
            if (engine::Node* picture = ActionPlayer::GetInstance()->GetNodeWithShadow(baseId, kind->GetLvl())) {
                picture->setScale(kPaletteScale * picture->getScale() * D_UI::Instance()->GetScale());
                picture->setPosition(static_cast<float>(holder->Width()) / 2, static_cast<float>(holder->Height()) / 2);
                holder->addChild(picture);
            }
        }
    });
}

void TeamDefendFrame::_paletteClick(D_Control* sender) {
    PlayClick();
    // The tag holds the base id. The palette has no cell to offer, so it passes -1 twice and
    // fromPalette as true, while _loadMap passes the saved cell. A kind that is used up is refused
    // inside, and the list is redrawn either way.
    if (sender) _layBuilding(sender->getTag(), true, -1, -1);
    _showWhetherEmpty();
    _reRefreshBuildingList();
}

// An empty layout says what it is for and how to fill it; the words go as the first building is placed.
void TeamDefendFrame::_showWhetherEmpty() {
    ui().In(kEdit).SetVisible("EmptyCanvas", m_placed.empty());
}

void TeamDefendFrame::_upgradeClick(D_Control* sender) {
    PlayClick();
    const auto kind = m_kinds.find(sender ? sender->getTag() : 0);
    if (kind != m_kinds.end()) BuildUpgradeFrame::Instance()->Show(kind->second, true);
}

void TeamDefendFrame::_editButtonClick(D_Control* sender) {
    PlayClick();
    const Controls edit = ui().In(kEdit);
    GuardScene* scene = SceneManager::GetInstance()->GetGuardScene();
    if (sender == edit.Find("BuildCanvas")) {
        // The button hides itself when it opens the palette, so its own visibility tells what to
        // do: visible opens, hidden closes. A hidden button cannot be tapped, so the closing comes
        // through OnShowEditBuild.
        const bool palette = sender->isVisible();
        scene->NodeMoveEnd();
        m_selected = nullptr;
        sender->setVisible(!palette);
        edit.SetVisible("BulidImg", !palette);
        edit.SetVisible("CanvasBuild", palette);
        return _reRefreshEditButtom(false);
    }
    // A move in progress is ended and the selection dropped before any of the buttons act, because
    // clearing or changing the slot destroys the buildings that both point to.
    scene->NodeMoveEnd();
    m_selected = nullptr;
    if (sender == edit.Find("BtnCanvas.BtnRest")) {
        // Empties the ground only. The stored slot is not written until _saveMap runs, on leaving
        // the editor or changing the slot. The counts are then set back to their limits.
        _clearBuilding();
        _initLayNum();
        edit.SetVisible("BuildCanvas", true);
        edit.SetVisible("BulidImg", true);
        edit.SetVisible("CanvasBuild", false);
    } else if (sender == edit.Find("BtnCanvas.BtnRotate")) {
        scene->RotateMap();
    } else if (sender == edit.Find("TopCanvas.NextImg") || sender == edit.Find("TopCanvas.PreImg")) {
        _saveMap();
        // Going back is done as a step of one less than the number of slots, which keeps the sum
        // from going negative. With three slots, back from slot 0 is (0 + 2) % 3 = 2.
        const int step = sender == edit.Find("TopCanvas.NextImg") ? 1 : UserLocalData::kMaxLayouts - 1;
        m_editorSlot = (m_editorSlot + step) % UserLocalData::kMaxLayouts;
        return _loadMap();
    } else if (sender == edit.Find("TopCanvas.IsDefaultCanvas")) {
        // An empty layout cannot be chosen for battle, and neither can one that failed to save.
        // _saveMap stores the layout before the choice is changed, so the second flush is needed
        // to store the choice too.
        if (!edit.Find("TopCanvas.IsDefaultCanvas.TickImg")->isVisible() && !m_placed.empty() && _saveMap()) {
            edit.SetVisible("TopCanvas.IsDefaultCanvas.TickImg", true);
            UserLocalData::Instance()->SetTeamDefendIndex(m_editorSlot);
            UserLocalData::Instance()->FlushData(E_UserLocalDataType::TeamDefendLayout);
            Toast(kChosenToast);
        }
    }
    _reRefreshEditButtom(false);
}

void TeamDefendFrame::_bottomButtonClick(D_Control* sender) {
    PlayClick();
    if (!m_selected || !sender) return;
    switch (static_cast<E_TeamDefend_BtnFuncType>(sender->getTag())) {
        case E_TeamDefend_BtnFuncType::Info: return BuildUpgradeFrame::Instance()->Show(m_selected, false);
        case E_TeamDefend_BtnFuncType::Delete: {
            // The selection is cleared first, so nothing run on the way still points to the
            // building. It is destroyed last, because taking it off the map and the list still
            // needs the pointer.
            Building* building = std::exchange(m_selected, nullptr);
            _removeBuilding(building);
            m_placed.remove(building);
            GameObjectManager::Instance()->DestoryObject(building);
            return _reRefreshEditButtom(true);
        }
        case E_TeamDefend_BtnFuncType::BindHero: return HeroTowerFrame::Instance()->Show(m_selected);
        case E_TeamDefend_BtnFuncType::HeroIn: return HeroSiteFrame::Instance()->Show(m_selected);
    }
}

bool TeamDefendFrame::_saveMap() {
    GuardScene* scene = SceneManager::GetInstance()->GetGuardScene();
    if (!scene) return false;
    BuildingLayout layout;
    int number = 0;
    // The scene is read instead of m_placed because it knows the cell of each building. They are
    // numbered anew from 1, so saved ids differ from the editor's numbers; the bindings must be
    // looked up by the building's own id, as below.
    for (const auto& [building, cell] : scene->GetAllBuilding()) {
        BuildingPosInfo saved{.id = ++number,
                              .baseId = static_cast<int>(building->GetBaseID()),
                              .x = static_cast<int>(cell.x),
                              .y = static_cast<int>(cell.y)};
        const int subType = building->GetBuildInfo() ? building->GetBuildInfo()->SubType : 0;
        if (subType == kHeroSite) {
            if (GetHeroById(building->GetStored())) saved.heroIds.push_back(building->GetStored());
        } else if (IsTowerSubType(subType)) {
            const auto binding = m_towerBindings.find(static_cast<int>(building->GetID()));
            if (binding != m_towerBindings.end())
                for (const uint8_t heroId : binding->second.heroes()) saved.heroIds.push_back(heroId);
        }
        layout[saved.id] = saved;
    }
    UserLocalData& local = *UserLocalData::Instance();
    const bool empty = layout.empty();
    if (!local.UpdateLayout(E_UserLocalDataType::TeamDefendLayout, m_editorSlot, std::move(layout))) return false;
    // If the chosen slot has just been emptied, the choice moves to the first other slot that
    // holds something, or to 0 if there is none. The player then does not enter the next room with
    // an empty layout while another is ready.
    if (empty && m_editorSlot == local.GetTeamDefendIndex()) {
        int chosen = 0;
        for (int slot = 0; slot < UserLocalData::kMaxLayouts; ++slot) {
            const BuildingLayout* other = local.GetLayout(E_UserLocalDataType::TeamDefendLayout, slot);
            if (slot != m_editorSlot && other && !other->empty()) {
                chosen = slot;
                break;
            }
        }
        local.SetTeamDefendIndex(chosen);
    }
    local.FlushData(E_UserLocalDataType::TeamDefendLayout);
    return true;
}

void TeamDefendFrame::_loadMap() {
    // Clearing gives the counts back, and setting them anew then starts each kind at its limit.
    // Both must come before the loop, since _layBuilding refuses a kind that is used up.
    _clearBuilding();
    _initLayNum();
    const Controls edit = ui().In(kEdit);
    edit.SetVisible("TopCanvas.IsDefaultCanvas.TickImg",
                    m_editorSlot == UserLocalData::Instance()->GetTeamDefendIndex());
    if (const BuildingLayout* layout =
            UserLocalData::Instance()->GetLayout(E_UserLocalDataType::TeamDefendLayout, m_editorSlot)) {
        for (const BuildingPosInfo& saved : std::views::values(*layout)) {
            // A building that can no longer be placed is skipped together with its heroes. After a
            // success it is the last in m_placed, which is where the next line takes it from.
            if (!_layBuilding(saved.baseId, false, saved.x, saved.y) || saved.heroIds.empty()) continue;
            Building* building = m_placed.back();
            const T_BuildInfo* info = building->GetBuildInfo();
            if (info && info->SubType == kHeroSite) {
                _bindHeroBase(building, GetHeroById(saved.heroIds.front()));
            } else {
                std::array<unsigned, 3> ids{};
                uint8_t count = 0;
                for (const int heroId : saved.heroIds)
                    if (count < ids.size() && GetHeroById(heroId)) ids[count++] = static_cast<unsigned>(heroId);
                BuildingBindHero(building->GetID(), ids.data(), count);
            }
        }
    }
    edit.SetText("TopCanvas.LabelName", Format(GetTextInfo(kSlotTitle), m_editorSlot + 1));
    edit.SetVisible("BuildCanvas", true);
    edit.SetVisible("BulidImg", true);
    edit.SetVisible("CanvasBuild", false);
    _reRefreshEditButtom(false);
}

// ---- The battle

const MonsterRush* TeamDefendFrame::GetMonsterRush(uint16_t waveId) const {
    // The pointer leads into m_waves, so it holds only until another wave is added or the next
    // start answer clears the list.
    const auto found = std::ranges::find_if(m_waves, [waveId](const MonsterRush& wave) { return wave.step == waveId; });
    return found == m_waves.end() ? nullptr : &*found;
}

void TeamDefendFrame::Server_RespTeamDefendStart(const MSG_RESP_TEAMDEFENDSTART&) {
    m_room.countDown = TeamRoom::kNoCountDown;
    // Set before closing, because _doClose looks at it to keep the room's stage for building the
    // battle. The tests on this flag also keep the exit request from being sent.
    m_room.battleStarted = true;
    Close(true);
    // The answers that follow add to these lists, so what is left of an earlier battle must go
    // before they arrive.
    m_waves.clear();
    m_membersBattleData.clear();
    g_BattleType = E_BattleType::TeamDefend;
    InterludeFrame::Instance()->PlayStart(0, nullptr);
}

void TeamDefendFrame::Server_RespTeamDefendBattlePlayer(const MSG_RESP_TEAMDEFENDBATTLEPLAYER& msg) {
    m_membersBattleData.push_back(msg);
}

namespace {

// The wave of that id, made at the end of the list when it has none yet.
MonsterRush& WaveOf(std::vector<MonsterRush>& waves, uint16_t waveId) {
    // The data of a wave comes in several messages, heroes apart from soldiers, and they meet here
    // under the same id. The reference is good only until the next new wave, since the vector may
    // move its contents when it grows; callers use it at once.
    const auto found = std::ranges::find_if(waves, [waveId](const MonsterRush& wave) { return wave.step == waveId; });
    if (found != waves.end()) return *found;
    return waves.emplace_back(MonsterRush{.step = waveId});
}

}  // namespace

void TeamDefendFrame::Server_RespTeamDefendBattleHero(const MSG_RESP_TEAMDEFENDBATTLEHERO& msg) {
    for (const WaveHeroEntry& entry : Received(msg, msg.entries, msg.count)) {
        MonsterRush& wave = WaveOf(m_waves, entry.waveId);
        // The count comes with the message, so it is cut to the size of the array before the copy.
        // Entries for the same wave are added behind those already there.
        const int count = std::min<int>(entry.count, std::size(entry.heroes));
        wave.heroes.insert(wave.heroes.end(), entry.heroes, entry.heroes + count);
    }
}

void TeamDefendFrame::Server_RespTeamDefendBattleSoldier(const MSG_RESP_TEAMDEFENDBATTLESOLDIER& msg) {
    for (const WaveSoldierEntry& entry : Received(msg, msg.entries, msg.count)) {
        MonsterRush& wave = WaveOf(m_waves, entry.waveId);
        const int count = std::min<int>(entry.count, std::size(entry.soldiers));
        wave.soldiers.insert(wave.soldiers.end(), entry.soldiers, entry.soldiers + count);
    }
}

void TeamDefendFrame::Server_RespTeamDefendBattle(const MSG_RESP_TEAM_DEFEND_BATTLE&) {
    // When the interlude reports that it is back, no battle is built and the gathered data stays
    // unused until the next start clears it.
    if (InterludeFrame::Instance()->CheckIsBack()) return;
    InterludeFrame::Instance()->PlayEnd();
    GetChoosePlayer()->CreateTeamDefendBattle();
}

// ---- Upgrades of the mode's buildings

void TeamDefendFrame::Server_RespTeamDefendBuildingLevelUp(const MSG_RESP_TEAMDEFENDBUILDINGLEVELUP& msg) {
    if (msg.result != 0) return;
    // The timer is started before the list and the upgrade window are refreshed, because both show
    // the time left.
    SetTeamDefendLevelUp(msg.baseId, static_cast<int>(msg.seconds));
    _reRefreshBuildingList();
    BuildUpgradeFrame::Instance()->ReflashByBaseId(msg.baseId);
}

void TeamDefendFrame::Server_RespTeamDefendBuildingLevelUpComplete(
    const MSG_RESP_TEAMDEFENDBUILDINGLEVELUPCOMPLETE& msg) {
    // Raises the level of the kind and of the buildings placed in the editor, then stops the timer
    // with a job of zero seconds. The mark is released only if it belongs to this kind.
    SetTeamDefendLevel(msg.baseId, msg.level);
    if (const auto kind = m_kinds.find(msg.baseId); kind != m_kinds.end()) kind->second->StartJob(0);
    if (m_upgradingKind == msg.baseId) m_upgradingKind = 0;
    _reRefreshBuildingList();
    BuildUpgradeFrame::Instance()->ReflashByBaseId(msg.baseId);
}

void TeamDefendFrame::Server_RespTeamDefendBuildingLevelUpSpeedUp(
    const MSG_RESP_TEAMDEFENDBUILDINGLEVELUPSPEEDUP& msg) {
    if (msg.result != 0) return;
    // A sped-up upgrade ends exactly like one that ran its time, so it is passed on as a completed
    // one and the two cannot drift apart.
    Server_RespTeamDefendBuildingLevelUpComplete(
        MSG_RESP_TEAMDEFENDBUILDINGLEVELUPCOMPLETE{.baseId = msg.baseId, .level = msg.level});
}
