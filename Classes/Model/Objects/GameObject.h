// The record of something that stands on a map. The node that draws it is separate and points back to it.
// Only GameObjectManager makes and deletes records.
#pragma once

#include <cstdint>

#include "Scene/Nodes/NodeData.h"

enum class E_GameObjectType { None = 0, Creature = 1, Building = 2, Soldier = 3, Hero = 4, Magic = 5, SandTableField = 6 };

class GameObject : public NodeData {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    // Also cuts the link from its node.
    virtual ~GameObject();

    E_GameObjectType GetType() const { return m_type; }
    // The key into the static table of its type.
    virtual void SetBaseID(uint16_t baseId) { m_baseId = baseId; }
    uint16_t GetBaseID() const { return m_baseId; }
    // The server's id of this one.
    void SetID(int id) { m_id = id; }
    int GetID() const { return m_id; }

    void SetPos(uint16_t x, uint16_t y);
    uint16_t GetPosX() const { return m_x; }
    uint16_t GetPosY() const { return m_y; }

protected:
    explicit GameObject(E_GameObjectType type = E_GameObjectType::None) : m_type(type) {}

private:
    E_GameObjectType m_type;
    uint16_t m_baseId = 0;
    int m_id = 0;
    uint16_t m_x = 0;
    uint16_t m_y = 0;
};

class Creature : public GameObject {
protected:
    explicit Creature(E_GameObjectType type = E_GameObjectType::Creature) : GameObject(type) {}
};

// One spell cast on a battle map.
class Magic : public GameObject {
public:
    Magic() : GameObject(E_GameObjectType::Magic) {}

    void SetLvl(int level) { m_level = level; }
    int GetLvl() const { return m_level; }

private:
    int m_level = 0;
};

class Corpse : public GameObject {};

// The record that a node shows; null for none.
GameObject* ObjectOf(INode* node);
