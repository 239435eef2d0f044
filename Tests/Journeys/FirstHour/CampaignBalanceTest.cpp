// How hard the campaign is for the armies that a new player has in the first hour: the five footmen that a new
// account houses, one barracks of twenty footmen at their first level, the first hero posted on the hero post (as a new
// account has her, or at the level that the first chapter brings her to), the workshop's first spell, the drill yard's
// first upgrade, the second barracks, and the army of the fourth keep that a stranger brought (two barracks of footmen
// and archers, the first hero and the recruit). Five footmen alone do not raze the first dungeon; twenty footmen win
// the first three, whose last third star asks for the hero; the fourth, the first elite camp, keeps its third star from
// one barracks of footmen with a new hero, or with the hero at the level that play brings her to by then; and from the
// fifth on that army wins from no side of the camp, and takes at most one star, while a spell, a drill or a second
// barracks win it, so that the player needs one of them. The army that play brings by each dungeon (as the power
// curve's player musters it) wins it, the fourth whole once it has drilled its footmen and the fifth once it has built
// its second barracks too. The battle is deterministic: each army's stars are measured by playing every dungeon of the
// first chapter, the armies that a player may lay anywhere from each side of the camp as well, and printed as a row of
// the table. A second table raids the first rivals that a search finds with the same armies, from every side of the
// city.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "App/GameLogic.h"
#include "Battle/Replay/GameBattlePlayer.h"
#include "DungeonTrial.h"
#include "Model/ChoosePlayer.h"
#include "Model/DungePlayer.h"
#include "Model/IPlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Spells.h"
#include "Net/Messages/Battle.h"
#include "Net/Messages/BuildingBases.h"
#include "Net/NetCenter/Dungeon.h"
#include "Net/NetCenter/Magic.h"
#include "Net/NetCenter/Soldier.h"
#include "Scene/Nodes/INode.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Products.h"
#include "Server/Features/Role.h"
#include "Server/Features/Soldiers.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/ArmySteps.h"
#include "Support/Driver.h"
#include "Support/DropPoint.h"
#include "Support/Paths.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kDungeons = 8;  // the first chapter
constexpr int kRivals = 4;    // the first that a search finds, weakest first
constexpr int kFootman = 1;
constexpr int kArcher = 2;
constexpr int kRaider = 11;
constexpr int kArrowStorm = 4;  // the workshop's first spell
constexpr int kDrillYard = 16;
constexpr int kFirstHero = 211;
constexpr int kRecruit = 231;
constexpr int kLegendaryLine = 441;  // the hero of the shop's first chest
constexpr int kPurse = 5000;
constexpr int kGemsForAttempts = 100000;
constexpr int64_t kFirstRivalId =
    9'000'000'000;  // rival n is this id + n  // the campaign's attempts bought full again before each battle

// An army of the first hour.
struct Army {
    const char* name;
    int barracks = 1;            // of twenty footmen each
    bool filled = true;          // else the five footmen that a new account houses
    bool soldiers = true;        // else none at all: the hero marches alone
    bool hero = true;            // the first hero on the hero post, at level 8 as the first chapter leaves her
    bool seasoned = true;        // else at the level that a new account's hero has
    bool spell = false;          // an arrow storm cast on the camp's barracks as the battle begins
    bool drilled = false;        // footmen at their second level
    int barracksLevel = 1;       // of every barracks: 25 footmen at the second
    int heroLevel = 0;           // of the first hero, where neither seasoned nor new
    int recruitLevel = 0;        // of the hero recruited at the keep's third level, on a post of her own; 0 for none
    int recruitLine = kRecruit;  // her line: a legendary one for a player who bought a chest
    int archers = 0;             // trained into the last barracks before the footmen fill the rest
    int raiders = 0;             // trained there after the archers
    // The first hero given every book of the shop's gift bag and what the first four dungeons teach, and promoted each
    // time she stands at the top of her star, as a player who buys the bag on the first day has her by the fifth.
    bool booked = false;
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

int Attack(Driver& game, int dungeon, const Army& army, std::optional<CampSide> from = std::nullopt) {
    return ::Attack(game, dungeon, {.name = army.name, .spell = army.spell, .from = from});
}

// The least experience that brings the hero to the level; none for level 0 or 1.
void AtLevel(server::Account& account, int heroId, int level) {
    constexpr int kMostExp = 1'000'000;
    server::Hero& hero = *server::changeHero(account, heroId);
    hero.exp = 0;
    while (server::heroLevel(account, hero) < level && hero.exp < kMostExp) hero.exp += 10;
    EXPECT_EQ(server::heroLevel(account, hero), std::max(level, 1)) << "hero " << hero.baseId;
}

// The experience that the books among these items give, gift packs opened.
int BookExperience(server::Account& account, int itemId, int count) {
    constexpr int kHeroExperience = 0, kGiftPack = 10;  // the items' kinds
    constexpr int kItemInside = 6;                      // a gift pack's content of that kind
    const server::Row* item = server::itemRow(account, itemId);
    if (!item) return 0;
    if (item->number("ItemType") == kHeroExperience) return count * item->number("Data");
    const server::Row* pack = account.world().table("ZTgift.xml").find("GiftId", item->number("GiftId"));
    if (item->number("ItemType") != kGiftPack || !pack) return 0;
    int experience = 0;
    for (const server::Row& content : pack->rows)
        if (content.number("GiftType") == kItemInside)
            experience += BookExperience(account, content.number("ItemId"), count * content.number("Num"));
    return experience;
}

void Booked(server::Account& account, int heroId) {
    constexpr int kDungeonsBefore = 4;
    server::Hero& hero = *server::changeHero(account, heroId);
    hero.exp = 0;
    for (const auto& [itemId, count] : server::kGiftBag.items) hero.exp += BookExperience(account, itemId, count);
    for (const server::Row& chapter : account.world().table("Dungen.xml").rows)
        for (int dungeon = 1; dungeon <= kDungeonsBefore; ++dungeon)
            if (const server::Row* row = chapter.find("ID", dungeon)) hero.exp += row->number("CleanExp");
    for (const server::Row* kind = account.world().table("Hero.xml").find("Id", hero.baseId);
         kind && kind->number("NextID") != 0 && server::heroLevel(account, hero) >= kind->number("MaxLvl");
         kind = account.world().table("Hero.xml").find("Id", hero.baseId))
        hero.baseId = kind->number("NextID");
    std::printf("the booked hero: %d experience, level %d of hero %d\n", hero.exp, server::heroLevel(account, hero),
                hero.baseId);
}

// The city that the army asks for, made on the server.
void Muster(const Army& army) {
    Driver game(kBalanceWindow);
    game.enterCity();
    game.withAccount([&army](server::Account& account) {
        server::giveName(account, "Ada");
        if (army.hero) PostTheFirstHero(account);
        if (army.hero && (!army.seasoned || army.heroLevel))
            for (const auto& [id, hero] : server::heroesOf(account))
                if (hero.baseId == kFirstHero) AtLevel(account, id, army.heroLevel);
        if (army.booked)
            for (const auto& [id, hero] : server::heroesOf(account))
                if (hero.baseId == kFirstHero) Booked(account, id);
        for (int more = 1; more < army.barracks; ++more)
            EXPECT_TRUE(server::city::standsFree(
                account, server::city::addBuilding(account, FreePlace(account, kBarracksBase, 56, 56))));
        for (const auto& [id, building] : server::buildingsOf(account))
            if (building.baseId == kBarracksBase) server::city::changeBuilding(account, id)->level = army.barracksLevel;
        if (army.recruitLevel) {
            const server::Building& post =
                server::city::addBuilding(account, FreePlace(account, kHeroSiteBase, 20, 20));
            const int recruit = server::addHero(account, army.recruitLine).id;
            AtLevel(account, recruit, army.recruitLevel);
            EXPECT_TRUE(server::stationHero(account, post.id, recruit));
        }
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

int Housed(int kind) {
    int count = 0;
    for (const auto& [barracks, garrison] : GetMainPlayer()->GetSoldiersList())
        if (const auto found = garrison.kinds.find(kind); found != garrison.kinds.end()) count += found->second.count;
    return count;
}

// The soldiers of this kind that fell in the last battle trained again, in the barracks built last.
void Train(Driver& game, int kind, int count) {
    game.withAccount([](server::Account& account) { server::setBalance(account, Currency::Crystal, kPurse); });
    game.run(1);
    int last = 0;
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList())
        if (building->Is(BuildingKind::Barracks)) last = std::max(last, id);
    for (int each = Housed(kind); each < count; ++each) RequestCreateSoldier(last, kind, 0, 1);
    game.waitUntil([kind, count] { return Housed(kind) == count; }, 900);
}

// The army trained, its spell brewed, its hero up again and the campaign's attempts full, for the next battle.
void ReadyAgain(Driver& game, const Army& army) {
    if (army.everySide) {
        game.withAccount(
            [](server::Account& account) { server::setBalance(account, Currency::Credit, kGemsForAttempts); });
        game.run(0.5);
        RequestAddEctypeNum();
    }
    if (army.archers) Train(game, kArcher, army.archers);
    if (army.raiders) Train(game, kRaider, army.raiders);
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

// What an army took of each dungeon or city: the most stars, and the most of it brought down, from any side.
struct Taken {
    std::vector<int> stars, percents;
};

// The stars of each dungeon of the first chapter for this army, or of raids on the first rivals.
Taken Measure(const Army& army, bool raids = false) {
    InNewProcess([&army] { Muster(army); });
    const std::filesystem::path written = ScratchDir() / (std::string("stars_") + army.name);
    std::filesystem::remove(written);
    InNewProcess([&] {
        std::vector<int> stars, percents;
        Driver game(kBalanceWindow);
        game.enterCity();
        for (int dungeon = 1; dungeon <= kDungeons; ++dungeon) {
            if (raids && dungeon > kRivals) break;
            ReadyAgain(game, army);
            // A raid's shot is named for the rival, the next that a search finds.
            stars.push_back(
                raids ? ::Attack(game, 0, {.name = army.name + std::string("_rival_") + std::to_string(dungeon)})
                      : Attack(game, dungeon, army));
            percents.push_back(LastPercent());
            for (const CampSide side : kCampSides) {
                if (!army.everySide || stars.back() == 3) break;
                ReadyAgain(game, army);
                // The same rival again, as a city struck back at from the mail is, laid from this side.
                const int fromTheSide =
                    raids ? ::Attack(game, 0,
                                     {.name = army.name + std::string("_rival_") + std::to_string(dungeon),
                                      .from = side,
                                      .target = kFirstRivalId + dungeon})
                          : Attack(game, dungeon, army, side);
                std::printf("%s, %s %d from %s: %d stars, %d %%\n", army.name, raids ? "rival" : "dungeon", dungeon,
                            NameOf(side).c_str(), fromTheSide, LastPercent());
                stars.back() = std::max(stars.back(), fromTheSide);
                percents.back() = std::max(percents.back(), LastPercent());
            }
            if (raids) continue;
            // A lost dungeon still opens the next, so that each is measured against the same army.
            if (stars.back() == 0)
                game.withAccount(
                    [dungeon](server::Account& account) { server::finishDungeonBattle(account, dungeon, 1, {}); });
        }
        std::FILE* out = std::fopen(written.c_str(), "w");
        for (size_t each = 0; each < stars.size(); ++each) std::fprintf(out, "%d %d\n", stars[each], percents[each]);
        std::fclose(out);
    });
    Taken taken;
    std::FILE* in = std::fopen(written.c_str(), "r");
    for (int stars = 0, percent = 0; in && std::fscanf(in, "%d %d", &stars, &percent) == 2;) {
        taken.stars.push_back(stars);
        taken.percents.push_back(percent);
    }
    if (in) std::fclose(in);
    return taken;
}

// The stars of one dungeon for this army, laid at the map's middle, the dungeons before it open.
int StarsIn(const Army& army, int dungeon) {
    InNewProcess([&army] { Muster(army); });
    return StarsOfALife([&](Driver& game) {
        OpenTheCampaign(game, dungeon);
        ReadyAgain(game, army);
        return Attack(game, dungeon, army);
    });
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
    const std::vector<int> stars = Measure(expected.army).stars;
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
constexpr Army kNewHeroDrilled{
    .name = "twenty_new_hero_drilled", .seasoned = false, .drilled = true, .everySide = true};
constexpr Army kHero{.name = "twenty_and_hero", .everySide = true};
constexpr Army kSpell{.name = "twenty_hero_spell", .spell = true, .everySide = true};
constexpr Army kDrilled{.name = "twenty_hero_drilled", .drilled = true, .everySide = true};
constexpr Army kForty{.name = "forty_and_hero", .barracks = 2, .everySide = true};
// As a stranger brought it to the fifth dungeon at the fourth keep: two barracks, of archers as much as footmen, the
// first hero and the recruit, and nothing drilled, brewed or promoted.
constexpr Army kKeepFour{.name = "two_barracks_archers_two_heroes",
                         .barracks = 2,
                         .heroLevel = 7,
                         .recruitLevel = 4,
                         .archers = 17,
                         .everySide = true};
constexpr Army kBooked{.name = "twenty_and_booked_hero", .booked = true, .everySide = true};
// As the strangers brought them to the fourth dungeon: the barracks at its second level and the hero at the level that
// the first chapter leaves her; and the army of a player who bought the shop's first chest, two barracks with drilled
// footmen and archers, the first hero and the chest's legendary one.
constexpr Army kTwentyFive{.name = "twentyfive_and_hero", .barracksLevel = 2, .everySide = true};
constexpr Army kLegendary{.name = "two_barracks_and_legendary",
                          .barracks = 2,
                          .drilled = true,
                          .heroLevel = 9,
                          .recruitLevel = 10,
                          .recruitLine = kLegendaryLine,
                          .archers = 17,
                          .everySide = true};

INSTANTIATE_TEST_SUITE_P(Armies, CampaignBalance,
                         testing::Values(Expected{kFive, {0, 0, 0, 0, 0, 0, 0, 0}, {2, 3, 3, 3, 1, 3, 3, 3}},
                                         Expected{kTwenty, {1, 1, 1, 0, 0, 0, 0, 0}, {3, 3, 2, 2, 1, 3, 3, 3}},
                                         Expected{kNewHero, {1, 1, 1, 0, 0, 0, 0, 0}, {3, 3, 3, 2, 1, 2, 2, 2}},
                                         Expected{kNewHeroSpell, {3, 3, 3, 1, 0, 0, 0, 0}, {3, 3, 3, 3, 3, 3, 3, 3}},
                                         Expected{kNewHeroDrilled, {3, 3, 3, 1, 0, 0, 0, 0}, {3, 3, 3, 3, 3, 3, 3, 3}},
                                         Expected{kHero, {1, 1, 1, 1, 0, 0, 0, 0}, {3, 3, 3, 3, 1, 2, 2, 2}},
                                         Expected{kSpell, {3, 3, 3, 3, 1, 0, 0, 0}, {3, 3, 3, 3, 3, 3, 3, 3}},
                                         Expected{kDrilled, {3, 3, 3, 3, 1, 0, 0, 0}, {3, 3, 3, 3, 3, 3, 3, 3}},
                                         Expected{kForty, {3, 3, 3, 3, 1, 0, 0, 0}, {3, 3, 3, 3, 3, 3, 3, 3}},
                                         Expected{kKeepFour, {3, 3, 3, 3, 1, 1, 0, 0}, {3, 3, 3, 3, 3, 3, 3, 3}},
                                         // The gift bag's books bring the hero no further than the other armies'.
                                         Expected{kBooked, {1, 1, 1, 1, 0, 0, 0, 0}, {3, 3, 3, 3, 1, 2, 2, 2}},
                                         // The fourth falls whole to the upgrades that the strangers had made, but
                                         // the fifth keeps its third star from the second barracks' level alone, and
                                         // the legendary hero does not carry the first chapter's last camp whole.
                                         Expected{kTwentyFive, {3, 3, 3, 2, 0, 0, 0, 0}, {3, 3, 3, 3, 2, 2, 2, 2}},
                                         Expected{kLegendary, {3, 3, 3, 3, 2, 1, 1, 0}, {3, 3, 3, 3, 3, 3, 3, 2}}),
                         [](const auto& info) { return std::string(info.param.army.name); });

// The army that an ordinary player has when first meeting each dungeon, as the power curve's player musters it by then:
// it wins the first three; the fourth and the fifth take from one barracks of footmen at most two stars and one, and
// fall once the footmen are drilled and, for the fifth, a second barracks stands; from the sixth on only the upgrades
// it has made (a second barracks, a recruit) take it on, and not whole.
struct Moment {
    int dungeon;
    Army army;
    int least, most;
};

class CampaignBalanceOfTheMoment : public testing::TestWithParam<Moment> {};

TEST_P(CampaignBalanceOfTheMoment, TheArmyThatPlayBringsWinsTheNextDungeon) {
    const Moment& moment = GetParam();
    const int stars = StarsIn(moment.army, moment.dungeon);
    std::printf("%-24s stars in dungeon %d: %d\n", moment.army.name, moment.dungeon, stars);
    EXPECT_GE(stars, moment.least) << moment.army << ", dungeon " << moment.dungeon;
    EXPECT_LE(stars, moment.most) << moment.army << ", dungeon " << moment.dungeon;
}

INSTANTIATE_TEST_SUITE_P(
    Play, CampaignBalanceOfTheMoment,
    testing::Values(
        Moment{1, {.name = "played_1", .heroLevel = 2}, 3, 3},
        Moment{2, {.name = "played_2", .barracksLevel = 2, .heroLevel = 3}, 3, 3},
        Moment{3, {.name = "played_3", .barracksLevel = 2, .heroLevel = 4}, 3, 3},
        Moment{4, {.name = "played_4", .barracksLevel = 2, .heroLevel = 5}, 1, 2},
        Moment{4, {.name = "played_4_drilled", .drilled = true, .barracksLevel = 2, .heroLevel = 5}, 2, 3},
        Moment{5, {.name = "played_5", .barracksLevel = 2, .heroLevel = 6}, 0, 1},
        Moment{5, {.name = "played_5_drilled", .barracks = 2, .drilled = true, .heroLevel = 6}, 1, 3},
        Moment{6, {.name = "played_6", .barracks = 2, .barracksLevel = 2, .heroLevel = 6}, 1, 2},
        Moment{7, {.name = "played_7", .barracks = 2, .barracksLevel = 2, .heroLevel = 7, .recruitLevel = 1}, 1, 2}),
    [](const auto& info) { return std::string(info.param.army.name); });

// Lays the whole army where it finds room against a camp or city with one unsprung keg, which no scout sees, and
// checks that once all else has fallen the battle stops at 99 % with two stars and the keg in sight where it stood.
void LayAllButTheKegDown(Driver& game, const IPlayer& defender, const std::string& shot) {
    const Building* keg = nullptr;
    for (const Building* building : std::views::values(defender.GetBuildingList()))
        if (building->GetClass() == BuildingClass::Trap) keg = building;
    ASSERT_TRUE(keg && keg->node) << "the defender keeps a keg";
    EXPECT_FALSE(keg->node->isVisible()) << "a scout sees no trap";
    const std::optional<engine::Point> drop = DropPoint({.sides = 120, .bottom = 130, .top = 140});
    ASSERT_TRUE(drop);
    for (int taps = 0; taps < 400 && (taps == 0 || ToLay() > 0); ++taps) game.tapAt(*drop);
    const auto shown = [] { return Driver::text(g_pBattleFrame, "CanvasDamage.LabelDamage"); };
    game.waitUntil([&] { return shown() == "99%" || IsShown(g_pBattleReportFrame); }, 240);
    ASSERT_EQ(shown(), "99%") << "all but the keg falls";
    game.run(0.2);
    game.screenshot(shot);
    EXPECT_TRUE(keg->node->isVisible()) << "the keg that kept the last percent stands in sight";
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, 30);
    EXPECT_EQ(Player::GetWinFlag(GetMainPlayer()->GetFinishBattle()->result).stars, 2);
}

// The first barracks with the first hero razes the first rival, and takes the next with two stars at most: their
// towers, archers and posted heroes hold some of the city from every side, and a powder keg that nothing sets off keeps
// the third star where one side lays the army so that the rest falls.
TEST(CampaignBalanceRaids, TheFirstRivalFallsToTheFirstArmyAndTheNextHoldOut) {
    const Taken taken = Measure(kHero, true);
    std::printf("one barracks, stars in raids on rivals 1-%d: %s, percent %s\n", kRivals, Written(taken.stars).c_str(),
                Written(taken.percents).c_str());
    ASSERT_EQ(taken.stars.size(), size_t{kRivals});
    EXPECT_EQ(taken.stars[0], 3) << "the first rival falls";
    for (int rival = 2; rival <= kRivals; ++rival) {
        EXPECT_GT(taken.stars[rival - 1], 0) << "rival " << rival;
        EXPECT_LT(taken.stars[rival - 1], 3) << "rival " << rival;
    }
    EXPECT_LT(taken.percents[2], 90) << "the third rival holds from every side";
    EXPECT_LT(taken.percents[3], 90) << "and the fourth";
}

// The traps count in a city's hit points, and the battle stops once the last of its other buildings falls: a powder
// keg that nothing set off keeps the razed second rival at 99 % and two stars. It comes into sight where it stood as
// the battle stops, so that the player sees what the last percent was, and may set it off the next time.
TEST(CampaignBalanceRaids, AKegThatNothingSetOffComesIntoSightAsTheRazedCityStopsShortOfAHundred) {
    InNewProcess([] { Muster(kForty); });
    InNewProcess([] {
        Driver game(kBalanceWindow);
        game.enterCity();
        FillTheBarracks(game);
        GetMainPlayer()->CheckBattle();
        GetMainPlayer()->AttackPlayer(kFirstRivalId + 2, E_ChoosePlayerEntrance::Mailbox);
        game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
        game.run(1);
        LayAllButTheKegDown(game, *GetChoosePlayer(), "raid_keg_left_standing");

        // Watched again from the mailbox, the replay shows the keg where it stood from the step the battle stopped,
        // and holds on it at least as long as the live battle did before its result came over it.
        game.tap(g_pBattleReportFrame, "ExitBtn");
        game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
        const auto reports = [] {
            return EmailFrame::Instance()->ui().Find<D_ListBox>("EMailCanvss.CanvasMain.BattleListBox");
        };
        game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
        game.waitUntil([&] { return IsShown(g_pEmailFrame) && reports()->Count() >= 1; });
        game.tap(Controls(reports()->Data(0)).In("ItemCanvas").Find("ImgPlay"));
        GameBattlePlayer& replay = *GameBattlePlayer::Instance();
        game.waitUntil([&] { return replay.GetVideoPlaying(); }, 60);
        const auto kegInSight = [&] {
            for (uint16_t guid = 1; guid < 400; ++guid) {
                INode* node = replay.GetGameObjectINode(guid);
                const auto* building = node ? dynamic_cast<const Building*>(ObjectOf(node)) : nullptr;
                if (building && building->GetClass() == BuildingClass::Trap && node->isVisible() && !node->dead)
                    return true;
            }
            return false;
        };
        int firstInSight = -1;
        int lastInSight = -1;
        bool shot = false;
        game.waitUntil(
            [&] {
                if (!replay.GetVideoPlaying()) return true;
                if (kegInSight()) {
                    if (firstInSight < 0) firstInSight = replay.GetPlayFrame();
                    if (!shot && replay.GetPlayFrame() + 2 >= replay.GetEndFrame() + GameBattlePlayer::kFramesToLand) {
                        game.screenshot("raid_keg_replay_last_frame");
                        shot = true;
                    }
                    lastInSight = replay.GetPlayFrame();
                }
                return false;
            },
            240);
        std::printf("keg in sight in the replay from step %d to %d, the battle ending at %d\n", firstInSight,
                    lastInSight, static_cast<int>(replay.GetEndFrame()));
        ASSERT_GE(firstInSight, 0) << "the replay shows the keg";
        EXPECT_GE(lastInSight - firstInSight, 9) << "as long as the live battle before its result, at the least";
        game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, 30);
    });
}

// So do the camps from the sixth dungeon on, each with a keg: an army that brings down all of the camp but the keg
// stops by itself with its soldiers standing, at 99 % and two stars, and sees the keg where it stood.
TEST(CampaignBalanceRaids, TheSixthCampStopsWithTheArmyStandingOnceAllButItsUnsprungKegHasFallen) {
    InNewProcess([] { Muster(kLegendary); });
    InNewProcess([] {
        Driver game(kBalanceWindow);
        game.enterCity();
        OpenTheCampaign(game, 6);
        ReadyAgain(game, kLegendary);
        GetMainPlayer()->CheckBattle();
        GetMainPlayer()->AttackDungen(6);
        game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
        game.run(1);
        LayAllButTheKegDown(game, *GetDungePlayer(), "dungeon_keg_left_standing");
    });
}

// A hero alone, even at the level that the first chapter leaves her, takes no star from the first rivals, whose towers
// (and the first lord's young hero) hold the cities that the first barracks with the hero still take.
// So does the hero that the gift bag's books bring up.
TEST(CampaignBalanceRaids, ALoneHeroTakesNoStarFromTheFirstRivals) {
    constexpr Army kLoneHero{.name = "lone_hero", .filled = false, .soldiers = false};
    constexpr Army kLoneBooked{.name = "lone_booked_hero", .filled = false, .soldiers = false, .booked = true};
    for (const Army& army : {kLoneHero, kLoneBooked}) {
        const std::vector<int> stars = Measure(army, true).stars;
        std::printf("%s, stars in raids on rivals 1-%d: %s\n", army.name, kRivals, Written(stars).c_str());
        ASSERT_EQ(stars.size(), size_t{kRivals});
        for (int rival = 1; rival <= kRivals; ++rival)
            EXPECT_EQ(stars[rival - 1], 0) << army << ", rival " << rival << " holds";
    }
}

// The first rivals that a search finds, raided by the armies of the first hours, each laid from the map's middle and
// from every side of the city for the best of them: the first rival falls whole to every army with a hero. The next
// hold part of their cities against one barracks of footmen with a hero, from every side for the third and the fourth
// and for the second against a new hero, while a drill, a second barracks or a recruit brings them down but for the
// powder keg, whose third star only an army that sets it off takes. The percents are the most that any side brought
// down.
struct RaidExpected {
    Army army;
    std::array<int, kRivals> least, most;
    std::array<int, kRivals> leastPercent{}, mostPercent{100, 100, 100, 100};
};

class RaidBalance : public testing::TestWithParam<RaidExpected> {};

TEST_P(RaidBalance, EachArmyTakesTheStarsThatTheFirstRivalsMeanForIt) {
    const RaidExpected& expected = GetParam();
    const Taken taken = Measure(expected.army, true);
    std::printf("%-24s stars in raids on rivals 1-%d: %s, percent %s\n", expected.army.name, kRivals,
                Written(taken.stars).c_str(), Written(taken.percents).c_str());
    ASSERT_EQ(taken.stars.size(), size_t{kRivals});
    for (int rival = 1; rival <= kRivals; ++rival) {
        const int each = rival - 1;
        EXPECT_GE(taken.stars[each], expected.least[each]) << expected.army << ", rival " << rival;
        EXPECT_LE(taken.stars[each], expected.most[each]) << expected.army << ", rival " << rival;
        EXPECT_GE(taken.percents[each], expected.leastPercent[each]) << expected.army << ", rival " << rival;
        EXPECT_LE(taken.percents[each], expected.mostPercent[each]) << expected.army << ", rival " << rival;
    }
}

constexpr Army kRaidingHero{.name = "raiding_twenty_and_hero", .everySide = true};
// As the stranger who took the second rival whole brought it there: raiders, who make for the stores, beside the
// footmen, the first hero and the chest's legendary one. Laid at one place it takes two stars, the keg standing; his
// third came as the keg went off under his raiders, which a player may well bring about.
constexpr Army kRaiders{.name = "raiders_and_legendary",
                        .barracks = 2,
                        .drilled = true,
                        .barracksLevel = 2,
                        .heroLevel = 9,
                        .recruitLevel = 10,
                        .recruitLine = kLegendaryLine,
                        .archers = 1,
                        .raiders = 18,
                        .everySide = true};

INSTANTIATE_TEST_SUITE_P(
    Armies, RaidBalance,
    testing::Values(RaidExpected{kTwenty, {1, 0, 0, 0}, {3, 2, 1, 1}, {}, {100, 89, 49, 49}},
                    RaidExpected{kNewHero, {3, 1, 1, 1}, {3, 2, 2, 2}, {100, 50, 50, 50}, {100, 89, 89, 89}},
                    RaidExpected{kRaidingHero, {3, 1, 1, 1}, {3, 2, 2, 2}, {100, 50, 50, 50}, {100, 99, 89, 89}},
                    RaidExpected{kDrilled, {3, 2, 2, 2}, {3, 2, 2, 2}, {100, 99, 50, 50}},
                    RaidExpected{kForty, {3, 2, 2, 2}, {3, 2, 2, 2}, {100, 99, 99, 99}},
                    RaidExpected{kKeepFour, {3, 2, 2, 2}, {3, 2, 2, 2}, {100, 99, 99, 99}},
                    RaidExpected{kLegendary, {3, 2, 2, 2}, {3, 2, 2, 2}, {100, 99, 99, 99}},
                    RaidExpected{kRaiders, {3, 2, 2, 2}, {3, 3, 3, 3}, {100, 99, 99, 99}}),
    [](const auto& info) { return std::string(info.param.army.name); });

}  // namespace
