// Brings a city to life, and starts and ends the battle with its scene. Nothing here draws on the battle's random
// stream.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "App/GameState.h"
#include "Engine/Geometry.h"
#include "Engine/Object.h"

class BaseScene;
class Building;
class Hero;
class IMap;
class INode;
class PlayerBase;

class GameAIManager {
public:
    static GameAIManager* Instance();

    static bool IsSceneBattle(E_Game_State state);

    // ---- Which city is shown

    void setPlayer(PlayerBase* player) { m_player = player; }
    void setCurrHome(PlayerBase* home);
    void setCurrMap();
    void startBattle();
    void endBattle();
    void terminateAI();

    // ---- Life in it (GameAIWalks.cpp)

    void AI(float dt);
    // Puts the first villagers at their buildings.
    void initNPC();
    void buildingMoved(int buildingId) { m_movedBuilding = buildingId; }
    void barrackTouched(Building* barracks);
    // Sends the hero for a stroll with a chance of one in `odds`; `points` gets the way.
    void hero_walk(Hero* hero, int odds, std::vector<engine::Point>* points = nullptr);
    // A fallen hero lies on their site, and moves with it.
    void updateDeadHeroPos(Hero* hero, int buildingId);

private:
    static constexpr int kNoBuilding = -1;

    struct srt_AutoNPC {
        enum class State { Arriving, Resting, Leaving };

        engine::Ref<INode> node;
        int target = kNoBuilding;
        State state = State::Arriving;
        int restedMs = 0;
        int reroutes = 0;
    };
    using Villagers = std::vector<srt_AutoNPC>;

    GameAIManager();

    static int Rand_Get(int bound);
    // Null without a city.
    BaseScene* scene() const;
    IMap* map() const;
    Villagers& villagers() { return m_home == m_player ? m_ownVillagers : m_otherVillagers; }

    bool appendPath(INode* node, engine::Point to, float speed = 0, std::vector<engine::Point>* points = nullptr);
    bool walkTo(INode* node, const Building* building, float speed = 0);
    void halt(INode* node);

    std::vector<Building*> getBuildingFromHome() const;
    Building* getRandBuilding();
    void autoNPC_WalkAI(int milliseconds);
    // False when the villager has no way to go.
    bool reroute(srt_AutoNPC& villager);
    void nextBuilding(srt_AutoNPC& villager);
    void spawnVillager();
    void removeVillager(size_t index);
    void hideNPC();

    void autoHero_WalkAI();
    void autoWalkAI();
    bool soldierShouldWalk(INode* soldier, const Building* barracks, int comrades);

    PlayerBase* m_player = nullptr;
    PlayerBase* m_home = nullptr;
    Villagers m_ownVillagers;
    Villagers m_otherVillagers;
    int m_calls = 0;
    int m_movedBuilding = kNoBuilding;
    E_Game_State m_battleState = E_Game_State::None;  // of the battle that runs
    const PlayerBase* m_battleHome = nullptr;
};
