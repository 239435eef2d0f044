// Walks the villagers and heroes about the city.
#pragma once

#include "App/GameState.h"

class Building;
class PlayerBase;

class GameAIManager {
public:
    static GameAIManager* Instance();

    static bool IsSceneBattle(E_Game_State state);

    void AI(float dt);
    void setPlayer(PlayerBase* player);
    void setCurrHome(PlayerBase* player);
    void initNPC();
    void terminateAI();
    void buildingMoved(int buildingId);
    void barrackTouched(Building* barracks);
};
