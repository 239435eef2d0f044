// What the two source files of the battle HUD share: control paths, texts and figures.
#pragma once

#include <cstddef>
#include <string>

#include "App/GameLogic.h"
#include "App/GameState.h"
#include "Data/Text.h"
#include "Engine/Color.h"

class PlayerBase;

namespace battle_hud {

constexpr const char* kUnitList = "CanvasSoldier.ListBoxSoldier";
constexpr const char* kSpellList = "CanvasMagic.ListBoxMagic";
constexpr const char* kStars = "CanvasDamage.CanvasStar";

constexpr TextId kEndBattle{1504};
constexpr TextId kPrepareTip{1501};
constexpr TextId kFightTip{1502};
constexpr TextId kLoot{1503};
constexpr TextId kNext{1507};
constexpr TextId kNoTroops{1509};
constexpr TextId kDefeatHonor{1516};
constexpr TextId kTooStrongTip{910};
constexpr TextId kNoQuickRob{911};
constexpr TextId kQuickRobsLeft{912};
constexpr TextId kTooStrong{913};
constexpr TextId kLeaveReplay{34128};
constexpr TextId kBestDamage{34726};
constexpr TextId kFortifiedTip{34727};
constexpr TextId kThisDamage{34771};
constexpr TextId kLeagueLoot{44206};

constexpr float kPrepareSeconds = 30;
constexpr float kFightSeconds = 180;
constexpr float kTerritoryBossSeconds = 60;
constexpr float kReportEvery = 10;
constexpr int kLeagueFreeChanges = 5;
constexpr size_t kBossCanvases = 5;
constexpr int kSpellKind = 2;
constexpr int kBuffKind = 3;
constexpr int kGuildSpellKind = 4;

inline E_Game_State State() {
    return GameLogic::Instance()->GetState();
}

// Team battles start fighting at once, and their unit list only shows the heroes' health.
constexpr bool IsTeamBattle(E_Game_State state) {
    return IsOneOf(state, E_Game_State::TeamDungeon, E_Game_State::TeamDefendBattle);
}

// The loot panel's warning, before the battle, on the loot that the Treasury and the Crystal Vault cannot hold: empty
// when both have room for what is offered.
std::string StoreRoomWarning(int goldLoot, int goldRoom, int crystalLoot, int crystalRoom);

// The gold or crystal that the loot panel offers still: what the defender's stores hold, and in a dungeon the reward
// that its win pays, until a star has won it.
int LootToWin(const PlayerBase& defender, bool money, int stars);

}  // namespace battle_hud
