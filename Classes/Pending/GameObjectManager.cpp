/*
 * Shares one static manager; DestoryObject returns without deleting the object.
 */
#include "Model/Objects/GameObjectManager.h"

GameObjectManager* GameObjectManager::Instance() {
    static GameObjectManager instance;
    return &instance;
}

void GameObjectManager::DestoryObject(GameObject*) {}
