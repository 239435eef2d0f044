// What a dungeon pays is told three times before it is counted: on the campaign map when the dungeon is chosen, in
// the battle's loot to win, and on the result. All three are the dungeon's own reward, and so is what the victory
// adds to the player's gold, crystal and medals. What a full store could not hold is named on the result.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "Data/Records/Building.h"
#include "Data/Records/Dungeon.h"
#include "Data/StaticDB.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/Battle.h"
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
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleFrameParts.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr double kLongestBattle = 240;
constexpr const char* kPanel = "CanvasSub.ButtomCanvas";
constexpr const char* kLoot = "CanvasRightTop";
constexpr const char* kResult = "CanvasCenter.CanvasRes";
constexpr const char* kGoldBar = "PlayerBaseInfo.AttrCanvs.SelfMoneyCanvs.Label";

// Gold, crystal and medals, as a screen or the wallet holds them.
struct Figures {
    int gold = 0, crystal = 0, medals = 0;
    bool operator==(const Figures&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Figures& figures) {
    return out << figures.gold << "/" << figures.crystal << "/" << figures.medals;
}

int Digits(const std::string& text) {
    int value = 0;
    for (const char c : text)
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    return value;
}

Figures Read(const BaseFrame* screen, const std::string& at, const char* gold, const char* crystal,
             const char* medals) {
    const auto number = [&](const char* canvas) {
        return Digits(Driver::text(screen, at + "." + canvas + ".LabelNum"));
    };
    return {number(gold), number(crystal), number(medals)};
}

Figures Wallet(Driver& game) {
    Figures held;
    game.withAccount([&held](server::Account& account) {
        held = {server::balance(account, Currency::Money), server::balance(account, Currency::Crystal),
                server::balance(account, Currency::Honor)};
    });
    return held;
}

D_Control* Node(int dungeonId) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(DungenMainFrame::m_pThis, "CanvasSub.ListBoxSub"));
    return list && list->Count() > 0 ? Controls(list->Data(0)).FindOptional(std::to_string(dungeonId)) : nullptr;
}

// By taps: the campaign's first chapter, with the dungeon chosen.
Figures ChooseOnTheMap(Driver& game, int dungeonId) {
    // After a dungeon's result the map is shown again on its chapter.
    if (!IsShown(DungenMainFrame::m_pThis)) {
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_2");
        game.waitUntil([] { return IsShown(DungenMainFrame::m_pThis); });
    }
    if (!Node(dungeonId)) {
        auto* chapters = dynamic_cast<D_ListBox*>(Driver::find(DungenMainFrame::m_pThis, "CanvasMain.ListBoxDungen"));
        game.tap(Controls(chapters->Data(0)).Find("CanvasItem"));
        game.waitUntil([dungeonId] { return Node(dungeonId) != nullptr; });
    }
    game.tap(Node(dungeonId));
    return Read(DungenMainFrame::m_pThis, kPanel, "MoneyCanvas", "CrystalCanvas", "CashCanvas");
}

struct Told {
    Figures map, loot, result, paid;
    bool resultShowsMedals = false;
    std::string leftBehind;  // the result's line on loot that a full store left behind, when it shows one
    // During the fight: the least gold that the loot to win showed, and the most gold that the player held, as the
    // camp's mines and stores fell.
    int leastLootGold = 0, mostGoldHeld = 0;
    std::string noRoom;  // the loot panel's warning, before the battle, that the stores will not hold it all
    int goldLeftToWin = -1;  // what the loot panel offered still, as the battle ended
    // The most by which, at any moment of the fight, the gold still to win and the gold already in the player's bar
    // fell short of the loot to win that the battle began with, or passed it.
    int worstGoldSum = 0;
    // The same as the player reads it: the loot panel's gold and the gold bar's figure, which count towards their new
    // values at one pace.
    int worstShownGoldSum = 0;
};

// Chooses the dungeon, attacks it with the whole army laid at one place, and reads every figure of its reward. The
// player starts with no gold and with the store's room for crystal that is given.
Told Play(Driver& game, int dungeonId, const std::string& shots, std::optional<int> crystalRoom = std::nullopt) {
    FillTheBarracks(game);
    game.withAccount([crystalRoom](server::Account& account) {
        server::setBalance(account, Currency::Money, 0);
        const int cap = server::storageCapacity(account, Currency::Crystal);
        server::setBalance(account, Currency::Crystal, crystalRoom ? cap - *crystalRoom : 0);
    });
    Told told;
    told.map = ChooseOnTheMap(game, dungeonId);
    game.screenshot(shots + "_map");
    const Figures before = Wallet(game);
    game.tap(DungenMainFrame::m_pThis, "CanvasSub.ButtomCanvas.CanvasAttack");
    game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    game.run(3);  // the loot counts up to what it offers
    told.loot = Read(g_pBattleFrame, kLoot, "MoneyCanvas", "CrystalCanvas", "HonorCanvas");
    if (Driver::find(g_pBattleFrame, "CanvasRoom")->IsVisibleEx())
        told.noRoom = Driver::text(g_pBattleFrame, "CanvasRoom.LabelRoom");
    game.screenshot(shots + "_loot");
    const std::optional<engine::Point> drop = DropPoint({.sides = 120, .bottom = 130, .top = 140});
    EXPECT_TRUE(drop);
    if (!drop) return told;
    for (int taps = 0; taps < 60 && (taps == 0 || ToLay() > 0); ++taps) game.tapAt(*drop);
    told.leastLootGold = told.loot.gold;
    int sinceStar = -1;  // looks since the first star, when the bar and the panel have counted it in
    const auto watch = [&] {
        if (IsShown(g_pBattleFrame) && !IsShown(g_pBattleReportFrame)) {
            const Figures loot = Read(g_pBattleFrame, kLoot, "MoneyCanvas", "CrystalCanvas", "HonorCanvas");
            told.leastLootGold = std::min(told.leastLootGold, loot.gold);
            told.mostGoldHeld = std::max(told.mostGoldHeld, GetMainPlayer()->GetMoney());
            const int sum = battle_hud::LootToWin(*GetDungePlayer(), true, g_pBattleFrame->DamageStars()) +
                            GetMainPlayer()->GetMoney();
            if (std::abs(sum - told.loot.gold) > std::abs(told.worstGoldSum)) told.worstGoldSum = sum - told.loot.gold;
            const int shown = loot.gold + Digits(Driver::text(g_pBattleFrame, kGoldBar));
            if (std::abs(shown - told.loot.gold) > std::abs(told.worstShownGoldSum))
                told.worstShownGoldSum = shown - told.loot.gold;
            if (sinceStar < 0 && g_pBattleFrame->DamageStars() > 0) sinceStar = 0;
            if (sinceStar >= 0 && sinceStar++ == 90) game.screenshot(shots + "_first_star");
        }
        return IsShown(g_pBattleReportFrame);
    };
    game.waitUntil([&] { return watch() || told.leastLootGold < told.loot.gold; }, kLongestBattle);
    if (!IsShown(g_pBattleReportFrame)) game.screenshot(shots + "_taking");
    game.waitUntil(watch, kLongestBattle);
    game.run(2);
    game.screenshot(shots + "_result");
    const int stars = Player::GetWinFlag(GetMainPlayer()->GetFinishBattle()->result).stars;
    EXPECT_GT(stars, 0) << "dungeon " << dungeonId;
    told.goldLeftToWin = battle_hud::LootToWin(*GetDungePlayer(), true, stars);
    told.result = Read(g_pBattleReportFrame, kResult, "CanvasMoney", "CanvasCrystal", "CanvasHonor");
    told.resultShowsMedals = Driver::find(g_pBattleReportFrame, std::string(kResult) + ".CanvasHonor")->isVisible();
    if (Driver::find(g_pBattleReportFrame, "CanvasCenter.StoreFullLabel")->IsVisibleEx())
        told.leftBehind = Driver::text(g_pBattleReportFrame, "CanvasCenter.StoreFullLabel");
    const Figures after = Wallet(game);
    told.paid = {after.gold - before.gold, after.crystal - before.crystal, after.medals - before.medals};
    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    game.run(1);
    return told;
}

struct Window {
    DriverOptions options;
    const char* name;
    int dungeons;
};

class DungeonFigures : public testing::TestWithParam<Window> {};

TEST_P(DungeonFigures, TheMapTheLootAndTheResultTellWhatTheVictoryPays) {
    const Window& window = GetParam();
    InNewProcess([&] {
        Driver game(window.options);
        game.enterCity();
        game.withAccount(PostTheFirstHero);
    });
    InNewProcess([&] {
        Driver game(window.options);
        game.enterCity();
        for (int dungeon = 1; dungeon <= window.dungeons; ++dungeon) {
            const Told told =
                Play(game, dungeon, std::string("dungeon_figures_") + window.name + "_" + std::to_string(dungeon));
            std::printf("dungeon %d: map %d/%d/%d, paid %d/%d/%d\n", dungeon, told.map.gold, told.map.crystal,
                        told.map.medals, told.paid.gold, told.paid.crystal, told.paid.medals);
            EXPECT_GT(told.map.gold, 0) << dungeon;
            EXPECT_EQ(told.loot, told.map) << "dungeon " << dungeon << ": loot to win against the map";
            EXPECT_EQ(told.result, told.map) << "dungeon " << dungeon << ": the result against the map";
            EXPECT_EQ(told.paid, told.map) << "dungeon " << dungeon << ": what the victory paid";
            EXPECT_EQ(told.map.gold - told.goldLeftToWin, told.paid.gold)
                << "dungeon " << dungeon << ": the loot to win came down by what the battle paid";
            EXPECT_EQ(told.worstGoldSum, 0) << "dungeon " << dungeon
                                            << ": the gold still to win and the gold taken into the bar, during the "
                                               "fight, against the loot to win";
            EXPECT_EQ(told.worstShownGoldSum, 0)
                << "dungeon " << dungeon << ": the loot panel's gold and the gold bar, as they count, against the loot";
            EXPECT_TRUE(told.resultShowsMedals) << "dungeon " << dungeon << ": the medals it paid";
            EXPECT_EQ(told.leftBehind, "") << "dungeon " << dungeon << ": nothing was left behind";
            // The camp's mines and stores hold part of the reward, which the battle takes as they fall, as a raid
            // takes a city's: the loot to win counts down, and the player's gold rises before the result. The loot is
            // counted once a second, and the first camp may fall within the second that its mines fall in.
            if (dungeon > 1) {
                EXPECT_LT(told.leastLootGold, told.loot.gold)
                    << "dungeon " << dungeon << ": the loot to win stood still";
                EXPECT_GT(told.mostGoldHeld, 0) << "dungeon " << dungeon << ": nothing came in during the fight";
            }
            EXPECT_EQ(told.noRoom, "") << "dungeon " << dungeon << ": the stores had room";
        }
        // Again with room for 100 crystal: the loot panel warns before the battle that only 100 fits, the store takes
        // 100 and the result names the rest, left behind. A dungeon won before pays its whole reward again, as its
        // sweep does, each time for an attempt.
        const Told full = Play(game, 1, std::string("dungeon_figures_") + window.name + "_full_store", 100);
        EXPECT_EQ(full.noRoom, Format(GetTextInfo(TextId{173904}), 100));
        EXPECT_EQ(full.loot, full.map) << "the whole reward again";
        EXPECT_EQ(full.paid.crystal, 100);
        EXPECT_EQ(full.result.crystal, 100);
        EXPECT_EQ(full.paid.gold, full.map.gold) << "the gold store had room";
        EXPECT_THAT(full.leftBehind, testing::HasSubstr(std::to_string(full.map.crystal - 100)));
        // With no room at all the vault is said to be full, not to have room for none.
        const Told none = Play(game, 1, std::string("dungeon_figures_") + window.name + "_no_room", 0);
        EXPECT_EQ(none.noRoom, GetTextInfo(TextId{174121}));
        EXPECT_EQ(none.paid.crystal, 0);
    });
}

// The warning before a battle names what each store can still take, and says a store with no room is full, for the
// Treasury, the Vault and both.
TEST_P(DungeonFigures, TheStoresWarningSaysAStoreWithNoRoomIsFull) {
    Driver game(GetParam().options);
    const auto text = [](int id) { return GetTextInfo(TextId{id}); };
    const struct {
        int goldLoot, goldRoom, crystalLoot, crystalRoom;
        std::string said;
    } cases[] = {
        {100, 500, 100, 500, ""},
        {100, 100, 100, 100, ""},
        {600, 500, 100, 500, Format(text(173903), Grouped{500})},
        {100, 500, 600, 500, Format(text(173904), Grouped{500})},
        {600, 500, 600, 40, Format(text(173905), Grouped{500}, Grouped{40})},
        {600, 0, 100, 500, text(174120)},
        {100, 500, 600, 0, text(174121)},
        {600, 0, 600, 0, text(174122)},
        {600, 0, 600, 40, Format(text(174123), Grouped{40})},
        {600, 500, 600, 0, Format(text(174124), Grouped{500})},
        {0, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        const std::string said = battle_hud::StoreRoomWarning(c.goldLoot, c.goldRoom, c.crystalLoot, c.crystalRoom);
        EXPECT_EQ(said, c.said) << c.goldLoot << "/" << c.goldRoom << " " << c.crystalLoot << "/" << c.crystalRoom;
        EXPECT_THAT(said, testing::Not(testing::HasSubstr(" 0 "))) << said;
    }
}

// A dungeon lost says so at the head of its result, over the dungeon's name and how far the army got, and says what
// would help next time. Won afterwards, it counts in its chapter as any other.
TEST_P(DungeonFigures, ALostDungeonSaysDefeatNamesItAndWhatWouldHelpAndCountsOnceWon) {
    Driver game(GetParam().options);
    game.enterCity();
    ChooseOnTheMap(game, 1);
    game.tap(DungenMainFrame::m_pThis, "CanvasSub.ButtomCanvas.CanvasAttack");
    game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    game.run(1);
    const std::optional<engine::Point> drop = DropPoint({.sides = 120, .bottom = 130, .top = 140});
    ASSERT_TRUE(drop);
    game.tapAt(*drop);
    game.run(3);
    game.tap(g_pBattleFrame, "CanvasCenter.BtnEndBattle");
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
    game.run(2);
    game.screenshot(std::string("dungeon_lost_") + GetParam().name + std::to_string(GetParam().options.width));
    ASSERT_EQ(Player::GetWinFlag(GetMainPlayer()->GetFinishBattle()->result).stars, 0);
    const std::string head = "CanvasCenter.CanvasTitle_2.";
    EXPECT_EQ(Driver::text(g_pBattleReportFrame, head + "LabelTitle"), GetTextInfo(TextId{100201}));
    EXPECT_EQ(Driver::text(g_pBattleReportFrame, head + "LabelContent"),
              StaticDB::Instance()->GetDungenInfo(1)->GetName());
    EXPECT_THAT(Driver::text(g_pBattleReportFrame, head + "LabelDamage"), testing::EndsWith("%"));
    for (const char* part : {"LabelTitle", "LabelContent", "LabelDamage"})
        EXPECT_TRUE(Driver::find(g_pBattleReportFrame, head + part)->IsVisibleEx()) << part;
    const D_Control* advice = Driver::find(g_pBattleReportFrame, "CanvasCenter.AttackTipLabel");
    EXPECT_TRUE(advice->IsVisibleEx());
    EXPECT_EQ(Driver::text(g_pBattleReportFrame, "CanvasCenter.AttackTipLabel"), GetTextInfo(TextId{165800}));
    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    game.run(1);

    Play(game, 1, std::string("dungeon_won_after_loss_") + GetParam().name);
    ChooseOnTheMap(game, 1);
    const T_DungenGroup* chapter = StaticDB::Instance()->GetDungenGroup(1);
    const std::string count = Format("(1/%d)", static_cast<int>(chapter->Dungens.size()));
    EXPECT_THAT(Driver::text(DungenMainFrame::m_pThis, "TitleLabel"), testing::EndsWith(count))
        << "the dungeon won after a loss counts in its chapter";
}

// A dungeon lost with full stores tells both what would help and what the stores left behind, each on a line of its
// own: the two lines once lay on one spot, where neither could be read.
TEST_P(DungeonFigures, ALossWithFullStoresTellsTheAdviceAndTheLootLeftBehindApart) {
    constexpr int kHollow = 5;  // whose mines stand in the army's way, before the camp's middle
    Driver game(GetParam().options);
    game.enterCity();
    FillTheBarracks(game);
    game.withAccount([](server::Account& account) {
        for (int won = 1; won < kHollow; ++won) server::finishDungeonBattle(account, won, 3, {});
        for (const Currency store : {Currency::Money, Currency::Crystal})
            server::setBalance(account, store, server::storageCapacity(account, store));
    });
    ChooseOnTheMap(game, kHollow);
    game.tap(DungenMainFrame::m_pThis, "CanvasSub.ButtomCanvas.CanvasAttack");
    game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    game.run(3);
    const std::optional<engine::Point> drop = DropPoint({.sides = 120, .bottom = 130, .top = 140});
    ASSERT_TRUE(drop);
    for (int taps = 0; taps < 60 && (taps == 0 || ToLay() > 0); ++taps) game.tapAt(*drop);
    // The fight is ended as soon as something is taken, before a star.
    game.waitUntil([] { return g_pBattleFrame->Taken(true) + g_pBattleFrame->Taken(false) > 0; }, kLongestBattle);
    ASSERT_EQ(g_pBattleFrame->DamageStars(), 0) << "a star came before any loot";
    game.tap(g_pBattleFrame, "CanvasCenter.BtnEndBattle");
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
    game.run(2);
    game.screenshot(std::string("dungeon_lost_full_stores_") + GetParam().name);
    const auto* advice =
        dynamic_cast<const D_Label*>(Driver::find(g_pBattleReportFrame, "CanvasCenter.AttackTipLabel"));
    const auto* left = dynamic_cast<const D_Label*>(Driver::find(g_pBattleReportFrame, "CanvasCenter.StoreFullLabel"));
    ASSERT_TRUE(advice && left);
    ASSERT_TRUE(advice->IsVisibleEx());
    ASSERT_TRUE(left->IsVisibleEx()) << "the full stores left the loot behind";
    ASSERT_TRUE(advice->GetTextNode() && left->GetTextNode());
    const engine::Rect adviceWords = advice->GetTextNode()->getWorldBoundingBox();
    const engine::Rect leftWords = left->GetTextNode()->getWorldBoundingBox();
    EXPECT_TRUE(leftWords.minY() >= adviceWords.maxY() || leftWords.maxY() <= adviceWords.minY())
        << "the lines overlap: " << leftWords.minY() << ".." << leftWords.maxY() << " and " << adviceWords.minY()
        << ".." << adviceWords.maxY();
    // Both stay inside the window, clear of the sides' panels under them.
    const engine::Rect ownSide = Driver::find(g_pBattleReportFrame, "CanvasLeft")->getWorldBoundingBox();
    EXPECT_GE(std::min(leftWords.minY(), adviceWords.minY()), ownSide.maxY());
    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
}

INSTANTIATE_TEST_SUITE_P(Windows, DungeonFigures,
                         testing::Values(Window{{.width = 1280, .height = 720}, "en", 3},
                                         Window{{.width = 1024, .height = 768, .language = "ar"}, "ar", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
