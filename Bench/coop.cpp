// The team defence under load. A battle of four members' layouts (the player's and three rivals') against the stage's
// monster waves, shown at 1280 x 720 and drawn by the software renderer, frame by frame; and the local server carrying
// 50 rooms of four players at once (200 clients connected on loopback) through a whole battle each: every member must
// get every answer, in the order of the rooms' rules, and the slowest answer is reported.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "App/GameLogic.h"
#include "App/UserLocalData.h"
#include "Bench/Report.h"
#include "Engine/Runtime.h"
#include "Model/Player.h"
#include "Net/Messages/Battle.h"
#include "Net/Messages/TeamDefend.h"
#include "Net/NetCenter/TeamDefend.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Power.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/WireClient.h"
#include "UI/Battle/TeamDefendFrame.h"

namespace {

constexpr int kStage = 11;
constexpr int kPower = 30'000;
constexpr uint8_t kRallyPost = 74, kBallista = 17, kCannon = 18, kWall = 9;
constexpr int kFrames = 600;
constexpr int kRooms = 50;
constexpr int kMembers = 4;

// A layout of every kind of the mode, as a player would lay it out.
BuildingLayout SavedLayout() {
    BuildingLayout layout;
    int id = 0;
    const auto put = [&](int baseId, int x, int y) { layout[++id] = {.id = id, .baseId = baseId, .x = x, .y = y}; };
    put(kRallyPost, 14, 14);
    put(kBallista, 8, 8);
    put(kBallista, 20, 8);
    put(kCannon, 8, 20);
    for (int x = 6; x < 26; ++x) put(kWall, x, 4);
    return layout;
}

TeamDefendBuilding Layout(int heroId) {
    TeamDefendBuilding layout{};
    layout.count = 4;
    layout.buildings[0] = {14, 14, kRallyPost};
    layout.buildings[1] = {8, 8, kBallista};
    layout.buildings[2] = {20, 8, kBallista};
    layout.buildings[3] = {8, 20, kCannon};
    layout.seats[0].heroId = static_cast<uint8_t>(heroId);
    return layout;
}

}  // namespace

TEST(Bench, TeamDefendBattleFrames) {
    const DriverOptions options{.width = 1280, .height = 720, .editServer = [](server::Options& server) {
                                    server.coopMatchSeconds = 1;
                                    server.coopStartSeconds = 1;
                                }};
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) { server::setPower(account, server::PowerSource::Buildings, kPower); });
    game.waitUntil([] { return GetMainPlayer()->GetBattlePower() >= static_cast<uint32_t>(kPower); }, 60);
    game.giveName("Ada");
    UserLocalData::Instance()->LoadUserLocalData(E_UserLocalDataType::TeamDefendLayout);
    ASSERT_TRUE(UserLocalData::Instance()->UpdateLayout(E_UserLocalDataType::TeamDefendLayout, 0, SavedLayout()));
    TeamDefendFrame::Instance()->Show(nullptr);
    game.run(1);
    RequestTeamDefendJoinRoom(kStage, TeamDefendFrame::MakeTeamDefendBuilding(SavedLayout()));
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::TeamDefendBattle; }, 120);
    ASSERT_EQ(TeamDefendFrame::Instance()->GetMembersBattleData().size(), 4u);
    // Into the waves: the first comes after ten seconds.
    game.run(12);

    std::vector<double> drawn;
    for (int frame = 0; frame < kFrames; ++frame)
        drawn.push_back(MillisecondsOf([&] {
            game.frame();
            engine::Runtime::draw();
            glFinish();
        }));
    game.screenshot("bench_team_defence_1280");
    Report report;
    report.atMost("coop.defence_frame_software_gl_95th", Percentile(drawn, 0.95), "ms", 16.7);
    report.note("coop.defence_frame_software_gl_median", Percentile(drawn, 0.5), "ms");
    EXPECT_EQ(report.exitCode(), 0);
}

TEST(Bench, TeamDefendRoomsOnTheServer) {
    server::Server server(LocalServerOptions());
    std::vector<std::unique_ptr<WireClient>> clients;
    std::vector<int> heroes;
    for (int number = 0; number < kRooms * kMembers; ++number) {
        auto& client = *clients.emplace_back(std::make_unique<WireClient>(server));
        client.logInAsGuest("coop-bench-" + std::to_string(number));
        ASSERT_TRUE(server.withWorld([&](server::World& world) {
            server::Account& account = *world.find(client.userId);
            heroes.push_back(server::addHero(account, 201).id);
            server::setPower(account, server::PowerSource::Buildings, kPower);
        }));
        client.settle();
        client.inbox.clear();
    }

    double slowest = 0;
    std::vector<double> answers;
    const auto timed = [&](auto work) {
        const double spent = MillisecondsOf(work);
        answers.push_back(spent);
        slowest = std::max(slowest, spent);
    };
    // Fifty masters make their rooms; the others queue and go into the first open room of the stage.
    for (int room = 0; room < kRooms; ++room)
        timed([&] {
            EXPECT_EQ(clients[room * kMembers]
                          ->ask<MSG_RESP_TEAMDEFENDCREATEROOM>(
                              MSG_REQUEST_TEAMDEFENDCREATEROOM{.dungeonId = kStage, .layout = Layout(heroes[room * kMembers])})
                          .result,
                      kDefendOk);
        });
    for (int room = 0; room < kRooms; ++room)
        for (int member = 1; member < kMembers; ++member) {
            WireClient& client = *clients[room * kMembers + member];
            timed([&] {
                client.send(MSG_REQUEST_TEAMDEFENDJOINROOM{.dungeonId = kStage, .layout = Layout(heroes[room * kMembers + member])});
                EXPECT_EQ(client.await<MSG_RESP_TEAMDEFENDENTERROOM>().area, 5 + (member == 1 ? 1 : member == 2 ? 4 : 5));
            });
        }
    for (int room = 0; room < kRooms; ++room)
        timed([&] {
            EXPECT_EQ(clients[room * kMembers]->ask<MSG_RESP_TEAMDEFENDROOMREADY>(MSG_REQUEST_TEAMDEFENDROOMREADY{}).seconds,
                      5);
        });
    server.setTime(server.now() + 5);

    // Every member hears the whole start, in order, then finishes and is told the room's one outcome.
    int whole = 0;
    for (auto& client : clients) {
        timed([&] { client->settle(); });
        // From the start answer on: what came before it is the room's making.
        std::vector<uint16_t> heard;
        for (const uint16_t id : client->inboxIds())
            if ((id == MSG_RESP_TEAMDEFENDSTART::kId || !heard.empty()) && id >= 2700 && id < 2800 &&
                id != MSG_RESP_TEAMDEFENDNUM::kId)
                heard.push_back(id);
        const std::vector<uint16_t> start{2724, 2726, 2726, 2726, 2726};
        const bool ordered = heard.size() > start.size() + 1 && std::equal(start.begin(), start.end(), heard.begin()) &&
                             heard.back() == MSG_RESP_TEAM_DEFEND_BATTLE::kId &&
                             std::ranges::count(heard, MSG_RESP_TEAMDEFENDBATTLESOLDIER::kId) == 5;
        client->inbox.clear();
        int rows = 0;
        timed([&] { rows = client->ask<MSG_RESP_TEAM_DEFEND_RESULT>(MSG_REQUEST_FINISHBATTLE{}).count; });
        whole += ordered && rows == kMembers;
    }

    Report report;
    report.atLeast("coop.rooms_clients", static_cast<double>(clients.size()), "count", kRooms * kMembers);
    report.atLeast("coop.members_with_every_answer_in_order", whole, "count", kRooms * kMembers);
    report.note("coop.answer_95th", Percentile(answers, 0.95), "ms");
    report.note("coop.slowest_answer", slowest, "ms");
    EXPECT_EQ(report.exitCode(), 0);
}
