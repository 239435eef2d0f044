// The bars over a unit in battle: its health, and for a hero its level and rage. They leave the unit with this object.
#pragma once

#include "Engine/Node.h"

class D_ProgressEx;
class GameObject;
class INode;

class UnitBars {
public:
    // A negative rage gives no rage bar.
    UnitBars(INode* node, const GameObject& shown, bool ownSide, int maxHp, int rage);
    UnitBars(const UnitBars&) = delete;
    UnitBars& operator=(const UnitBars&) = delete;
    ~UnitBars();

    // What the bar shows, which lags behind the simulation.
    int Hp() const;
    void SetHp(int hp);
    void SetRage(int rage);
    void AddRage(int delta);

    // A hero's health stays in view; any other unit's hides again after a while.
    void Reveal();
    void StopHiding() { m_secondsToHide = 0; }
    void Advance(float dt);

private:
    void addHeroPlate(int level, float unit);
    D_ProgressEx* addBar(engine::Rect area, int tag);

    const bool m_isHero;
    engine::Ref<engine::Node> m_holder = engine::makeRef<engine::Node>();
    D_ProgressEx* m_hp = nullptr;  // both lent by the pool
    D_ProgressEx* m_rage = nullptr;
    float m_secondsToHide = 0;
};
