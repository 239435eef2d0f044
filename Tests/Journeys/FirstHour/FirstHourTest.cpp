// The first hour of a new player, as a stranger plays it, by taps alone and with nothing from the server but what play
// earns: the tutorial's practice battle and barracks, then the city is built up, soldiers are trained, a hero is fed
// and one recruited, the first chapter of the campaign is cleared, a rival is raided and the raid is watched again. In
// each window and language; the other checks of the first hour join this journey where a stranger would meet them.
#include <gmock/gmock.h>

#include <cstdio>

#include <algorithm>
#include <optional>
#include <utility>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "Battle/Replay/GameBattlePlayer.h"
#include "Data/Records/Building.h"
#include "Data/Records/Dungeon.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Engine/Director.h"
#include "Engine/Node.h"
#include "Guide/IGuideFrame.h"
#include "Guide/StepManager.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Soldiers.h"
#include "Net/Messages/Battle.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/DropPoint.h"
#include "Support/InSight.h"
#include "Support/ShopSteps.h"
#include "Support/Tutorial.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/BarracksFrame.h"
#include "UI/City/BuildUpgradeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/TrainingFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Guide/GuideFrameBattle.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroSiteFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Shop/ShopConfig.h"
#include "UI/Shop/ShopFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"

namespace {

// A count as the screens write it, grouped in thousands, read back as a number.
int Figure(std::string text) {
    std::erase(text, ',');
    return std::stoi(text);
}

constexpr int kCollectBubble = 10002;  // the tag of the bubble over a mine with something to collect
constexpr double kLongestJob = 900;
constexpr TextId kNoneOfQuality{34547};  // a tab of the heroes' grid with no hero of its quality
constexpr double kLongestBattle = 240;
constexpr int kPowerThatNeedsAName = 500;
constexpr TextId kBackToTheDungeons{37068};

E_Game_State State() {
    return GameLogic::Instance()->GetState();
}

Building* The(BuildingKind kind) {
    return GetMainPlayer()->FindBuilding(kind);
}

IMap& HomeMap() {
    return *HomeScene()->GetMapLayer();
}

// In a wide window and in the design's window, in English and in Arabic, which is laid out from right to left.
class FirstHour : public testing::TestWithParam<DriverOptions> {
protected:
    // A stranger who skips the guides that follow the tutorial, or one who follows them, whose pictures are kept apart.
    explicit FirstHour(bool followsGuides = false) : m_shotPrefix(followsGuides ? "guidedhour" : "firsthour") {
        game.enterCity();
        WalkFirstTimeSteps(game, [this](const std::string& milestone) { shot("tutorial_" + milestone); });
        if (!followsGuides) SkipFirstGuides(game);
    }

    static DriverOptions WithTutorial(DriverOptions options) {
        options.tutorial = true;
        return options;
    }

    void shot(const std::string& milestone) {
        game.run(0.5);
        const DriverOptions& options = GetParam();
        game.screenshot(Format("%s_%s%d_%s", m_shotPrefix.c_str(), options.language, options.width, milestone));
    }

    static engine::Point MiddleOf(const Building* building) {
        const int half = building->GetBuildInfo()->Lattice1 / 2;
        return HomeMap().GetScenePoint(building->GetPosX() + half, building->GetPosY() + half);
    }

    // Brings a building well into view and picks it, once the name that the game asked for is given.
    void pick(const Building* building) {
        if (IsShown(CreateRoleFrame::m_pThis)) answerTheNameForm();
        DragIntoView(game, [building] { return MiddleOf(building); });
        SelectBuilding(game, *building);
        ASSERT_EQ(GetMainPlayer()->GetPickedBuilding(), building) << "the building cannot be picked";
    }

    void enter(BuildingKind kind) { enter(The(kind)); }
    void enter(const Building* building) {
        pick(building);
        game.tap(GameFrame::Instance(), "ButtomCanvas.FunctionBtn");
        game.run(0.5);
    }

    void upgrade(Building* building) {
        const int level = building->GetLvl();
        pick(building);
        StartTheUpgrade(game, *building);
        EXPECT_FALSE(IsShown(g_pBuildUpgradeFrame));
        game.waitUntil([building, level] { return building->GetLvl() == level + 1 && building->IsIdle(); },
                       kLongestJob);
    }

    void collect(Building* mine) {
        const auto bubble = [mine] {
            engine::Node* node = mine->node->getChildByTag(kCollectBubble);
            return node && node->isVisible() ? static_cast<D_Canvas*>(node) : nullptr;
        };
        game.waitUntil([&] { return bubble() != nullptr; }, kLongestJob);
        DragIntoView(game, [mine] { return MiddleOf(mine); });
        const int before = GetMainPlayer()->GetMoney() + GetMainPlayer()->GetCrystal();
        game.tap(bubble()->GetControl("CanvasItem"));
        game.waitUntil([&] { return GetMainPlayer()->GetMoney() + GetMainPlayer()->GetCrystal() > before; });
    }

    int housed() const {
        int count = 0;
        for (const auto& [barracks, garrison] : GetMainPlayer()->GetSoldiersList())
            for (const auto& [kind, soldiers] : garrison.kinds) count += soldiers.count;
        return count;
    }

    static std::vector<const Building*> AllBarracks() {
        std::vector<const Building*> found;
        for (const auto& [id, building] : GetMainPlayer()->GetBuildingList())
            if (building->Is(BuildingKind::Barracks)) found.push_back(building);
        return found;
    }

    // Fills every barracks with footmen and waits until all are trained.
    void train(const std::string& milestone = "training") {
        int capacity = 0;
        for (const Building* barracks : AllBarracks()) {
            enter(barracks);
            ASSERT_TRUE(IsShown(BarracksFrame::Instance()));
            auto* kinds = BarracksFrame::Instance()->ui().Find<D_ListBox>("CanvasMain.CanvasSoldier.ListBoxSoldier");
            D_Control* footman = Controls(static_cast<D_Control*>(kinds->Data(0))).Find("ItemCanvas");
            game.holdAt(Driver::centerOf(footman), 4);
            shot(milestone);
            {
                // The title counts what is in training, the housing what is held and in training: one queue for both.
                int queued = -1, room = -1, used = -1, housing = -1;
                const std::string title = Driver::text(BarracksFrame::Instance(), "TitleLabel");
                const std::string figures = title.substr(title.find_first_of("0123456789"));
                ASSERT_EQ(std::sscanf(figures.c_str(), "%d/%d", &queued, &room), 2) << title;
                ASSERT_EQ(
                    std::sscanf(Driver::text(BarracksFrame::Instance(), "CanvasMain.CanvasTop.LabelSpace").c_str(),
                                "%d/%d", &used, &housing),
                    2);
                EXPECT_EQ(room, housing);
                EXPECT_EQ(used - queued, static_cast<int>(GetMainPlayer()->GetHousedSoldierSpace(barracks->GetID())))
                    << title;
            }
            capacity += barracks->GetLvlInfo()->Soldiers_Total_Number;
            game.tap(BarracksFrame::Instance(), "CloseImg");
            game.run(0.5);
        }
        game.waitUntil([&] { return housed() >= capacity; }, kLongestJob);
    }

    void recruit() {
        enter(BuildingKind::HeroHall);
        ASSERT_TRUE(IsShown(HeroFrame::Instance()));
        // The hall's first opening walks the player through feeding a hero, and leaves that hero's page open.
        ASSERT_EQ(StepManager::Instance()->GetCurGuideFrame(), GuideFrameHeroDevour::m_pThis);
        FollowGuide(game, [this](const std::string& step) { shot("feeding_" + step); });
        // The guide leaves the screen to the player's hands: its back arrow walks back to the grid, page by page.
        EXPECT_EQ(StepManager::Instance()->GetCurGuideFrame(), nullptr);
        for (int press = 0; press < 3 && !Driver::find(HeroFrame::Instance(), "HeroMainCanvs")->isVisible(); ++press) {
            const bool feeding = Driver::find(HeroFrame::Instance(), "SkillBackImg")->isVisible();
            game.tap(HeroFrame::Instance(), feeding ? "SkillBackImg" : "BackImg");
            game.run(0.5);
        }
        ASSERT_TRUE(Driver::find(HeroFrame::Instance(), "HeroMainCanvs")->isVisible()) << "the back arrow is deaf";
        // And the grid's tabs answer: the second lists its quality or says that none is held.
        game.tap(HeroFrame::Instance(), "CanvasTab_2");
        game.run(0.3);
        EXPECT_TRUE(HeroFrame::Instance()->GetGridFilter() == 1 || Driver::toast() == GetTextInfo(kNoneOfQuality))
            << "the grid's tab is deaf";
        game.tap(HeroFrame::Instance(), "CanvasTab_1");
        game.run(0.3);
        EXPECT_EQ(HeroFrame::Instance()->GetGridFilter(), 0) << "the grid's tab is deaf";
        game.tap(HeroFrame::Instance(), "HeroMainCanvs.CashRecruitCanvs");
        game.run(0.5);
        shot("recruit_offers");
        const size_t before = GetMainPlayer()->GetHeroes().size();
        const int gems = GetMainPlayer()->GetCredit();
        game.tap(Controls(HeroFrame::Instance()->GetRecruitHVTypeListItem(2)).Find("Offer.BtnCanvs"));
        game.waitUntil([&] { return GetMainPlayer()->GetHeroes().size() == before + 1; });
        game.run(2);
        shot("recruited");
        EXPECT_EQ(GetMainPlayer()->GetCredit(), gems) << "the first draw of the day is free";
        game.tap(HeroFrame::Instance(), "CloseImg");
        game.run(0.5);
    }

    // The battle power passes the point where the game asks for a name as the first dungeons are won or, at the latest,
    // with the keep's third level and the first building it allows. The form comes over the quiet city, with no guide's
    // card open, and the name comes first: the city's buttons open nothing over it.
    void answerTheNameForm() {
        game.waitUntil([] { return IsShown(CreateRoleFrame::m_pThis); });
        EXPECT_GE(GetMainPlayer()->GetBattlePower(), kPowerThatNeedsAName);
        EXPECT_EQ(StepManager::Instance()->GetCurGuideFrame(), nullptr) << "the name form came over a guide";
        EXPECT_EQ(FrameManager::Instance()->GetTopFrame(), CreateRoleFrame::m_pThis);
        shot("name_form");
        game.tap(GameFrame::Instance(), "CanvasShop.ShopCanvs");
        game.run(0.5);
        EXPECT_FALSE(IsShown(ShopFrame::Instance())) << "the shop opened over the name form";
        game.giveName("Ada");
    }

    void upgradeTheFootman() {
        enter(BuildingKind::Training);
        ASSERT_TRUE(IsShown(TrainingFrame::Instance()));
        // The drill yard's guide points the way to the first upgrade, and pays for hurrying it.
        ASSERT_TRUE(StepManager::Instance()->GetCurGuideFrame());
        FollowGuide(game, [this](const std::string& step) { shot("drill_" + step); });
        EXPECT_EQ(GetMainPlayer()->GetSoldierLevel(1), 2);
        game.tap(TrainingFrame::Instance(), "CloseImg");
        game.run(0.5);
    }

    static int SoldiersToLay() {
        int left = 0;
        for (const auto& [kind, soldier] : GetMainPlayer()->GetBattleSoldiers()) left += soldier.count;
        return left;
    }

    // The battle opens on the whole camp: every building stands inside the window and above the card bar.
    static void expectCampInSight(const std::string& milestone) {
        IMap* map = SceneManager::GetInstance()->GetBattleScene()->GetMapLayer();
        const engine::Size window = engine::Director::instance().getWinSize();
        const D_Control* cards = g_pBattleFrame->ui().Find("CanvasSoldier");
        const float barTop = cards->getBoundingBox().maxY();
        for (const auto& [id, building] : GameLogic::Instance()->GetBattlePlayer()->GetBuildingList()) {
            const engine::Point point = map->GetScenePoint(building->GetPosX(), building->GetPosY());
            EXPECT_TRUE(point.x > 0 && point.x < window.width && point.y > barTop && point.y < window.height)
                << milestone << ": building " << building->GetBaseID() << " starts out of sight at " << point.x << ","
                << point.y;
        }
    }

    // How many kinds each side of the shown result lost: the player's side, then the other.
    static std::pair<int, int> LossesShown() {
        const Controls view = g_pBattleReportFrame->ui();
        return {view.Find<D_ListBox>("CanvasLeft.ListBoxBattle")->Count(),
                view.Find<D_ListBox>("CanvasRight.ListBoxBattle")->Count()};
    }

    // A side that lost nothing says so in its box, and a side with losses shows them alone.
    static void expectLossesTold(const std::string& milestone) {
        const Controls view = g_pBattleReportFrame->ui();
        for (const char* side : {"CanvasLeft", "CanvasRight"}) {
            const bool empty = view.Find<D_ListBox>(std::string(side) + ".ListBoxBattle")->Count() == 0;
            EXPECT_EQ(view.Find(std::string(side) + ".LabelEmpty")->isVisible(), empty) << milestone << " " << side;
        }
    }

    // Lays the hero and every soldier at one place and waits for the result. Returns the stars.
    int fight(const std::string& milestone) {
        game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
        game.run(1);
        // The first real dungeon battle has a guide of its own.
        if (StepManager::Instance()->GetCurGuideFrame()) FollowGuide(game);
        shot(milestone + "_prepare");
        expectCampInSight(milestone);
        m_lootShown = Figure(Driver::text(g_pBattleFrame, "CanvasRightTop.MoneyCanvas.LabelNum"));
        m_honourShown = Figure(Driver::text(g_pBattleFrame, "CanvasRightTop.HonorCanvas.LabelNum"));
        // Troops land where the camps open to the player, clear of the HUD's cards.
        const std::optional<engine::Point> drop = DropPoint({.sides = 120, .bottom = 130, .top = 140});
        EXPECT_TRUE(drop);
        if (!drop) return 0;
        game.tapAt(*drop);
        EXPECT_EQ(g_pBattleFrame->GetStatus(), E_BattleStatus::Fighting) << "the first to land starts the fight";
        for (int taps = 0; taps < 60 && SoldiersToLay() > 0; ++taps) game.tapAt(*drop);
        game.run(10);
        shot(milestone + "_fight");
        game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
        game.run(2);
        shot(milestone + "_result");
        expectLossesTold(milestone);
        return Player::GetWinFlag(GetMainPlayer()->GetFinishBattle()->result).stars;
    }

    DungenMainFrame* campaign() { return DungenMainFrame::m_pThis; }

    D_Control* dungeonNode(int dungeonId) {
        auto* list = campaign()->ui().Find<D_ListBox>("CanvasSub.ListBoxSub");
        return list && list->Count() > 0 ? Controls(list->Data(0)).FindOptional(std::to_string(dungeonId)) : nullptr;
    }

    void openTheCampaign() {
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_2");
        game.waitUntil([this] { return IsShown(campaign()); });
        game.run(0.5);
        // It opens where it was left.
        if (!Driver::find(campaign(), "CanvasSub")->IsVisibleEx()) {
            auto* chapters = campaign()->ui().Find<D_ListBox>("CanvasMain.ListBoxDungen");
            game.tap(Controls(chapters->Data(0)).Find("CanvasItem"));
        }
        game.waitUntil([this] { return dungeonNode(1) != nullptr; });
        game.run(0.5);
    }

    // From the campaign's map, back on it. Returns the stars. The reward is kept whole, as far as the stores have room.
    int attackDungeon(int dungeonId) {
        DragAcrossTo(game, Driver::find(campaign(), "CanvasSub.ListBoxSub"), [&] { return dungeonNode(dungeonId); });
        const Player& player = *GetMainPlayer();
        const int money = player.GetMoney(), crystal = player.GetCrystal();
        game.tap(dungeonNode(dungeonId));
        game.tap(dungeonNode(dungeonId));  // the second tap attacks
        const int stars = fight("dungeon_" + std::to_string(dungeonId));
        // The result shows the stars that the campaign's map will show.
        const Controls title = g_pBattleReportFrame->ui().In("CanvasCenter.CanvasTitle_2");
        for (int star = 1; star <= 3; ++star) {
            EXPECT_EQ(title.Find("StarImg_" + std::to_string(star))->IsVisibleEx(), stars > 0) << dungeonId;
        }
        const T_DungenInfo* reward = StaticDB::Instance()->GetDungenInfo(dungeonId);
        // The loot to win counts the dungeon's own reward, which counts what its camp's stores hold; the battle takes
        // that from the stores as they fall, and a win pays the rest.
        const MSG_RESP_FINISHBATTLE& paid = *GetMainPlayer()->GetFinishBattle();
        EXPECT_GE(m_lootShown, reward->Gold) << dungeonId;
        EXPECT_GE(m_lootShown, paid.money) << dungeonId;
        if (stars > 0) {
            EXPECT_GE(paid.money, reward->Gold - GetDungePlayer()->GetCampMoney()) << dungeonId;
        }
        EXPECT_GE(player.GetMoney(), std::min(money + paid.money, player.GetMaxMoney()))
            << "gold of dungeon " << dungeonId << " was thrown away";
        EXPECT_GE(player.GetCrystal(), std::min(crystal + paid.crystal, player.GetMaxCrystal()))
            << "crystal of dungeon " << dungeonId << " was thrown away";
        game.tap(g_pBattleReportFrame, "ExitBtn");
        game.waitUntil([this] { return State() == E_Game_State::Home && IsShown(campaign()); });
        game.run(0.5);
        return stars;
    }

    void closeTheCampaign() {
        game.tap(campaign(), "CloseImg");
        game.waitUntil([this] { return !IsShown(campaign()); });
        game.run(0.5);
    }

    // The hero that the account starts with guards the hero site, and so joins every battle.
    void postTheHero() {
        enter(BuildingKind::HeroSite);
        ASSERT_TRUE(IsShown(HeroSiteFrame::Instance()));
        auto* list = HeroSiteFrame::Instance()->ui().Find<D_ListBox>("CanvasMain.ListBoxCanvs.HeroListBox");
        ASSERT_GT(list->Count(), 0);
        game.tap(Controls(static_cast<D_Control*>(list->Data(0))).Find("HeroCanvs"));
        game.waitUntil([] {
            return std::ranges::any_of(GetMainPlayer()->GetHeroes(),
                                       [](const auto& entry) { return entry.second->GetSiteBuildingId() != 0; });
        });
        shot("hero_posted");
        game.tap(HeroSiteFrame::Instance(), "CloseImg");
        game.run(0.5);
    }

    void raidARival() {
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_1");
        // The search is paid for without asking, when the purse holds its price.
        game.waitUntil([] { return IsShown(PayAlertFrame::Instance()) || State() == E_Game_State::AttackPlayer; });
        EXPECT_FALSE(IsShown(PayAlertFrame::Instance()));
        game.waitUntil([] { return State() == E_Game_State::AttackPlayer; });
        const int honour = GetMainPlayer()->GetHonorPoint();
        const int stars = fight("raid");
        m_raidLosses = LossesShown();
        // A rival found by a search offers its honour on the loot panel, and a win pays it.
        EXPECT_GT(m_honourShown, 0) << "the raid offers honour";
        const int won = stars > 0 ? m_honourShown : 0;
        EXPECT_EQ(GetMainPlayer()->GetFinishBattle()->honor, won);
        EXPECT_EQ(Driver::text(g_pBattleReportFrame, "CanvasCenter.CanvasRes.CanvasHonor.LabelNum"),
                  std::to_string(won));
        game.waitUntil([&] { return GetMainPlayer()->GetHonorPoint() == honour + won; });
        game.tap(g_pBattleReportFrame, "ExitBtn");
        game.waitUntil([] { return State() == E_Game_State::Home; });
        game.run(1);
    }

    static D_ListBox* Reports() {
        return EmailFrame::Instance()->ui().Find<D_ListBox>("EMailCanvss.CanvasMain.BattleListBox");
    }

    void watchTheRaid() {
        game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
        game.waitUntil([] { return IsShown(g_pEmailFrame) && Reports()->Count() > 0; });
        shot("mailbox");
        game.tap(Controls(Reports()->Data(0)).In("ItemCanvas").Find("ImgPlay"));
        GameBattlePlayer& replay = *GameBattlePlayer::Instance();
        game.waitUntil([&] { return replay.GetVideoPlaying(); });
        game.waitUntil([&] { return replay.GetPlayFrame() > replay.GetEndFrame() / 2; }, kLongestBattle);
        shot("replay");
        game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
        game.run(1);
        shot("replay_result");
        EXPECT_EQ(LossesShown(), m_raidLosses) << "the mailed report tells the raid's losses as the raid did";
        game.tap(g_pBattleReportFrame, "ExitBtn");
        game.waitUntil([] { return State() == E_Game_State::Home && IsShown(g_pEmailFrame); });
        game.tap(EmailFrame::Instance(), "CloseImg");
        game.run(0.5);
    }

    // Buys a building in the shop, places it where the game suggests and waits until it stands.
    Building* build(uint16_t baseId, int tab) {
        game.run(0.5);
        if (IsShown(CreateRoleFrame::m_pThis)) answerTheNameForm();
        const int before = GetMainPlayer()->GetBuildingNumByID(baseId);
        D_Control* card = BuildingCard(game, baseId, tab);
        if (!card) return nullptr;
        game.tap(card);
        game.waitUntil([] { return !IsShown(ShopFrame::Instance()) && HomeScene()->GetTestAddNode(); });
        game.run(0.5);
        INode* site = HomeScene()->GetTestAddNode();
        const Cell cell{site->cellX, site->cellY};
        DragIntoView(game, [site] { return site->convertToWorldSpace({}); });
        const auto form = std::ranges::find_if(site->getChildren(),
                                               [](engine::Node* child) { return dynamic_cast<D_Canvas*>(child); });
        EXPECT_NE(form, site->getChildren().end());
        if (form == site->getChildren().end()) return nullptr;
        game.tap(static_cast<D_Canvas*>(*form)->GetControl("btn_ok"));
        game.waitUntil([&] { return GetMainPlayer()->GetBuildingNumByID(baseId) == before + 1; });
        Building* built = BuildingOf(HomeMap().GetNodeByCell(0, cell.x, cell.y));
        EXPECT_TRUE(built);
        if (!built) return nullptr;
        game.waitUntil([built] { return built->GetLvl() == 1 && built->IsIdle(); }, kLongestJob);
        game.run(0.5);
        return built;
    }

    // Dungeons `first` to `last` of the first chapter, each fought with a freshly trained army.
    void clearDungeons(int first, int last);
    // From a keep of level 3 with its altar: the barracks and stores, a hero, a raid watched again, the drill yard's
    // first upgrade, the rest of the chapter, the keep's fourth level and the chapter's last dungeon, all of it earned
    // by play.
    void finishTheChapter();

    std::string m_shotPrefix;
    Driver game{WithTutorial(GetParam())};
    std::pair<int, int> m_raidLosses;
    int m_lootShown = 0;    // the gold that the last battle offered as it began
    int m_honourShown = 0;  // and the honour
};

constexpr int kCaravan = 5;  // the home map's landmark
constexpr uint16_t kAltar = 2, kBarracks = 3, kTreasury = 6, kCrystalVault = 7, kDrillYard = 16;

int PriceOfTheKeep(int level) {
    return StaticDB::Instance()->GetBuildLvlInfo(The(BuildingKind::CityCenter)->GetBaseID(), level)->Upgrade_Gold;
}

bool PostedHeroesStand() {
    return std::ranges::none_of(GetMainPlayer()->GetHeroes(), [](const auto& entry) {
        return entry.second->GetSiteBuildingId() != 0 && entry.second->revivalSeconds > 0;
    });
}

void FirstHour::clearDungeons(int first, int last) {
    for (int dungeon = first; dungeon <= last; ++dungeon) {
        train();
        // A hero who fell in the last battle is waited for: the army wins with its hero.
        game.waitUntil(PostedHeroesStand, kLongestJob);
        openTheCampaign();
        ASSERT_GT(attackDungeon(dungeon), 0) << dungeon;
        closeTheCampaign();
    }
}

void FirstHour::finishTheChapter() {
    build(kBarracks, kShopMilitary);
    build(kTreasury, kShopEconomy);
    build(kCrystalVault, kShopEconomy);
    shot("built_up");
    recruit();

    // A raid brings gold, and the drill yard spends some of it: from the fifth dungeon on, the camps hold against
    // footmen that are not drilled.
    train();
    raidARival();
    watchTheRaid();
    upgradeTheFootman();
    ASSERT_NO_FATAL_FAILURE(clearDungeons(5, 7));

    // The first chapter pays for the keep's next level, and its crystal for a bigger barracks and gold mine.
    EXPECT_GE(GetMainPlayer()->GetMoney(), PriceOfTheKeep(4));
    upgrade(The(BuildingKind::CityCenter));
    shot("keep_4");
    for (const BuildingKind kind : {BuildingKind::Barracks, BuildingKind::MoneyMine}) {
        upgrade(The(kind));
        upgrade(The(kind));
    }
    // The chapter's last camp holds against the footmen alone: a hero who fell in the last battle is waited for. It
    // may hold against the first try too; the player trains again, as its result says, and tries once more.
    train("training_two");
    game.waitUntil(PostedHeroesStand, kLongestJob);
    openTheCampaign();
    if (attackDungeon(8) == 0) {
        closeTheCampaign();
        train("training_again");
        game.waitUntil(PostedHeroesStand, kLongestJob);
        openTheCampaign();
        EXPECT_GT(attackDungeon(8), 0);
    }
    shot("campaign_cleared");
    closeTheCampaign();
    shot("home");

    // All of it earned by play: what the game shows is what the server holds.
    game.run(2);
    game.withAccount([](server::Account& account) {
        EXPECT_EQ(server::balance(account, Currency::Money), GetMainPlayer()->GetMoney());
        EXPECT_EQ(server::balance(account, Currency::Crystal), GetMainPlayer()->GetCrystal());
        EXPECT_EQ(server::balance(account, Currency::Credit), GetMainPlayer()->GetCredit());
    });
    EXPECT_GT(GetMainPlayer()->GetDungensStar(8), 0) << "the first chapter is cleared";
}

TEST_P(FirstHour, FromAnEmptyCityToAWatchedRaid) {
    shot("city");
    // After the tutorial the city shows its keep, its treasury and the caravan, none of them under a button.
    for (const INode* sight : {The(BuildingKind::CityCenter)->node, The(BuildingKind::MoneyStorage)->node,
                               HomeScene()->GetMapLayer()->GetMapNode(kCaravan)}) {
        EXPECT_THAT(WhatHides(sight, GameFrame::Instance()), testing::IsEmpty());
    }
    EXPECT_GE(GetMainPlayer()->GetMoney(), PriceOfTheKeep(2)) << "a new city can afford the first thing it wants";
    collect(The(BuildingKind::MoneyMine));
    shot("collected");
    postTheHero();
    train();
    openTheCampaign();
    shot("campaign");
    EXPECT_GT(attackDungeon(1), 0);
    closeTheCampaign();

    upgrade(The(BuildingKind::CityCenter));
    shot("keep_2");
    build(kDrillYard, kShopMilitary);
    shot("drill_yard");

    // The dungeons for a keep of level 2 pay for its next level.
    ASSERT_NO_FATAL_FAILURE(clearDungeons(2, 4));
    EXPECT_GE(GetMainPlayer()->GetMoney(), PriceOfTheKeep(3));

    upgrade(The(BuildingKind::CityCenter));
    shot("keep_3");
    if (GetMainPlayer()->GetName().empty()) answerTheNameForm();
    build(kAltar, kShopMilitary);
    ASSERT_NO_FATAL_FAILURE(finishTheChapter());
    for (const Hero* hero : std::views::values(GetMainPlayer()->GetHeroes())) {
        if (hero->GetSiteBuildingId() != 0) {
            EXPECT_GT(hero->GetLvl(), 1) << "every posted hero fought";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, FirstHour,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"},
                                         DriverOptions{.width = 1024, .height = 768},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}));

}  // namespace

namespace {

// The same hour for a stranger who follows every guide's hand where it points: after the tutorial the city offers the
// spell, the hero altar, the hero site and the way to the dungeons one after another, and the first dungeon's battle
// has a guide of its own. The guides leave the keep at level 3 with the altar built, and the hour goes on from there.
class GuidedFirstHour : public FirstHour {
protected:
    GuidedFirstHour() : FirstHour(true) {}

    void followTheGuides() {
        const int32_t wanted[] = {GuideSub_Magic, GuideSub_HeroAltar, GuideSub_HeroSite, GuideSub_DungenSub,
                                  GuideSub_Battle};
        for (const int32_t bit : wanted) {
            game.waitUntil([] { return StepManager::Instance()->GetCurGuideFrame() != nullptr; }, 30);
            IGuideFrame* guide = StepManager::Instance()->GetCurGuideFrame();
            EXPECT_EQ(StepManager::Instance()->GetGuideBits() & bit, 0) << "guide " << bit << " comes next";
            FollowGuide(game, [&](const std::string& step) { shot(Format("guide_%x_%s", bit, step.c_str())); });
            EXPECT_NE(StepManager::Instance()->GetCurGuideFrame(), guide);
            EXPECT_EQ(StepManager::Instance()->GetGuideBits() & bit, bit) << "guide " << bit << " is done";
        }
    }

    // The battle's guide has cast the spell and laid the first soldier, and leaves the fight to the player, who lays
    // the rest clear of the battle's buttons.
    void finishTheGuidedBattle() {
        ASSERT_TRUE(IsShown(g_pBattleFrame));
        EXPECT_FALSE(IsShown(GuideFrameBattle::m_pThis));
        EXPECT_EQ(g_pBattleFrame->GetStatus(), E_BattleStatus::Fighting);
        shot("guided_battle");
        const std::optional<engine::Point> drop = DropPoint({.sides = 120, .bottom = 130, .top = 140});
        ASSERT_TRUE(drop);
        for (int taps = 0; taps < 60 && g_pBattleFrame->GetStatus() == E_BattleStatus::Fighting; ++taps)
            game.tapAt(*drop);
        game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
        game.run(2);
        shot("guided_battle_result");
        EXPECT_EQ(Player::GetWinFlag(GetMainPlayer()->GetFinishBattle()->result).stars, 3);
        // Back in the city, the dungeon guide has its last word, in place of the campaign's map, and its Next leaves
        // the city to the player.
        game.tap(g_pBattleReportFrame, "ExitBtn");
        GuideFrameDungenSub* guide = GuideFrameDungenSub::m_pThis;
        game.waitUntil([guide] {
            return State() == E_Game_State::Home && StepManager::Instance()->GetCurGuideFrame() == guide &&
                   guide->IsShow();
        });
        game.run(1);
        EXPECT_FALSE(IsShown(campaign()));
        EXPECT_EQ(Driver::text(guide, "CanvasStep_Main.ContentCanvs.TxtLabel"), GetTextInfo(kBackToTheDungeons));
        FollowGuide(game, [this](const std::string& step) { shot("guide_back_" + step); });
    }
};

TEST_P(GuidedFirstHour, FromTheGuidesToAClearedChapter) {
    followTheGuides();
    finishTheGuidedBattle();
    shot("after_the_guides");
    // The guides built the spell workshop, raised the keep to its third level and built the altar; the first dungeon
    // paid its reward whole, and the figures are the server's.
    EXPECT_EQ(StepManager::Instance()->GetCurGuideFrame(), nullptr);
    EXPECT_EQ(The(BuildingKind::CityCenter)->GetLvl(), 3);
    EXPECT_TRUE(GetMainPlayer()->GetBuildingByBaseId(kHeroAltar));
    EXPECT_GE(GetMainPlayer()->GetMoney(), StaticDB::Instance()->GetDungenInfo(1)->Gold);
    EXPECT_GT(GetMainPlayer()->GetDungensStar(1), 0);
    game.withAccount([](server::Account& account) {
        EXPECT_EQ(server::balance(account, Currency::Money), GetMainPlayer()->GetMoney());
        EXPECT_EQ(server::balance(account, Currency::Credit), GetMainPlayer()->GetCredit());
    });

    // From a keep of level 3 the hour goes on as it would have after its second raise.
    build(kDrillYard, kShopMilitary);
    if (GetMainPlayer()->GetName().empty()) answerTheNameForm();
    ASSERT_NO_FATAL_FAILURE(clearDungeons(2, 4));
    ASSERT_NO_FATAL_FAILURE(finishTheChapter());
}

INSTANTIATE_TEST_SUITE_P(Windows, GuidedFirstHour,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
