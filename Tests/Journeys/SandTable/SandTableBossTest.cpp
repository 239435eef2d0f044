// The world boss with a friend's line-up, played by two games against one server: Ada borrows Bo's team from the boss
// screen and fights the boss on the battle scene; the report opens, the boss's item comes into her bag, Bo's line-up
// rests, and the boss's health falls on Bo's screen too. Bo plays in Arabic in a wide window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/TextUtil.h"
#include "Data/Records/SandTable.h"
#include "Data/StaticDB_ST.h"
#include "Journeys/SandTable/SandTableHudSteps.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/Messages/Hero.h"
#include "Net/NetCenter/Hero.h"
#include "SandTable/PuzzlePlayer.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Friends.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Power.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/Peers.h"
#include "UI/SandTable/ST_BossFrame.h"
#include "UI/SandTable/SandTableMonsterBattleFrame.h"
#include "UI/SandTable/SandTableMonsterBattleReportFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

// Plays two games against one server and keeps them in step by named signals. The server's
// handlers act on some of them: "ada in" and "bo in" bring the user ids and raise power and hero,
// and "bo ready" makes the two friends. Ada waits for that friendship, fights with Bo's line-up
// and signals "ada fought"; Bo then waits for the lower health and answers "bo saw".
// EnterTheTable, OpenTheBoss and OpenTheFriends are the steps that lead each game to the boss, and
// they rely on being called in that order.
constexpr int kPower = 20000;
constexpr int kStarterHero = 1;
constexpr int kSeasoned = 1'647'570;  // level 90
constexpr const char* kEnter = "CanvasMain.InfoCanvs.CanvasEnter";
constexpr const char* kChallenge = "CanvsMember.PageCanvs.ChallengeCanvs.ChallengeBtn";

PuzzlePlayer& Table() {
    return *GetPuzzlePlayer();
}
// PuzzlePlayer::Existing() is asked before Table() is used, so that polling during the change of
// scene does not rely on a player that is not there yet.
bool OnTheMap() {
    return GameLogic::Instance()->GetState() == E_Game_State::SandTableMap && PuzzlePlayer::Existing() &&
           Table().GetState() == PuzzlePlayer::kRunning;
}
uint32_t BossHp() {
    return Table().GetAdvancedEvent().bossHp;
}

// Into the city, strong enough for the sand table, with the starter hero in the team; then through the gate.
void EnterTheTable(Driver& game, Peer& peer) {
    game.enterCity();
    // The signal carries the user id as text; the server's handler reads it back to find the
    // account, then sets its power to kPower.
    peer.signal(peer.name() + " in", std::to_string(GetMainPlayer()->GetUserId()));
    // The power is granted at the server, so the game has to wait until its own player has heard
    // of it.
    game.waitUntil([] { return GetMainPlayer()->GetBattlePower() >= static_cast<uint32_t>(kPower); }, 60);
    MSG_REQUEST_SETHEROLINEUP team{.team = 1, .count = 1};
    team.entries[0] = {.heroId = kStarterHero, .cell = 4};
    // The team is asked of the server, so the wait that follows is for the answer to reach the
    // team manager.
    RequestSetHeroLineup(team);
    game.waitUntil([] { return CHeroTeamMgr::Instance()->GetEnableHeroTeamId() != 0; });
    IMap& city = *HomeScene()->GetMapLayer();
    const INode* gate = city.GetMapNode(static_cast<int>(HomeLandmark::SandTableGate));
    // The gate must lie in the window to be tapped, so the camera goes there and a short run lets
    // the view settle before its place is worked out.
    city.CameraMoveTo(static_cast<int>(gate->getPositionX()), static_cast<int>(gate->getPositionY()), 0);
    game.run(0.2);
    game.tapAt(gate->convertToWorldSpace({}));
    // The name is given between two taps on the gate; the second tap is the one after which the
    // map is awaited.
    game.giveName(peer.name());
    game.tapAt(gate->convertToWorldSpace({}));
    game.waitUntil(OnTheMap, 120);
    game.run(2);
}

// The boss screen, as the HUD's boss button opens it or, once it exists, the confirmed announcement.
void OpenTheBoss(Driver& game) {
    // A pointer that is set means that the window was made before. Then the command is sent that
    // the confirmed announcement would send; otherwise the window is made and shown here.
    if (ST_BossFrame::m_pThis)
        NC::Notify(NC::Cmd::SandTableBossOpened, true);
    else
        ST_BossFrame::Instance()->Show();
    game.waitUntil([] { return IsShown(ST_BossFrame::m_pThis); });
    game.run(1);
}

Controls FriendRow(int index) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(ST_BossFrame::m_pThis, "CanvsMember.MemberListBox"));
    // Gives an empty Controls when the list is missing or too short, which tests false.
    // OpenTheFriends uses this to wait until a first row exists.
    return list && index < list->Count() ? Controls(static_cast<D_Control*>(list->Data(index))).In("ItemCanvs")
                                         : Controls();
}

void OpenTheFriends(Driver& game) {
    game.tap(ST_BossFrame::m_pThis, kEnter);
    game.waitUntil([] { return ST_BossFrame::m_pThis->GetTab() == E_STBossTab_Friend && FriendRow(0); });
    game.run(1);
}

TEST(SandTableBoss, IsFoughtWithAFriendsLineupWhoRestsAndItsHealthFallsForEveryone) {
    Peers peers;
    // Shared and captured by value, so the ids live as long as a handler holds them. Ada's is the
    // first, Bo's the second.
    auto ids = std::make_shared<std::pair<int64_t, int64_t>>();
    for (const std::string name : {"ada", "bo"}) {
        // The name is captured by copy, since the handler runs long after the loop has moved on to
        // the next name.
        peers.onSignal(name + " in", [ids, name](server::World& world, const std::string& text) {
            server::Account* account = world.find(std::stoll(text));
            ASSERT_TRUE(account);
            (name == "ada" ? ids->first : ids->second) = account->id();
            server::setPower(*account, server::PowerSource::Buildings, kPower);
            // The hero is changed if the account has it. The experience makes the borrowed line-up
            // strong enough to be worth fighting with.
            if (server::Hero* starter = server::changeHero(*account, kStarterHero)) starter->exp = kSeasoned;
        });
    }
    peers.onSignal("bo ready", [ids](server::World& world, const std::string&) {
        server::Account* ada = world.find(ids->first);
        server::Account* bo = world.find(ids->second);
        // Bo awaits "ada in" before he signals, and has sent his own "in" earlier, so both ids are
        // filled by now.
        ASSERT_TRUE(ada && bo) << "both are in before Bo is ready";
        server::befriend(*ada, *bo);
    });

    peers.play("ada", [](Driver& game, Peer& peer) {
        const std::string shots = DriverOptions{}.shotSuffix();
        EnterTheTable(game, peer);
        peer.await(game, "bo ready");
        OpenTheBoss(game);
        const uint32_t before = BossHp();
        // The health is unsigned and must fall later, so it has to start above zero.
        ASSERT_GT(before, 0u) << "a boss stands";
        game.screenshot("sandtable_boss_page_" + shots);

        OpenTheFriends(game);
        // Without a friend chosen the fight asks first, over the window's shade; cancelled, the list is back.
        game.tap(ST_BossFrame::m_pThis, kChallenge);
        // Gives the question time to open before its canvas is looked at.
        game.run(0.5);
        ASSERT_TRUE(Driver::find(ST_BossFrame::m_pThis, "CanvasPop")->isVisible());
        sandtable::Steps::expectShadeCoversWindow(ST_BossFrame::m_pThis);
        game.screenshot("sandtable_boss_ask_" + shots);
        game.tap(ST_BossFrame::m_pThis, "CanvasPop.CanvasMain.InviteCanvas");
        game.run(0.3);
        EXPECT_FALSE(Driver::find(ST_BossFrame::m_pThis, "ShadeBg")->isVisible());
        EXPECT_TRUE(FriendRow(0).Find("CheckCanvs")->isVisible()) << "Bo's line-up is free to borrow";
        game.tap(FriendRow(0).Find("CheckCanvs"));
        game.run(0.3);
        EXPECT_TRUE(FriendRow(0).Find("CheckCanvs.ImgChk")->isVisible());
        // The tick in the row is what the player sees; the chosen friend is what the window holds.
        // Both are checked, since one could change without the other.
        EXPECT_NE(ST_BossFrame::m_pThis->GetChosenFriend(), 0);
        game.screenshot("sandtable_boss_friends_" + shots);

        const T_ST_Boss* boss = StaticDB_ST::Instance()->GetSTBossInfo(Table().GetAdvancedEvent().bossId);
        ASSERT_TRUE(boss && !boss->RewardItems.empty());
        // The first of the boss's reward items stands for the rest. The number held is read before
        // the fight, because the bag may already have some: with 2 held, 3 are expected
        // afterwards.
        const uint16_t item = *boss->RewardItems.begin();
        const int held = CItemMgr::Instance()->GetItemNumByID(item);
        game.tap(ST_BossFrame::m_pThis, kChallenge);
        game.waitUntil([] { return IsShown(SandTableMonsterBattleFrame::m_pThis); }, 60);
        EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::SandTableBoss);
        game.waitUntil([] { return SandTableMonsterBattleFrame::m_pThis->GetStatus() == E_STMBS_Battle; }, 60);
        // The battle runs for a while before it is ended by hand, so that the heroes can do
        // damage; without damage it would not count as a victory.
        game.run(8);
        game.screenshot("sandtable_boss_battle_" + shots);
        game.tap(SandTableMonsterBattleFrame::m_pThis, "CanvasCenter.BtnEndBattle");
        game.waitUntil([] { return IsShown(SandTableMonsterBattleReportFrame::m_pThis); }, 60);
        game.run(1);
        game.screenshot("sandtable_boss_report_" + shots);
        EXPECT_TRUE(SandTableMonsterBattleReportFrame::m_pThis->IsVictory()) << "the boss took damage";
        EXPECT_FALSE(Driver::find(SandTableMonsterBattleReportFrame::m_pThis, "RewardCanvas")->isVisible())
            << "the boss's rewards show in their own pop-up";
        game.tap(SandTableMonsterBattleReportFrame::m_pThis, "ExitBtn");
        // The map is awaited before the health and the bag are read.
        game.waitUntil(OnTheMap, 120);
        game.run(2);
        EXPECT_LT(BossHp(), before);
        EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(item), held + 1) << "the boss's item";
        peer.signal("ada fought");

        // Bo's line-up rests now, with its time in place of the check box.
        OpenTheBoss(game);
        // The boss's window exists by now, so it was opened by command this time; the friends are
        // then opened again to read Bo's row as it stands after the fight.
        OpenTheFriends(game);
        EXPECT_FALSE(FriendRow(0).Find("CheckCanvs")->isVisible());
        EXPECT_TRUE(FriendRow(0).Find("ColdTime")->isVisible());
        game.screenshot("sandtable_boss_resting_" + shots);
        // Holds Ada's part open until Bo has made his checks.
        peer.await(game, "bo saw");
    });

    peers.play(
        "bo",
        [](Driver& game, Peer& peer) {
            const std::string shots = "ar_1280";
            EnterTheTable(game, peer);
            peer.await(game, "ada in");  // so that the server knows them both when it makes them friends
            peer.signal("bo ready");
            OpenTheBoss(game);
            // Read before the wait for "ada fought"; read after it, the value could already be the
            // lowered one and the wait below would not end.
            const uint32_t before = BossHp();
            game.screenshot("sandtable_boss_page_" + shots);
            peer.await(game, "ada fought");
            // The signal tells that Ada is done, not that Bo's game has the new value, so the
            // value itself is polled.
            game.waitUntil([before] { return BossHp() < before; }, 60);
            game.run(1);
            // The label is compared with the current value and not with a fixed number, as the
            // damage differs with the battle.
            EXPECT_EQ(Driver::text(ST_BossFrame::m_pThis, "CanvasMain.BossCanvs.CanvasTime.HpLabel_Cur"),
                      FormatCount(static_cast<int>(BossHp())));
            game.screenshot("sandtable_boss_fallen_for_bo_" + shots);
            // Sent after the last check and picture, since Ada is waiting for it.
            peer.signal("bo saw");
        },
        DriverOptions{.width = 1280, .height = 720, .language = "ar"});

    peers.finish();
}

}  // namespace
