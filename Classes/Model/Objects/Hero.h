// One hero, whoever owns it.
#pragma once

#include "Model/Objects/GameObject.h"

struct T_HeroInfo;

class Hero : public GameObject {
public:
    const T_HeroInfo* GetHeroInfo() const;
    int GetSiteBuildingId() const;
    int GetBindBuildingId() const;
    int GetTotemBuildingId() const;
    bool IsLocked() const;
    bool HasPosys() const;
    int GetJewelryCount() const;
    bool CanBeConsumed() const;
};
