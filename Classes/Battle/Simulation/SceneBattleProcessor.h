// The simulation of every battle but the arena's, in fixed steps of 1/30 s.
//
// The server runs the same battle from the same seed and the reported operations. So the order of all that happens
// here, every random draw and the arithmetic are a contract, oddities included.
#pragma once

#include <ctime>
#include <map>
#include <memory>

#include "App/GameState.h"
#include "Battle/Simulation/BattleField.h"
#include "Net/Messages/Building.h"

struct walkParam;

// A tower's shells in the air.
struct T_DelayBarbette {
    point cell;
    uint8_t shots = 0;
    uint8_t stepsToNext = 0;
};

class SceneBattleProcessor : public BattleField {
public:
    using Plunder = std::map<int, int>;  // building id -> amount

    static SceneBattleProcessor* Instance();
    static void Release();

    // ---- Set-up. A game object may be null.

    void InitRegionInfo(int areaId);
    CBaseBuilding* PushDungeonBuilding(const EctypeBuilding& record, GameObject* object);
    CBaseBuilding* PushDefenderBuilding(const MSG_RESP_BUILDINFO_TEMP& record, GameObject* object);
    CBaseSoldier* PushSoldier(uint16_t buildingId, uint16_t soldierId, uint8_t level, GameObject* object);
    CBaseSoldier* PushHeroBindBuild(const ZT_Hero_Data& data, GameObject* object);
    void PushBuildingText(const MSG_DECORATIONS& text) { m_signs.push_back(text); }
    void ClearBuildingText() { m_signs.clear(); }
    // Ten-thousandths of what a building holds.
    void SetPlunderScale(uint16_t scale) { m_plunderScale = scale; }
    void SetLeagueHeroAddin(int16_t attackPercent, int16_t hpPercent);
    // Every hero gets this buff's skill. EndBattle forgets it.
    void SetTerritoryBuff(int buffId) { m_territoryBuff = buffId; }
    int GetTerritoryBuff() const { return m_territoryBuff; }
    // The buff that a stronghold's holder gains, which the stronghold battle's HUD shows beside the territory buff.
    void SetTerritoryRewardBuff(int buffId) { m_territoryRewardBuff = buffId; }
    int GetTerritoryRewardBuff() const { return m_territoryRewardBuff; }
    void SetTerritoryStartTime(time_t now) { m_territoryStart = now; }
    // Whether the attacker's heroes count in the comparison of strength.
    static bool AddAttackerHeroPower(E_Game_State state);

    // ---- The battle

    // Makes combatants of all that has been pushed.
    void StartBattle(E_Game_State state);
    // One step.
    void Run();
    // Destroys every unit.
    void EndBattle();
    // Destroys every unit pushed so far, which stand for objects of a world that is reset, and keeps the recording.
    void ClearField() { clearField(); }
    // None while no battle runs.
    E_Game_State GetGameState() const { return m_state; }

    // A unit that was pushed during the battle, and has its position, joins the attack.
    void AddAttackerSoldier(CBaseSoldier* soldier);
    void AddAttackerHero(CBaseSoldier* hero);
    // Takes the camp's soldiers and heroes out, to make room for the next wave.
    void ClearBattleObject(Camp camp);
    void PlayerOperationInit() { NextRandomize(); }
    // A draw for the check sum of the operation report.
    static uint16_t GetRandCheck();
    // Begins the replay of a battle that is under way.
    void StartREC();

    // 1 while a soldier or a hero of the camp lives, else 0.
    int GameObjectNum(Camp camp) const { return m_policy.GetObjectNum(camp); }
    // By the heroes' unique ids.
    void GetLeftLineUpLeftHp(std::map<int, int>& hp, Camp camp) const;
    void GetLeftLineUpLeftMp(std::map<int, uint16_t>& mp, Camp camp) const;

    // ---- Losses and plunder

    // Since they were last cleared.
    const Plunder& GetRobMoney() const { return m_robbedMoney; }
    const Plunder& GetRobCrystal() const { return m_robbedCrystal; }
    void ClearRobResource();
    void FightLossTotal(CBaseObject& unit);
    // What the latest hit on this unit has plundered.
    int CalculateResource(CBaseObject& unit);

private:
    // A tower with its shells. The cell of the oldest series is where any of them lands.
    struct Barrage {
        CBaseObject* tower = nullptr;
        std::vector<T_DelayBarbette> series;
    };

    enum class Delivery { Direct, Splash, SpendsAttacker };

    SceneBattleProcessor();

    // ---- The loop: SceneBattleProcessor.cpp

    void Reset();
    void Process();
    bool hasEnded();
    void HumanBattleStop();

    // ---- Starting values: BattleSetUp.cpp

    void BattleInit();
    void SoldierInit(CBaseSoldier& soldier, Camp camp);
    void HeroInit(CBaseSoldier& hero, bool enlist);
    void applyModeBonus(CBaseSoldier& hero) const;
    void buildingInit(CBaseBuilding& building);
    void enlistBuilding(CBaseBuilding& building);
    void manTotem(CBaseBuilding& totem);
    void BuildingBindHero(CBaseBuilding& tower);
    uint32_t GetBuildingBindHerosValue(const CBaseBuilding& building) const;
    void HeroStrengthInit(Camp camp, srt_BattleFunction& lead) const;
    bool AddDefenderHeroPower() const;

    // ---- Attackers, and the defending heroes that hunt them: AttackerBehaviour.cpp

    void AttackerAI();
    void AttackerRun(const SoldierList& units);
    void GameObjectRun(CBaseSoldier& unit, Camp foes);
    void AttackerTargetTo(CBaseSoldier& unit);
    void chooseTarget(CBaseSoldier& unit, Camp foes);
    point GetAttackCell(point from, CBaseSoldier& unit);
    void marchTowards(CBaseSoldier& unit, point from, point goal, Camp foes);
    bool AttackerWalk(CBaseSoldier& unit, const walkParam& request, point* wall);
    void AttackerNone();
    void flyTowards(CBaseSoldier& unit, point from, point goal);
    bool keepsToPath(CBaseSoldier& unit, point goal);
    point cellOf(const CBaseObject& unit) const { return GetStage().GetNodeCellPostion(unit); }
    static void halt(CBaseObject& unit, bool inPlace = false);
    static void headFor(CBaseSoldier& unit, engine::Point position);

    // ---- Garrisons and heroes on their sites: DefenderBehaviour.cpp

    void HeroAlert();
    void DefenderHeroRun();
    void guardSite(CBaseSoldier& hero);
    void strollAround(CBaseSoldier& hero, const T_BarrackParameter& site);
    void BarrackAlert();
    void DefenderRun(CBaseSoldier& unit, const SoldierList& foes);
    void pursue(CBaseSoldier& unit, point from, point goal);
    void DealAttackerHatred(CBaseSoldier& defender);
    void SoldierBack(uint16_t barracksId, const SoldierList& garrison);
    void strollTo(CBaseSoldier& soldier, point from, point goal);
    bool isIdle(const CBaseSoldier& unit) const;

    // ---- Towers, traps and the blow itself: TowerBehaviour.cpp

    void FortificationAI();
    void aim(CBaseObject& tower);
    int rangeFromTower(const CBaseObject& tower, const CBaseObject& unit) const;
    void fire(CBaseObject& tower, bool lobs);
    void lobShells(CBaseObject& tower, point cell);
    bool FortificationRun(CBaseObject& building, point centre, uint8_t range, bool dying);
    void BarbetteFly();
    void BarbetteCallBack();
    void CallbackFight(const Barrage& barrage);
    void TrapBomb();
    CBaseObject* findIntruder(const CBaseBuilding& trap) const;
    void spring(CBaseBuilding& trap, CBaseObject& intruder);
    void DealAttackDamage(CBaseObject& attacker, CBaseObject& defender, point cell,
                          Delivery delivery = Delivery::Direct);
    void strikeBack(CBaseObject& attacker, int damage, const events::Blow& blow);
    void fell(CBaseObject& attacker, CBaseObject& defender, const events::Blow& blow);

    // ---- Losses: BattleLosses.cpp

    bool playerDefends() const;
    void loseBuilding(CBaseBuilding& building, Camp owner);
    void showDestruction() const;

    static std::unique_ptr<SceneBattleProcessor> m_This;

    E_Game_State m_state = E_Game_State::None;
    uint8_t m_stepsSinceStop = 0;  // 0 while the fight goes on
    bool m_finishCheckDue = false;
    uint32_t m_totalBuildingHp = 0;
    uint32_t m_destroyedBuildingHp = 0;
    bool m_townHallDown = false;
    uint16_t m_plunderScale = 0;
    Plunder m_robbedMoney;
    Plunder m_robbedCrystal;
    std::map<int, Barrage> m_barrages;  // by building id
    std::vector<MSG_DECORATIONS> m_signs;
    int16_t m_leagueAttackPercent = 0;
    int16_t m_leagueHpPercent = 0;
    time_t m_territoryStart = 0;
    int m_territoryBuff = 0;
    int m_territoryRewardBuff = 0;
};
