// The hero team editor, reached from a hero's page: a second home team is filled and made the active one, which the
// server then holds; after a restart it is still the team.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "App/UserLocalData.h"
#include "Data/Records/Building.h"
#include "Data/Text.h"
#include "Journeys/Heroes/HeroSteps.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Hero.h"
#include "Net/NetCenter/SandTable.h"
#include "SandTable/PuzzlePlayer.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroTeamFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_ListBox.h"

namespace {

using testing::ElementsAre;

constexpr int kStarter = 1;  // line 211
// These are base ids, unlike kStarter, which is a hero's own id; IdOfLine turns one into the
// other.
constexpr int kOtherLines[] = {209, 739};
constexpr const char* kTeamCell = "HeroTeamListCanvas.HeroTeamListSubCanvas.HeroTeam1.CellCanvas.Cell%d.TouchArea";

// An altar, two heroes of other lines, and a hero team that holds the starter in the middle cell.
void PrepareTheCity(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        // Its heroes lift the battle power past 500, where the game would ask for a name first.
        server::giveName(account, "Tester");
        PlaceBesideTheKeep(account, {.baseId = kHeroAltar, .level = 1});
        for (const int baseId : kOtherLines) server::addHero(account, baseId);
    });
    game.run(1);
    // The message counts teams from 1 but cells from 0, so cell 4 is the middle of the nine.
    CHeroTeamMgr::Instance()->RequestUpdateHeroTeam(
        MSG_REQUEST_SETHEROLINEUP{.team = 1, .count = 1, .entries = {{.heroId = kStarter, .cell = 4}}}, EReqWay_UpdateTeam::Other);
    // The request is answered later. Waiting until the hero itself reports its team keeps this
    // game from ending before the lineup has taken effect.
    game.waitUntil([] { return GetMainPlayer()->GetHeroById(kStarter)->GetHeroTeamId() == 1; });
}

HeroTeamFrame* Editor() {
    return HeroTeamFrame::Instance();
}

// Gives 0 when the player has no hero of the line, which is also how an empty cell reads in a
// team.
int IdOfLine(int baseId) {
    for (const Hero* hero : std::views::values(GetMainPlayer()->GetHeroes()))
        if (hero->GetBaseID() == baseId) return static_cast<int>(hero->GetID());
    return 0;
}

D_Control* ListCellOf(int heroId) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Editor(), "ListBoxHero"));
    for (int row = 0; row < list->Count(); ++row) {
        D_Control* cell = Controls(static_cast<D_Control*>(list->Data(row))).Find("ItemCanvas");
        if (cell->getTag() == heroId) return cell;
    }
    return nullptr;
}

class HeroTeam : public HeroCase {
protected:
    explicit HeroTeam(DriverOptions options = {}, FirstLife life = FirstLife::Here)
        : HeroCase(std::move(options), PrepareTheCity, life) {}

    // `post` names the icon on the hero's page that is tapped, and thereby the tab on which the
    // editor opens: the default leads to the home teams, "TeamDefendIconImg" to the team
    // dungeon's.
    void openFromTheStartersPage(const std::string& post = "SandTableIconImg") {
        ASSERT_NO_FATAL_FAILURE(OpenTheHeroScreen(*game));
        ASSERT_NO_FATAL_FAILURE(OpenTheHeroPage(*game, kStarter));
        game->tap(HeroFrame::Instance(), "HeroInfoCanvs.LeftCanvs.PostionWrap.PostionCanvs." + post);
        game->run(0.5);
        ASSERT_TRUE(IsShown(Editor()));
    }

    // Two taps in a fixed order: the hero in the list is chosen first, then the cell that takes
    // it. The short runs let the editor handle each tap before the next.
    void place(int heroId, int cell) {
        ASSERT_TRUE(ListCellOf(heroId));
        game->tap(ListCellOf(heroId));
        game->run(0.2);
        game->tap(Editor(), Format(kTeamCell, cell));
        game->run(0.3);
    }

    void fillTheSecondTeamAndMakeItActive() {
        openFromTheStartersPage();
        EXPECT_EQ(Editor()->GetShownIndex(), 0) << "the team that holds the hero";
        EXPECT_EQ(Editor()->GetActiveIndex(), 0);
        // The argument is no index of the home team: the same 1 gives the first team here and the
        // second one after the editor has moved on to it.
        EXPECT_THAT(*Editor()->GetHeroTeamInfo(1), ElementsAre(0, 0, 0, 0, kStarter, 0, 0, 0, 0));
        EXPECT_FALSE(ListCellOf(kStarter)->IsTouchEnable()) << "one hero of a line";
        game->screenshot("heroes_team_active_" + options.shotSuffix());

        game->tap(Editor(), "BtnNextTeam");
        game->run(0.3);
        EXPECT_EQ(Driver::text(Editor(), "CanvasHomeSet.LabelTeam"), "2/3");
        EXPECT_EQ(Driver::text(Editor(), "CanvasHomeSet.LabelActive"), GetTextInfo(34621));
        place(IdOfLine(209), 3);
        // The starter can be placed here although the first team holds it too; one hero may stand
        // in several home teams.
        place(kStarter, 5);
        // The cell just filled stays chosen, so the next tap moves its hero to an empty cell.
        game->tap(Editor(), Format(kTeamCell, 8));
        game->run(0.3);
        // Cell 5 is empty again, which shows that the last tap moved the starter instead of adding
        // it twice.
        EXPECT_THAT(*Editor()->GetHeroTeamInfo(1), ElementsAre(0, 0, 0, IdOfLine(209), 0, 0, 0, 0, kStarter));
        game->screenshot("heroes_team_edited_" + options.shotSuffix());

        game->tap(Editor(), "BtnCanvas.BtnSave");
        // Saving is finished only when the toast appears, so the active index and its label are
        // read after it.
        game->waitUntil([] { return Driver::toast() == GetTextInfo(34622); });
        EXPECT_EQ(Editor()->GetActiveIndex(), 1);
        EXPECT_EQ(Driver::text(Editor(), "CanvasHomeSet.LabelActive"), GetTextInfo(34620));
        // Until now only the editor's own copy was checked; this reads the manager, which must
        // hold the same team after the save.
        EXPECT_THAT(*CHeroTeamMgr::Instance()->GetHeroTeamInfo(1), ElementsAre(0, 0, 0, IdOfLine(209), 0, 0, 0, 0, kStarter));
        game->screenshot("heroes_team_saved_" + options.shotSuffix());
    }

    // The world boss borrows a friend's team; here the server's own team of the player stands in for the friend's.
    void lookAtAFriendsTeam() {
        const int64_t friendId = GetMainPlayer()->GetUserId();
        RequestBossFriendLineUp(friendId);
        // The editor is opened only once the friend's lineup has arrived, since it is asked for by
        // id from what the player object holds.
        game->waitUntil([&] { return GetPuzzlePlayer()->GetFrdLine(friendId) != nullptr; });
        Editor()->ShowFriendTeam(friendId, nullptr);
        game->run(0.5);
        ASSERT_TRUE(IsShown(Editor()));
        EXPECT_EQ(Editor()->GetTab(), E_HeroTeamFrameTab_Friend);
        // Everything that chooses, edits or saves a team must be gone when the team is another
        // player's.
        for (const char* hidden : {"ListBoxHero", "ListBkg", "BtnCanvas", "CanvasHomeSet", "BtnLastTeam"})
            EXPECT_FALSE(Driver::find(Editor(), hidden)->isVisible()) << hidden;
        // The starter is alone in the team, so the team's power must equal that hero's power.
        EXPECT_EQ(Driver::text(Editor(), "CanvasTop.LabelHeroTeamPower"),
                  Format("%d", GetMainPlayer()->GetHeroById(kStarter)->GetPower()));
        const std::string cell = "HeroTeamListCanvas.HeroTeamListSubCanvas.HeroTeam1.CellCanvas.Cell%d";
        const auto pictureOf = [&](int index) {
            return dynamic_cast<D_Image*>(Driver::find(Editor(), Format(cell, index) + ".CellImg"))->GetImage().name;
        };
        // Cell 3 is empty in this team, so its picture serves as the one to differ from.
        EXPECT_NE(pictureOf(4), pictureOf(3)) << "the starter stands in the middle";
        EXPECT_FALSE(Driver::find(Editor(), Format(cell, 4) + ".TouchArea")->IsTouchEnable()) << "only to look at";
        game->screenshot("heroes_team_friend_" + options.shotSuffix());
        game->tap(Editor(), "BtnClose");
        game->run(1);
        EXPECT_FALSE(IsShown(Editor()));
    }
};

struct WideArabicHeroTeam : HeroTeam {
    WideArabicHeroTeam() : HeroTeam({.width = 1280, .height = 720, .language = "ar"}) {}
};

// With its first life apart, `game` stays empty in the test's own process, and the steps that use
// it belong inside liveFirst.
struct RestartedHeroTeam : HeroTeam {
    RestartedHeroTeam() : HeroTeam({}, FirstLife::Apart) {}
};

}  // namespace

TEST_F(RestartedHeroTeam, ASecondHomeTeamBecomesTheServersTeamAndStaysAfterARestart) {
    // Assigned in the first life's process, where a plain assignment would be lost, so it is also
    // passed to liveFirst as a kept value.
    int other = 0;
    liveFirst(
        [&] {
            fillTheSecondTeamAndMakeItActive();
            other = IdOfLine(209);
            game->tap(Editor(), "BtnClose");
            game->run(1);
            EXPECT_FALSE(IsShown(Editor()));
        },
        other);

    // This game runs in the test's own process, so the manager read below has nothing left over
    // from the first life's memory.
    Driver again(options);
    again.enterCity();
    CHeroTeamMgr& teams = *CHeroTeamMgr::Instance();
    EXPECT_THAT(*teams.GetHeroTeamInfo(1), ElementsAre(0, 0, 0, other, 0, 0, 0, 0, kStarter));
    EXPECT_EQ(GetMainPlayer()->GetHeroById(other)->GetHeroTeamPosId(), 3);
    // The enabled team is counted from 1 and the home teams below from 0: 2 is the team just
    // saved, and index 0 is the first team, which must be unchanged.
    EXPECT_EQ(teams.GetEnableTeamId(EType_Team::SandTable), 2);
    EXPECT_THAT(*teams.GetSandTableHomeTeam(0), ElementsAre(0, 0, 0, 0, kStarter, 0, 0, 0, 0));
    // Standing in the team protects the hero from being consumed, and that must hold after the
    // restart as well.
    EXPECT_FALSE(GetMainPlayer()->GetHeroById(other)->CanBeConsumed());
}

TEST_F(RestartedHeroTeam, TheTeamDungeonTeamIsKeptOnTheDevice) {
    int other = 0;
    liveFirst(
        [&] {
            // One row with one hero puts the starter in cell 0, as the team read after the restart
            // shows. It is set before the editor opens, so that the editor has a team to add to.
            const std::vector<std::vector<int>> starterAlone = {{kStarter}};
            CHeroTeamMgr::Instance()->UpdateTeam(EType_Team::TeamDungeon, &starterAlone, true);
            openFromTheStartersPage("TeamDefendIconImg");
            EXPECT_EQ(Editor()->GetTab(), E_HeroTeamFrameTab_TeamDungeon);
            EXPECT_FALSE(Driver::find(Editor(), "CanvasHomeSet")->isVisible());
            other = IdOfLine(209);
            place(other, 2);
            game->tap(Editor(), "BtnCanvas.BtnSave");
            game->waitUntil([] { return Driver::toast() == GetTextInfo(34251); });
            game->screenshot("heroes_team_dungeon_" + options.shotSuffix());
            game->tap(Editor(), "BtnClose");
            game->run(1);
        },
        other);

    Driver again(options);
    again.enterCity();
    // The starter kept cell 0 and the added hero cell 2, the cell that place() was given; the
    // other seven are empty.
    EXPECT_THAT(CHeroTeamMgr::Instance()->GetTeamDungeonTeam(), ElementsAre(kStarter, 0, other, 0, 0, 0, 0, 0, 0));
}

// Repeats the whole edit with its checks, so the taps and the texts must also work in the mirrored
// layout; the screenshots show its looks.
TEST_F(WideArabicHeroTeam, LooksRightOnAWideWindowInArabic) {
    fillTheSecondTeamAndMakeItActive();
}

TEST_F(HeroTeam, AFriendsTeamIsShownAsTheServerKeepsIt) {
    lookAtAFriendsTeam();
}

TEST_F(WideArabicHeroTeam, AFriendsTeamLooksRightOnAWideWindowInArabic) {
    lookAtAFriendsTeam();
}
