// The server's second while the guild wars run and a room waits: each clock hook looks at what it keeps and writes
// only what moved, and the player hears nothing. A torch runner on its way, an army's occupation under way and a room
// that has not started cost nothing until the runner arrives, the occupation ends or the room starts.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Net/Messages/Best3.h"
#include "Net/Messages/Flame.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/GuildBattle.h"
#include "Net/Messages/Task.h"
#include "Net/Messages/TeamDungeon.h"
#include "Net/Messages/Territory.h"
#include "Server/Features/TerritoryMap.h"
#include "Support/Paths.h"
#include "Support/RoomsTest.h"

namespace server {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr Time kAllAtWar = 5 * 60;  // the territory war's preparation; the torch war and the guild battle run by then
constexpr int kRunner = 213;        // runs 90000 / 180 seconds
constexpr Time kRunSeconds = 500;
constexpr int kLevel20 = 30000;        // experience
constexpr Time kStep = 3;              // "movetime" of "Judian_config.xml"
constexpr Time kOutpostHold = 100;     // "HP" of a level-1 stronghold, in seconds
constexpr uint16_t kTeamDungeon = 11;  // the first of "TeamDungeon.xml"

// The rivals keep still, so that what moves is the player's own.
Options StillRivals() {
    Options options = LocalServerOptions();
    options.torchRivalMoveEvery = 1'000'000;
    options.territoryRivalMarchEvery = 1'000'000;
    options.guildRivalFightEvery = 1'000'000;
    // A rival lord speaks once as the player comes, and the rival cities grow far apart.
    options.rivalChatSeconds = 1'000'000;
    options.rivalGrowSeconds = 1'000'000;
    return options;
}

class QuietSeconds : public RoomsTest {
protected:
    QuietSeconds() : RoomsTest(StillRivals()) {}

    // The last second with anyone here is noted every second, exactly, for a server that stops while he plays.
    static bool presence(const std::string& slot) { return slot == "0/sighting"; }
    struct Second {
        std::vector<std::string> written, idle;
        std::vector<uint16_t> heard;  // by the player
    };
    // What the next second wrote, and what it took to change and found as it was.
    Second next() {
        player.settle();
        player.inbox.clear();
        pass(1);
        Second second{.heard = player.inboxIds()};
        server.withWorld([&](World& world) {
            second.written = world.writes();
            second.idle = world.idleWrites();
        });
        std::erase_if(second.written, presence);
        return second;
    }
    void expectQuiet(Time seconds, const std::string& while_) {
        for (Time second = 0; second < seconds; ++second) {
            const Second quiet = next();
            EXPECT_THAT(quiet.written, IsEmpty()) << while_;
            EXPECT_THAT(quiet.idle, IsEmpty()) << while_;
            EXPECT_THAT(quiet.heard, IsEmpty()) << while_;
        }
    }
    std::string worlds(const std::string& key) { return "0/" + key; }
    std::string players(const std::string& key) { return std::to_string(player.userId) + "/" + key; }
};

TEST_F(QuietSeconds, RunningWarsAndAWaitingRoomWriteOnlyWhatArrivesEndsOrStarts) {
    ASSERT_EQ(ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = 1}).result, 0u);
    const int runner = newHero(kRunner, kLevel20);
    // The player has been to the modes that keep a clock of their own.
    answersTo(MSG_REQUEST_BATTLETASKGUIDE{});
    answersTo(MSG_REQUEST_BEST3INFO{.userId = player.userId});
    answersTo(MSG_REQUEST_CONSORTIABOSSINFO{});
    pass(kAllAtWar);
    // And at every war, so that each keeps a place for him.
    ask<MSG_RESP_FLAME_INFO>(MSG_REQUEST_FLAMEINFO{});
    ask<MSG_RESP_CONSORTIA_BATTLE_INFO>(MSG_REQUEST_CONSORTIABATTLEINFO{.userId = player.userId});
    ask<MSG_RESP_TERRIROTY_MAP>(MSG_REQUEST_TERRIROTYMAP{.userId = player.userId});
    expectQuiet(2, "three wars run and nothing moves");

    // A torch runner sets out, and a team marches onto a free outpost, which it holds once the occupation ends.
    ASSERT_EQ(ask<MSG_RESP_FLAME_GRAB>(MSG_REQUEST_FLAMEGRAB{.heroId = runner, .guildId = 2}).result,
              MSG_RESP_FLAME_GRAB::kGrabbed);
    const Time runArrives = server.now() + kRunSeconds;
    const TerritoryMap terrain(Tables(ResourcesDir()).get("Judian_map.xml"),
                               Tables(ResourcesDir()).get("Judian_config.xml"));
    int outpost = 0;
    for (const int next : terrain.neighbours(1))
        if (terrain.level(next) == 1) outpost = next;
    ASSERT_NE(outpost, 0);
    ASSERT_EQ(ask<MSG_RESP_TERRIROTY_MAP_MOVE>(
                  MSG_REQUEST_TERRIROTYMAPMOVE{.userId = player.userId, .team = 0, .nodeId = outpost})
                  .result,
              MSG_RESP_TERRIROTY_MAP_MOVE::kMoved);
    // And a room waits for its master, who is strong enough for it whatever his heroes add up to.
    setBalanceOf(Currency::BattlePower, 1'000'000);
    ASSERT_EQ(ask<MSG_RESP_ROOM_CREATE_ROOM>([&] {
                  MSG_REQUEST_CREATEROOM create{.userId = player.userId, .dungeonId = kTeamDungeon, .count = 1};
                  create.heroes[0] = {.heroId = knight, .cell = 4};
                  return create;
              }())
                  .result,
              kRoomOk);
    pass(1);
    expectQuiet(kStep - 2, "the army on its way, the runner out, the room open");
    EXPECT_THAT(next().written, Contains(worlds("territory_war"))) << "the army arrives";
    expectQuiet(3, "the occupation under way, the runner out, the room open");

    // The occupation ends.
    pass(kOutpostHold - 5);
    expectQuiet(1, "the last second of the occupation");
    EXPECT_THAT(next().written, Contains(worlds("territory_war"))) << "the occupation ends";
    expectQuiet(2, "the outpost held, the runner out");

    // The room's count-down runs, and the room starts with it.
    ask<MSG_RESP_ROOM_READY>(MSG_REQUEST_TEAMDUNGEONROOMREADY{});
    pass(1);
    expectQuiet(StillRivals().coopStartSeconds - 2, "the room counts down");
    EXPECT_THAT(next().written, Contains(players("teamDungeonEntries"))) << "the room starts with an entry taken";

    // The runner arrives and takes a torch home.
    pass(runArrives - server.now() - 2);
    expectQuiet(1, "the runner's last second on the way");
    const Second arrival = next();
    EXPECT_THAT(arrival.written, Contains(worlds("torch_war"))) << "the run arrives";
    EXPECT_THAT(arrival.heard, Contains(MSG_RESP_FLAME_INFO::kId)) << "and the guild hears its torches";
    expectQuiet(2, "the runner home");
}

}  // namespace
}  // namespace server
