// A grown hero on a site, another on the totem, a third on a tower, a saved team: the next dungeon's hero has the values that the hero
// tables give for its level, and after a restart the posts and the team are still there.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/GameState.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Engine/Node.h"
#include "Journeys/Heroes/HeroSteps.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Building.h"
#include "Net/Messages/Hero.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Support/Driver.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroSiteFrame.h"
#include "UI/Hero/HeroTeamFrame.h"
#include "UI/Hero/HeroTotemFrame.h"
#include "UI/Hero/HeroTowerFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

using testing::Contains;

constexpr uint16_t kTotem = 76;
constexpr int kStarter = 1;      // line 211
constexpr uint16_t kArrowTower = 17;
// Unlike kStarter, which is a hero's id, this and kTowerLine are base ids; IdOfLine turns them
// into ids once the city is loaded.
constexpr int kTotemLine = 209;  // another line
constexpr int kTowerLine = 221;  // a third line
// Has to lift the starter above level 1, which the test asserts before it relies on growth.
constexpr int kStarterExp = 4000;
// The placeholder takes the number of a cell in team 1; with kTeamCellOfJoining the path ends in
// Cell2.TouchArea.
constexpr const char* kTeamCell = "HeroTeamListCanvas.HeroTeamListSubCanvas.HeroTeam1.CellCanvas.Cell%d.TouchArea";
constexpr int kTeamCellOfStarter = 4;
constexpr int kTeamCellOfJoining = 2;

// Runs before the test's first life: it raises the altar, the totem and the tower, adds two
// heroes, gives the starter experience and puts it alone into team 1, in cell 4.
void PrepareTheCity(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        // Its heroes lift the battle power past 500, where the game would ask for a name first.
        server::giveName(account, "Tester");
        for (const int baseId : {kHeroAltar, kTotem, kArrowTower}) {
            PlaceBesideTheKeep(account, {.baseId = baseId, .level = 1});
        }
        server::addHero(account, kTotemLine);
        server::addHero(account, kTowerLine);
        server::changeHero(account, kStarter)->exp = kStarterExp;
    });
    game.run(1);
    // A team to edit: the hero page leads to the editor of the team that holds the hero.
    CHeroTeamMgr::Instance()->RequestUpdateHeroTeam(
        MSG_REQUEST_SETHEROLINEUP{.team = 1, .count = 1, .entries = {{.heroId = kStarter, .cell = kTeamCellOfStarter}}},
        EReqWay_UpdateTeam::Other);
    // The team must have reached the player's model before this driver ends, because the test
    // enters the team editor through the starter's place in it.
    game.waitUntil([] { return GetMainPlayer()->GetHeroById(kStarter)->GetHeroTeamId() == 1; });
}

// Returns the id of the first hero found with this base id, or 0 when the player has none.
int IdOfLine(int baseId) {
    for (const Hero* hero : std::views::values(GetMainPlayer()->GetHeroes()))
        if (hero->GetBaseID() == baseId) return static_cast<int>(hero->GetID());
    return 0;
}

// Looks in each row for the control of the given name and compares its tag with the hero's id. A
// missing list or an unlisted hero gives nullptr. Every row must contain the named control, since
// its tag is read without a check.
D_Control* CellIn(FormBase* form, const char* listName, const char* cellName, int heroId) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(form, listName));
    for (int row = 0; list && row < list->Count(); ++row) {
        D_Control* cell = Controls(static_cast<D_Control*>(list->Data(row))).Find(cellName);
        if (cell->getTag() == heroId) return cell;
    }
    return nullptr;
}

// The nodes of a chapter sit together in the list's first row, each named by its dungeon's number.
// While the list is missing or empty the result is nullptr, so this can be polled until the
// chapter has opened.
D_Control* DungeonNode(int dungeonId) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(DungenMainFrame::m_pThis, "CanvasSub.ListBoxSub"));
    return list && list->Count() > 0 ? Controls(list->Data(0)).FindOptional(std::to_string(dungeonId)) : nullptr;
}

// Turns a map cell into a point to tap. It goes through the map's content node, so the node's
// present position and scale count; work it out right before the tap, not ahead of time.
engine::Point OnBattleScreen(int x, int y) {
    IMap& map = *SceneManager::GetInstance()->GetBattleScene()->GetMapLayer();
    return map.GetContentNode()->convertToWorldSpace(map.GetMapPositionByCell(0, x, y, true));
}

// Only the attacker's side is searched, so a defending hero with the same id is not mistaken for
// the player's. A result of nullptr means the hero is not on the field as an attacker.
const CBaseSoldier* BattleHero(int heroId) {
    for (const CBaseSoldier* unit : SceneBattleProcessor::Instance()->GetRegion().GetHeroList())
        if (unit->camp == Camp::Attacker && unit->unitId == heroId) return unit;
    return nullptr;
}

// Its case restarts the game.
class HeroValues : public HeroCase {
protected:
    HeroValues() : HeroCase({}, PrepareTheCity, FirstLife::Apart) {}

    // Puts the starter on the hero site and leaves the site's screen open, which is where
    // saveTheStartersTeam begins.
    void stationTheStarter() {
        const Building* site = GetMainPlayer()->FindBuilding(BuildingKind::HeroSite);
        ASSERT_TRUE(site);
        TapBuildingButton(*game, *site, "ButtomCanvas.FunctionBtn");
        ASSERT_TRUE(IsShown(HeroSiteFrame::Instance()));
        game->tap(PostListCell(HeroSiteFrame::Instance(), kStarter));
        // The model is polled for the new post instead of trusting a fixed delay.
        game->waitUntil([] { return GetMainPlayer()->GetHeroById(kStarter)->GetSiteBuildingId() != 0; });
        game->run(0.5);
    }

    // From the site, through the stationed hero's page, to the team editor, where a second hero joins the team.
    void saveTheStartersTeam(int joining) {
        game->tap(HeroSiteFrame::Instance(), "CanvasMain.TopCanvs.HeroAltarBtn");
        game->run(0.5);
        ASSERT_TRUE(IsShown(HeroFrame::Instance()));
        // The page has to show the starter, because the icon tapped next leads to the team of the
        // hero on the page.
        ASSERT_EQ(HeroFrame::Instance()->GetCurHero(), GetMainPlayer()->GetHeroById(kStarter));
        game->tap(HeroFrame::Instance(), "HeroInfoCanvs.LeftCanvs.PostionWrap.PostionCanvs.SandTableIconImg");
        game->run(0.5);
        HeroTeamFrame* editor = HeroTeamFrame::Instance();
        ASSERT_TRUE(IsShown(editor));
        // The joining hero must be on offer in the editor; the tap below picks it and the tap
        // after that names the cell it goes to.
        ASSERT_TRUE(CellIn(editor, "ListBoxHero", "ItemCanvas", joining));
        game->tap(CellIn(editor, "ListBoxHero", "ItemCanvas", joining));
        game->run(0.2);
        game->tap(editor, Format(kTeamCell, kTeamCellOfJoining));
        game->run(0.3);
        game->screenshot("heroes_values_team");
        // The active team is saved as the editor closes.
        game->tap(editor, "BtnClose");
        game->waitUntil([joining] { return GetMainPlayer()->GetHeroById(joining)->GetHeroTeamId() == 1; });
        game->run(0.5);
        // The hero page was opened from the site's screen, so it is closed first. Either may
        // already be hidden, and a hidden one is skipped. The next steps tap buildings in the
        // city.
        for (FormBase* form : std::initializer_list<FormBase*>{HeroFrame::Instance(), HeroSiteFrame::Instance()}) {
            if (!IsShown(form)) continue;
            game->tap(form, "CloseImg");
            game->run(0.5);
        }
    }

    // Takes a hero that may already be in the team: the test passes the one that has just joined
    // it. The screen is closed at the end so that the next building can be tapped.
    void placeOnTheTotem(int heroId) {
        const Building* totem = GetMainPlayer()->GetBuildingByBaseId(kTotem);
        ASSERT_TRUE(totem);
        TapBuildingButton(*game, *totem, "ButtomCanvas.HeroTotemInBtn");
        ASSERT_TRUE(IsShown(HeroTotemFrame::Instance()));
        game->tap(PostListCell(HeroTotemFrame::Instance(), heroId));
        game->waitUntil([heroId] { return GetMainPlayer()->GetHeroById(heroId)->GetTotemBuildingId() != 0; });
        game->run(0.5);
        game->screenshot("heroes_values_totem");
        game->tap(HeroTotemFrame::Instance(), "CloseImg");
        game->run(0.5);
    }

    // The cell is asserted before the tap, so a hero that the tower does not offer fails here and
    // not in the wait below.
    void bindToTheTower(int heroId) {
        const Building* tower = GetMainPlayer()->GetBuildingByBaseId(kArrowTower);
        ASSERT_TRUE(tower);
        TapBuildingButton(*game, *tower, "ButtomCanvas.HeroInBtn");
        ASSERT_TRUE(IsShown(HeroTowerFrame::Instance()));
        ASSERT_TRUE(PostListCell(HeroTowerFrame::Instance(), heroId));
        game->tap(PostListCell(HeroTowerFrame::Instance(), heroId));
        game->waitUntil([heroId] { return GetMainPlayer()->GetHeroById(heroId)->GetBindBuildingId() != 0; });
        game->run(0.5);
        game->screenshot("heroes_values_tower");
        game->tap(HeroTowerFrame::Instance(), "CloseImg");
        game->run(0.5);
    }

    // Goes from the city's attack button through the first chapter into dungeon 1 and sets down
    // one hero. The city must be in front, with no hero screen left open.
    void attackTheFirstDungeon() {
        game->tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
        game->tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_2");
        game->waitUntil([] { return IsShown(DungenMainFrame::m_pThis); });
        auto* chapters = dynamic_cast<D_ListBox*>(Driver::find(DungenMainFrame::m_pThis, "CanvasMain.ListBoxDungen"));
        game->tap(Controls(chapters->Data(0)).Find("CanvasItem"));
        // The chapter's nodes appear some time after the tap, so the node is awaited before it is
        // used.
        game->waitUntil([] { return DungeonNode(1) != nullptr; });
        game->tap(DungeonNode(1));
        game->tap(DungeonNode(1));  // the second tap attacks
        // Both are needed: the game has to be in the dungeon state and the battle's controls have
        // to be on screen before the map is tapped.
        game->waitUntil([] {
            return GameLogic::Instance()->GetState() == E_Game_State::Dungeon && IsShown(BattleFrame::Instance());
        });
        game->run(1);
        game->tapAt(OnBattleScreen(42, 41));  // the hero comes first, on the open middle of the map
        game->run(0.5);
        game->screenshot("heroes_values_battle");
    }
};

}  // namespace

TEST_F(HeroValues, APostedHeroFightsWithItsTableValuesAndThePostsAndTeamOutliveARestart) {
    // Written in the first life and compared in the second; liveFirst gets them after the lambda
    // for that reason.
    int totemHero = 0, towerHero = 0, towerId = 0, siteId = 0, totemId = 0, team = 0;
    liveFirst(
        [&] {
            const Hero& starter = *GetMainPlayer()->GetHeroById(kStarter);
            ASSERT_GT(starter.GetLvl(), 1) << "grown, so that its level shows in its values";
            // Runes and jewels could add to a hero's values. Without them, the table row and the
            // level are enough to work out what the battle should show.
            ASSERT_FALSE(starter.HasPosys());
            ASSERT_EQ(starter.GetJewelryCount(), 0);
            totemHero = IdOfLine(kTotemLine);
            stationTheStarter();
            // Has to come right after stationTheStarter, whose open screen it starts from. The
            // joining hero goes on the totem next, so it is in the team and on a post at once.
            saveTheStartersTeam(totemHero);
            placeOnTheTotem(totemHero);
            towerHero = IdOfLine(kTowerLine);
            bindToTheTower(towerHero);
            towerId = GetMainPlayer()->GetHeroById(towerHero)->GetBindBuildingId();
            siteId = starter.GetSiteBuildingId();
            totemId = GetMainPlayer()->GetHeroById(totemHero)->GetTotemBuildingId();
            team = starter.GetHeroTeamId();

            attackTheFirstDungeon();
            const CBaseSoldier* unit = BattleHero(kStarter);
            ASSERT_TRUE(unit) << "a stationed hero joins the battle";
            const T_HeroInfo& row = *StaticDB::Instance()->GetHeroInfo(starter.GetBaseID());
            // The row holds the values of level 1, and growth counts the levels above it. A row
            // with 100 HP and a growth of 10 gives 100 + 10 * 2 = 120 at level 3.
            const int grown = starter.GetLvl() - 1;
            EXPECT_EQ(unit->level, starter.GetLvl());
            EXPECT_EQ(unit->GetMaxHP(), row.HP + row.HP_Grow * grown);
            EXPECT_EQ(unit->GetAttack(), row.Attack + row.Attack_Grow * grown);
            EXPECT_EQ(unit->GetMaxHP(), starter.GetMaxHP()) << "the battle and the hero page agree";
            EXPECT_EQ(unit->GetAttack(), starter.GetAttack());
            // A row with an attack speed of 0 stands for an interval of 1000.
            EXPECT_EQ(unit->attackInterval, static_cast<uint32_t>(row.Attack_Speed != 0 ? row.Attack_Speed : 1000));
            // Compared only when both the hero and the unit report a talent skill; otherwise there
            // is nothing to look for.
            if (starter.GetTalentSkillId() != 0 && unit->GetTalentSkillID() != 0) {
                EXPECT_THAT(unit->GetSecondarySkillID(), Contains(starter.GetTalentSkillId()));
            }
            // This hero is in the starter's team as well, so its absence shows that the post on
            // the totem decides, not the team.
            EXPECT_EQ(BattleHero(totemHero), nullptr) << "a hero on the totem guards the city and does not attack";

            // The first life leaves the battle through the report and ends at home, not in the
            // middle of a fight.
            game->tap(BattleFrame::Instance(), "CanvasCenter.BtnEndBattle");
            game->waitUntil([] { return IsShown(g_pBattleReportFrame); }, 30);
            game->tap(g_pBattleReportFrame, "ExitBtn");
            game->waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home && IsShown(GameFrame::m_pThis); });
            game->run(1);

        },
        totemHero, towerHero, towerId, siteId, totemId, team);

    // The second life. Everything below is read from what the player gets on entering the city
    // again.
    Driver again(options);
    again.enterCity();
    Player& player = *GetMainPlayer();
    EXPECT_EQ(player.GetHeroById(kStarter)->GetSiteBuildingId(), siteId);
    // For the site and the totem the building's stored value is the hero's id, so each post is
    // checked from both the hero's side and the building's.
    EXPECT_EQ(player.GetBuilding(siteId)->GetStored(), kStarter);
    EXPECT_EQ(player.GetHeroById(totemHero)->GetTotemBuildingId(), totemId);
    EXPECT_EQ(player.GetBuildingByBaseId(kTotem)->GetStored(), totemHero);
    EXPECT_EQ(player.GetHeroById(towerHero)->GetBindBuildingId(), towerId);
    const MSG_BUILDINGBINDHERO* binding = player.GeBuildingBindHero(towerId);
    ASSERT_TRUE(binding);
    // The tower keeps its heroes in a binding list instead of a stored value, and this one was
    // given a single hero.
    EXPECT_THAT(binding->heroes(), testing::ElementsAre(towerHero));
    EXPECT_EQ(player.GetHeroById(kStarter)->GetHeroTeamId(), team);
    // Cell 4 was set during preparation and cell 2 in the editor, so adding the second hero must
    // not have moved the first.
    EXPECT_EQ(player.GetHeroById(kStarter)->GetHeroTeamPosId(), kTeamCellOfStarter);
    EXPECT_EQ(player.GetHeroById(totemHero)->GetHeroTeamId(), team);
    EXPECT_EQ(player.GetHeroById(totemHero)->GetHeroTeamPosId(), kTeamCellOfJoining);
}
