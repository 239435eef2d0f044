// What opens each way into the game's modes: a building that stands, Ember Keep at a level, or a battle power. An
// entry's look, its red dot and its refusal all ask here, so that no button looks ready only to refuse and no dot
// promises what cannot be taken.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Data/Text.h"

enum class Way : uint8_t {
    Recruit,          // the recruit list of the hero screen
    Heroes,           // the hero screen itself
    TradingPost,      // what is stored at the Trading Post: items from mail, a bingo line, hero clips exchanged
    ActivityRewards,  // the tiers of an activity, which fill both the Trading Post and the Forge
    GuildJoin,        // asking to join a guild from the boards
    MonsterAttack,
    HeroTrial,
    TeamDungeon,
    LostRealm,  // the sand table
    TeamDefend,
    LayoutEditor,
};

// One thing a way needs.
struct Need {
    enum class Kind : uint8_t { Building, KeepLevel, BattlePower };
    Kind kind;
    uint32_t value;  // a building's base id, Ember Keep's level or the battle power
    TextId refusal;  // heard on a tap while it is missing; the battle-power refusal has the power to fill in
};

std::span<const Need> NeedsOf(Way way);
// The first thing the player lacks for this way, or none.
const Need* Missing(Way way);
bool IsOpen(Way way);
// True when the way is open; otherwise the player hears what is missing.
bool PassOrRefuse(Way way);
// What opens the way, to be written beside its entry before the player taps it; empty when it is open.
std::string WhatOpens(Way way);
