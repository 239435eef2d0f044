// How hard the campaign is for the army that a new player starts with: one barracks of twenty footmen at their first
// level and the first hero, posted on the hero post at the level that the first chapter brings her to. The first
// dungeons fall to it; from the fifth on it no longer takes three stars, so that the player needs upgrades, a spell
// or a better hero.
#include <gmock/gmock.h>

#include <cstdio>
#include <optional>
#include <ranges>
#include <vector>

#include "App/GameLogic.h"
#include "Data/Records/Building.h"
#include "Model/Objects/Building.h"
#include "Net/Messages/Battle.h"
#include "Model/Player.h"
#include "Net/NetCenter/Soldier.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/ArmySteps.h"
#include "Support/Driver.h"
#include "Support/DropPoint.h"
#include "Support/Paths.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"

namespace {

constexpr int kBarracks = 3;
constexpr int kDungeons = 8;         // the first chapter
constexpr double kLongestBattle = 240;
constexpr int kRivals = 4;  // the first that a search finds, weakest first

const DriverOptions kWindow{.width = 1280, .height = 720};

// Lays the whole army at one place, as a new player does, and answers the stars. A dungeon from 1, or 0 for a raid
// on the next rival that a search finds. The shot is named for the army too: the cases run side by side, and two
// games that save one picture at once would fail each other's saving.
int Attack(Driver& game, int dungeon, int barracks) {
    GetMainPlayer()->CheckBattle();  // the army that marches, as the campaign's map does before it
    if (dungeon > 0) {
        GetMainPlayer()->AttackDungen(dungeon);
    } else {
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_1");
    }
    game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    game.run(1);
    const std::optional<engine::Point> drop = DropPoint({.sides = 120, .bottom = 130, .top = 140});
    EXPECT_TRUE(drop);
    if (!drop) return 0;
    for (int taps = 0; taps < 60 && (taps == 0 || ToLay() > 0); ++taps) game.tapAt(*drop);
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
    game.run(2);
    const std::string army = std::to_string(barracks) + "_barracks_";
    game.screenshot(army + (dungeon > 0 ? "campaign_balance_" + std::to_string(dungeon) : "raid_balance"));
    const int stars = Player::GetWinFlag(GetMainPlayer()->GetFinishBattle()->result).stars;
    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    game.run(1);
    return stars;
}

// One barracks of twenty footmen or, as the first hour has it by the fifth dungeon, two of them; the first hero on
// the hero post. Answers the stars of each dungeon of the first chapter, or of raids on the first rivals.
std::vector<int> PlayTheChapter(int barracks, bool raids = false) {
    InNewProcess([barracks] {
        Driver game(kWindow);
        game.enterCity();
        game.withAccount([barracks](server::Account& account) {
            PostTheFirstHero(account);
            if (barracks > 1) {
                const server::Building& added =
                    server::city::addBuilding(account, {.baseId = kBarracks, .level = 1, .x = 56, .y = 56});
                EXPECT_TRUE(server::city::standsFree(account, added));
            }
        });
    });
    std::filesystem::remove(ScratchDir() / "stars");
    std::vector<int> stars;
    InNewProcess([&stars, barracks, raids] {
        Driver game(kWindow);
        game.enterCity();
        for (int dungeon = 1; dungeon <= kDungeons; ++dungeon) {
            if (raids && dungeon > kRivals) break;
            FillTheBarracks(game);
            game.withAccount([](server::Account& account) { server::setBalance(account, Currency::Money, 5000); });
            stars.push_back(Attack(game, raids ? 0 : dungeon, barracks));
            if (raids) continue;
            // A lost dungeon still opens the next, so that each is measured against the same army.
            if (stars.back() == 0)
                game.withAccount([dungeon](server::Account& account) { server::finishDungeonBattle(account, dungeon, 1, {}); });
        }
        std::FILE* out = std::fopen((ScratchDir() / "stars").c_str(), "w");
        for (const int each : stars) std::fprintf(out, "%d\n", each);
        std::fclose(out);
    });
    stars.clear();
    std::FILE* in = std::fopen((ScratchDir() / "stars").c_str(), "r");
    for (int each = 0; in && std::fscanf(in, "%d", &each) == 1;) stars.push_back(each);
    if (in) std::fclose(in);
    return stars;
}

std::string Written(const std::vector<int>& stars) {
    std::string line;
    for (const int each : stars) line += std::to_string(each) + " ";
    return line;
}

TEST(CampaignBalance, TwentyFootmenAndOneHeroTakeTheFirstDungeonsButNotThreeStarsFromTheFifth) {
    const std::vector<int> stars = PlayTheChapter(1);
    std::printf("one barracks, stars in dungeons 1-8: %s\n", Written(stars).c_str());
    ASSERT_EQ(stars.size(), size_t{kDungeons});
    for (int dungeon = 1; dungeon <= 3; ++dungeon) EXPECT_GT(stars[dungeon - 1], 0) << "dungeon " << dungeon;
    for (int dungeon = 5; dungeon <= kDungeons; ++dungeon) EXPECT_LT(stars[dungeon - 1], 3) << "dungeon " << dungeon;
}

TEST(CampaignBalance, TheFirstHoursSecondBarracksWinsTheFifthToSeventhDungeons) {
    const std::vector<int> stars = PlayTheChapter(2);
    std::printf("two barracks, stars in dungeons 1-8: %s\n", Written(stars).c_str());
    ASSERT_EQ(stars.size(), size_t{kDungeons});
    for (int dungeon = 1; dungeon <= 7; ++dungeon) EXPECT_GT(stars[dungeon - 1], 0) << "dungeon " << dungeon;
}

TEST(CampaignBalance, TheFirstRivalFallsToTheFirstArmyAndTheNextKeepTheirThirdStar) {
    const std::vector<int> stars = PlayTheChapter(1, true);
    std::printf("one barracks, stars in raids on rivals 1-%d: %s\n", kRivals, Written(stars).c_str());
    ASSERT_EQ(stars.size(), size_t{kRivals});
    EXPECT_GT(stars[0], 0) << "the first rival falls";
    for (int rival = 2; rival <= kRivals; ++rival) {
        EXPECT_GT(stars[rival - 1], 0) << "rival " << rival;
        EXPECT_LT(stars[rival - 1], 3) << "rival " << rival << " walls its city and keeps a powder keg";
    }
}

}  // namespace
