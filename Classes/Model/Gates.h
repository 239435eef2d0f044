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
    TradingPost,      // what is stored at the Trading Post, such as the day's login reward
    BingoCard,        // the bingo card's rewards, which wait only for the Trading Post to be placed
    ActivityRewards,  // the tiers of an activity, which fill both the Trading Post and the Forge
    GuildJoin,        // asking to join a guild, from the boards or a guild's call in the chat
    GuildActivities,  // the guild's activities, from the help centre
    MonsterAttack,
    HeroTrial,
    TeamDungeon,
    LostRealm,  // the sand table
    TeamDefend,
    LayoutEditor,
    League,         // the arena's league
    BestOfThree,    // the arena's best of three
    Runes,          // a hero's runes and the runes' forge
    Arena,          // the arena's ladder, from outside the arena
    ArenaLeague,    // the arena's league from outside the arena, which waits for the arena first
    DrillYard,      // the drill yard's screen, from outside the yard
    SpellWorkshop,  // the spell workshop's screen, from outside the workshop
    Gear,           // a hero's gear and its vault, which the Forge keeps
    RuneDraw,       // the draw of a rune for rainbow stones, whose rune the Trading Post's bag keeps
    BountyBoard,    // the bounty board, from outside the bulletin board
};

// One thing a way needs.
struct Need {
    // Placed: the building stands on the map, still going up or built; Building: it is built, at level 1 or more.
    enum class Kind : uint8_t { Building, Placed, KeepLevel, BattlePower };
    Kind kind;
    uint32_t value;  // a building's base id, Ember Keep's level or the battle power
    TextId refusal;  // heard on a tap while it is missing; the battle-power refusal has the power to fill in
    uint32_t (*read)() = nullptr;  // where the tables set the value, it is read from them instead
};

// The value that the need asks for now.
uint32_t ValueOf(const Need& need);

std::span<const Need> NeedsOf(Way way);
// The first thing the player lacks for this way, or none.
const Need* Missing(Way way);
bool IsOpen(Way way);
// True when the way is open; otherwise the player hears what is missing.
bool PassOrRefuse(Way way);
// What opens the way, to be written beside its entry before the player taps it; empty when it is open.
std::string WhatOpens(Way way);
// For a place that leads to several ways, such as a camp with two fights: what opens the one nearest to hand while all
// are shut, and nothing once any is open. Of two battle powers or Keep levels the lower is nearer; otherwise the first
// way listed.
std::string WhatOpensTheFirst(std::span<const Way> ways);
// The same in short, for a tag on a button with little room round it: "Needs battle power 5000".
std::string NeedsToOpen(Way way);
// A building that must reach a level before something in it opens, by its name: "Needs Spell Workshop level 2".
std::string NeedsBuildingAt(uint16_t baseId, int level);
