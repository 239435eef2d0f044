// The feature guides that a player meets once a feature is reached, each by taps: the bounty board, the tower that can
// change its kind, the arena and the league as the city and the army grow, then feeding, hero shards and a tower's
// heroes as their screens first open. None is offered again after a restart. And the regional edition's opening
// pictures. In a wide window in English and in the design's window in Arabic.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ranges>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Settings.h"
#include "Data/Records/Building.h"
#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/Touch.h"
#include "Guide/HomeCamera.h"
#include "Guide/IGuideFrame.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Battle.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Instance.h"
#include "Net/Messages/Role.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Activities.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Guide.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/Features/Soldiers.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "Support/Tutorial.h"
#include "Support/WireClient.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DefendsiveBattleWatchFrame.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/HeroBattleFrame.h"
#include "UI/Battle/HeroBattleWatchFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Battle/RacingFrame.h"
#include "UI/Battle/RacingSetting.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Guide/GuideFrameCartoon.h"
#include "UI/Guide/GuideStepFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Hero/HeroClipFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroTeamFrame.h"
#include "UI/Hero/HeroTowerFrame.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UI/Shop/ItemInfoAlertFrame.h"
#include "UI/Shop/LuckyBinggoFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr uint16_t kCentre = 1;
constexpr uint16_t kMannedTower = 17;  // a tower that heroes may stand on
constexpr int kBountyCentreLevel = 7;
constexpr int kConvertibleLevel = 3;
constexpr int kLeaguePower = 5500;      // past the league's threshold, short of the team modes'
constexpr int kSiegePower = 2000;       // past the siege's threshold, short of the trial's
constexpr int kTrialPower = 4000;       // with what the city and the heroes add, short of the league's
constexpr int kTeamAttackPower = 7000;  // with what the city and the heroes add, short of the best of three's
constexpr int kTeamDefencePower = 20000;
constexpr int kRowsBelowTheKeep = 6;
constexpr int kGuildPrice = 20000;  // "Corps.xml" CreateMoney
constexpr int kFootman = 1;
constexpr int kRowsToTry = 30;
constexpr int kCellsToTry = 20;
// The first-time steps and the four guides after them are behind the player.
constexpr server::GuideBits kPastTheFirstGuides{
    .steps = 7,
    .guides = GuideSub_Magic | GuideSub_HeroAltar | GuideSub_HeroSite | GuideSub_DungenSub | GuideSub_DungenBattleDone};
constexpr int32_t kMetHere = GuideSub_RewardTask | GuideSub_TowerEvolution | GuideSub_Racing | GuideSub_Expedition |
                             GuideSub_HeroDevour | GuideSub_HeroClip | GuideSub_HeroTower;

StepManager& Steps() {
    return *StepManager::Instance();
}

int IdOf(const server::Account& account, uint16_t baseId) {
    for (const auto& [id, building] : server::buildingsOf(account))
        if (building.baseId == baseId) return id;
    return 0;
}

// On the first free place right of a spot some rows below the keep.
void PlaceBesideTheKeep(server::Account& account, server::Building building) {
    const server::Building& centre = server::buildingsOf(account).at(IdOf(account, kCentre));
    for (int row = kRowsBelowTheKeep; row < kRowsBelowTheKeep + kRowsToTry; row += 2) {
        building.y = centre.y + row;
        for (building.x = centre.x - kCellsToTry; building.x < centre.x + kCellsToTry; ++building.x) {
            if (!server::city::standsFree(account, building)) continue;
            server::city::addBuilding(account, building);
            return;
        }
    }
    ADD_FAILURE() << "no room for building " << building.baseId;
}

// Every finished barracks of the player filled with footmen, as the siege's guide asks before it opens.
void FillTheBarracks(Driver& game) {
    std::map<int, int> room;  // footmen wanted, by barracks
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList()) {
        if (!building->Is(BuildingKind::Barracks) || !building->GetLvlInfo() || building->GetLvl() < 1) continue;
        const int64_t taken = GetMainPlayer()->GetHousedSoldierSpace(id) + GetMainPlayer()->_getSoldierNum(id);
        const int64_t left = building->GetLvlInfo()->Soldiers_Total_Number - taken;
        if (left > 0) room[id] = static_cast<int>(left);
    }
    game.withAccount([&](server::Account& account) {
        for (const auto& [id, count] : room) server::returnSoldiers(account, id, kFootman, count);
        server::sendSoldiers(account, account);
    });
    game.run(1);
}

// A player named `name` who is past the first guides, with what `prepare` gives him, saved on the server for the next
// start.
void PastTheFirstGuides(const DriverOptions& options, const std::function<void(server::Account&)>& prepare,
                        const std::string& name = "Tester") {
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount([&](server::Account& account) {
            server::giveName(account, name);
            server::setGuideBits(account, kPastTheFirstGuides);
            prepare(account);
        });
        game.run(1);
    });
}

// The same, with a guild house going up beside the keep that finishes `seconds` after the save.
void PastTheFirstGuidesWithAGuildHouseDueIn(const DriverOptions& options, int seconds) {
    PastTheFirstGuides(options, [seconds](server::Account& account) {
        PlaceBesideTheKeep(account, {.baseId = kGuildHouse, .level = 0, .doneAt = account.now() + seconds});
    });
}

// The city of a player who has come some way since the tutorial, saved on the server for the next start.
void GrowTheCity(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::giveName(account, "Tester");
        server::setGuideBits(account, kPastTheFirstGuides);
        server::city::changeBuilding(account, IdOf(account, kCentre))->level = kBountyCentreLevel;
        server::city::changeBuilding(account, IdOf(account, kWatchtower))->level = kConvertibleLevel;
        PlaceBesideTheKeep(account, {.baseId = kArena, .level = 1});
        PlaceBesideTheKeep(account, {.baseId = kHeroAltar, .level = 1});
        PlaceBesideTheKeep(account, {.baseId = kMannedTower, .level = 1});
        server::setBalance(account, Currency::Money, 200'000);
        server::setBalance(account, Currency::HeroClip, 2000);
        server::setPower(account, server::PowerSource::Spells, kLeaguePower);
    });
    game.run(1);
}

// Another player founds a sixth guild, which fills the first page of the guild list.
void AnotherPlayerFoundsAGuild(const DriverOptions& options) {
    Driver host(options);
    host.enterCity();
    WireClient other(host.server());
    other.logInAsGuest("founder-device");
    other.settle();
    ASSERT_TRUE(host.server().withWorld([&](server::World& world) {
        server::Account& founder = *world.find(other.userId);
        server::giveName(founder, "Maren");
        server::setBalance(founder, Currency::Money, kGuildPrice);
    }));
    other.settle();
    other.inbox.clear();
    ASSERT_EQ(
        other.ask<MSG_RESP_CREATECONSORTIA>(MSG_REQUEST_CREATECONSORTIA{.name = "Ashen Oath", .bannerId = 1}).result,
        0u);
}

class Guides : public testing::TestWithParam<DriverOptions> {
protected:
    static DriverOptions WithTutorial(DriverOptions options) {
        options.tutorial = true;
        return options;
    }

    void shot(const std::string& milestone) {
        game->run(0.3);
        game->screenshot(Format("guides_%s_%s", GetParam().shotSuffix(), milestone));
    }

    // Back out of whatever the guide has left open.
    void backToTheCity() {
        // The arena's line-up editor keeps out of the stack of screens that the back key walks.
        if (IsShown(RacingSetting::m_pThis)) game->tap(RacingSetting::m_pThis, "BackImg");
        for (int press = 0; press < 6 && FrameManager::Instance()->IsShowPop(); ++press) {
            game->pressBack();
            game->run(0.5);
        }
        ASSERT_FALSE(FrameManager::Instance()->IsShowPop());
    }

    // Drags the city until the building lies well inside the window, then taps it.
    void selectBuilding(uint16_t baseId) {
        const Building* building = GetMainPlayer()->GetBuildingByBaseId(baseId);
        ASSERT_TRUE(building);
        const int half = building->GetBuildInfo()->Lattice1 / 2;
        const auto where = [&] {
            return HomeScene()->GetMapLayer()->GetScenePoint(building->GetPosX() + half, building->GetPosY() + half);
        };
        DragIntoView(*game, where);
        game->tapAt(where());
        game->run(0.5);
    }

    // The building, then its button.
    void tapBuilding(uint16_t baseId, const std::string& button) {
        ASSERT_NO_FATAL_FAILURE(selectBuilding(baseId));
        game->tap(GameFrame::Instance(), button);
        game->run(0.5);
    }

    // The battle on the own city that the guide's last tap began, left at once for the city.
    void leaveTheBattle(E_Game_State state, const std::function<SiegeWatchFrame*()>& watch, const std::string& name) {
        game->waitUntil([&] { return GameLogic::Instance()->GetState() == state && IsShown(watch()); }, 10);
        game->waitUntil([&] { return watch()->GetSiegeStatus() == E_DefensiveBattleStatus::Battle; }, 10);
        shot(name + "_begun");
        game->tap(watch(), "CanvasCenter.BtnEndBattle");
        // The siege's verdict comes in the battle report, the trial's on its own display.
        const D_Control* result = watch()->ui().FindOptional("ResultCanvas");
        game->waitUntil([&] { return IsShown(g_pBattleReportFrame) || (result && result->IsVisibleEx()); }, 30);
        if (IsShown(g_pBattleReportFrame))
            game->tap(BattleReportFrame::Instance(), "ExitBtn");
        else
            game->tap(watch(), "ResultCanvas.BtnReturnHome");
        game->waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
        game->run(1);
    }

    // The guide that `open` offers, followed to its end.
    // `atEachStep` checks each step as it shows.
    void follow(IGuideFrame* guide, const std::string& name, const std::function<void()>& atEachStep = {}) {
        game->waitUntil([&] { return Steps().GetCurGuideFrame() == guide && guide->IsShow(); }, 60);
        FollowGuide(*game, [&](const std::string& step) {
            shot(name + "_" + step);
            if (atEachStep) atEachStep();
        });
        EXPECT_EQ(Steps().GetGuideBits() & guide->GetGuideBit(), guide->GetGuideBit()) << name;
    }

    std::optional<Driver> game;
};

TEST_P(Guides, EachFeatureWalksThePlayerThroughOnceAndNotAgain) {
    const DriverOptions options = WithTutorial(GetParam());
    InNewProcess([&] { GrowTheCity(options); });
    InNewProcess([&] {
        game.emplace(options);
        game->enterCity();
        // Offered by the grown city and the army's battle power, one after another.
        for (const auto& [guide, name] :
             {std::pair<IGuideFrame*, std::string>{GuideFrameRewardTask::Instance(), "bounties"},
              {GuideFrameTowerEvolution::Instance(), "tower_kinds"},
              {GuideFrameRacing::Instance(), "arena"},
              {GuideFrameExpedition::Instance(), "league"}}) {
            follow(guide, name);
            backToTheCity();
        }

        // Offered by their screens as they first open.
        tapBuilding(kHeroAltar, "ButtomCanvas.FunctionBtn");
        follow(GuideFrameHeroDevour::Instance(), "feeding");
        EXPECT_TRUE(std::ranges::any_of(std::views::values(GetMainPlayer()->GetHeroes()), [](const Hero* hero) {
            return hero->GetSkillExp() > 0;
        })) << "the first hero has eaten";

        ASSERT_NO_FATAL_FAILURE(backToTheCity());
        tapBuilding(kHeroAltar, "ButtomCanvas.FunctionBtn");
        game->tap(HeroFrame::Instance(), "HeroMainCanvs.ClipCanvs");
        const size_t heroes = GetMainPlayer()->GetHeroes().size();
        follow(GuideFrameHeroClip::Instance(), "shards");
        ASSERT_TRUE(PayAlertFrame::Instance()->IsShowing(E_PayAlertType::CreateHeroByClip));
        game->tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
        game->waitUntil([&] { return GetMainPlayer()->GetHeroes().size() == heroes + 1; });
        ASSERT_NO_FATAL_FAILURE(backToTheCity());

        tapBuilding(kMannedTower, "ButtomCanvas.HeroInBtn");
        follow(GuideFrameHeroTower::Instance(), "tower_heroes");
        ASSERT_NO_FATAL_FAILURE(backToTheCity());
        game->run(1);
        game->withAccount([](server::Account& account) {
            EXPECT_EQ(server::guideBitsOf(account).guides & kMetHere, kMetHere) << "the server keeps them done";
        });
    });

    // After a restart the same screens open without their guides.
    InNewProcess([&] {
        game.emplace(options);
        game->enterCity();
        game->run(5);
        EXPECT_EQ(Steps().GetCurGuideFrame(), nullptr);
        tapBuilding(kHeroAltar, "ButtomCanvas.FunctionBtn");
        ASSERT_TRUE(IsShown(HeroFrame::m_pThis));
        game->tap(HeroFrame::Instance(), "HeroMainCanvs.ClipCanvs");
        ASSERT_TRUE(IsShown(g_pHeroClipFrame));
        game->run(1);
        EXPECT_EQ(Steps().GetCurGuideFrame(), nullptr);
        ASSERT_NO_FATAL_FAILURE(backToTheCity());
        tapBuilding(kMannedTower, "ButtomCanvas.HeroInBtn");
        ASSERT_TRUE(IsShown(HeroTowerFrame::m_pThis));
        game->run(1);
        EXPECT_EQ(Steps().GetCurGuideFrame(), nullptr);
        shot("after_restart");
    });
}

// A rival who has held the siege's first wave stands on the board of the furthest defenders.
void ARivalHoldsTheFirstWave(server::Server& server) {
    constexpr uint8_t kRaider = 11;  // the first wave's two attackers
    WireClient rival(server);
    rival.logInAsGuest("rival-device");
    rival.ask<MSG_RESP_CREATEROLE>(MSG_REQUEST_CREATEROLE{.name = "Rook"});
    ASSERT_EQ(rival.ask<MSG_RESP_INSTANCESTART>(MSG_REQUEST_INSTANCESTART{.instanceId = 1}).result, 0);
    rival.send(MSG_REQUEST_INSTANCEINFO{.instanceId = 1});
    for (int each = 0; each < 2; ++each)
        rival.send(MSG_REQUEST_DEFENDERBATTLELOSING{.extra = -1, .kind = 0, .unitId = kRaider});
    ASSERT_EQ(rival.ask<MSG_RESP_INSTANCE_STATUS>(MSG_REQUEST_FINISHBATTLE{}).result,
              MSG_RESP_INSTANCE_STATUS::kPassed);
}

// What a site button and the words under it draw on the window.
std::vector<engine::Rect> SiteButtonWords(const INode& button) {
    std::vector<engine::Rect> words;
    for (const engine::Node* child : button.getChildren())
        if (const auto* label = dynamic_cast<const D_Label*>(child); label && label->isVisible())
            words.push_back(DrawnBox(label->GetTextNode() ? label->GetTextNode() : label));
    return words;
}

// The monster camp's two guides, as the battle power passes the siege's threshold and then the trial's.
TEST_P(Guides, TheMonsterCampsModesAreShownAsTheArmyGrows) {
    const DriverOptions options = WithTutorial(GetParam());
    PastTheFirstGuides(
        options, [](server::Account& account) { server::setPower(account, server::PowerSource::Spells, kSiegePower); });
    InNewProcess([&] {
        Driver plain(GetParam());
        plain.enterCity();
        ARivalHoldsTheFirstWave(plain.server());
        plain.run(1);
    });
    InNewProcess([&] {
        game.emplace(options);
        game->enterCity();
        // The siege's first card asks for full barracks before the first defence, and its steps lead straight on to
        // Defend: with room in the barracks it waits, as windows open and close, and opens once they are full.
        game->run(3);
        game->tap(GameFrame::Instance(), "CanvasShop.ShopCanvs");
        game->run(1);
        ASSERT_NO_FATAL_FAILURE(backToTheCity());
        game->run(2);
        EXPECT_EQ(Steps().GetCurGuideFrame(), nullptr) << "the siege's guide opened over barracks with room";
        FillTheBarracks(*game);
        game->tap(GameFrame::Instance(), "CanvasShop.ShopCanvs");
        game->run(1);
        ASSERT_NO_FATAL_FAILURE(backToTheCity());
        // The hand that points at a mode's button on the map reaches down onto it, off its caption and off the words
        // under the other button, which say what opens it.
        const auto handOffTheWords = [&] {
            const IGuideFrame& guide = *Steps().GetCurGuideFrame();
            const INode* hand = guide.GetHand();
            if (!hand || !HomeScene()->GetSiteButton(0) || IsShown(DefensiveBattleFrame::s_pThis) ||
                IsShown(HeroBattleFrame::s_pThis))
                return;
            // Its picture fills the half of its frame that lies from the fingertip towards the palm, whichever way the
            // hand is turned.
            engine::Rect frame;
            for (const engine::Node* part : hand->getChildren())
                if (part->isVisible()) frame = Union(frame, DrawnBox(part));
            ASSERT_FALSE(frame.isEmpty());
            const engine::Point tip = hand->convertToWorldSpace({0, 0});
            const bool palmBelow = hand->convertToWorldSpace({0, -10}).y < tip.y;
            const engine::Rect drawn =
                palmBelow ? engine::Rect(frame.minX(), frame.minY(), frame.size.width, tip.y - frame.minY())
                          : engine::Rect(frame.minX(), tip.y, frame.size.width, frame.maxY() - tip.y);
            for (size_t button = 0; button < 2; ++button)
                for (const engine::Rect& words : SiteButtonWords(*HomeScene()->GetSiteButton(button)))
                    EXPECT_FALSE(drawn.intersects(words)) << "the hand covers the words under button " << button;
        };
        // The card that asks for the start leaves in sight the rows read before it: the furthest wave and the
        // attempts. Both cards keep off the board's first row, which comes with the board after the first card.
        bool boardRead = false;
        follow(GuideFrameDefensiveBattle::Instance(), "siege", [&] {
            handOffTheWords();
            const IGuideFrame& guide = *GuideFrameDefensiveBattle::Instance();
            if (!IsShown(DefensiveBattleFrame::s_pThis)) return;
            const auto* board = dynamic_cast<const D_ListBox*>(
                Driver::find(DefensiveBattleFrame::s_pThis, "CanvsMain.CanvasPage_1.ListBoxRank"));
            if (guide.GetCurrentBox() && guide.GetCurrentBox()->isVisible()) {
                game->waitUntil([&] { return board->Count() > 0; }, 5);
                // The card moves off the row once the guide next looks, within its second.
                for (int tenth = 0;
                     tenth < 15 && guide.GetCurrentBox()->getWorldBoundingBox().intersects(DrawnBox(board->Data(0)));
                     ++tenth)
                    game->run(0.1);
                EXPECT_FALSE(guide.GetCurrentBox()->getWorldBoundingBox().intersects(DrawnBox(board->Data(0))))
                    << "the card of step " << guide.GetSubStep() << " covers the board's first row";
                boardRead = true;
            }
            const engine::Node* start =
                Driver::find(DefensiveBattleFrame::s_pThis, "CanvsMain.CanvasPage_1.ButtonStart");
            if (guide.GetPointedTarget() != start || !guide.GetCurrentBox()) return;
            const engine::Rect card = guide.GetCurrentBox()->getWorldBoundingBox();
            for (const char* row : {"LabelDone", "LabelDoneNum", "CountCanvs"}) {
                const D_Control* shown =
                    Driver::find(DefensiveBattleFrame::s_pThis, std::string("CanvsMain.CanvasPage_1.") + row);
                EXPECT_FALSE(card.intersects(shown->getWorldBoundingBox())) << "the card covers " << row;
            }
        });
        EXPECT_TRUE(boardRead) << "the guide explains the levels beside the board";
        // The guided tap on Defend starts the siege, as a tap on it does without a guide.
        ASSERT_NO_FATAL_FAILURE(leaveTheBattle(
            E_Game_State::DefensiveBattle, [] { return g_pDefensiveBattleWatchFrame; }, "siege"));
        ASSERT_NO_FATAL_FAILURE(backToTheCity());
        game->withAccount([](server::Account& account) {
            server::setPower(account, server::PowerSource::Spells, kTrialPower);
            server::announceBalances(account);
        });
        // The queued guide waits while the player looks into the shop, and is offered when the city is next idle.
        game->run(1);
        game->tap(GameFrame::Instance(), "CanvasShop.ShopCanvs");
        game->run(2);
        EXPECT_EQ(Steps().GetCurGuideFrame(), nullptr) << "a guide began over the window the player opened";
        EXPECT_TRUE(IsShown(ShopFrame::m_pThis));
        ASSERT_NO_FATAL_FAILURE(backToTheCity());
        follow(GuideFrameHeroTrial::Instance(), "trial", handOffTheWords);
        ASSERT_NO_FATAL_FAILURE(leaveTheBattle(
            E_Game_State::HeroTrial, [] { return g_pHeroBattleWatchFrame; }, "trial"));
        ASSERT_NO_FATAL_FAILURE(backToTheCity());
    });
    InNewProcess([&] {
        game.emplace(options);
        game->enterCity();
        game->run(5);
        EXPECT_EQ(Steps().GetCurGuideFrame(), nullptr) << "neither is offered again";
        game->withAccount([](server::Account& account) {
            const int32_t both = GuideSub_DefensiveBattle | GuideSub_HeroTrial;
            EXPECT_EQ(server::guideBitsOf(account).guides & both, both);
        });
    });
}

// The team site's two guides, which share one bit. Past the team dungeons' threshold a player is led from the site on
// the map, through its button, into the team dungeons and on to their team editor; once that guide is done, passing
// the team defence's threshold offers nothing. Another player, who comes past the team defence's threshold first, is
// led into the defence's layouts and on to its editor's palette.
TEST_P(Guides, TheTeamSitesModesAreShownOnceAsTheArmyGrows) {
    const DriverOptions attacker = WithTutorial(GetParam());
    DriverOptions defender = attacker;
    defender.device = "second-device";
    const auto grow = [](const DriverOptions& player, const char* name, int power) {
        PastTheFirstGuides(
            player,
            [power](server::Account& account) { server::setPower(account, server::PowerSource::Spells, power); }, name);
    };
    grow(attacker, "Tester", kTeamAttackPower);
    InNewProcess([&] {
        game.emplace(attacker);
        game->enterCity();
        follow(GuideFrameTeamAttack::Instance(), "team_attack");
        EXPECT_TRUE(IsShown(HeroTeamFrame::m_pThis)) << "the guide ends in the team editor";
        ASSERT_NO_FATAL_FAILURE(backToTheCity());
        game->withAccount([](server::Account& account) {
            EXPECT_EQ(server::guideBitsOf(account).guides & GuideSub_Team, GuideSub_Team) << "the server keeps it done";
            server::setPower(account, server::PowerSource::Spells, kTeamDefencePower);
            server::announceBalances(account);
        });
        game->run(5);
        EXPECT_GE(GetMainPlayer()->GetBattlePower(), BATTLE_POWER_OPEN_TEAM_DEFEND);
        EXPECT_EQ(Steps().GetCurGuideFrame(), nullptr) << "the team defence's guide shares the bit";
    });
    grow(defender, "Warden", kTeamDefencePower);
    InNewProcess([&] {
        game.emplace(defender);
        game->enterCity();
        follow(GuideFrameTeamDefend::Instance(), "team_defence");
        EXPECT_TRUE(IsShown(TeamDefendFrame::m_pThis)) << "the guide ends on the defence's editor";
        ASSERT_NO_FATAL_FAILURE(backToTheCity());
        game->run(1);
        game->withAccount([](server::Account& account) {
            EXPECT_EQ(server::guideBitsOf(account).guides & GuideSub_Team, GuideSub_Team) << "the server keeps it done";
        });
    });
}

// The guild's two guides: the finished guild house leads a player without a guild to the guild screen, and the first
// look at the own guild walks through its pages.
TEST_P(Guides, TheGuildHouseLeadsToTheGuildsAndTheOwnGuildIsShownOnce) {
    const DriverOptions options = WithTutorial(GetParam());
    PastTheFirstGuides(options, [](server::Account& account) {
        PlaceBesideTheKeep(account, {.baseId = kGuildHouse, .level = 1});
        server::setBalance(account, Currency::Credit, 1000);
    });
    InNewProcess([&] {
        game.emplace(options);
        game->enterCity();
        // The card that explains the list of guilds leaves its first guilds in sight.
        bool listExplained = false;
        follow(GuideFrameConsortia::Instance(), "guild_house", [&] {
            const D_Canvas* card = GuideFrameConsortia::Instance()->GetCurrentBox();
            if (!IsShown(g_pMyConsortiaFrame) || !card || !card->IsVisibleEx()) return;
            const auto* list =
                dynamic_cast<const D_ListBox*>(Driver::find(g_pMyConsortiaFrame, "CanvsRank.ConsortiaListBox"));
            if (!list || !list->IsVisibleEx()) return;
            const engine::Rect& explained = GuideFrameConsortia::Instance()->GetExplainedArea();
            listExplained = !explained.isEmpty();
            EXPECT_TRUE(listExplained && list->getWorldBoundingBox().intersects(explained))
                << "the step names the list's first rows";
            EXPECT_FALSE(card->getWorldBoundingBox().intersects(explained)) << "the card covers the first guilds";
        });
        EXPECT_TRUE(listExplained) << "the guide explains the list of guilds";
        MyConsortiaFrame* guild = g_pMyConsortiaFrame;
        ASSERT_TRUE(IsShown(guild)) << "the guide ends on the page that founds a guild";
        ASSERT_TRUE(Driver::find(guild, "CanvsCreate")->isVisible());
        game->tap(guild, "CanvsCreate.NameEdit");
        game->type("Hollow Oaks");
        game->tap(guild, "CanvsCreate.CanvasOk");
        game->run(0.5);
        // The gold that founding costs is short, and the gems make up the rest.
        if (IsShown(PayAlertFrame::m_pThis)) game->tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
        game->waitUntil([] { return GetMainPlayer()->HasConsortia() && IsShown(g_pMyConsortiaFrame); });
        // The card about donations waits for its Next beside the box for an amount, which takes a tap and the keys
        // typed after it as it does without the guide.
        bool typed = false;
        follow(GuideFrameMyConsortia::Instance(), "own_guild", [&] {
            const IGuideFrame& guide = *GuideFrameMyConsortia::Instance();
            const D_Control* page = Driver::find(g_pMyConsortiaFrame, "CanvsPresent");
            if (typed || !page || !page->IsVisibleEx() || guide.GetTouchTarget() != guide.GetCurrentBox()) return;
            const int step = guide.GetSubStep();
            game->tap(g_pMyConsortiaFrame, "CanvsPresent.InfoCanvs.HeroClipEdit");
            game->type("7");
            const auto* box = dynamic_cast<const D_EditBox*>(
                Driver::find(g_pMyConsortiaFrame, "CanvsPresent.InfoCanvs.HeroClipEdit"));
            ASSERT_TRUE(box);
            EXPECT_EQ(box->GetText(), "7") << "the box for the amount takes keys under the card";
            EXPECT_EQ(guide.GetSubStep(), step) << "a tap on the box leaves the card where it was";
            EXPECT_EQ(Steps().GetCurGuideFrame(), &guide);
            typed = true;
        });
        EXPECT_TRUE(typed) << "the guide explains the donations beside their box";
        ASSERT_NO_FATAL_FAILURE(backToTheCity());
        game->run(1);
        game->withAccount([](server::Account& account) {
            const int32_t both = GuideSub_Consortia | GuideSub_MyConsortia;
            EXPECT_EQ(server::guideBitsOf(account).guides & both, both) << "the server keeps them done";
        });
    });
    InNewProcess([&] {
        game.emplace(options);
        game->enterCity();
        tapBuilding(kGuildHouse, "ButtomCanvas.ConsortiaBtn");
        ASSERT_TRUE(IsShown(g_pMyConsortiaFrame));
        game->run(1);
        EXPECT_EQ(Steps().GetCurGuideFrame(), nullptr) << "neither is offered again";
    });
}

// A guild house that finishes while the player has it selected, its buttons up, as after its free finish: the guide's
// hand goes from its first card straight to the Guild button, and one tap there opens the guilds.
TEST_P(Guides, AGuildHouseFinishedWhileSelectedLeadsStraightToItsGuildButton) {
    const DriverOptions options = WithTutorial(GetParam());
    constexpr int kSecondsToFinish = 15;
    PastTheFirstGuidesWithAGuildHouseDueIn(options, kSecondsToFinish * 4);
    InNewProcess([&] {
        game.emplace(options);
        game->enterCity();
        ASSERT_NO_FATAL_FAILURE(selectBuilding(kGuildHouse));
        const Building* house = GetMainPlayer()->GetBuildingByBaseId(kGuildHouse);
        game->waitUntil([&] { return house->GetLvl() >= 1 && GuideFrameConsortia::Instance()->IsShow(); },
                        kSecondsToFinish * 8);
        game->run(0.5);
        ASSERT_EQ(GetMainPlayer()->GetPickedBuilding(), house) << "the house is still selected";
        const D_Control* guildButton = Driver::find(GameFrame::Instance(), "ButtomCanvas.ConsortiaBtn");
        ASSERT_TRUE(guildButton->IsVisibleEx()) << "its buttons are up";
        shot("selected_house_card");
        game->tap(Controls(GuideFrameConsortia::Instance()->GetCurrentBox()).Find("StepBtn"));
        game->run(0.5);
        shot("selected_house_hand");
        EXPECT_EQ(GuideFrameConsortia::Instance()->GetTouchTarget(), guildButton)
            << "the hand stays on the building whose buttons are up";
        game->tap(GameFrame::Instance(), "ButtomCanvas.ConsortiaBtn");
        game->waitUntil([] { return IsShown(g_pMyConsortiaFrame); }, 10);
        EXPECT_TRUE(GuideFrameConsortia::Instance()->IsShow()) << "the guide goes on over the guilds";
    });
}

// The finished house's card rises above the picked house's name and buttons; where the house finishes just above them,
// on the side of the window where the card begins, the camera turns to it in the open and the card keeps off it.
TEST_P(Guides, AGuildHouseFinishedWhereItsCardWouldRiseKeepsTheCardOffIt) {
    const DriverOptions options = WithTutorial(GetParam());
    constexpr int kSecondsToFinish = 15;
    PastTheFirstGuidesWithAGuildHouseDueIn(options, kSecondsToFinish * 4);
    InNewProcess([&] {
        game.emplace(options);
        game->enterCity();
        ASSERT_NO_FATAL_FAILURE(selectBuilding(kGuildHouse));
        const Building* house = GetMainPlayer()->GetBuildingByBaseId(kGuildHouse);
        const auto nodeOfTheHouse = [&] { return HomeScene()->GetMapLayer()->GetNodeByData(house); };
        ASSERT_TRUE(nodeOfTheHouse());
        // The card's side, a little above the buttons: where the card rose before it learned to keep off.
        const engine::Size window = engine::Director::instance().getWinSize();
        const float scale = window.height / 768;
        const float side = 330 * scale;
        const engine::Point spot(options.language == "ar" ? window.width - side : side, 300 * scale);
        const engine::Point middle(window.width / 2, window.height / 2);
        const auto away = [&] { return spot - SelfScene::PictureOf(nodeOfTheHouse()).center(); };
        for (int pull = 0; pull < 6 && away().length() > 30 * scale; ++pull) {
            game->drag(middle, middle + away());
            game->run(0.5);
        }
        ASSERT_EQ(GetMainPlayer()->GetPickedBuilding(), house) << "the drag let the house go";
        game->waitUntil([&] { return house->GetLvl() >= 1 && GuideFrameConsortia::Instance()->IsShow(); },
                        kSecondsToFinish * 8);
        game->run(0.5);
        // The finished house stands in a node of its own.
        ASSERT_TRUE(nodeOfTheHouse());
        const engine::Rect hall = SelfScene::PictureOf(nodeOfTheHouse());
        EXPECT_THAT(WhatHides(nodeOfTheHouse(), GameFrame::Instance()), testing::IsEmpty())
            << "the card's view of the house";
        const D_Canvas* card = GuideFrameConsortia::Instance()->GetCurrentBox();
        ASSERT_TRUE(card && card->IsVisibleEx());
        shot("house_where_its_card_rises");
        EXPECT_FALSE(card->getWorldBoundingBox().intersects(hall)) << "the card stands on the Guild Hall";
        EXPECT_TRUE(Driver::find(GameFrame::Instance(), "ButtomCanvas.ConsortiaBtn")->IsVisibleEx());
    });
}

// Another building picked when the guild house finishes lets go as the guide begins: its buttons do not stand under
// the guide's card.
TEST_P(Guides, AGuildHouseFinishedWhileAnotherBuildingIsSelectedStartsFromAClearCity) {
    const DriverOptions options = WithTutorial(GetParam());
    constexpr int kSecondsToFinish = 15;
    PastTheFirstGuidesWithAGuildHouseDueIn(options, kSecondsToFinish * 4);
    InNewProcess([&] {
        game.emplace(options);
        game->enterCity();
        ASSERT_NO_FATAL_FAILURE(selectBuilding(kCityCentre));
        ASSERT_TRUE(GetMainPlayer()->GetPickedBuilding());
        const Building* house = GetMainPlayer()->GetBuildingByBaseId(kGuildHouse);
        game->waitUntil([&] { return house->GetLvl() >= 1; }, kSecondsToFinish * 8);
        StepManager::Instance()->checkStep();  // as the next window shown or closed asks
        game->waitUntil([&] { return GuideFrameConsortia::Instance()->IsShow(); }, kSecondsToFinish * 8);
        game->run(0.5);
        shot("other_building_selected_card");
        EXPECT_EQ(GetMainPlayer()->GetPickedBuilding(), nullptr) << "the keep is still selected under the card";
        EXPECT_FALSE(Driver::find(GameFrame::Instance(), "ButtomCanvas.UpgradeBtn")->IsVisibleEx())
            << "the keep's buttons stand under the card";
    });
}

// A guide that falls due while a question is open waits for it: the guild house finishing under the bingo card's
// stamp question leaves the question to take its own taps, and the guide starts once the player is back in the city.
TEST_P(Guides, AGuideThatFallsDueUnderAnOpenQuestionWaitsForTheCity) {
    DriverOptions options = WithTutorial(GetParam());
    options.activities = true;
    const bool arabic = options.language == "ar";
    constexpr int kSecondsToFinish = 20;
    PastTheFirstGuides(options, [](server::Account& account) {
        PlaceBesideTheKeep(account, {.baseId = kItemHouse, .level = 1});
        PlaceBesideTheKeep(account,
                           {.baseId = kGuildHouse, .level = 0, .doneAt = account.now() + kSecondsToFinish * 3});
    });
    InNewProcess([&] {
        game.emplace(options);
        game->enterCity();
        game->waitUntil([] { return IsShown(InternalActivityFrame::m_pThis); });
        game->run(0.5);
        ASSERT_EQ(Steps().GetCurGuideFrame(), nullptr) << "the guild house is not finished yet";
        auto* list = dynamic_cast<D_ListBox*>(Driver::find(InternalActivityFrame::m_pThis, "CanvasActivity.ListBox"));
        D_Control* row = nullptr;
        for (int index = 0; list && index < list->Count(); ++index) {
            if (Controls(list->Data(index)).GetText("CanvasItem.LabelTitle") == (arabic ? "بينغو الحظ" : "Lucky Bingo"))
                row = Controls(list->Data(index)).Find("CanvasItem");
        }
        ASSERT_TRUE(row);
        game->tap(row);
        game->waitUntil([] { return IsShown(LuckyBinggoFrame::s_pInst); });
        game->run(0.5);
        const auto* card =
            dynamic_cast<D_ListBox*>(Driver::find(LuckyBinggoFrame::s_pInst, "CanvasReward.CanvasLeft.RewardListBox"));
        ASSERT_TRUE(card && card->Count() > 1);
        const int stamps = GetMainPlayer()->GetLuckbingoStampCount();
        ASSERT_GT(stamps, 0) << "the round's first stamp is free";

        // The guild house finishes behind the card, and its guide waits; then the card asks whether to use a stamp.
        game->waitUntil(
            [] {
                const Building* house = GetMainPlayer()->GetBuildingByBaseId(kGuildHouse);
                return house && house->GetLvl() >= 1;
            },
            kSecondsToFinish * 6);
        game->run(1);
        ASSERT_TRUE(IsShown(LuckyBinggoFrame::s_pInst));
        EXPECT_FALSE(GuideFrameConsortia::Instance()->IsShow()) << "the guide starts over the bingo card";
        game->tap(Controls(card->Data(1)).Find("CanvasItem_2"));
        game->waitUntil([] { return AlertFrame::Instance()->IsShowing(E_AlertType::CheckLuckyBingo); });
        game->run(3);
        shot("question_over_a_finished_house");
        EXPECT_TRUE(AlertFrame::Instance()->IsShowing(E_AlertType::CheckLuckyBingo)) << "the question is closed";
        // The card stays drawn under the question that asks for it, and under the answer after.
        ExpectDrawnBeneath(*game, LuckyBinggoFrame::s_pInst, AlertFrame::m_pThis);
        EXPECT_FALSE(GuideFrameConsortia::Instance()->IsShow()) << "the guide starts under the question";
        EXPECT_NE(Steps().GetCurGuideFrame(), GuideFrameConsortia::Instance());

        // The question takes its own tap: the stamp is used and the card comes back.
        game->tap(AlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
        game->waitUntil([] { return IsShown(ItemInfoAlertFrame::m_pThis); });
        EXPECT_EQ(GetMainPlayer()->GetLuckbingoStampCount(), stamps - 1);
        game->run(0.5);
        shot("answer_over_the_bingo_card");
        ExpectDrawnBeneath(*game, LuckyBinggoFrame::s_pInst, ItemInfoAlertFrame::m_pThis);
        game->tap(ItemInfoAlertFrame::m_pThis, "CanvasInfo.ComfirmBtn");
        game->waitUntil([] { return IsShown(LuckyBinggoFrame::s_pInst) && !IsShown(ItemInfoAlertFrame::m_pThis); });
        game->run(1);
        EXPECT_FALSE(GuideFrameConsortia::Instance()->IsShow()) << "the guide starts over the bingo card";
        game->tap(LuckyBinggoFrame::s_pInst, "CloseImg");
        game->run(0.5);
        if (IsShown(InternalActivityFrame::m_pThis)) game->tap(InternalActivityFrame::m_pThis, "CloseImg");

        // Back in the city, the guide starts, over no window.
        game->waitUntil([] { return GuideFrameConsortia::Instance()->IsShow(); }, 30);
        game->run(0.5);
        shot("guild_house_after_the_question");
        EXPECT_FALSE(IsShown(AlertFrame::m_pThis));
        EXPECT_FALSE(IsShown(LuckyBinggoFrame::s_pInst));
        EXPECT_FALSE(IsShown(InternalActivityFrame::m_pThis));
    });
}

// A guide that falls due while a raid's search is on its way waits for the battle and the way home: the search
// leaves the city, and a guide that began there would lie over the interlude and the battle after it. The guild
// house finishes under the search fee's question, which the gems answer; the search then waits for the server.
TEST_P(Guides, AGuideThatFallsDueWhileARaidSearchIsOnItsWayWaitsForTheCity) {
    const DriverOptions options = WithTutorial(GetParam());
    constexpr int kSecondsToFinish = 20;
    PastTheFirstGuides(options, [](server::Account& account) {
        PlaceBesideTheKeep(account,
                           {.baseId = kGuildHouse, .level = 0, .doneAt = account.now() + kSecondsToFinish * 3});
        server::setBalance(account, Currency::Money, 0);
        server::setBalance(account, Currency::Credit, 100);
    });
    InNewProcess([&] {
        game.emplace(options);
        game->enterCity();
        game->run(1);
        game->tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
        game->tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_1");
        game->waitUntil([] { return PayAlertFrame::Instance()->IsShowing(E_PayAlertType::AttackPlayer); });
        game->waitUntil(
            [] {
                const Building* house = GetMainPlayer()->GetBuildingByBaseId(kGuildHouse);
                return house && house->GetLvl() >= 1;
            },
            kSecondsToFinish * 6);
        game->run(1);
        EXPECT_FALSE(GuideFrameConsortia::Instance()->IsShow()) << "the guide starts under the question";

        // The gems pay the fee and the search goes out; its answer is slow to come.
        game->pauseServer(true);
        game->tap(PayAlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
        game->run(3);
        Steps().checkStep();
        game->run(1);
        shot("guild_house_during_a_search");
        EXPECT_NE(GetMainPlayer()->GetBattleRequestInFlight(), 0) << "the search is not on its way";
        EXPECT_FALSE(GuideFrameConsortia::Instance()->IsShow()) << "the guide starts over the search";
        EXPECT_NE(Steps().GetCurGuideFrame(), GuideFrameConsortia::Instance());
        game->pauseServer(false);
        game->waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); }, 30);
        EXPECT_FALSE(GuideFrameConsortia::Instance()->IsShow()) << "the guide starts over the battle";
        game->run(1);
        game->tap(g_pBattleFrame, "CanvasCenter.BtnEndBattle");
        game->waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; }, 30);

        // Home again, the guide starts over the idle city.
        game->waitUntil([] { return GuideFrameConsortia::Instance()->IsShow(); }, 30);
        game->run(0.5);
        shot("guild_house_after_the_search");
        EXPECT_FALSE(IsShown(g_pBattleFrame));
    });
}

INSTANTIATE_TEST_SUITE_P(Journeys, Guides,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

// Where the guides' cards stand over a busy window, in both windows and both languages.
class GuideCards : public Guides {};

// Each card over the arena's ladder stands wholly inside a panel of the window or wholly beside it, never across its
// edge: the room above the empty log's line holds a card, where one stood across the log's top edge, half on the
// panel and half on the window's ground.
TEST_P(GuideCards, TheArenasCardsStandWhollyInsideOrBesideItsPanels) {
    const DriverOptions options = WithTutorial(GetParam());
    InNewProcess([&] { GrowTheCity(options); });
    // The guides that the grown city offers before the arena's are behind the player.
    InNewProcess([&] {
        Driver city(options);
        city.enterCity();
        city.withAccount([](server::Account& account) {
            server::GuideBits bits = kPastTheFirstGuides;
            bits.guides |= GuideSub_RewardTask | GuideSub_TowerEvolution;
            server::setGuideBits(account, bits);
        });
        city.run(1);
    });
    InNewProcess([&] {
        game.emplace(options);
        game->enterCity();
        int ladderCards = 0;
        bool ladderRead = false;
        follow(GuideFrameRacing::Instance(), "arena_cards", [&] {
            const D_Canvas* card = GuideFrameRacing::Instance()->GetCurrentBox();
            if (!IsShown(g_pRacingFrame) || !card || !card->IsVisibleEx()) return;
            ++ladderCards;
            // The sparring partners that stand in for the ladder's lords read like any row: a rank, that of the lord
            // each stands in for, and the power of its hero.
            const auto* ladder =
                dynamic_cast<const D_ListBox*>(Driver::find(g_pRacingFrame, "CanvasMain.CanvasEnemy.ListBoxEnemy"));
            for (int row = 0; ladder && row < ladder->Count(); ++row) {
                const Controls entry(ladder->Data(row));
                EXPECT_TRUE(entry.Find("CanvasItem.PowerCanvas")->IsVisibleEx()) << "row " << row << " shows no power";
                EXPECT_NE(entry.GetText("CanvasItem.PowerCanvas.LabelPower"), "") << "row " << row;
                EXPECT_NE(entry.GetText("CanvasItem.LabelRank"), "") << "row " << row << " shows no rank";
                ladderRead = true;
            }
            const engine::Rect at = card->getWorldBoundingBox();
            constexpr float kSlack = 1;
            for (const char* path : {"CanvasMain.CanvsTop.CanvasReport", "CanvasMain.CanvasEnemy"}) {
                const engine::Rect panel = Driver::find(g_pRacingFrame, path)->getWorldBoundingBox();
                const engine::Rect both = at.intersection(panel);
                const bool beside = !at.intersects(panel) || both.size.width <= kSlack || both.size.height <= kSlack;
                const bool inside = at.minX() >= panel.minX() - kSlack && at.maxX() <= panel.maxX() + kSlack &&
                                    at.minY() >= panel.minY() - kSlack && at.maxY() <= panel.maxY() + kSlack;
                EXPECT_TRUE(beside || inside)
                    << "the card of step " << GuideFrameRacing::Instance()->GetSubStep() << " at " << at.minX() << ","
                    << at.minY() << " to " << at.maxX() << "," << at.maxY() << " lies across the edge of " << path;
            }
        });
        EXPECT_EQ(ladderCards, 3) << "three cards explain the ladder";
        EXPECT_TRUE(ladderRead) << "the ladder's rows came with the guide";
    });
}

// The siege's guide opens the moment the battle power passes its mark, with the achievement's toast for it. The card
// about the camp keeps off the camp and the plate over it, and the toast keeps off both; the card that asks for Defend
// stands beside the button, above or below it or level with it, within a few gaps of it.
TEST_P(GuideCards, TheSiegesCardsKeepOffTheCampAndStandByDefend) {
    const DriverOptions options = WithTutorial(GetParam());
    PastTheFirstGuides(options, [](server::Account&) {});
    InNewProcess([&] {
        game.emplace(options);
        game->enterCity();
        game->run(2);
        ASSERT_EQ(Steps().GetCurGuideFrame(), nullptr);
        FillTheBarracks(*game);
        game->withAccount([](server::Account& account) {
            server::setPower(account, server::PowerSource::Spells, kSiegePower);
            server::announceBalances(account);
        });
        // As a window that the player looked into closes, the guide opens and the achievement is celebrated.
        game->run(1);
        game->tap(GameFrame::Instance(), "CanvasShop.ShopCanvs");
        game->run(1);
        ASSERT_NO_FATAL_FAILURE(backToTheCity());
        bool campCard = false, toastSeen = false, defendCard = false;
        follow(GuideFrameDefensiveBattle::Instance(), "siege_cards", [&] {
            const IGuideFrame& guide = *GuideFrameDefensiveBattle::Instance();
            const D_Canvas* card = guide.GetCurrentBox();
            if (!card || !card->IsVisibleEx()) return;
            const engine::Rect at = card->getWorldBoundingBox();
            if (!IsShown(DefensiveBattleFrame::s_pThis)) {
                if (guide.GetPointedTarget()) return;
                campCard = true;
                const engine::Rect camp =
                    SelfScene::SightOf(HomeMap()->GetMapNode(static_cast<int>(HomeLandmark::MonsterCamp)));
                EXPECT_FALSE(at.intersects(camp)) << "the card covers the camp it speaks of";
                // The toasts, and the caption that names the achievement, on its plate.
                std::vector<engine::Rect> said = ShownToasts();
                const D_Control* caption = Driver::find(GameFrame::Instance(), "AchievementPlayLabel");
                if (caption->IsVisibleEx() && caption->getOpacity() > 0) {
                    engine::Rect box = caption->getWorldBoundingBox();
                    for (const engine::Node* part : caption->getChildren())
                        if (part->isVisible()) box = Union(box, part->getWorldBoundingBox());
                    said.push_back(box);
                }
                for (const engine::Rect& toast : said) {
                    toastSeen = true;
                    EXPECT_FALSE(toast.intersects(at)) << "the toast covers the card";
                    EXPECT_FALSE(toast.intersects(camp)) << "the toast covers the camp";
                }
                return;
            }
            const D_Control* start = Driver::find(DefensiveBattleFrame::s_pThis, "CanvsMain.CanvasPage_1.ButtonStart");
            if (guide.GetPointedTarget() != start) return;
            defendCard = true;
            const engine::Rect button = start->getWorldBoundingBox();
            const bool level = at.minY() < button.maxY() && at.maxY() > button.minY();
            const bool over = at.minX() < button.maxX() && at.maxX() > button.minX();
            // Within the room beside the button that reads as its own, no further from it than three of the gaps a card
            // keeps: at the foot of the leaders' panel it stood 200 to 300 pixels off.
            constexpr float kReach = 48;
            const float apart = std::max({at.minX() - button.maxX(), button.minX() - at.maxX(),
                                          at.minY() - button.maxY(), button.minY() - at.maxY(), 0.0f});
            EXPECT_TRUE((level || over) && apart <= kReach * D_UI::Instance()->GetScale() + 1)
                << "the card from " << at.minX() << "," << at.minY() << " to " << at.maxX() << "," << at.maxY()
                << " stands far from Defend, " << button.minX() << "," << button.minY() << " to " << button.maxX()
                << "," << button.maxY();
        });
        EXPECT_TRUE(campCard) << "a card speaks of the camp";
        EXPECT_TRUE(toastSeen) << "the achievement's toast shows with it";
        EXPECT_TRUE(defendCard) << "a card asks for Defend";
    });
}

// A page of guilds full to its foot leaves the list's card no free room under the rows: it may stand over the pager's
// arrows, never over a guild's Join, nor over the pager's count.
TEST_P(GuideCards, TheGuildListsCardLeavesEveryJoinInSight) {
    const DriverOptions options = WithTutorial(GetParam());
    PastTheFirstGuides(
        options, [](server::Account& account) { PlaceBesideTheKeep(account, {.baseId = kGuildHouse, .level = 1}); });
    InNewProcess([&] { AnotherPlayerFoundsAGuild(options); });
    InNewProcess([&] {
        game.emplace(options);
        game->enterCity();
        bool fullPage = false;
        follow(GuideFrameConsortia::Instance(), "guild_cards", [&] {
            const auto* list =
                IsShown(g_pMyConsortiaFrame)
                    ? dynamic_cast<const D_ListBox*>(Driver::find(g_pMyConsortiaFrame, "CanvsRank.ConsortiaListBox"))
                    : nullptr;
            const D_Canvas* card = GuideFrameConsortia::Instance()->GetCurrentBox();
            if (!list || !list->IsVisibleEx() || list->GetItems().size() < 6 || !card || !card->IsVisibleEx()) return;
            fullPage = true;
            const engine::Rect at = card->getWorldBoundingBox();
            for (int row = 0; row < list->Count(); ++row) {
                const D_Control* join = Controls(list->Data(row)).FindOptional("ItemCanvs.JionCanvs");
                if (!join || !join->IsVisibleEx()) continue;
                EXPECT_FALSE(at.intersects(join->getWorldBoundingBox())) << "the card covers the Join of row " << row;
            }
            const D_Control* count = Driver::find(g_pMyConsortiaFrame, "CanvsRank.PageCanvs.PageLabel");
            EXPECT_FALSE(at.intersects(count->getWorldBoundingBox())) << "the card covers the pager's count";
        });
        EXPECT_TRUE(fullPage) << "the guide explains a full page of guilds";
    });
}

INSTANTIATE_TEST_SUITE_P(Journeys, GuideCards,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"},
                                         DriverOptions{.width = 1024, .height = 768},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}));

}  // namespace

namespace {

// The regional edition tells its story in pictures before the practice battle's screen. Its login goes through the
// publisher's own library, which this build lacks, so the edition begins once the player has logged in.
class Opening : public testing::TestWithParam<DriverOptions> {
protected:
    ~Opening() override { Settings().halvexEdition = false; }
};

TEST_P(Opening, RegionalFourPicturesLeadIntoThePracticeBattle) {
    DriverOptions options = GetParam();
    options.tutorial = true;
    Driver game(options);
    game.waitUntil([] {
        if (GetMainPlayer()->IsLogined()) Settings().halvexEdition = true;
        return GameLogic::Instance()->GetState() == E_Game_State::Home;
    });
    game.waitUntil([&] { return IsShown(GuideFrameCartoon::m_pThis); });
    GuideFrameCartoon* cartoon = GuideFrameCartoon::m_pThis;
    EXPECT_TRUE(IsShown(GuideFrameDungen::m_pThis)) << "the step's screen waits under the pictures";
    game.run(0.5);
    // Each picture fills the window, whatever its shape, and keeps its own.
    const engine::Sprite* picture = dynamic_cast<D_Image*>(Driver::find(cartoon, "ImageCartoon"))->GetSprite();
    ASSERT_NE(picture, nullptr);
    const engine::Rect shown = picture->getWorldBoundingBox();
    const engine::Size window = engine::Director::instance().getWinSize();
    EXPECT_TRUE(shown.contains({0, 0}) && shown.contains({window.width, window.height})) << shown.size.width;
    EXPECT_NEAR(shown.size.width / shown.size.height,
                picture->getContentSize().width / picture->getContentSize().height, 0.01);
    game.screenshot(Format("opening_%s_1", options.shotSuffix()));
    // Next turns a page at once; left alone the pictures turn by themselves.
    game.tap(cartoon, "BtnNext");
    game.run(1.7);
    EXPECT_EQ(cartoon->GetPicture(), 1);
    game.screenshot(Format("opening_%s_2", options.shotSuffix()));
    game.waitUntil([&] { return cartoon->GetPicture() == 3; }, 10);
    game.run(1.7);
    game.screenshot(Format("opening_%s_4", options.shotSuffix()));
    game.waitUntil([&] { return !cartoon->IsShow(); }, 10);
    EXPECT_TRUE(engine::TouchDispatcher::instance().isEnabled());
    game.tap(GuideFrameDungen::m_pThis, "CanvasContent.StepBtn");
    EXPECT_EQ(Driver::text(GuideFrameDungen::m_pThis, "GuideFrameBase.CanvasMain.NumLabel"), "2/5");
}

INSTANTIATE_TEST_SUITE_P(Journeys, Opening,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"},
                                         DriverOptions{.width = 1600, .height = 900},
                                         DriverOptions{.width = 800, .height = 600, .language = "ar"}));

}  // namespace
