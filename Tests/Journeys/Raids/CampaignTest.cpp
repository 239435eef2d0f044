// A first dungeon from the campaign map to its three stars, and the sweeps that it allows afterwards.
#include <gtest/gtest.h>

#include "App/GameLogic.h"
#include "App/GameState.h"
#include "Data/Text.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Engine/Node.h"
#include "Support/Driver.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Battle/SweepSetting.h"
#include "UI/City/GameFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"

namespace {

// Each path is resolved from its own root frame: the first two from the campaign map, the hero
// list from SweepSetting, the soldier list from BattleFrame.
constexpr const char* kSubMap = "CanvasSub.ListBoxSub";
constexpr const char* kChapters = "CanvasMain.ListBoxDungen";
constexpr const char* kHeroList = "CanvsMain.CanvasPage.CanvsBottom.HeroListBox";
constexpr const char* kUnits = "CanvasSoldier.ListBoxSoldier";
constexpr TextId kNoPlaceThere{34058};
constexpr Cell kFirstDrop{41, 41};  // the first dungeon keeps the middle of its map open

DungenMainFrame* Map() {
    return DungenMainFrame::m_pThis;
}

// A dungeon's control is named by its decimal id. Null comes back while the list has no row, so
// waits can poll this before the chapter's map is filled.
D_Control* Node(int dungeonId) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Map(), kSubMap));
    return list && list->Count() > 0 ? Controls(list->Data(0)).FindOptional(std::to_string(dungeonId)) : nullptr;
}

E_Game_State State() {
    return GameLogic::Instance()->GetState();
}

// Dereferences the battle scene unchecked, so call it only once the battle is on screen.
IMap& BattleMap() {
    return *SceneManager::GetInstance()->GetBattleScene()->GetMapLayer();
}

// Where a cell of the battle map's main area is in the window.
engine::Point OnScreen(int x, int y) {
    IMap& map = BattleMap();
    // The conversion uses the content node's transform of the moment, so work the point out anew
    // for each tap and don't keep it.
    return map.GetContentNode()->convertToWorldSpace(map.GetMapPositionByCell(0, x, y, true));
}

int SoldiersLeft() {
    int left = 0;
    for (const auto& [kind, soldier] : GetMainPlayer()->GetBattleSoldiers()) left += soldier.count;
    return left;
}

// What the HUD's footman cell says is left.
int FootmenToLay() {
    auto* list = BattleFrame::Instance()->ui().Find<D_ListBox>(kUnits);
    for (int row = 0; list && row < list->Count(); ++row) {
        auto* head = Controls(list->Data(row)).FindOptional<D_HeroHeadItem>("ItemCanvas.HeroHead");
        // Soldier id 1 is the footman; rows without a HeroHead are passed over.
        if (head && head->GetSoldierId() == 1) return head->GetNumber();
    }
    // Tells a missing list or cell apart from a cell that reads 0, so a check for 0 can't pass on
    // an absent cell.
    return -1;
}

int AttackersOnTheField() {
    return SceneBattleProcessor::Instance()->GameObjectNum(Camp::Attacker);
}

// The constructor leaves the player in the city with the hero posted. The helpers then build on
// one another: openFirstChapter must come before sweepWithTheHero, which taps a flag on the open
// map.
class Campaign : public testing::Test {
protected:
    Campaign() {
        game.enterCity();
        postTheHero();
    }

    // So that a hero joins the battle.
    void postTheHero() {
        // A separate void method because ASSERT macros return from their function, which a
        // constructor doesn't allow. A fatal failure here makes GoogleTest skip the test body.
        Player& player = *GetMainPlayer();
        const Building* site = player.FindBuilding(BuildingKind::HeroSite);
        ASSERT_NE(site, nullptr);
        for (const auto& [id, hero] : player.GetHeroes()) {
            if (hero->GetBaseID() != 211) continue;
            m_hero = static_cast<int>(id);
            player.SetHeroBase(site->GetID(), m_hero);
        }
        game.waitUntil([this] { return GetMainPlayer()->GetHeroById(m_hero)->GetSiteBuildingId() > 0; });
    }

    void openFirstChapter() {
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_2");
        game.waitUntil([] { return IsShown(Map()); });
        auto* chapters = dynamic_cast<D_ListBox*>(Driver::find(Map(), kChapters));
        game.tap(Controls(chapters->Data(0)).Find("CanvasItem"));
        // The cell is filled after the tap, and callers use Node(1) straight away.
        game.waitUntil([] { return Node(1) != nullptr; });
    }

    // Needs the first dungeon won with three stars and a named player. It returns right after the
    // start is tapped, so the caller must wait for the result.
    void sweepWithTheHero() {
        game.tap(Node(1));
        game.tap(Map(), "CanvasSub.ButtomCanvas.CanvasClean");
        game.waitUntil([] { return IsShown(SweepSetting::m_pThis); });
        auto* heroes = dynamic_cast<D_ListBox*>(Driver::find(SweepSetting::m_pThis, kHeroList));
        game.tap(Controls(heroes->Data(0)).Find("HeroCanvs"));
        game.tap(SweepSetting::m_pThis, "CanvsMain.CanvasPage.CanvsTop.CanvasRight.CanvasStart");
    }

    Driver game;
    int m_hero = 0;
};

TEST_F(Campaign, TheFirstDungeonFallsWithThreeStarsAndIsSweptTwice) {
    openFirstChapter();
    // The first tap only chooses the dungeon.
    game.tap(Node(1));
    // The interlude stays while the server prepares the dungeon.
    game.pauseServer(true);
    game.tap(Node(1));  // the second tap attacks
    EXPECT_TRUE(IsShown(InterludeFrame::Instance()));
    EXPECT_FALSE(IsShown(Map()));
    game.screenshot("campaign_interlude");
    // The battle can't be reached while the server is paused, so this has to precede the wait.
    game.pauseServer(false);
    game.waitUntil([] { return State() == E_Game_State::Dungeon && IsShown(BattleFrame::Instance()); });
    game.run(1);
    game.screenshot("campaign_prepare");

    // On the keep nothing can be laid.
    const int soldiers = SoldiersLeft();
    ASSERT_GT(soldiers, 0);
    const Building* keep = GetDungePlayer()->GetCityCenter();
    ASSERT_NE(keep, nullptr);
    // Three cells in from the keep's own position, so that the tap lands on the building.
    game.tapAt(OnScreen(keep->GetPosX() + 3, keep->GetPosY() + 3));
    EXPECT_EQ(Driver::toast(), GetTextInfo(kNoPlaceThere));
    EXPECT_EQ(SoldiersLeft(), soldiers);
    // A refused tap must not start the battle either.
    EXPECT_EQ(BattleFrame::Instance()->GetStatus(), E_BattleStatus::Prepare);

    EXPECT_EQ(AttackersOnTheField(), 0);
    // Equality with the total over all kinds shows that the army is footmen only, which lets the
    // loop below spend one tap per soldier.
    EXPECT_EQ(FootmenToLay(), soldiers);

    // The hero, chosen first, then every soldier, on the open middle of the map.
    game.tapAt(OnScreen(kFirstDrop.x + 1, kFirstDrop.y));
    EXPECT_EQ(BattleFrame::Instance()->GetStatus(), E_BattleStatus::Fighting);
    EXPECT_EQ(AttackersOnTheField(), 1);
    // The footmen are chosen next by themselves.
    for (int i = 0; i < soldiers; ++i) game.tapAt(OnScreen(kFirstDrop.x, kFirstDrop.y + i % 2));
    EXPECT_EQ(FootmenToLay(), 0);
    game.run(8);
    game.screenshot("campaign_fight");

    // The troops fight on without further taps, so this wait gets a limit of its own, long enough
    // for a whole battle.
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, 240);
    EXPECT_EQ(GetMainPlayer()->GetDungensStar(1), 3);
    game.run(2);
    game.screenshot("campaign_result");

    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return IsShown(Map()) && Node(2) != nullptr; });
    // An open dungeon has no lock picture at all, so the check is for absence and not for a hidden
    // control.
    EXPECT_EQ(Controls(Node(2)).FindOptional("ImageDungeLock"), nullptr) << "the next dungeon is open";
    EXPECT_TRUE(Controls(Node(1)).Find("CanvasStar")->isVisible());
    game.screenshot("campaign_next_open");

    // A sweep, and another from its result. A sweep needs a name.
    EXPECT_FALSE(GetMainPlayer()->CheckName());
    game.giveName("Warden");
    // Read after the battle, so that only the sweeps count against it.
    const int attempts = GetMainPlayer()->GetEctypeNum();
    sweepWithTheHero();
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); });
    EXPECT_EQ(GetMainPlayer()->GetEctypeNum(), attempts - 1);
    game.screenshot("campaign_sweep_result");
    game.tap(g_pBattleReportFrame, "CleanCanvs.CleanBtn");
    // The repeat asks for no heroes. With 14 attempts before, the first sweep leaves 13 and this
    // one 12; the count is polled because the report was already showing.
    game.waitUntil([attempts] { return GetMainPlayer()->GetEctypeNum() == attempts - 2; });
}

}  // namespace
