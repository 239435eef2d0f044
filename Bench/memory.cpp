// The memory that a session keeps: 20 rounds of city, battle and city again in one process, measured as the resident
// set after each round. What a round leaves behind must not pile up.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "App/GameLogic.h"
#include "App/Random.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/SceneBattleInterface.h"
#include "Bench/Report.h"
#include "Bench/Support/Troops.h"
#include "Data/Records/Soldier.h"
#include "Data/StaticDB.h"
#include "Engine/Runtime.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Soldier.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"

namespace {

constexpr int kRounds = 20;
constexpr int kFirstMeasuredRound = 2;  // the first round loads what every later one reuses
constexpr int kAttackers = 24;
constexpr int kTroopLevel = 1;
constexpr int kDrawnFrames = 30;
constexpr double kCitySeconds = 3;
constexpr double kFightSeconds = 8;
constexpr double kMegabyte = 1024.0 * 1024.0;
const DriverOptions kWindow{.width = 1280, .height = 720};

// What the process holds. Memory freed but kept by the allocator for reuse goes back first: the graphics driver's
// threads leave a varying amount of it, which would hide a steady growth or feign one.
double ResidentMegabytes() {
    malloc_trim(0);
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

bool InState(E_Game_State state) {
    return GameLogic::Instance()->GetState() == state;
}

// As the player sees it: frames drawn and shown, which hands each to the graphics driver.
void Watch(Driver& game, double seconds) {
    game.run(seconds);
    for (int frame = 0; frame < kDrawnFrames; ++frame) {
        engine::Runtime::frame(true);
        glFinish();
    }
}

void Fight(Driver& game, int64_t rival) {
    GetMainPlayer()->AttackPlayer(rival, E_ChoosePlayerEntrance::None);
    game.waitUntil(
        [] { return InState(E_Game_State::AttackPlayer) && IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    g_pBattleFrame->SetStatus(E_BattleStatus::Fighting);
    constexpr int kKinds[] = {1, 2, 11, 12};
    // The server, which houses fewer, ignores the extra losses.
    for (int index = 0; index < kAttackers; ++index)
        DropSoldier(kKinds[index % std::size(kKinds)], kTroopLevel, 3 + index % 2, 20 + index);
    Watch(game, kFightSeconds);
    game.tap(g_pBattleFrame, "CanvasCenter.BtnEndBattle");
    game.waitUntil([] { return IsShown(g_pBattleReportFrame) || InState(E_Game_State::Home); });
    if (IsShown(g_pBattleReportFrame)) game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return InState(E_Game_State::Home) && IsShown(GameFrame::m_pThis); });
}

TEST(Bench, Memory) {
    Driver game(kWindow);
    game.enterCity();
    int64_t rival = 0;
    game.withAccount([&](server::Account& account) { rival = account.world().createAccount().id(); });

    std::vector<double> resident;
    for (int round = 1; round <= kRounds; ++round) {
        Watch(game, kCitySeconds);
        Fight(game, rival);
        Watch(game, kCitySeconds);
        resident.push_back(ResidentMegabytes());
    }
    const double second = resident.at(kFirstMeasuredRound - 1);
    const double last = resident.back();
    Report report;
    report.atMost("memory.resident_after_round_20", last, "MB", 400);
    report.atMost("memory.growth_round_2_to_20", (last - second) / second * 100, "%", 2);
    std::printf("resident after each round (MB):");
    for (const double megabytes : resident) std::printf(" %.1f", megabytes);
    std::printf("\n");
    EXPECT_EQ(report.exitCode(), 0);
}

}  // namespace
