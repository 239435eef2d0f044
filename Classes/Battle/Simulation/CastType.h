// The codes with which a skill's row says where and whom it strikes.
#pragma once

#include "Data/Records/Skill.h"

enum class CastType : uint8_t { Self = 0, AroundSelf = 1, Target = 2, Ahead = 3, AtTargetsPlace = 4 };
enum class CastSide : uint8_t { Foes = 0, Friends = 1, Both = 2 };

inline CastType CastTypeOf(const T_SkillInfo& skill) {
    return static_cast<CastType>(skill.Cast_Type);
}

inline CastSide CastSideOf(const T_SkillInfo& skill) {
    return static_cast<CastSide>(skill.Target_Type);
}
