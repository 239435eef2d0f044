/*
 * Shares one static manager; the PushGameHero overloads are chosen by message type, instance hero
 * or invading hero, and neither stores it.
 */
#include "Battle/GameInstanceManager.h"

GameInstanceManager* GameInstanceManager::Instance() {
    static GameInstanceManager instance;
    return &instance;
}

void GameInstanceManager::PushGameSoldier(const MSG_RESP_INSTANCE_SOLDIER&) {}

void GameInstanceManager::PushGameHero(const MSG_RESP_INSTANCE_HERO&) {}

void GameInstanceManager::PushGameHero(const MSG_RESP_HERO_INVADE_HERO&) {}
