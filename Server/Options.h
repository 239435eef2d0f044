// How a server is set up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace server {

constexpr const char* kLoopback = "127.0.0.1";
constexpr uint16_t kDefaultPort = 9339;
constexpr uint16_t kDefaultWebPort = 9380;  // the one that the shipped config.xml names

struct Options {
    std::filesystem::path resources;  // the game's built files
    std::filesystem::path data;       // where the database is kept

    // 0 takes any free port; a running world's options hold the ones it got.
    uint16_t port = 0;
    uint16_t webPort = 0;

    // With a start time the clock stands still until Server::setTime() moves it; without, it is the system's.
    std::optional<int64_t> startTime;
    std::optional<unsigned> seed;

    // 1 has the game report every operation of a battle, which this server only keeps; 0 has it report its losses
    // and its loot, by which the server settles the battle.
    uint16_t battleReportMode = 0;

    // While the player is away a rival city raids theirs this often, 0 never.
    int64_t rivalRaidSeconds = 10 * 60;
    // Each rival city raises a building or trains soldiers this often, 0 never: over the days it grows as players do.
    int64_t rivalGrowSeconds = 4 * 60 * 60;
    // While anyone is here to hear it, one of the rival lords says something in the world chat this often, 0 never.
    int64_t rivalChatSeconds = 60;

    // The guild modes' seasons, in seconds: a sign-up, the war, and a rest between seasons. The first season begins
    // when the world is first opened, so that a new player finds a war running within minutes.
    struct SeasonLengths {
        int64_t signUp = 60;
        int64_t war = 3 * 60 * 60;
        int64_t between = 10 * 60;
    };
    SeasonLengths guildSeason;
    // The territory war's: its preparation, when the guilds fight their bosses, the war, and the result.
    SeasonLengths territorySeason{.signUp = 5 * 60, .war = 3 * 60 * 60, .between = 10 * 60};
    // How often each rival guild on the territory map sends out an army.
    int64_t territoryRivalMarchEvery = 30;
    // The time-limited activities run in rounds of this many seconds, from the moment the world first ran. Without
    // them the server answers that none is running.
    bool activities = true;
    // The web feed's news of the events, which the game shows by itself at home once a run.
    bool news = true;
    int64_t activityRoundSeconds = 7 * 24 * 60 * 60;
    // How often the rival guilds' members fight in a running guild battle.
    int64_t guildRivalFightEvery = 60;

    // A co-operative room: how long a queued player waits for others before rivals fill the room, and the start's
    // count-down once the master has pressed it.
    int64_t coopMatchSeconds = 10;
    int64_t coopStartSeconds = 5;

    // The torch war's seasons: a short wait, the war, and a rest in which its rewards are claimed. The first season
    // begins with the guild modes' first, so that a new player meets a running war within a minute.
    SeasonLengths torchSeason{.signUp = 60, .war = 60 * 60, .between = 10 * 60};
    // One of a member's ten grabs, and one of the ten defences, comes back this often.
    int64_t torchRechargeSeconds = 10 * 60;
    // How often a member of the rival guilds sets out with a torch, or stops a runner heading for the guild.
    int64_t torchRivalMoveEvery = 30;
    // At each of their moves, the chance in percent that they step into the way of a runner heading for their guild.
    int torchRivalInterceptPercent = 10;

    // On the sand table, a monster and an event turn up this often while the level has room for them, and an
    // advanced event, which may bring a treasure chest, this often once the last has been met.
    int64_t sandTableSpawnSeconds = 60;
    int64_t sandTableAdvancedEventSeconds = 2 * 60;
    // The sand table's world boss, one for every player: the first comes with the server's first second, each next
    // this long after the last fell or left; it stands this long with this much health, and one fight takes at most
    // this share of that, in percent.
    int64_t sandTableBossRestSeconds = 5 * 60;
    int64_t sandTableBossSeconds = 60 * 60;
    int sandTableBossHp = 400'000;
    int sandTableBossFightPercent = 20;

    // The game signs its account requests with this: the key of its edition.
    std::string accountSigningKey = "5d0c7e41a9b3482f96e1c07b3a8d24f6";

    // Told of each request that no feature handles, besides the log.
    std::function<void(uint16_t id)> onUnknownRequest;
    // Sees each request first, and answers true to keep it from the features.
    std::function<bool(std::span<const uint8_t> request)> interceptRequest;

    // A new account starts with the tutorial and every feature guide behind it, as tests of other features want.
    bool tutorialFinished = false;
    // A new guest account arrives bound to a mail address of its device, as a player's who has saved his progress.
    bool guestsBound = false;
};

}  // namespace server
