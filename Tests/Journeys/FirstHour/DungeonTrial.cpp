/*
 * Plays battles through the running game and brings back what they earned. Attack starts a fight,
 * lays the army by taps and reads the result; StarsOf and RaidOf put a copied city on a new
 * account first and then fight with it. These two work in separate processes that share no memory:
 * the copied city passes from one to the next in the files kept under ScratchDir, and the outcome
 * comes back in a small result file there. The order matters: the account is wiped and filled,
 * then its footmen are drilled, and only then does another process log in and fight.
 */
#include "DungeonTrial.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ranges>

#include "App/GameLogic.h"
#include "Data/Records/Building.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Soldiers.h"
#include "Model/Player/Spells.h"
#include "Net/Messages/Battle.h"
#include "Net/Messages/BuildingBases.h"
#include "Net/NetCenter/Dungeon.h"
#include "Net/NetCenter/Soldier.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Server/Features/City.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Role.h"
#include "Server/Features/Soldiers.h"
#include "Server/Features/Wallet.h"
#include "Support/ArmySteps.h"
#include "Support/Driver.h"
#include "Support/Paths.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

// A const at namespace scope is local to its file unless it was declared extern before, so the
// header's declaration must be seen above this line for other files to link to it.
const DriverOptions kBalanceWindow{.width = 1280, .height = 720};

namespace {

constexpr double kLongestBattle = 240;
constexpr int kMostTaps = 400;  // one lays a soldier or a hero
constexpr int kArrowStorm = 4;  // the workshop's first spell
constexpr int kFootman = 1;
constexpr int kGemsForAttempts = 100000;
constexpr int kPurse = 10'000'000;  // gold and gems for the drills that the city has behind it

// Set by Attack in the process that fights. A caller of StarsOfALife has to read LastPercent
// inside its fight function, since the value does not cross back.
int g_lastPercent = 0;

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
    // A failed ASSERT leaves this function alone: the failure is recorded, but Attack goes on to
    // lay the army.
    IMap* map = SceneManager::GetInstance()->GetBattleScene()->GetMapLayer();
    const Building* barracks = GetDungePlayer()->GetBuildingByBaseId(kBarracksBase);
    ASSERT_TRUE(map && barracks);
    // Half the building's width leads from its corner cell to its middle: a barracks 4 cells wide
    // at x 10 is aimed at in cell 12.
    const int half = barracks->GetBuildInfo()->Lattice1 / 2;
    const engine::Point middle =
        map->GetMapPositionByCell(0, barracks->GetPosX() + half, barracks->GetPosY() + half, true);
    map->CameraMoveTo(static_cast<int>(middle.x), static_cast<int>(middle.y), 0);
    game.run(0.5);
    D_Control* cell = SpellCell();
    ASSERT_TRUE(cell) << "the spell is on the bar";
    game.tap(cell);
    // The scene point is asked for only now, after the camera has moved, as a point taken earlier
    // would name another place on the screen.
    game.tapAt(map->GetScenePoint(barracks->GetPosX() + half, barracks->GetPosY() + half));
    game.run(0.5);
    // The whole list has to be empty, so the account should hold this one spell and no other when
    // the battle begins.
    EXPECT_TRUE(GetMainPlayer()->GetSpellState().props.empty()) << "the spell was cast";
}

void BackHome(Driver& game) {
    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    game.run(1);
}

// The city's buildings and heroes in place of a new account's, its heroes up and its barracks empty, its jobs not
// begun.
void Mirror(server::Account& account, const FightingCity& fighting) {
    // The game asks a nameless account for a name once its battle power is high enough, and that
    // form would come over the city.
    server::giveName(account, "Ada");
    for (const auto& [id, building] : server::buildingsOf(account))
        if (const int housed = server::housedSoldiers(account, id, kFootman); housed > 0) {
            // Done before the city is replaced below, as these ids belong to the new account's own
            // buildings.
            EXPECT_TRUE(server::takeSoldiers(account, id, kFootman, housed));
        }
    // The ids are gathered first, so that no hero is removed from the collection while it is being
    // walked.
    std::vector<int> theirs;
    for (const int id : std::views::keys(server::heroesOf(account))) theirs.push_back(id);
    for (const int id : theirs) server::removeHero(account, id);
    std::map<int, int> renamed;  // the city's hero ids to the account's
    for (const server::Hero& hero : fighting.heroes) {
        // The account gives each hero an id of its own, so the posts copied with the city still
        // name the old ones. If hero 7 is added as hero 3, the loop over the buildings turns a
        // post's 7 into 3; a post whose hero was not copied is left empty.
        server::Hero& added = server::addHero(account, hero.baseId);
        added.exp = hero.exp;
        added.skillExp = hero.skillExp;
        added.talentId = hero.talentId;
        renamed[hero.id] = added.id;
    }
    server::city::City& city = account.state<server::city::City>();
    city = fighting.city;
    // What is being built stands as it was before its job; a building site is not there yet.
    std::erase_if(city.buildings, [](const auto& entry) { return entry.second.level == 0; });
    for (server::Building& building : std::views::values(city.buildings)) {
        building.doneAt.reset();
        if (building.heroId != server::Building::kNoHero)
            building.heroId = renamed.contains(building.heroId) ? renamed[building.heroId] : server::Building::kNoHero;
    }
    // Last, once the heroes and buildings that it counts are in place.
    server::city::recountPower(account);
}

// The footmen drilled at the drill yard to the city's level, each drill hurried.
void Drill(Driver& game, int level) {
    // The purse is filled again on each pass, so the price of a drill does not add up over many
    // levels. Each pass waits until the level has risen above the one it began with, and a level
    // already reached asks for no drill.
    while (GetMainPlayer()->GetSoldierLevel(kFootman) < level) {
        const int before = GetMainPlayer()->GetSoldierLevel(kFootman);
        game.withAccount([](server::Account& account) {
            for (const Currency currency : {Currency::Money, Currency::Credit})
                server::setBalance(account, currency, kPurse);
        });
        game.run(0.5);
        RequestUpgradeSoldier(kFootman);
        game.run(0.5);
        RequestSpeedUpgradeSoldier();
        game.waitUntil([before] { return GetMainPlayer()->GetSoldierLevel(kFootman) > before; });
    }
}

}  // namespace

int LastPercent() {
    return g_lastPercent;
}

std::string NameOf(std::optional<CampSide> side) {
    // Indexed by the enumerator's value, so the names must stay in the order of CampSide.
    constexpr const char* kNames[] = {"left", "right", "above", "below"};
    return side ? kNames[static_cast<int>(*side)] : "middle";
}

int Attack(Driver& game, int dungeon, const Assault& assault) {
    GetMainPlayer()->CheckBattle();  // the army that marches, as the campaign's map does before it
    // A dungeon number goes before a target, and a target before the search: the target counts
    // only when the dungeon is 0.
    if (dungeon > 0) {
        GetMainPlayer()->AttackDungen(dungeon);
    } else if (assault.target) {
        GetMainPlayer()->AttackPlayer(*assault.target, E_ChoosePlayerEntrance::Mailbox);
    } else {
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_1");
    }
    game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    game.run(1);
    if (assault.spell) CastOnTheBarracks(game);
    constexpr DropMargins kClearOfTheHud{.sides = 120, .bottom = 130, .top = 140};
    // Beside a given side there may be no room, which is an answer and no failure: the battle is
    // ended by its button and counts 0 stars. Without a side, a missing place fails the test as
    // well.
    const std::optional<engine::Point> drop =
        assault.from ? DropPointBeside(*assault.from, kClearOfTheHud) : DropPoint(kClearOfTheHud);
    EXPECT_TRUE(drop || assault.from) << "nowhere to lay the army";
    if (!drop) {
        game.tap(g_pBattleFrame, "CanvasCenter.BtnEndBattle");
        game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
        BackHome(game);
        return 0;
    }
    // The first tap is made whatever ToLay says, since it counts the soldiers and not the hero.
    // The cap on taps ends the loop when the ground takes no more of them.
    for (int taps = 0; taps < kMostTaps && (taps == 0 || ToLay() > 0); ++taps) game.tapAt(*drop);
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
    game.run(2);
    // A shot named "army" in dungeon 3 from above is saved as "army_campaign_balance_3_above";
    // with no side given, the last part is left off.
    if (!assault.name.empty())
        game.screenshot(assault.name + "_" +
                        (dungeon > 0 ? "campaign_balance_" + std::to_string(dungeon) : "raid_balance") +
                        (assault.from ? "_" + NameOf(assault.from) : ""));
    const WinFlag outcome = Player::GetWinFlag(GetMainPlayer()->GetFinishBattle()->result);
    g_lastPercent = outcome.percent;
    BackHome(game);
    return outcome.stars;
}

FightingCity FightingCity::Of(const server::Account& account) {
    FightingCity fighting{.city = account.state<server::city::City>(),
                          .footmanLevel = server::soldierLevel(account, kFootman)};
    for (const server::Hero& hero : std::views::values(server::heroesOf(account))) fighting.heroes.push_back(hero);
    return fighting;
}

void OpenTheCampaign(Driver& game, int dungeon) {
    game.withAccount([dungeon](server::Account& account) {
        // Dungeon 4 has 1, 2 and 3 finished before it; dungeon 1 needs none.
        for (int before = 1; before < dungeon; ++before) server::finishDungeonBattle(account, before, 1, {});
        server::setBalance(account, Currency::Credit, kGemsForAttempts);
    });
    game.run(0.5);
    RequestAddEctypeNum();
}

int StarsOfALife(const std::function<int(Driver&)>& fight) {
    const std::filesystem::path written = ScratchDir() / "stars_of_a_life";
    // A result left by an earlier call would otherwise be read as this one's if the new life ended
    // before writing.
    std::filesystem::remove(written);
    InNewProcess([&] {
        Driver game(kBalanceWindow);
        game.enterCity();
        const int stars = fight(game);
        std::FILE* out = std::fopen(written.c_str(), "w");
        std::fprintf(out, "%d\n", stars);
        std::fclose(out);
    });
    // Stays -1 when the file is missing or holds no number.
    int stars = -1;
    if (std::FILE* in = std::fopen(written.c_str(), "r")) {
        if (std::fscanf(in, "%d", &stars) != 1) stars = -1;
        std::fclose(in);
    }
    return stars;
}

namespace {

// The city on a new account: the game's saved login and the server's files of the last trial go.
void MirrorOnANewAccount(const FightingCity& fighting) {
    // Removed before the Driver starts, so that the login below makes a new account. What that
    // life then leaves on disk is what the next process logs in to.
    for (const char* kept : {"server", "test-device"}) std::filesystem::remove_all(ScratchDir() / kept);
    InNewProcess([&] {
        Driver game(kBalanceWindow);
        game.enterCity();
        game.withAccount([&](server::Account& account) { Mirror(account, fighting); });
        game.run(1);
        // The copied city does not carry the footmen's level, so it is reached by drilling, which
        // comes after Mirror has put the city in place.
        Drill(game, fighting.footmanLevel);
    });
}

// What the server is told of a raid's buildings as they fall and of the loot that is carried off.
bool TellsOfTheRaidedCity(uint16_t id) {
    return id == MSG_REQUEST_DEFENDERBATTLELOSING::kId || id == MSG_REQUEST_GETBATTLERESOURCE::kId;
}

}  // namespace

RaidTrial RaidOf(const FightingCity& fighting, int64_t rivalId) {
    MirrorOnANewAccount(fighting);
    const std::filesystem::path written = ScratchDir() / "raid_trial";
    std::filesystem::remove(written);
    InNewProcess([&] {
        // Declared before the Driver, as the server's handler keeps a reference to it for as long
        // as the game runs.
        std::vector<MessageBuffer> told;
        DriverOptions options = kBalanceWindow;
        options.editServer = [&told](server::Options& server) {
            // The handler set before is moved into the new one and asked first. A request that it
            // claims is not recorded; for any other the answer is false, whether it was recorded
            // or not.
            server.interceptRequest = [kept = std::move(server.interceptRequest),
                                       &told](std::span<const uint8_t> bytes) {
                if (kept && kept(bytes)) return true;
                if (const MessageBuffer message(bytes); TellsOfTheRaidedCity(message.id())) told.push_back(message);
                return false;
            };
        };
        Driver game(options);
        game.enterCity();
        game.withAccount([](server::Account& account) { server::setBalance(account, Currency::Money, kPurse); });
        FillTheBarracks(game);
        const int stars = Attack(game, 0, {.target = rivalId});
        std::FILE* out = std::fopen(written.c_str(), "wb");
        // Two 32-bit numbers, the stars and the count of messages, come before the messages' own
        // bytes. Two messages of 12 and 20 bytes make a file of 8 + 12 + 20 = 40 bytes.
        const int32_t head[] = {stars, static_cast<int32_t>(told.size())};
        std::fwrite(head, sizeof head, 1, out);
        for (const MessageBuffer& message : told) std::fwrite(message.bytes().data(), 1, message.length(), out);
        std::fclose(out);
    });
    RaidTrial trial;
    std::FILE* in = std::fopen(written.c_str(), "rb");
    int32_t head[2] = {};
    if (!in || std::fread(head, sizeof head, 1, in) != 1) {
        if (in) std::fclose(in);
        return {};
    }
    trial.stars = head[0];
    const auto count = static_cast<size_t>(std::max(head[1], 0));
    for (size_t each = 0; each < count; ++each) {
        uint8_t bytes[kMaxMessageSize] = {};
        // Each message begins with its length, which counts these two bytes too: for a length of
        // 12, ten more are read behind them.
        if (std::fread(bytes, 1, sizeof(uint16_t), in) != sizeof(uint16_t)) break;
        uint16_t length = 0;
        std::memcpy(&length, bytes, sizeof length);
        // A length below 2 would wrap round in the subtraction, and one above kMaxMessageSize
        // would run past the buffer, so both are refused before the read.
        if (length < sizeof(uint16_t) || length > kMaxMessageSize ||
            std::fread(bytes + sizeof length, 1, length - sizeof length, in) != length - sizeof length)
            break;
        trial.told.emplace_back(std::span<const uint8_t>(bytes, length));
    }
    std::fclose(in);
    // A list cut short counts as a failed trial, though the messages read so far stay in it.
    if (trial.told.size() != count) trial.stars = -1;
    return trial;
}

int StarsOf(const FightingCity& fighting, int dungeon) {
    MirrorOnANewAccount(fighting);
    return StarsOfALife([dungeon](Driver& game) {
        OpenTheCampaign(game, dungeon);
        FillTheBarracks(game);
        // An empty Assault casts no spell, takes no picture and lays the army from the map's
        // middle.
        return Attack(game, dungeon, {});
    });
}
