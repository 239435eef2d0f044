// The team defence: the choice of a stage, the room where up to four members lay their defence layouts side by side,
// the editor of the player's three saved layouts, and the waves of the battle that the room starts.
#pragma once

#include <array>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "App/LocalDataCodec.h"
#include "Battle/BattleHost.h"
#include "Net/Messages/Building.h"
#include "Net/Messages/Fwd.h"
#include "Net/Messages/TeamDefend.h"
#include "UI/Battle/ITeamChat.h"
#include "UI/Battle/TeamRoom.h"

class Building;
class D_Control;
class GameObject;
class Hero;
struct BuildingBindHeroExpLevel;
struct T_TeamDefendInfo;

enum E_TeamDefendFrameTab {
    E_TeamDefendFrameTab_None = 0,
    E_TeamDefendFrameTab_Select = 1,
    E_TeamDefendFrameTab_Room = 2,
    E_TeamDefendFrameTab_Edit = 3
};

enum class E_TeamDefend_BtnFuncType { Info = 1, Delete = 2, BindHero = 3, HeroIn = 4 };

// One member of the room.
struct TeamDefendPlayerInfo {
    int64_t userId = 0;
    std::string name;
    uint8_t nobilityId = 0;
    uint8_t master = 0;
    int position = 0;  // the member's area of the room map, 0 to 15
    TeamDefendBuilding layout{};
};

class TeamDefendFrame : public ITeamChat {
public:
    static TeamDefendFrame* Instance();
    static TeamDefendFrame* m_pThis;

    TeamDefendFrame();
    ~TeamDefendFrame() override;

    bool IsJion(int64_t userId) const override;
    bool IsRoomMaster() const override;
    bool InviteEnable() const override;
    bool onBackMenuClick() override;
    using FormBase::Show;
    void Show(FormBase* owner);

    void Update(float seconds);
    void ChangeTab(E_TeamDefendFrameTab tab);
    void SelectTab(int tab) { ChangeTab(static_cast<E_TeamDefendFrameTab>(tab)); }
    E_TeamDefendFrameTab GetTab() const { return m_tab; }
    void ClearData();
    void SetQueueStatus(bool queued);
    void RefreshDungeonUIButton();
    int GetSelectedDungeonId() const { return m_selectedDungeonId; }

    // ---- Entries
    int GetEnterNum() const { return m_entriesLeft; }
    void SetTeamDefendEnterNum(int entries);
    void SetTeamDefendRefreshTime(float seconds);

    // ---- The room
    // Whether the player may take that area of the room.
    bool CheckSetPos(int position) const;
    void SelectRoomPos(int position);
    const TeamRoom& Room() const { return m_room; }
    const TeamDefendPlayerInfo* GetPlayerInfo(int64_t userId) const;
    static int GetTeamDefendPower(const TeamDefendPlayerInfo* member);
    // The team-defence power of the player's own place in the room; 0 without one.
    int GetTeamDefendPowerByUserId(int64_t userId) const;
    void LeaveRoom();

    // ---- The editor
    // A saved defence layout as the room's messages carry it.
    static TeamDefendBuilding MakeTeamDefendBuilding(const BuildingLayout& layout);
    // The building picked in the layout editor; null for none.
    void SetSelBuilding(Building* building);
    void NodeOnMoveEnd(Building* building);
    Hero* GetHeroById(int heroId) const;
    // False for a hero that may not fight, or whose line already holds a seat (kind 0) or a totem (kind 1).
    bool IsCanFightHero(const Hero* hero, int kind) const;
    void SetHeroBase(int buildingId, int heroId);
    const std::vector<BuildingBindHeroExpLevel>* GetBuildingBindHeroLevelInfo(int buildingId) const;
    // The heroes bound to a placed tower; an empty binding is made for one without.
    const MSG_BUILDINGBINDHERO* GeBuildingBindHero(int buildingId);
    void BuildingBindHero(unsigned buildingId, const unsigned* heroIds, uint8_t count);
    const Building* GetUpgradeBuilding() const;
    void SetTeamDefendLevel(int baseId, int level);
    void SetTeamDefendLevelUp(int baseId, int secondsLeft);
    void OnShowEditBuild();
    const std::list<Building*>& GetPlacedBuildings() const { return m_placed; }
    int GetEditorSlot() const { return m_editorSlot; }

    // ---- The battle
    const std::vector<MonsterRush>& GetMonsterRushes() const { return m_waves; }
    const MonsterRush* GetMonsterRush(uint16_t waveId) const;
    // What the battle is built from: the room's dungeon, and each member's part of the city, whole as received.
    int GetRoomDungeonId() const { return m_room.dungeonId; }
    const std::vector<MSG_RESP_TEAMDEFENDBATTLEPLAYER>& GetMembersBattleData() const { return m_membersBattleData; }

    // ---- Answers
    void Server_RespTeamDefendJoinRoom(const MSG_RESP_TEAM_DEFEND_JOIN_ROOM& msg);
    void Server_RespTeamDefendEnterRoom(const MSG_RESP_TEAMDEFENDENTERROOM& msg);
    void Server_RespTeamDefendOtherPlayer(const MSG_RESP_TEAMDEFENDOTHERPLAYER& msg);
    void Server_RespTeamDefendChangeBuilding(const MSG_RESP_TEAMDEFENDCHANGEBUILDING& msg);
    void Server_RespTeamDefendChangePosition(const MSG_RESP_TEAMDEFENDCHANGEPOSITION& msg);
    void Server_RespTeamDefendChangeRatate(const MSG_RESP_TEAMDEFENDCHANGERATATE& msg);
    void Server_RespTeamDefendExitRoom(const MSG_RESP_TEAMDEFENDEXITROOM& msg);
    void Server_RespTeamDefendCreateRoom(const MSG_RESP_TEAMDEFENDCREATEROOM& msg);
    void Server_RespTeamDefendInvitePlayer(const MSG_RESP_TEAMDEFENDINVITEPLAYER& msg);
    void Server_RespTeamDefendAgreeInvitePlayer(const MSG_RESP_TEAMDEFENDAGREEINVITEPLAYER& msg);
    void Server_RespTeamDefendKickPlayer(const MSG_RESP_TEAMDEFENDKICKPLAYER& msg);
    void Server_RespTeamDefendRoomReady(const MSG_RESP_TEAMDEFENDROOMREADY& msg);
    void Server_RespTeamDefendStart(const MSG_RESP_TEAMDEFENDSTART& msg);
    void Server_RespTeamDefendBattle(const MSG_RESP_TEAM_DEFEND_BATTLE& msg);
    void Server_RespTeamDefendBattlePlayer(const MSG_RESP_TEAMDEFENDBATTLEPLAYER& msg);
    void Server_RespTeamDefendBattleSoldier(const MSG_RESP_TEAMDEFENDBATTLESOLDIER& msg);
    void Server_RespTeamDefendBattleHero(const MSG_RESP_TEAMDEFENDBATTLEHERO& msg);
    void Server_RespTeamDefendBuildingLevelUp(const MSG_RESP_TEAMDEFENDBUILDINGLEVELUP& msg);
    void Server_RespTeamDefendBuildingLevelUpSpeedUp(const MSG_RESP_TEAMDEFENDBUILDINGLEVELUPSPEEDUP& msg);
    void Server_RespTeamDefendBuildingLevelUpComplete(const MSG_RESP_TEAMDEFENDBUILDINGLEVELUPCOMPLETE& msg);

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

    // ---- The choice
    void _showGroup(int group);
    void _refreshCarousel();
    void _refreshDungeonName();
    void _refreshWaitingPerson(int persons);
    void _updateDungeonRefreshTime();
    void _dungeonClick(D_Control* sender);
    void _choiceButtonClick(D_Control* sender);
    void _createOrJoin(bool create);
    void _onClose();
    bool _refused(uint8_t result);
    void _back();
    void _deleteScenes();

    // ---- The room
    void _enterRoom(int roomId, int dungeonId, int area, uint8_t nobility, const TeamDefendBuilding& layout,
                    bool master);
    void _enterRoomOK(int roomId);
    void _addPlayer(const TeamDefendPlayerInfo& info);
    void _delPlayer(int64_t userId);
    void _setPlayerBuildings(TeamDefendPlayerInfo& member);
    void _clearPlayerObjects(int64_t userId);
    void _clearAllPlayerObjects();
    void _refreshPlayerHead();
    void _refreshPlayerTeamBattlePower();
    void _refreshDungeonRoomButton();
    void _refreshInviteButton();
    void _updateReadyTime(float seconds);
    void _selectMember(int64_t userId);
    void _headClick(D_Control* sender);
    void _kickClick(D_Control* sender);
    void _roomButtonClick(D_Control* sender);
    const T_TeamDefendInfo* _roomDungeon() const;
    bool _inRoomView() const { return IsShow() && m_tab == E_TeamDefendFrameTab_Room; }

    // ---- The editor
    void _iniHeros();
    void _initBulidings();
    void _initLayNum();
    bool _layBuilding(int baseId, bool fromPalette, int x, int y);
    void _removeBuilding(Building* building);
    void _clearBuilding();
    void _bindHeroBase(Building* building, Hero* hero);
    void _reFlashBuildingBindHeros(Building* building);
    void _reFlashBuildingBindHerosNode(Building* building);
    void _reRefreshEditButtom(bool animate);
    void _showWhetherEmpty();
    void _reRefreshBuildingList();
    bool _saveMap();
    void _loadMap();
    void _paletteClick(D_Control* sender);
    void _upgradeClick(D_Control* sender);
    void _editButtonClick(D_Control* sender);
    void _bottomButtonClick(D_Control* sender);
    int _chosenLayoutSlot() const;

    E_TeamDefendFrameTab m_tab = E_TeamDefendFrameTab_None;
    FormBase* m_owner = nullptr;
    TeamRoom m_room;
    std::map<int64_t, TeamDefendPlayerInfo> m_members;
    std::map<int64_t, std::vector<GameObject*>> m_memberObjects;
    int64_t m_selectedMember = -1;
    int m_layoutSlot = 0;
    int m_inviteCooldown = 0;

    int m_group = 0;
    int m_selectedIndex = -1;
    int m_selectedDungeonId = 0;
    std::array<int, TeamRoom::kCarousel> m_carouselDungeons{};
    int m_entriesLeft = 0;
    float m_refreshSeconds = 0;
    float m_selectX = 0;  // where the layout centres the choice's window
    bool m_localDataLoaded = false;

    // The editor's state, kept until the player is initialised again.
    std::map<int, Building*> m_kinds;  // by base id
    std::map<int, int> m_kindLevels;
    std::map<int, int> m_layNumbers;
    int m_upgradingKind = 0;
    std::list<Building*> m_placed;
    Building* m_selected = nullptr;
    std::map<int, Hero*> m_heroCopies;
    std::map<int, MSG_BUILDINGBINDHERO> m_towerBindings;
    std::map<int, std::vector<BuildingBindHeroExpLevel>> m_bindLevels;
    int m_editorSlot = 0;

    std::vector<MonsterRush> m_waves;                                  // in ascending wave id, as the server sends them
    std::vector<MSG_RESP_TEAMDEFENDBATTLEPLAYER> m_membersBattleData;  // in the order of arrival
};
