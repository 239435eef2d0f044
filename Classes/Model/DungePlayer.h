// The opponent in dungeons and the other battles that are not against a city: the team dungeon, the guild and
// territory bosses and the sand table. Heroes wait in queues until the battle's HUD lets them in.
#pragma once

#include <list>

#include "Model/PlayerBase.h"

struct EctypeBuilding;

class DungePlayer : public PlayerBase {
public:
    // 1 attackers, 2 defenders (the ally's heroes against the world boss), 3 the world boss, 4 its monsters.
    enum class Queue { Attackers = 1, Defenders = 2, Boss = 3, Monsters = 4 };

    DungePlayer() : PlayerBase(PlayerView::Dungeon) {}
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
    void SetBattleSceneKind(int mapId) { m_battleSceneKind = mapId; }
    void SaveOpponetId(int64_t userId) { m_opponentId = userId; }
    int64_t GetOpponetId() const { return m_opponentId; }

    // The attackers of a team dungeon; null for another id.
    const std::vector<Hero*>& GetTeamDungeHeroes() const { return m_teamDungeonHeroes; }
    Hero* getTeamDungeHero(int heroId) const;
    // The heroes that the battle fights with, by id; the first of those is a boss.
    const std::map<int, Hero*>& GetBattleHeroMap() const;
    const std::list<Hero*>& GetQueue(Queue queue) const;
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

private:
    static constexpr int kDefaultBattleScene = 5;

    std::list<Hero*>& _queue(Queue queue);
    Building* _makeBuilding(const EctypeBuilding& record);
    void _countStorages();
    void _addSoldierNodes(int buildingId, int soldierId, int count);
    // The boss of the guild or the territory; false when the hero map holds no boss.
    bool _enterBoss(int bossCell, int bossHp, int bossMaxHp, int bossTalent);
    void _forgetQueues();
    // Into the hero map and a queue; false, destroying it, for a hero whose id is taken.
    bool _keep(Hero* hero, Queue queue);
    void _prepareHeroBattle(int regionKind);

    int m_battleSceneKind = kDefaultBattleScene;
    int m_bossHp = 0;
    int m_bossMaxHp = 0;
    int m_bossDamage = 0;
    int64_t m_opponentId = 0;
    std::vector<Hero*> m_teamDungeonHeroes;
    mutable std::map<int, Hero*> m_battleHeroes;
    std::list<Hero*> m_attackers;
    std::list<Hero*> m_defenders;
    std::list<Hero*> m_boss;
    std::list<Hero*> m_monsters;
};

DungePlayer* GetDungePlayer();
