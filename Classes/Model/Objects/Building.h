// A building of some city.
#pragma once

#include "Model/Objects/GameObject.h"

class Building : public GameObject {
public:
    bool IsMovable() const;
};
