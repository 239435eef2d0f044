// Makes and deletes the records of everything that stands on a map.
#pragma once

class GameObject;

class GameObjectManager {
public:
    static GameObjectManager* Instance();

    void DestoryObject(GameObject* object);
};
