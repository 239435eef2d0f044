/*
 * Looks the city's map up afresh on each call, so a lock requested without a scene is dropped, not
 * remembered.
 */
#include "Guide/HomeCamera.h"

#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"

IMap* HomeMap() {
    SelfScene* scene = SceneManager::GetInstance()->GetSelfScene();
    return scene ? scene->GetMapLayer() : nullptr;
}

void LockHomeCamera(bool locked) {
    if (IMap* map = HomeMap()) map->SetOffsetStatus(locked);
}
