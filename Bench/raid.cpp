// The siege of the battle benchmark, fought in the game and drawn at 1280 x 720 and at 1920 x 1080: 200 attackers,
// from all four sides, against a city of 100 buildings inside 250 walls.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <ctime>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>

#include "App/GameLogic.h"
#include "App/Random.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/SceneBattleInterface.h"
#include "Bench/Report.h"
#include "Bench/Support/Troops.h"
#include "Data/Records/Soldier.h"
#include "Data/StaticDB.h"
#include "Engine/DrawStats.h"
#include "Engine/Runtime.h"
#include "Model/ChoosePlayer.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Soldier.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/Soldier.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Server/Features/City/CityState.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/InterludeFrame.h"

namespace {

constexpr int kAttackers = 200;
constexpr int kBuildings = 100;
constexpr int kWalls = 250;
constexpr int kWall = 9;
constexpr int kCityLevel = 7;
constexpr int kTroopLevel = 4;
constexpr int kFrames = 300;
constexpr int kOpeningFrames = 30;

// Rows of mines, stores, towers and barracks, with lines of walls between them, as in the battle benchmark.
void BuildCity(server::Account& city) {
    constexpr int kKinds[] = {4, 6, 8, 5, 7, 17, 4, 18, 5, 6, 19, 7, 3};
    constexpr int kAcross = 10;
    auto& buildings = city.state<server::city::City>().buildings;
    buildings.clear();
    const auto place = [&](int baseId, int x, int y, int level) {
        const server::Building building{.baseId = baseId, .level = level, .x = x, .y = y};
        if (server::city::standsFree(city, building)) server::city::addBuilding(city, building);
    };
    place(1, 40, 40, kCityLevel);
    for (int index = 0; std::ssize(buildings) < kBuildings && index < 400; ++index)
        place(kKinds[index % std::size(kKinds)], 13 + index % kAcross * 6, 13 + index / kAcross % kAcross * 6, kCityLevel);
    for (int x = 9; x <= 73 && std::ssize(buildings) < kBuildings + kWalls; x += 2) {
        place(kWall, x, 9, kCityLevel);
        place(kWall, x, 73, kCityLevel);
        place(kWall, 9, x, kCityLevel);
        place(kWall, 73, x, kCityLevel);
    }
    for (int x = 23; x < 73 && std::ssize(buildings) < kBuildings + kWalls; x += 12)
        for (int y = 11; y < 73 && std::ssize(buildings) < kBuildings + kWalls; y += 2) place(kWall, x, y, kCityLevel);
}

constexpr int kArmyKinds[] = {1, 2, 1, 2, 11, 12, 13, 14, 15, 16};

// The army that the siege lays, housed in the player's camp and trained to its level as the server tells the game at
// login, so that the battle's deployment bar offers it.
void HouseArmy() {
    std::map<uint16_t, int> counts;
    for (int index = 0; index < kAttackers; ++index) ++counts[kArmyKinds[index / 4 % std::size(kArmyKinds)]];
    auto levels = Stamped<MSG_RESP_SOLDIERLEVEL>();
    levels.upgradingId = -1;
    auto housed = Stamped<MSG_RESP_SOLDIERINFO>();
    housed.mode = MSG_RESP_SOLDIERINFO::Mode::Housed;
    const Building* camp = GetMainPlayer()->FindBuilding(BuildingKind::Barracks);
    housed.buildingId = static_cast<uint16_t>(camp ? camp->GetID() : 1);
    for (const auto& [kind, count] : counts) {
        levels.levels[levels.count++] = {.soldierId = kind, .levelIndex = kTroopLevel - 1};
        housed.soldiers[housed.count++] = {.soldierId = kind, .count = static_cast<uint16_t>(count)};
    }
    GetMainPlayer()->Server_RespSoldierLevel(levels);
    GetMainPlayer()->Server_RespSoldierInfo(housed);
    ASSERT_TRUE(GetMainPlayer()->CheckBattle());
}

void DropArmy() {
    for (int index = 0; index < kAttackers; ++index) {
        const int along = 8 + index / 4 * 68 / (kAttackers / 4);
        const int sides[4][2] = {{3, along}, {80, along}, {along, 3}, {along, 80}};
        DropSoldier(kArmyKinds[index / 4 % std::size(kArmyKinds)], kTroopLevel, sides[index % 4][0], sides[index % 4][1]);
    }
}

// Which part of the scene a picture belongs to, by where its file lies.
std::string LayerOf(const std::string& texture) {
    static const std::regex kGroundTile(R"(map/\w+/\d+_\d+\..*)");
    constexpr std::pair<std::string_view, std::string_view> kPrefixes[] = {
        {"map/MapBase", "building_bases"}, {"map/Shadow", "shadows"}, {"map/", "ground_marks"},
        {"animation/", "figures_and_effects"}, {"ui/", "hud_pictures"}, {"(made in code)", "hud_text"},
        {"(drawn into)", "kept_ground"}, {"(the frame kept)", "kept_frame"}};
    if (std::regex_match(texture, kGroundTile)) return "ground";
    for (const auto& [prefix, layer] : kPrefixes) {
        if (texture.starts_with(prefix)) return std::string(layer);
    }
    return "other";
}

// The pixels that a frame of the fight fills, on average, in screens' worth: what a software renderer's time grows with.
// Returns the whole.
double PrintFillByLayer(const DriverOptions& window) {
    constexpr int kCountedFrames = 60;
    engine::DrawStats::setCounting(true);
    engine::DrawStats::reset();
    for (int frame = 0; frame < kCountedFrames; ++frame) engine::Runtime::frame(true);
    engine::DrawStats::setCounting(false);
    std::map<std::string, engine::FillTally> layers;
    for (const auto& [texture, tally] : engine::DrawStats::byTexture()) layers[LayerOf(texture)] += tally;
    layers["all"] = engine::DrawStats::total();
    const double screen = static_cast<double>(window.width) * window.height * kCountedFrames;
    for (const auto& [layer, tally] : layers) {
        std::printf("raid.fill.%dx%d.%-22s %8.3f screens, %.3f blended, %lld quads\n", window.width, window.height,
                    layer.c_str(), tally.pixels / screen, tally.blendedPixels / screen,
                    static_cast<long long>(tally.quads / kCountedFrames));
    }
    return layers["all"].pixels / screen;
}

// The processor time of the calling thread: the game's own work on a frame, which the renderer's threads add to.
double GameThreadMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Figures {
    std::vector<double> opening;  // the first frames of the fight, in which its figures are first drawn
    std::vector<double> undrawn;
    std::vector<double> drawn;
    double workPerFrame = 0;
    double gameThreadPerFrame = 0;
    double fill = 0;
};

void Fight(const DriverOptions& window, Figures& figures);

// Plays the siege in this window, in a process of its own, and hands back what it measured: a few thousand numbers,
// which the pipe holds until the process has ended.
Figures Siege(const DriverOptions& window) {
    Figures figures;
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    InNewProcess([&] {
        ::close(pipe[0]);
        Fight(window, figures);
        const auto send = [&](const std::vector<double>& samples) {
            const size_t count = samples.size();
            ::write(pipe[1], &count, sizeof count);
            ::write(pipe[1], samples.data(), count * sizeof(double));
        };
        send(figures.opening);
        send(figures.undrawn);
        send(figures.drawn);
        send({figures.workPerFrame, figures.gameThreadPerFrame, figures.fill});
        ::close(pipe[1]);
    });
    ::close(pipe[1]);
    const auto receive = [&] {
        size_t count = 0;
        std::vector<double> samples;
        if (::read(pipe[0], &count, sizeof count) == sizeof count && count < 100'000) {
            samples.resize(count);
            ::read(pipe[0], samples.data(), count * sizeof(double));
        }
        return samples;
    };
    figures.opening = receive();
    figures.undrawn = receive();
    figures.drawn = receive();
    const std::vector<double> rest = receive();
    ::close(pipe[0]);
    if (figures.drawn.empty() || rest.size() != 3) throw std::runtime_error("the siege measured nothing");
    figures.workPerFrame = rest[0];
    figures.gameThreadPerFrame = rest[1];
    figures.fill = rest[2];
    return figures;
}

void Fight(const DriverOptions& window, Figures& figures) {
    Driver game(window);
    game.enterCity();
    int64_t target = 0;
    game.withAccount([&](server::Account& account) {
        server::Account& city = account.world().createAccount();
        BuildCity(city);
        target = city.id();
    });
    HouseArmy();
    GetMainPlayer()->AttackPlayer(target, E_ChoosePlayerEntrance::None);
    // Drawn from the start, as the player sees it, so that pictures reach the graphics card as they do in play.
    for (int frame = 0; GameLogic::Instance()->GetState() != E_Game_State::AttackPlayer || !IsShown(g_pBattleFrame) ||
                        IsShown(g_pInterludeFrame);
         ++frame) {
        ASSERT_LT(frame, 10'000);
        game.frame();
        engine::Runtime::draw();
    }
    ASSERT_GE(GetChoosePlayer()->GetBuildingList().size(), size_t{kBuildings});
    g_pBattleFrame->SetStatus(E_BattleStatus::Fighting);
    DropArmy();
    game.run(1);

    const auto frames = [](bool draw, int count = kFrames) {
        std::vector<double> samples;
        for (int frame = 0; frame < count; ++frame) {
            samples.push_back(MillisecondsOf([draw] {
                engine::Runtime::frame(draw);
                if (draw) glFinish();
            }));
        }
        return samples;
    };
    // The first frames of the fight, in which its figures are first drawn; then the battle and its presentation
    // alone, and then with every frame drawn, as the battle goes on.
    figures.opening = frames(true, kOpeningFrames);
    figures.undrawn = frames(false);
    const std::clock_t workBefore = std::clock();
    const double gameThreadBefore = GameThreadMilliseconds();
    figures.drawn = frames(true);
    figures.workPerFrame = 1000.0 * static_cast<double>(std::clock() - workBefore) / CLOCKS_PER_SEC / kFrames;
    figures.gameThreadPerFrame = (GameThreadMilliseconds() - gameThreadBefore) / kFrames;
    game.screenshot("bench_raid_" + std::to_string(window.width));
    figures.fill = PrintFillByLayer(window);
}

TEST(Bench, Raid) {
    const Figures figures = Siege({.width = 1280, .height = 720});
    Report report;
    report.atMost("raid.frame_without_drawing_95th", Percentile(figures.undrawn, 0.95), "ms", 33);
    report.atMost("raid.frame_with_software_gl_95th", Percentile(figures.drawn, 0.95), "ms", 33);
    report.atMost("raid.frame_with_software_gl_median", Percentile(figures.drawn, 0.5), "ms", 33);
    report.note("raid.longest_of_first_30_frames", Percentile(figures.opening, 1), "ms");
    // The time of all the renderer's threads together, which other processes' load does not stretch as it does the
    // wall time of a frame.
    report.note("raid.frame_with_software_gl_work", figures.workPerFrame, "ms");
    report.note("raid.frame_with_software_gl_game_thread", figures.gameThreadPerFrame, "ms");
    report.note("raid.fill_1280x720", figures.fill, "screens");
    EXPECT_EQ(report.exitCode(), 0);
}

// A player's large screen: a frame must keep to a display's sixtieth of a second, and fill at most two screens' worth.
TEST(Bench, RaidFullHd) {
    const Figures figures = Siege({.width = 1920, .height = 1080});
    Report report;
    report.atMost("raid.frame_1920x1080_95th", Percentile(figures.drawn, 0.95), "ms", 16.7);
    report.note("raid.frame_1920x1080_median", Percentile(figures.drawn, 0.5), "ms");
    report.note("raid.frame_1920x1080_work", figures.workPerFrame, "ms");
    report.note("raid.frame_1920x1080_game_thread", figures.gameThreadPerFrame, "ms");
    report.atMost("raid.fill_1920x1080", figures.fill, "screens", 2.0);
    EXPECT_EQ(report.exitCode(), 0);
}

}  // namespace
