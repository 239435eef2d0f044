// The bridge between the model and the screens on one side and the battle simulation on the other. It makes units of
// heroes and soldiers, in the order of the calls, passes the player's taps on, and reports them to the server.
#pragma once

#include <set>

#include "App/GameState.h"
#include "Battle/OperationReport.h"
#include "Net/Messages/Fwd.h"

class GameObject;
class Hero;
class INode;
class Soldier;
struct MSG_DECORATIONS;
struct ZT_Hero_Data;

class SceneBattleInterface {
public:
    static constexpr int kNoBarracks = -1;

    static SceneBattleInterface* Instance();

    // ---- Set-up. Each unit starts at its site, or where its node stands.

    void SetBattleMode(const MSG_RESP_BATTLE_OPERATION& msg);
    // Whether operations are reported.
    bool GetSceneBattleMode() const { return m_report.IsOn(); }
    void SetBattleBaseHero(const MSG_RESP_BATTLEBASEHERO& msg);
    // The scale is in ten-thousandths.
    void SetDefenderBattlePower(uint32_t power, uint16_t plunderScale);
    void ClearBuildingText();
    void PushBuildingText(const MSG_DECORATIONS& sign);
    // A dungeon's heroes have no talents.
    CBaseSoldier* PushDungeonHero(Hero* hero, int buildingId);
    CBaseSoldier* PushDefenderHero(Hero* hero, int buildingId);
    CBaseSoldier* PushHeroBindBuild(Hero* hero, int buildingId);
    CBaseSoldier* PushAttackerHero(INode* node, Hero* hero);
    void TeamDungeonAddAttackerHero(INode* node, Hero* hero);
    void Start(E_Game_State state);

    // ---- The player's operations. Of a unit's position, only the cell is reported.

    void AddAttackerSoldier(INode* node, Soldier* soldier);
    // Ignores a hero that the server has not allowed.
    void AddAttackerHero(INode* node, Hero* hero);
    // Records the cast for the replay, and returns the guid of the node that will follow.
    int PlayerCastMagic(int magicId, int level, int x, int y);
    // The spell acts wherever the node is, until it is stopped.
    void CastMagicFromPlayer(INode* node, int skillId);
    void StopMagicFromPlayer(INode* node, int skillId);

    // The same by map position; the game object and the node may be null.
    CBaseSoldier* DropSoldier(uint16_t soldierId, uint8_t level, point position, GameObject* object);
    CBaseSoldier* DropHero(const ZT_Hero_Data& hero, point position, GameObject* object);
    void CastMagic(int skillId, point position, INode* node);
    void MoveMagic(int slot, point position);

    // ---- Waves

    CBaseSoldier* AddMonsterAttackSoldier(point position, Soldier& soldier, uint8_t level);
    CBaseSoldier* AddMonsterAttackHero(point position, Hero& hero);
    void AddMonsterAttackData();
    void AddHeroAttackData();
    // Lets the team-defence wave of this step in; true when the last one came earlier.
    bool CheckTeamDefendFrame(int step);

    // ---- The report

    void CheckMagicTouch();
    void AddFPS() { m_report.CloseFrame(); }
    void SendFPS();
    void SendRequestOperation(bool force) { m_report.Send(force); }
    void ClearOperationData() { m_report.Clear(); }

    // ---- Losses and the end. The attacker's camp stands for the player.

    void BattleLosingSoldier(Camp owner, int soldierId, int barracksId);
    void BattleLosingHero(Camp owner, int heroId);
    void BattleLosingBuilding(Camp owner, int buildingId, int fullHp);
    void MonsterSoldierDead(int soldierId);
    void MonsterHeroDead(int heroId);
    void SetDamageStar(int percent, int stars);
    // 1 starts the two seconds after which a spent attack ends, unless they run already; 0 calls them off.
    void InitFinishFlag(int flag);
    void CheckFinishFlag();
    void CheckFinishAttack();
    void FinishAttack();
    void RequestFinishBattle();
    void FlameBattleEnd(bool won);
    bool IsBattleVideo() const;
    bool IsBattleVideoEnd() const;

    void GameMainDestroyBuilding(int buildingId);
    // Makes the drops that a script has for this step.
    void test(int step);

private:
    static constexpr uint8_t kFramesPerReport = 60;

    SceneBattleInterface() = default;

    void AddAttackerHeroList();
    void SetLeagueAddin();
    bool mayJoin(const Hero& hero) const;

    std::set<int> m_allowedHeroes;
    OperationReport m_report{kFramesPerReport};
    uint8_t m_finishCounter = 0;
};
