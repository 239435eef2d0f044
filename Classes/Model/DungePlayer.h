// The opponent in dungeons and the other battles that are not against a city: the team dungeon, the guild and
// territory bosses and the sand table. Heroes wait in queues until the battle's HUD lets them in.
#pragma once

#include <array>
#include <list>
#include <memory>
#include <span>

#include "Battle/Bout/StrongholdBout.h"
#include "Model/PlayerBase.h"

struct EctypeBuilding;
struct EctypeSoldier;
class CBaseBuilding;
struct Best3LineupTeam;
struct JudianLineupView;

class DungePlayer : public PlayerBase {
public:
    // 1 attackers, 2 defenders (the ally's heroes against the world boss), 3 the world boss, 4 its monsters.
    enum class Queue { Attackers = 1, Defenders = 2, Boss = 3, Monsters = 4 };

    DungePlayer();
    ~DungePlayer() override;

    void UpdatePlayerData(E_UpdatePlayerType changed) override;
    void ResetAll() override;
    void Update(float seconds);

    void SetBossHP(int hp) { m_bossHp = hp; }
    int GetBossHP() const { return m_bossHp; }
    void SetBossMaxHP(int hp) { m_bossMaxHp = hp; }
    int GetBossMaxHP() const { return m_bossMaxHp; }
    void SetBossAttackHP(int damage) { m_bossDamage = damage; }
    int GetBossAttackHP() const { return m_bossDamage; }
    // What the camp's mines and stores held when the battle began: a dungeon's reward counts it, and the battle takes
    // it.
    int GetCampMoney() const { return m_campMoney; }
    int GetCampCrystal() const { return m_campCrystal; }
    void SaveOpponetId(int64_t userId) { m_opponentId = userId; }
    int64_t GetOpponetId() const { return m_opponentId; }

    // The attackers of a team dungeon; null for another id.
    const std::vector<Hero*>& GetTeamDungeHeroes() const { return m_teamDungeonHeroes; }
    Hero* getTeamDungeHero(int heroId) const;
    // The heroes that the battle fights with, by id; the first of those is a boss.
    const std::map<int, Hero*>& GetBattleHeroMap() const;
    const std::list<Hero*>& GetQueue(Queue queue) const;
    // The heroes that the player's team fights in a sand-table battle: the monsters, the field's holder, or the world
    // boss and its monsters; not the player's team nor the friend's that helps against the boss.
    std::vector<Hero*> GetOpposingHeroes() const;
    // The first hero of the hero map, who is the boss in a boss battle.
    Hero* GetFirstHero() const;
    int GetWaitingEnterHeroCount() const;
    void DoHeroEnter();
    void DoSandTableBossEnter();
    void DoBest3HeroEnter();
    void DoJuDianHeroEnter();

    void Server_RespDungenInfo(const MSG_RESP_ECTYPEINFO& msg);
    void Server_RespDungenBuilding(const MSG_RESP_ECTYPEBUILDING& msg);
    void Server_RespDungenSoldier(const MSG_RESP_ECTYPESOLDIER& msg);
    void Server_RespDungenHero(const MSG_RESP_ECTYPEHERO& msg);
    void Server_RespDungenBuildingPlus(const MSG_RESP_ECTYPE_BUILDING_PLUS& msg);
    void Server_RespEnterConsortiaBoss(const MSG_RESP_ENTERCONSORTIABOSS& msg);
    void Server_RespEnterFortifiedBoss(const MSG_RESP_ENTERJUDIANBOSS& msg);
    void Server_RespSandTableBattle(const MSG_RESP_SAND_TABLE_BATTLE& msg);
    void Server_RespSandTablePvp(const MSG_RESP_SAND_TABLE_PVP& msg);
    void Server_RespSandTableBoss(const MSG_RESP_SAND_TABLE_BOSS& msg);
    void Server_RespTeamDungeonInfo(const MSG_RESP_ROOM_DUNGEON_INFO& msg);
    void Server_RespTeamDungeonBuilding(const MSG_RESP_ROOM_DUNGEON_BUILDING& msg);
    void Server_RespTeamDungeonSoldier(const MSG_RESP_ROOM_DUNGEON_SOLDIER& msg);
    void Server_RespTeamDungeonHero(const MSG_RESP_ROOM_DUNGEON_HERO& msg);

    // ---- Best of three: the battle answer, the opponent's teams and each round after the first
    void Server_RespBest3Battle(const MSG_RESP_BEST3_BATTLE_WITH_LINEUP& msg);
    void Server_RespBest3BattleOpponent(const MSG_RESP_BEST3_BATTLE_OPPONENT& msg);
    void Server_RespBest3BattleRound(const MSG_RESP_BEST3_BATTLE_ROUND& msg);

    // ---- A stronghold battle watched
    void Server_RespJuDianBattleInfo(const MSG_RESP_TERRITORY_BATTLE_INFO& msg);
    // The battle as its HUD reads it; the bytes after the kept ones are zero.
    const MSG_RESP_TERRITORY_BATTLE_INFO& GetJuDianBattleInfo() const { return *m_judianBattle; }
    void SetShowJuDianBattleId(uint64_t battleId) { m_shownJudianBattle = battleId; }
    // The bout that was built, as the server decided it from the same heroes and seed, and its fighters' heroes by
    // side (0 the attackers) in the order of the bout's fighters.
    const bout::Outcome& GetJuDianBout() const { return m_judianBout; }
    Hero* GetJuDianFighter(int side, int index) const;

private:
    static constexpr int kDefaultBattleScene = 5;

    std::list<Hero*>& _queue(Queue queue);
    struct MadeBuilding {
        Building* building;
        CBaseBuilding* unit;  // the battle's side of it; null where the battle has none
    };
    // Placed in the battle too; the building is null for a kind the tables lack or a number already taken.
    MadeBuilding _makeBuilding(const EctypeBuilding& record);
    // Made from a dungeon's record; it stands in for any earlier hero of its number. Null for an unknown kind.
    Hero* _takeHero(int heroId, uint16_t baseId, uint8_t level, int siteBuildingId, uint8_t skillLevelIndex);
    // The levels, the garrisons and their figures.
    void _takeSoldiers(std::span<const EctypeSoldier> soldiers);
    void _countStorages();
    void _addSoldierNodes(int buildingId, int soldierId, int count);
    // The boss of the guild or the territory; false when the hero map holds no boss.
    bool _enterBoss(uint16_t x, uint16_t y, int bossHp, int bossMaxHp, int bossTalent);
    void _forgetQueues();
    // Into the hero map and a queue; false, destroying it, for a hero whose id is taken.
    bool _keep(Hero* hero, Queue queue);
    // As _keep, and among the heroes that the player fights.
    bool _keepOpposing(Hero* hero, Queue queue);
    void _prepareHeroBattle(int regionKind);
    // The round's team of one side into its queue: the opponent's cells count from 11.
    void _makeBest3Team(const Best3LineupTeam& team, int64_t owner, bool opponent);
    // The side's heroes into their queue, and their part of the bout.
    bout::Side _makeJuDianSide(const JudianLineupView& side, bool defenders, int shrineId);

    int m_bossHp = 0;
    int m_bossMaxHp = 0;
    int m_bossDamage = 0;
    int64_t m_opponentId = 0;
    int m_campMoney = 0;
    int m_campCrystal = 0;
    std::vector<Hero*> m_teamDungeonHeroes;
    mutable std::map<int, Hero*> m_battleHeroes;
    std::list<Hero*> m_attackers;
    std::list<Hero*> m_defenders;
    std::list<Hero*> m_boss;
    std::list<Hero*> m_monsters;
    std::vector<uint32_t> m_opposing;  // hero ids, so that a hero taken out of the battle is not left dangling
    std::unique_ptr<MSG_RESP_BEST3_BATTLE_WITH_LINEUP> m_best3Battle;
    std::unique_ptr<MSG_RESP_BEST3_BATTLE_OPPONENT> m_best3Opponent;
    std::unique_ptr<MSG_RESP_TERRITORY_BATTLE_INFO> m_judianBattle;
    uint64_t m_shownJudianBattle = 0;
    bout::Outcome m_judianBout;
    std::array<std::vector<int>, 2> m_judianFighters;  // hero ids
};

DungePlayer* GetDungePlayer();
