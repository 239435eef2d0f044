// How hard the campaign is for the armies that a new player has in the first hour: the five footmen that a new
// account houses, one barracks of twenty footmen at their first level, the first hero posted on the hero post (as a new
// account has her, or at the level that the first chapter brings her to), the workshop's first spell, the drill yard's
// first upgrade and the second barracks. Five footmen alone do not raze the first dungeon; twenty footmen win the first
// three, whose last third star asks for the hero; and from the fifth on twenty footmen and the hero no longer take
// three stars from any side of the camp, which a spell or a second barracks bring, so that the player needs them. The
// battle is deterministic: each army's stars are measured by playing every dungeon of the first chapter, the armies
// that a player may lay anywhere from each side of the camp as well, and printed as a row of the table.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <ranges>
#include <vector>

#include "App/GameLogic.h"
#include "Data/Records/Building.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Spells.h"
#include "Net/Messages/Battle.h"
#include "Net/Messages/BuildingBases.h"
#include "Net/NetCenter/Dungeon.h"
#include "Net/NetCenter/Magic.h"
#include "Net/NetCenter/Soldier.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/Soldiers.h"
#include "Server/Features/Wallet.h"
#include "Support/ArmySteps.h"
#include "Support/Driver.h"
#include "Support/DropPoint.h"
#include "Support/Paths.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kDungeons = 8;  // the first chapter
constexpr double kLongestBattle = 240;
constexpr int kRivals = 4;  // the first that a search finds, weakest first
constexpr int kFootman = 1;
constexpr int kArrowStorm = 4;  // the workshop's first spell
constexpr int kDrillYard = 16;
constexpr int kPurse = 5000;
constexpr int kGemsForAttempts = 100000;  // the campaign's attempts bought full again before each battle

const DriverOptions kWindow{.width = 1280, .height = 720};

// An army of the first hour.
struct Army {
    const char* name;
    int barracks = 1;      // of twenty footmen each
    bool filled = true;    // else the five footmen that a new account houses
    bool soldiers = true;  // else none at all: the hero marches alone
    bool hero = true;      // the first hero on the hero post, at level 8 as the first chapter leaves her
    bool seasoned = true;  // else at the level that a new account's hero has
    bool spell = false;    // an arrow storm cast on the camp's barracks as the battle begins
    bool drilled = false;  // footmen at their second level
    // Laid from each side of the camp in turn, as well as at the map's middle, for the best of them: an army that
    // should not take a dungeon whole must not take it from any side a player may pick.
    bool everySide = false;
};

std::ostream& operator<<(std::ostream& out, const Army& army) {
    return out << army.name;
}

server::Building FreePlace(server::Account& account, int baseId, int x, int y) {
    server::Building building{.baseId = static_cast<uint16_t>(baseId),
                              .level = 1,
                              .x = static_cast<uint16_t>(x),
                              .y = static_cast<uint16_t>(y)};
    while (!server::city::standsFree(account, building)) building.x += 2;
    return building;
}

// The spell's cell on the battle's spell bar.
D_Control* SpellCell() {
    auto* list = BattleFrame::Instance()->ui().Find<D_ListBox>("CanvasMagic.ListBoxMagic");
    for (int row = 0; list && row < list->Count(); ++row) {
        auto* cell = static_cast<D_Control*>(list->Data(row));
        if (cell->getTag() == kArrowStorm) return Controls(cell).Find("ImgMagic");
    }
    return nullptr;
}

// As the battle's guide does: the camera over the camp's barracks, and the spell cast on it.
void CastOnTheBarracks(Driver& game) {
    IMap* map = SceneManager::GetInstance()->GetBattleScene()->GetMapLayer();
    const Building* barracks = GetDungePlayer()->GetBuildingByBaseId(kBarracksBase);
    ASSERT_TRUE(map && barracks);
    const int half = barracks->GetBuildInfo()->Lattice1 / 2;
    const engine::Point middle =
        map->GetMapPositionByCell(0, barracks->GetPosX() + half, barracks->GetPosY() + half, true);
    map->CameraMoveTo(static_cast<int>(middle.x), static_cast<int>(middle.y), 0);
    game.run(0.5);
    D_Control* cell = SpellCell();
    ASSERT_TRUE(cell) << "the spell is on the bar";
    game.tap(cell);
    game.tapAt(map->GetScenePoint(barracks->GetPosX() + half, barracks->GetPosY() + half));
    game.run(0.5);
    EXPECT_TRUE(GetMainPlayer()->GetSpellState().props.empty()) << "the spell was cast";
}

// Where the army is laid: at the first free cell from the map's middle, or on one side of the camp.
using Drop = std::optional<CampSide>;

std::string NameOf(Drop drop) {
    constexpr const char* kNames[] = {"left", "right", "above", "below"};
    return drop ? kNames[static_cast<int>(*drop)] : "middle";
}

// Lays the whole army at one place, as a new player does, and answers the stars. A dungeon from 1, or 0 for a raid
// on the next rival that a search finds. The shot is named for the army too: the cases run side by side, and two
// games that save one picture at once would fail each other's saving.
int Attack(Driver& game, int dungeon, const Army& army, Drop from = std::nullopt) {
    GetMainPlayer()->CheckBattle();  // the army that marches, as the campaign's map does before it
    if (dungeon > 0) {
        GetMainPlayer()->AttackDungen(dungeon);
    } else {
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_1");
    }
    game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    game.run(1);
    if (army.spell) CastOnTheBarracks(game);
    constexpr DropMargins kClearOfTheHud{.sides = 120, .bottom = 130, .top = 140};
    const std::optional<engine::Point> drop = from ? DropPointBeside(*from, kClearOfTheHud) : DropPoint(kClearOfTheHud);
    EXPECT_TRUE(drop || from) << "nowhere to lay the army";
    if (!drop) {
        game.tap(g_pBattleFrame, "CanvasCenter.BtnEndBattle");
        game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
        game.tap(g_pBattleReportFrame, "ExitBtn");
        game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
        game.run(1);
        return 0;
    }
    for (int taps = 0; taps < 60 && (taps == 0 || ToLay() > 0); ++taps) game.tapAt(*drop);
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
    game.run(2);
    game.screenshot(std::string(army.name) + "_" +
                    (dungeon > 0 ? "campaign_balance_" + std::to_string(dungeon) : "raid_balance") +
                    (from ? "_" + NameOf(from) : ""));
    const int stars = Player::GetWinFlag(GetMainPlayer()->GetFinishBattle()->result).stars;
    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    game.run(1);
    return stars;
}

// The city that the army asks for, made on the server.
void Muster(const Army& army) {
    Driver game(kWindow);
    game.enterCity();
    game.withAccount([&army](server::Account& account) {
        server::giveName(account, "Ada");
        if (army.hero) PostTheFirstHero(account);
        if (army.hero && !army.seasoned)
            for (const auto& [id, hero] : server::heroesOf(account)) server::changeHero(account, id)->exp = 0;
        for (int more = 1; more < army.barracks; ++more)
            EXPECT_TRUE(server::city::standsFree(
                account, server::city::addBuilding(account, FreePlace(account, kBarracksBase, 56, 56))));
        if (!army.soldiers) {
            for (const auto& [id, building] : server::buildingsOf(account)) {
                if (const int housed = server::housedSoldiers(account, id, kFootman); housed > 0) {
                    EXPECT_TRUE(server::takeSoldiers(account, id, kFootman, housed));
                }
            }
        }
        if (army.spell) server::city::addBuilding(account, FreePlace(account, kSpellRoom, 56, 20));
        if (army.drilled) server::city::addBuilding(account, FreePlace(account, kDrillYard, 20, 56));
        for (const Currency currency : {Currency::Money, Currency::Crystal})
            server::setBalance(account, currency, kPurse);
    });
    game.run(1);
    if (!army.drilled) return;
    RequestUpgradeSoldier(kFootman);
    game.waitUntil([] { return GetMainPlayer()->GetSoldierLevel(kFootman) == 2; }, 900);
}

// The army trained, its spell brewed, its hero up again and the campaign's attempts full, for the next battle.
void ReadyAgain(Driver& game, const Army& army) {
    if (army.everySide) {
        game.withAccount([](server::Account& account) { server::setBalance(account, Currency::Credit, kGemsForAttempts); });
        game.run(0.5);
        RequestAddEctypeNum();
    }
    if (army.filled) FillTheBarracks(game);
    game.withAccount([](server::Account& account) { server::setBalance(account, Currency::Money, kPurse); });
    if (army.spell) {
        game.run(1);
        RequestBuyMagicProps(kArrowStorm);
        game.waitUntil([] { return !GetMainPlayer()->GetSpellState().props.empty(); });
    }
    game.waitUntil(
        [] {
            return std::ranges::all_of(std::views::values(GetMainPlayer()->GetHeroes()),
                                       [](const Hero* hero) { return hero->revivalSeconds <= 0; });
        },
        900);
}

// The stars of each dungeon of the first chapter for this army, or of raids on the first rivals.
std::vector<int> Measure(const Army& army, bool raids = false) {
    InNewProcess([&army] { Muster(army); });
    const std::filesystem::path written = ScratchDir() / (std::string("stars_") + army.name);
    std::filesystem::remove(written);
    InNewProcess([&] {
        std::vector<int> stars;
        Driver game(kWindow);
        game.enterCity();
        for (int dungeon = 1; dungeon <= kDungeons; ++dungeon) {
            if (raids && dungeon > kRivals) break;
            ReadyAgain(game, army);
            stars.push_back(Attack(game, raids ? 0 : dungeon, army));
            if (raids) continue;
            for (const CampSide side : kCampSides) {
                if (!army.everySide || stars.back() == 3) break;
                ReadyAgain(game, army);
                const int fromTheSide = Attack(game, dungeon, army, side);
                std::printf("%s, dungeon %d from %s: %d stars\n", army.name, dungeon, NameOf(side).c_str(), fromTheSide);
                stars.back() = std::max(stars.back(), fromTheSide);
            }
            // A lost dungeon still opens the next, so that each is measured against the same army.
            if (stars.back() == 0)
                game.withAccount(
                    [dungeon](server::Account& account) { server::finishDungeonBattle(account, dungeon, 1, {}); });
        }
        std::FILE* out = std::fopen(written.c_str(), "w");
        for (const int each : stars) std::fprintf(out, "%d\n", each);
        std::fclose(out);
    });
    std::vector<int> stars;
    std::FILE* in = std::fopen(written.c_str(), "r");
    for (int each = 0; in && std::fscanf(in, "%d", &each) == 1;) stars.push_back(each);
    if (in) std::fclose(in);
    return stars;
}

std::string Written(const std::vector<int>& stars) {
    std::string line;
    for (const int each : stars) line += std::to_string(each) + " ";
    return line;
}

// An army, and the fewest and most stars that it should take in each dungeon of the first chapter.
struct Expected {
    Army army;
    std::array<int, kDungeons> least, most;
};

class CampaignBalance : public testing::TestWithParam<Expected> {};

TEST_P(CampaignBalance, EachArmyTakesTheStarsThatTheFirstChapterMeansForIt) {
    const Expected& expected = GetParam();
    const std::vector<int> stars = Measure(expected.army);
    std::printf("%-24s stars in dungeons 1-8: %s\n", expected.army.name, Written(stars).c_str());
    ASSERT_EQ(stars.size(), size_t{kDungeons});
    for (int dungeon = 1; dungeon <= kDungeons; ++dungeon) {
        EXPECT_GE(stars[dungeon - 1], expected.least[dungeon - 1]) << expected.army << ", dungeon " << dungeon;
        EXPECT_LE(stars[dungeon - 1], expected.most[dungeon - 1]) << expected.army << ", dungeon " << dungeon;
    }
}

constexpr Army kFive{.name = "five_footmen", .filled = false, .hero = false};
constexpr Army kTwenty{.name = "twenty_footmen", .hero = false, .everySide = true};
constexpr Army kNewHero{.name = "twenty_and_new_hero", .seasoned = false, .everySide = true};
constexpr Army kNewHeroSpell{.name = "twenty_new_hero_spell", .seasoned = false, .spell = true, .everySide = true};
constexpr Army kNewHeroDrilled{.name = "twenty_new_hero_drilled", .seasoned = false, .drilled = true, .everySide = true};
constexpr Army kHero{.name = "twenty_and_hero", .everySide = true};
constexpr Army kSpell{.name = "twenty_hero_spell", .spell = true, .everySide = true};
constexpr Army kDrilled{.name = "twenty_hero_drilled", .drilled = true, .everySide = true};
constexpr Army kForty{.name = "forty_and_hero", .barracks = 2, .everySide = true};

INSTANTIATE_TEST_SUITE_P(Armies, CampaignBalance,
                         testing::Values(Expected{kFive, {0, 0, 0, 0, 0, 0, 0, 0}, {2, 3, 3, 3, 3, 3, 3, 3}},
                                         Expected{kTwenty, {1, 1, 1, 0, 0, 0, 0, 0}, {3, 3, 2, 3, 2, 3, 3, 3}},
                                         Expected{kNewHero, {1, 1, 1, 0, 0, 0, 0, 0}, {3, 3, 3, 3, 2, 2, 2, 2}},
                                         Expected{kNewHeroSpell, {3, 3, 3, 1, 1, 1, 1, 0}, {3, 3, 3, 3, 3, 3, 3, 3}},
                                         Expected{kNewHeroDrilled, {3, 3, 3, 1, 1, 1, 1, 0}, {3, 3, 3, 3, 3, 3, 3, 3}},
                                         Expected{kHero, {1, 1, 1, 1, 1, 1, 1, 0}, {3, 3, 3, 3, 2, 2, 2, 2}},
                                         Expected{kSpell, {3, 3, 3, 3, 3, 1, 1, 0}, {3, 3, 3, 3, 3, 3, 3, 3}},
                                         // The drill alone brings the seasoned hero's army two stars in the fifth.
                                         Expected{kDrilled, {3, 3, 3, 3, 2, 1, 1, 0}, {3, 3, 3, 3, 3, 3, 3, 3}},
                                         Expected{kForty, {3, 3, 3, 3, 3, 1, 1, 0}, {3, 3, 3, 3, 3, 3, 3, 3}}),
                         [](const auto& info) { return std::string(info.param.army.name); });

TEST(CampaignBalanceRaids, TheFirstRivalFallsToTheFirstArmyAndTheNextKeepTheirThirdStar) {
    const std::vector<int> stars = Measure(kHero, true);
    std::printf("one barracks, stars in raids on rivals 1-%d: %s\n", kRivals, Written(stars).c_str());
    ASSERT_EQ(stars.size(), size_t{kRivals});
    EXPECT_GT(stars[0], 0) << "the first rival falls";
    for (int rival = 2; rival <= kRivals; ++rival) {
        EXPECT_GT(stars[rival - 1], 0) << "rival " << rival;
        EXPECT_LT(stars[rival - 1], 3) << "rival " << rival << " walls its city and keeps a powder keg";
    }
}

// A hero alone, even at the level that the first chapter leaves her, does not win the first raid, whose lord's posted
// hero and two towers hold the city that the first barracks with the hero still take; nor does she raze the next.
TEST(CampaignBalanceRaids, ALoneHeroDoesNotWinTheFirstRaid) {
    constexpr Army kLoneHero{.name = "lone_hero", .filled = false, .soldiers = false};
    const std::vector<int> stars = Measure(kLoneHero, true);
    std::printf("the hero alone, stars in raids on rivals 1-%d: %s\n", kRivals, Written(stars).c_str());
    ASSERT_EQ(stars.size(), size_t{kRivals});
    EXPECT_EQ(stars[0], 0) << "the first rival holds";
    for (int rival = 2; rival <= kRivals; ++rival) EXPECT_LT(stars[rival - 1], 3) << "rival " << rival;
}

}  // namespace
