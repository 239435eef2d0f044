/*
 * Answers hero queries with value-initialised results: null info, 0 for building ids and jewelry
 * count, and false for both flags. Callers must check GetHeroInfo() before dereferencing it.
 */
#include "Model/Objects/Hero.h"

const T_HeroInfo* Hero::GetHeroInfo() const {
    return {};
}
int Hero::GetSiteBuildingId() const {
    return {};
}
int Hero::GetBindBuildingId() const {
    return {};
}
int Hero::GetTotemBuildingId() const {
    return {};
}
bool Hero::IsLocked() const {
    return {};
}
bool Hero::HasPosys() const {
    return {};
}
int Hero::GetJewelryCount() const {
    return {};
}
