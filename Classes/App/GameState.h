// What the player is looking at, and which kind of battle is being started.
#pragma once

// The numbers are shared with the host and with replay files.
enum class E_Game_State : int {
    None = 0,
    AccountSplash = 1,
    Login = 2,
    Loading = 3,
    Home = 4,
    HideGuide = 5,
    Visit = 6,
    AttackPlayer = 7,
    Replay = 8,
    Dungeon = 9,
    GuildBoss = 10,
    ArenaBattle = 11,
    ArenaLineup = 12,
    ArenaReplay = 13,
    Reserved14 = 14,
    HotUpdate = 15,
    Reserved16 = 16,
    DefensiveBattle = 17,
    FriendArena = 18,
    EditLayout = 19,
    HeroTrial = 20,
    League = 21,
    TorchDefence = 22,
    TeamDungeon = 23,
    SandTableMonster = 24,
    SandTableMap = 25,
    SandTablePlayer = 26,
    SecondDungeon = 27,
    SandTableBoss = 28,
    TeamDefendChoice = 29,
    TeamDefendEdit = 30,
    TeamDefendRoom = 31,
    TeamDefendBattle = 32,
    Best3 = 33,
    GuildBattle = 34,
    TerritoryBoss = 35,
    TerritoryBattle = 36,
};

// The arena ladder, the defensive battle and the hero trial have no kind: the game state tells them apart.
enum class E_BattleType : int {
    None = 0,
    FindOpponent = 1,
    AttackPlayer = 2,
    Dungeon = 3,
    GuildBoss = 4,
    League = 5,
    TeamDungeon = 6,
    TeamDefend = 7,
    SandTableMonster = 8,
    SandTablePlayer = 9,
    SandTableBoss = 10,
    Best3 = 11,
    GuildBattle = 12,
    TerritoryBoss = 13,
    TerritoryBattle = 14,
};

// Set by a battle's entry point; read by the battle HUD and the result handlers.
extern E_BattleType g_BattleType;

// IsOneOf(state, E_Game_State::Replay, E_Game_State::ArenaReplay)
template <class Value, class... Candidates>
constexpr bool IsOneOf(Value value, Candidates... candidates) {
    return ((value == candidates) || ...);
}

// Whether the state is a battle against DungePlayer, as opposed to another player's city.
constexpr bool HasDungeonOpponent(E_Game_State state) {
    using enum E_Game_State;
    return IsOneOf(state, Dungeon, GuildBoss, TeamDungeon, SandTableMonster, SandTablePlayer, SecondDungeon,
                   SandTableBoss, Best3, TerritoryBoss, TerritoryBattle);
}
