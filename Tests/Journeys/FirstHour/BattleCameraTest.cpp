// Where a battle starts: every building of the camp lies in the window and under nothing that the HUD shows (the
// opponent and the loot, the count-down, the army and its spells, the buttons), in every dungeon and every rival's city
// and in every window, with the barracks full and the spells' row as full as a spell workshop of the first hours fills
// it; and the heroes of the camp's posts stay in sight as they stroll round their posts before a troop lands. The
// widest camps are shot.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "App/GameLogic.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Model/ChoosePlayer.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/Spells.h"
#include "Net/Messages/BuildingBases.h"
#include "Net/NetCenter/Dungeon.h"
#include "Net/NetCenter/Magic.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/BattleScene.h"
#include "Server/Features/Battle.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Wallet.h"
#include "Support/ArmySteps.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/InterludeFrame.h"

namespace {

constexpr int kDungeons = 24;              // three chapters of eight
constexpr int kSmallestCamp = 5;           // the first dungeon's: its keep, barracks, mines and watchtower
const std::set<int> kShot = {10, 14, 22};  // Frozen Mine, Glacier Gate, Wyrm's Cradle: their camps reach furthest
constexpr int kWorkshopLevel = 3;
const std::vector<int> kSpells = {4, 5, 3};  // arrow storm, mending ring, firebird: what that workshop holds
constexpr int kHeroLooks = 6;                // seconds of the preparation watched for the posts' heroes
// The dungeons whose camp and posts' ground do not both fit the 1280 x 720 window beside a right-to-left display, at
// the battle's one zoom: their camp stays clear, and a hero there may step under the spells' row or the clock. The
// Throne of Ash's four posts walk more ground than that window leaves in either direction: some of it lies under a
// panel whichever way the view turns, and where the hero strolls then hangs on a few points of the panels' words.
const std::set<int> kPostsCrowdedAt1280RightToLeft = {12, 21, 24};
constexpr int kPurse = 10000;  // gold for the spells, within the first treasury

// A spell workshop that holds three spells, built before the game starts.
void BuildAWorkshop(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount(
        [](server::Account& account) { PlaceBesideTheKeep(account, {.baseId = kSpellRoom, .level = kWorkshopLevel}); });
    game.run(1);
}

// Attempts bought back whenever they run low, so that one account walks the whole campaign, and the spells that a
// battle left on the bar bought again.
void Refill(Driver& game) {
    game.withAccount([](server::Account& account) {
        server::setBalance(account, Currency::Credit, 1000000);
        server::setBalance(account, Currency::Money, kPurse);
    });
    RequestAddEctypeNum();
    game.run(0.5);
    const std::vector<int>& held = GetMainPlayer()->GetSpellState().props;
    for (const int spell : kSpells)
        if (std::ranges::count(held, spell) == 0) RequestBuyMagicProps(spell);
    game.waitUntil([&held] { return held.size() == kSpells.size(); });
}

// Every building of the opponent's camp in plain sight as the battle starts, then the battle ended there. Shot under
// `shot` unless it is empty.
void ExpectTheCampInSight(Driver& game, const IPlayer& opponent, const std::string& shot, bool heroesInSight = true) {
    game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    game.run(1);
    int seen = 0;
    for (const auto& [id, building] : opponent.GetBuildingList()) {
        if (BattleScene::IsHiddenTrap(*building)) continue;
        ASSERT_TRUE(building->node) << "building " << id << " is drawn";
        ++seen;
        for (const std::string& cover : WhatHides(building->node, g_pBattleFrame))
            ADD_FAILURE() << "building " << id << " (kind " << building->GetBaseID() << ") is under " << cover;
    }
    EXPECT_GE(seen, kSmallestCamp) << "the camp is laid";
    // The heroes on the camp's posts, as they stroll round them before a troop lands.
    for (int look = 0; heroesInSight && look < kHeroLooks; ++look) {
        for (const CBaseSoldier* hero : SceneBattleProcessor::Instance()->GetPolicy().GetHeroList(Camp::Defender)) {
            if (!hero->GetINode()) continue;
            for (const std::string& cover : WhatHides(hero->GetINode(), g_pBattleFrame))
                ADD_FAILURE() << "hero " << hero->staticId << " is under " << cover << " after " << look << " s";
        }
        game.run(1);
    }
    if (!shot.empty()) game.screenshot(shot);
    game.tap(g_pBattleFrame, "CanvasCenter.BtnEndBattle");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
}

class BattleCamera : public testing::TestWithParam<DriverOptions> {
protected:
    BattleCamera() {
        InNewProcess([] { BuildAWorkshop(GetParam()); });
        game.emplace(GetParam());
        game->enterCity();
        FillTheBarracks(*game);
    }

    static std::string Shot(const std::string& name) { return name + "_" + GetParam().shotSuffix(); }

    std::optional<Driver> game;
};

TEST_P(BattleCamera, EveryDungeonsCampStartsClearOfTheHud) {
    for (int dungeon = 1; dungeon <= kDungeons; ++dungeon) {
        SCOPED_TRACE("dungeon " + std::to_string(dungeon));
        Refill(*game);
        ASSERT_TRUE(GetMainPlayer()->CheckBattle()) << "the army that marches, as the campaign's map takes it";
        GetMainPlayer()->AttackDungen(dungeon);
        const bool crowded =
            GetParam().width == 1280 && GetParam().language == "ar" && kPostsCrowdedAt1280RightToLeft.contains(dungeon);
        ExpectTheCampInSight(*game, *GetDungePlayer(),
                             kShot.contains(dungeon) ? Shot("battle_camera_" + std::to_string(dungeon)) : "", !crowded);
        game->withAccount(
            [dungeon](server::Account& account) { server::finishDungeonBattle(account, dungeon, 3, {}); });
        game->run(1);
    }
}

// The rivals' cities, raided from the rankings, where the HUD shows the raid's own buttons too.
TEST_P(BattleCamera, EveryRivalsCityStartsClearOfTheHud) {
    std::vector<server::RivalStanding> rivals;
    game->withAccount([&rivals](server::Account& account) { rivals = server::rivalStandings(account.world()); });
    ASSERT_FALSE(rivals.empty());
    const int64_t strongest = std::ranges::max(rivals, {}, &server::RivalStanding::power).userId;  // shot
    for (const server::RivalStanding& rival : rivals) {
        SCOPED_TRACE(rival.name);
        Refill(*game);
        ASSERT_TRUE(GetMainPlayer()->CheckBattle());
        GetMainPlayer()->AttackPlayer(rival.userId, E_ChoosePlayerEntrance::Rank);
        ExpectTheCampInSight(*game, *GetChoosePlayer(), rival.userId == strongest ? Shot("raid_camera") : "");
        game->run(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, BattleCamera,
                         testing::Values(DriverOptions{.width = 1024, .height = 768},
                                         DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) { return info.param.language + std::to_string(info.param.width); });

}  // namespace
