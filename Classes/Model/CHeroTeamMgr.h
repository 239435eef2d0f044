// The hero teams outside battle: the server's hero team, the sand-table home teams and the team-dungeon team that only
// this device keeps, and the stronghold war teams with their edit copies. A team is the hero ids on a 3 x 3 grid, cell
// 0 to 8 row by row, 0 for an empty cell.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "Net/Messages/Fwd.h"

class FormBase;
class Hero;
struct JudianLineup;
struct MSG_REQUEST_SETHEROLINEUP;

enum class EType_Team { Hero = 0, SandTable = 1, TeamDungeon = 2, Stronghold = 3, Any = 4 };

// Why a line-up was sent: an explicit save is confirmed to the player.
enum class EReqWay_UpdateTeam { None = 0, Save = 1, Other = 2 };

class CHeroTeamMgr {
public:
    static constexpr int kCells = 9;
    static constexpr int kSandTableTeams = 3;
    static constexpr int kWarTeams = 5;

    // What a stronghold war team is doing.
    struct WarTeamStatus {
        uint8_t state = 0;  // 0 idle at home, 1 at home, 2 on a node, 3 on a contested node, 4 fallen
        int64_t revivalTime = 0;  // long server seconds, for state 4
    };

    static CHeroTeamMgr* Instance();

    void Clear();
    void Update(float dt);
    void GotoTeamSetting(EType_Team kind, FormBase* owner);
    // Only the sand-table home teams open with a hero chosen.
    void GotoTeamSettingWithHero(EType_Team kind, unsigned short heroId, FormBase* owner);

    // ---- The server's hero team (team 1)
    void InitHeroTeam();
    const std::vector<int>* GetHeroTeamInfo(int team) const;
    int GetEnableHeroTeamId() const;
    int GetEnableTeamId(EType_Team kind);
    bool IsHeroInTeam(EType_Team kind, const Hero* hero);
    void RequestUpdateHeroTeam(const MSG_REQUEST_SETHEROLINEUP& request, EReqWay_UpdateTeam way);
    void ClearReqUpdateTeamWays();
    void Server_RespSetHeroLineup(const MSG_RESP_SETHEROLINEUP& msg);

    // ---- Teams kept on this device
    const std::vector<int>* GetSandTableHomeTeam(int index);
    const std::vector<int>& GetTeamDungeonTeam();
    // Kind 1 takes teams[0] to teams[2], kind 2 teams[0]; `save` writes them to the device.
    void UpdateTeam(EType_Team kind, const std::vector<std::vector<int>>* teams, bool save);

    // ---- Stronghold war teams
    const std::vector<int>* GetWarHeroTeamInfo(int team);
    void ModifyWarHeroTeamItem(int team, const std::vector<int>& cells);
    void SetWarHeroTeamDirty(int team, bool dirty);
    bool IsWarHeroTeamDirty(int team) const;
    bool IsWarHeroTeamEmpty(int team) const;
    int GetJvdianFirstEmptyTeamId() const;
    void CommitFortifiedHeamteam(int team);
    void ResetWarHeroTeam();
    void UpdateWarHeroTeam(int team);
    void UpdateWarTeamStatus(int team);
    const WarTeamStatus* GetWarTeamStatus(int team) const;
    int64_t GetWarTeamRevivalLeftTime(int team) const;

private:
    void _kickoutInvalidHero(std::vector<int>& cells) const;
    std::vector<int> _currentHeroTeam() const;
    void _initSTHomeTeam();
    void _initTeamDungeon();
    bool _saveSTHomeTeam();
    bool _saveTeamDungeon();
    void _updateWarTeamStatus();
    void _setWarTeamStatus(const JudianLineup& lineup);
    // What the territory war knows of the player's line-ups and of its nodes.
    static const std::map<int, JudianLineup>& _lineups();
    static bool _isBirthPlace(int nodeId);
    static bool _isContested(int nodeId);

    std::map<int, std::vector<int>> m_warTeams;
    std::map<int, bool> m_warTeamChanged;
    std::map<int, WarTeamStatus> m_warTeamStatus;
    std::map<int, std::vector<int>> m_heroTeams;
    std::vector<std::vector<int>> m_sandTableTeams;
    bool m_sandTableLoaded = false;
    std::vector<int> m_teamDungeonTeam = std::vector<int>(kCells);
    bool m_teamDungeonLoaded = false;
    std::deque<EReqWay_UpdateTeam> m_pendingWays;
};
