// The record of something that stands on a map.
#pragma once

#include <cstdint>

class GameObject {
public:
    int GetID() const;
    uint16_t GetBaseID() const;
    void SetPos(uint16_t x, uint16_t y);
    uint16_t GetPosX() const;
    uint16_t GetPosY() const;
};
