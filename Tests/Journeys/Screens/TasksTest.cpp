// The goals of the city: the main task card on the HUD leads to a task and claims its reward, an achievement's reward
// is claimed from the list, and an operator's notice pops up; after a restart the claims are kept.
#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>
#include <vector>

#include "App/Format.h"
#include "Data/Records/Building.h"
#include "Data/Records/Task.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Engine/Label.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/Task.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Notices.h"
#include "Server/Features/Role.h"
#include "Server/Features/Tasks.h"
#include "Server/Features/Wallet.h"
#include "Server/Tables.h"
#include "Server/World.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/AchievementFrame.h"
#include "UI/Shop/CashRewardFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/MainTaskFrame.h"
#include "UI/Shop/NoticeEmailFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Shop/RewardAlertFrame.h"
#include "UI/Shop/RewardTaskFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr const char* kMainTaskButton = "MainTaskCanvas";
constexpr const char* kAchievementsButton = "CanvasAttack.AchievementsCanvas";
constexpr const char* kGo = "CanvasMain.ButtomCanvas.GoBtn";
constexpr int kFirstTask = 101, kSecondTask = 102;
// An achievement kind: the id under which the player keeps it and the tag its row bears in the
// list.
constexpr int kGroundskeeper = 6;  // three obstacles cleared earn its first level
constexpr int kGroundskeeperGems = 20;
// Posted in one process and looked for in the next, so both use this one text.
constexpr const char* kLateNotice = "The mill opens tomorrow.";

// The tail of a screenshot's name, such as "ar_1024x768", which keeps the runs of the suite from
// overwriting each other's pictures.
std::string SizeOf(const DriverOptions& options) {
    return Format("%s_%dx%d", options.language, options.width, options.height);
}

// Reads the client's view of the task, so waiting on it also waits until the server's answer has
// arrived.
int MainTaskId() {
    return GetMainPlayer()->GetMainTask().id;
}

// Null while the client knows nothing of this achievement. Code that runs before it is known tests
// the pointer first.
const AchievementTask* Groundskeeper() {
    return GetMainPlayer()->GetAchievementTask(kGroundskeeper);
}

// The row of an achievement kind in the list.
Controls RowOf(int kind) {
    auto* list = AchievementFrame::Instance()->ui().Find<D_ListBox>("TaskInfoListBox");
    // Rows are found by the tag on their ItemCanvas and not by position, so the order of the list
    // does not matter.
    for (int index = 0; index < list->Count(); ++index) {
        const Controls row(list->Data(index));
        if (row.Find("ItemCanvas")->getTag() == kind) return row;
    }
    // Throwing ends the test at the missing row, where a tap on nothing would only show up later
    // as a wait that never ends well.
    throw std::runtime_error("no row for the achievement");
}

// Whether a toast that still shows says this.
bool ToastSays(const std::string& words) {
    // No toast frame, or a hidden one, says nothing. Leaving here also keeps the loop from
    // searching a frame that does not exist.
    if (!IsShown(MsgInfoFrame::m_pThis)) return false;
    for (int line = 1; line <= 3; ++line) {  // the toasts' lines
        const auto* label =
            dynamic_cast<D_Label*>(Driver::find(MsgInfoFrame::m_pThis, Format("MsgInfoCanvas.TipLabel_%d", line)));
        // The text must match in full. A line that is absent, or is not a label, is passed over.
        if (label && label->GetText() == words) return true;
    }
    return false;
}

// The first of two visits. It leaves behind what FindThemKept looks for: the second main task
// current, the achievement's first level claimed, one notice read and another still unread. The
// steps build on each other, each ending with its pop-ups closed so that the next can tap the HUD.
void ClaimTheFirstGoals(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) { server::giveName(account, "Tester"); });
    game.waitUntil([] { return MainTaskId() == kFirstTask; });

    // The first task is not done yet: the card leads to the mine and closes.
    game.tap(GameFrame::Instance(), kMainTaskButton);
    game.waitUntil([] { return IsShown(MainTaskFrame::m_pThis); });
    // One button serves both states of the card: text 37217 while the task is open, 37218 once its
    // reward can be claimed.
    EXPECT_EQ(Driver::text(MainTaskFrame::Instance(), std::string(kGo) + ".Label"), GetTextInfo(TextId{37217}));
    game.screenshot("main_task_" + SizeOf(options));
    game.tap(MainTaskFrame::Instance(), kGo);
    game.waitUntil([] { return !IsShown(MainTaskFrame::m_pThis); });

    // Once the mine is emptied the card claims the reward, and the next task takes its place.
    game.withAccount([](server::Account& account) { server::countDeed(account, server::Feat::MinesCollected); });
    // The deed is counted on the server. The card is opened only after the client has heard of it,
    // or it would still offer Go.
    game.waitUntil([] { return GetMainPlayer()->IsMainTaskCompleted(); });
    game.tap(GameFrame::Instance(), kMainTaskButton);
    game.waitUntil([] { return IsShown(MainTaskFrame::m_pThis); });
    EXPECT_EQ(Driver::text(MainTaskFrame::Instance(), std::string(kGo) + ".Label"), GetTextInfo(TextId{37218}));
    game.screenshot("main_task_done_" + SizeOf(options));
    game.tap(MainTaskFrame::Instance(), kGo);
    game.waitUntil([] { return MainTaskId() == kSecondTask; });
    EXPECT_TRUE(IsShown(MainTaskFrame::m_pThis)) << "the card stays open on the next task";
    game.screenshot("main_task_next_" + SizeOf(options));

    // A card that reads as done when the server holds it is not, as after a stale word: its claim is refused, the
    // player hears why, and the card offers Go again.
    GetMainPlayer()->Server_RespUpdateAchievementInfo(
        MSG_RESP_UPDATEACHIEVEMENT{.task = {.id = static_cast<uint8_t>(kSecondTask), .finished = 1}});
    // The message above was given to the client alone, so the server still holds the task as not
    // done. This second lets the open card take up the new state.
    game.run(1);
    EXPECT_EQ(Driver::text(MainTaskFrame::Instance(), std::string(kGo) + ".Label"), GetTextInfo(TextId{37218}));
    game.tap(MainTaskFrame::Instance(), kGo);
    game.waitUntil([] { return ToastSays(GetTextInfo(TextId{174125})); });
    // A refused claim must leave the task where it was, with the card's button back to Go.
    EXPECT_EQ(MainTaskId(), kSecondTask);
    EXPECT_EQ(Driver::text(MainTaskFrame::Instance(), std::string(kGo) + ".Label"), GetTextInfo(TextId{37217}));
    game.screenshot("main_task_refused_" + SizeOf(options));
    game.pressBack();
    game.waitUntil([] { return !IsShown(MainTaskFrame::m_pThis); });

    // Three cleared obstacles finish an achievement's first level, which the list claims.
    game.withAccount([](server::Account& account) {
        server::countDeed(account, server::Feat::ObstaclesCleared, 3);
        // A known balance makes the reward measurable: 100 gems before the claim, 120 after it.
        server::setBalance(account, Currency::Credit, 100);
    });
    // The pointer is tested first, as the achievement may not have reached the client yet.
    game.waitUntil([] { return Groundskeeper() && Groundskeeper()->finished == 1; });
    game.tap(GameFrame::Instance(), kAchievementsButton);
    game.waitUntil([] { return IsShown(g_pAchievementFrame); });
    game.screenshot("achievements_" + SizeOf(options));
    game.tap(RowOf(kGroundskeeper).Find("ItemCanvas.RightCanvs.RewardCanvs"));
    // The stage counts the levels claimed, and finished tells whether the current one is earned.
    // The claim moves stage from 0 to 1 and puts finished back to 0.
    game.waitUntil([] { return Groundskeeper()->stage == 1; });
    EXPECT_EQ(Groundskeeper()->finished, 0) << "the second level is still to be earned";
    game.waitUntil([] { return GetMainPlayer()->GetCredit() == 100 + kGroundskeeperGems; });
    // The claim reveals what it gave, and the achievements come back once the reveal closes.
    game.waitUntil([] {
        // Being shown is not enough: the exit is tapped only when the reveal has reached AllShown.
        return IsShown(GetRewardFrame::m_pThis) &&
               GetRewardFrame::m_pThis->GetState() == GetRewardFrame::State::AllShown;
    });
    game.screenshot("achievement_reveal_" + SizeOf(options));
    game.tap(GetRewardFrame::m_pThis, "ExitBtn");
    game.waitUntil([] { return !IsShown(GetRewardFrame::m_pThis) && IsShown(g_pAchievementFrame); });
    game.pressBack();
    game.waitUntil([] { return !IsShown(g_pAchievementFrame); });

    // An operator's notice pops up in the city and is gone once read.
    game.withAccount([](server::Account& account) { server::postNotice(account, "The harvest feast starts today."); });
    game.waitUntil([] { return IsShown(NoticeEmailFrame::m_pThis); });
    EXPECT_EQ(Driver::text(NoticeEmailFrame::Instance(), "CanvasMain.CanvsTop.InfoCanvs.ContentLabel"),
              "The harvest feast starts today.");
    game.screenshot("notice_" + SizeOf(options));
    game.tap(NoticeEmailFrame::Instance(), "CanvasMain.OkBtn");
    game.waitUntil([] { return !IsShown(NoticeEmailFrame::m_pThis); });

    // One that comes while a pop-up is open waits: it stays unread on the server.
    game.tap(GameFrame::Instance(), kAchievementsButton);
    game.waitUntil([] { return IsShown(g_pAchievementFrame); });
    game.withAccount([](server::Account& account) { server::postNotice(account, kLateNotice); });
    // That something does not appear cannot be waited for, so a fixed second passes in which the
    // notice could have come up.
    game.run(1);
    EXPECT_FALSE(IsShown(NoticeEmailFrame::m_pThis)) << "a notice does not cover an open pop-up";
    game.run(1);
}

// Gold of a task's reward that the Treasury cannot hold is named before the claim, as a pouch's is; closing the
// question claims nothing, and accepting it claims the reward, the Treasury full.
void ClaimGoldPastTheTreasury(const DriverOptions& options) {
    // The reward is 200 gold and the Treasury has room for 50, so 150 is the part that cannot be
    // held.
    constexpr int kFirstTaskGold = 200, kRoom = 50;
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::giveName(account, "Tester");
        // The deed is counted before the card is ever opened, so the card's first button is
        // already the claim.
        server::countDeed(account, server::Feat::MinesCollected);
        server::setBalance(account, Currency::Money, server::storageCapacity(account, Currency::Money) - kRoom);
    });
    game.waitUntil([] { return MainTaskId() == kFirstTask && GetMainPlayer()->IsMainTaskCompleted(); });
    game.run(1);
    game.tap(GameFrame::Instance(), kMainTaskButton);
    game.waitUntil([] { return IsShown(MainTaskFrame::m_pThis); });
    AlertFrame* alert = AlertFrame::Instance();
    // The question names the excess, 200 - 50 = 150, and not the whole reward. It is built from
    // the game's own text, so it holds in either language.
    const std::string question = Format(GetTextInfo(TextId{174930}), Grouped{kFirstTaskGold - kRoom});
    game.tap(MainTaskFrame::Instance(), kGo);
    game.waitUntil([&] { return alert->IsShowing(E_AlertType::ClaimPastStores); });
    EXPECT_EQ(Driver::text(alert, "CanvasMain.TipLabel"), question);
    EXPECT_EQ(Driver::text(alert, "CanvasMain.SubMitCanvas.Label"), GetTextInfo(TextId{174933}));
    EXPECT_TRUE(IsShown(MainTaskFrame::m_pThis)) << "the card stays beneath the question";
    game.screenshot("main_task_past_treasury_" + SizeOf(options));
    game.tap(alert, "CloseImg");
    // Gives a claim sent by mistake the time to be answered, so that the check below would notice
    // it.
    game.run(2);
    EXPECT_EQ(MainTaskId(), kFirstTask) << "closing the question claims nothing";

    game.tap(MainTaskFrame::Instance(), kGo);
    game.waitUntil([&] { return alert->IsShowing(E_AlertType::ClaimPastStores); });
    game.tap(alert, "CanvasMain.SubMitCanvas");
    game.waitUntil([] { return MainTaskId() == kSecondTask; });
    EXPECT_TRUE(IsShown(MainTaskFrame::m_pThis)) << "the card goes on to the next task";
    // Only the 50 that fit are added: the gold stops at the maximum, and the rest of the reward is
    // gone.
    game.waitUntil([] { return GetMainPlayer()->GetMoney() == GetMainPlayer()->GetMaxMoney(); });
}

// The second visit, after ClaimTheFirstGoals and in a process of its own, so what it finds comes
// from what was kept and not from the client's memory. The options are copied field by field to
// add the minute that has passed.
void FindThemKept(const DriverOptions& options) {
    Driver game({.width = options.width, .height = options.height, .language = options.language, .secondsLater = 60});
    game.enterCity();
    // Waits for the achievement too, since the next line reads through its pointer.
    game.waitUntil([] { return MainTaskId() == kSecondTask && Groundskeeper(); });
    EXPECT_EQ(Groundskeeper()->stage, 1);
    // The city's notice check shows the one that waited, and not the one that was read.
    game.waitUntil([] { return IsShown(NoticeEmailFrame::m_pThis); });
    EXPECT_EQ(Driver::text(NoticeEmailFrame::Instance(), "CanvasMain.CanvsTop.InfoCanvs.ContentLabel"), kLateNotice);
    game.tap(NoticeEmailFrame::Instance(), "CanvasMain.OkBtn");
    // Time enough for a second notice to pop up, if the one already read were still to be shown.
    game.run(2);
    EXPECT_FALSE(IsShown(NoticeEmailFrame::m_pThis)) << "a notice that was read does not come back";
    game.tap(GameFrame::Instance(), kAchievementsButton);
    game.waitUntil([] { return IsShown(g_pAchievementFrame); });
    EXPECT_FALSE(RowOf(kGroundskeeper).Find("ItemCanvas.RightCanvs.RewardCanvs")->IsEnabled())
        << "the claimed level cannot be claimed again";
}

// ---- The bounty board, on the bulletin board of a city whose keep has reached the level that opens it

constexpr int kBoardCentreLevel = 7;
constexpr const char* kSpeedUp = "CanvasMain.InfoCanvs.NeedCanvas";
constexpr const char* kClaimButton = "CanvasMain.InfoCanvs.GetCanvas";

// Asks the board for each id from 1 up and returns the first that it knows, which is the bounty
// with the lowest id. The result is a copy, so callers ask again to see a change. If the board
// knows none, its taskId stays 0.
ExtBattleTask FirstBounty() {
    ExtBattleTask first{};
    auto* board = RewardTaskFrame::Instance();
    for (int id = 1; id < 65536 && first.taskId == 0; ++id) board->GetNormalRewardTask(id, first);
    return first;
}

// Sets the stage for ClaimABounty, which runs in the next process and enters the city with the
// keep already raised and the purse filled.
void PrepareTheBoard(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::giveName(account, "Tester");
        // The list is only read here. The change goes through changeBuilding by id, and baseId 1
        // is the keep.
        for (const auto& [id, building] : server::buildingsOf(account))
            if (building.baseId == 1) server::city::changeBuilding(account, id)->level = kBoardCentreLevel;
        // Twice what opening the board costs, so that ClaimABounty can tell the price from what is
        // left.
        server::setBalance(account, Currency::Money, 20000);
        server::setBalance(account, Currency::Credit, 500);
    });
    game.run(1);
}

// Goes the whole way of one bounty: open the board, finish the bounty with gems, claim it. It
// needs the city of PrepareTheBoard, and FindTheBountyKept checks what it leaves.
void ClaimABounty(const DriverOptions& options) {
    Driver game({.width = options.width, .height = options.height, .language = options.language, .secondsLater = 60});
    game.enterCity();
    RewardTaskFrame& board = *RewardTaskFrame::Instance();

    // The first visit opens the board for gold; the next shows it.
    TapTheLandmark(game, HomeLandmark::BulletinBoard);
    game.waitUntil([] { return AlertFrame::Instance()->IsShowing(E_AlertType::OpenBountyBoard); });
    game.tap(AlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    // Opening the board is answered by the server, and the bounties in the list are the sign that
    // this has happened.
    game.waitUntil([&] { return board.TaskCount() >= 4; });
    // 20,000 gold less the 10,000 for opening the board.
    EXPECT_EQ(GetMainPlayer()->GetMoney(), 10000);
    TapTheLandmark(game, HomeLandmark::BulletinBoard);
    game.waitUntil([] { return IsShown(RewardTaskFrame::m_pThis); });
    game.screenshot("bounty_board_" + SizeOf(options));

    // Gems finish the chosen bounty at once, and its reward is claimed from the pop-up.
    const int taskId = FirstBounty().taskId;
    // The speed-up goes through the pay dialog, like other spends, and has to be confirmed there.
    game.tap(RewardTaskFrame::Instance(), kSpeedUp);
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); });
    game.tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    // Both are needed: the pop-up to tap on, and the bounty marked as finished in the board's own
    // data.
    game.waitUntil([&] { return IsShown(RewardAlertFrame::m_pThis) && FirstBounty().finished == 1; });
    game.screenshot("bounty_reward_" + SizeOf(options));
    game.tap(RewardAlertFrame::Instance(), "SubMitCanvas");
    game.waitUntil([&] { return FirstBounty().claimed == 1 && IsShown(RewardTaskFrame::m_pThis); });
    // The claimed bounty keeps its place as the one with the lowest id. FindTheBountyKept relies
    // on this when it asks for the first bounty again.
    EXPECT_EQ(FirstBounty().taskId, taskId);
    EXPECT_EQ(board.GetCompletion().finished, 1) << "the first claimed bounty opens the chest's first tier";
    game.screenshot("bounty_claimed_" + SizeOf(options));
    game.run(1);
}

// The last of three visits, at 120 seconds, after the one at 60. The claim must show both in the
// board's data and in the button, which can no longer be used.
void FindTheBountyKept(const DriverOptions& options) {
    Driver game({.width = options.width, .height = options.height, .language = options.language, .secondsLater = 120});
    game.enterCity();
    // The board's data arrives after the city is entered, and until then FirstBounty would return
    // an empty record.
    game.waitUntil([] { return RewardTaskFrame::Instance()->TaskCount() >= 4; });
    EXPECT_EQ(FirstBounty().claimed, 1);
    TapTheLandmark(game, HomeLandmark::BulletinBoard);
    game.waitUntil([] { return IsShown(RewardTaskFrame::m_pThis); });
    EXPECT_FALSE(Driver::find(RewardTaskFrame::Instance(), kClaimButton)->IsEnabled()) << "claimed once only";
}

// ---- The reward centre's calendar, which pays once a day while the city has an item house

constexpr const char* kRewardsButton = "CashRewardCanvas";
constexpr const char* kDayClaim = "CanvasDailyReward1.CanvasRewardInfo.RewardCanvs";
// Compared with the player's whole honour, which works because BuildAnItemHouse sets the balance
// to 0 first.
constexpr int kFirstDayHonour = 100;

// Prepares the account for the two calendar visits: the item house that the calendar depends on,
// and an honour balance of 0 to measure the reward against.
void BuildAnItemHouse(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::giveName(account, "Tester");
        server::Building house{.baseId = kItemHouse, .level = 1};
        const server::Building& centre = server::buildingsOf(account).begin()->second;
        // Starts on the tile of a building that already stands, then moves along x in steps of two
        // until the house fits.
        house.x = centre.x;
        house.y = centre.y;
        while (!server::city::standsFree(account, house)) house.x += 2;
        server::city::addBuilding(account, house);
        server::setBalance(account, Currency::Honor, 0);
    });
    game.run(1);
}

// Every building that a main task names stands in the city, so that each task's Go has somewhere to lead.
void RaiseTheChainsBuildings(const DriverOptions& options) {
    // FollowEachTasksGo runs on this city in the next process. The buildings are taken from the
    // same task table that it walks through, so a task added there gets its building too.
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::giveName(account, "Tester");
        for (const server::Row& task : account.world().table("MainTask.xml").rows)
            for (const int baseId : {task.number("BuildID"), task.number("BuildID2")}) {
                // 0 means that the task names no building. Checking against the city as it grows
                // also covers a building named by several tasks, which is raised only once.
                if (baseId == 0 || std::ranges::any_of(std::views::values(server::buildingsOf(account)),
                                                       [&](const auto& built) { return built.baseId == baseId; }))
                    continue;
                // The search begins at (2, 2) for each building and moves in steps of two tiles.
                server::Building building{.baseId = static_cast<uint16_t>(baseId), .level = 1, .x = 2, .y = 2};
                while (!server::city::standsFree(account, building)) {
                    building.x += 2;
                    // Past the end of a row it goes on at the start of the next: from (36, 2) x
                    // becomes 38, and the building is set to (2, 4).
                    if (building.x > 36)
                        building = {.baseId = building.baseId, .level = 1, .x = 2, .y = building.y + 2};
                }
                server::city::addBuilding(account, building);
            }
    });
    game.run(1);
}

// The tip's canvas is there for the pointer to be put in, so it is the children that tell whether
// something is pointed at.
bool PointsAtTheBattlePower() {
    const D_Control* tip = Driver::find(GameFrame::Instance(), "CanvasTip");
    return tip && !tip->getChildren().empty();
}

// The card's picture box holds the building of the task, or a picture of what it is about.
bool ShowsAPicture() {
    // Two kinds of picture count: a building's model, found by its tag, or an image control.
    // Either may be missing, so the image is looked up with FindOptional.
    const D_Control* box = Driver::find(MainTaskFrame::Instance(), "CanvasMain.CanvsTop.InfoCanvs.BuildingImage");
    constexpr int kBuildingModel = 1;
    return box->getChildByTag(kBuildingModel) ||
           MainTaskFrame::Instance()->ui().FindOptional("CanvasMain.CanvsTop.InfoCanvs.BuildingImage.Img");
}

// Each main task of the chain, not yet done: its card's Go leads where its goal is done. A building to raise is
// picked in the city, one to build is offered in the shop, a campaign goal opens the campaign's map, a raid the
// attack choice, the battle power points at its figure, and a deed in a building opens that building's screen or
// picks it.
void FollowEachTasksGo(const DriverOptions& options) {
    // Relies on RaiseTheChainsBuildings having run before it. Tasks are not played through in
    // turn: each one is put on the client's card by hand, its Go is tapped, and the place it leads
    // to is judged by the task's own data.
    Driver game({.width = options.width, .height = options.height, .language = options.language, .secondsLater = 60});
    game.enterCity();
    // The ids are copied out first, because the loop below drives the game and must not do so from
    // within withAccount.
    std::vector<int> chain;
    game.withAccount([&](server::Account& account) {
        for (const server::Row& task : account.world().table("MainTask.xml").rows)
            chain.push_back(task.number("TaskID"));
    });
    // With an empty table the loop would check nothing and the test would pass.
    ASSERT_FALSE(chain.empty());
    for (const int id : chain) {
        const MainTaskInfo* task = StaticDB::Instance()->GetMainTaskInfo(static_cast<uint16_t>(id));
        ASSERT_TRUE(task) << id;
        // Tells only the client that this is the current task, with finished left at 0 so that the
        // card offers Go. The id is narrowed to 8 bits, so the chain's ids must stay below 256.
        GetMainPlayer()->Server_RespUpdateAchievementInfo(
            MSG_RESP_UPDATEACHIEVEMENT{.task = {.id = static_cast<uint8_t>(id)}});
        game.tap(GameFrame::Instance(), kMainTaskButton);
        game.waitUntil([] { return IsShown(MainTaskFrame::m_pThis); });
        EXPECT_EQ(Driver::text(MainTaskFrame::Instance(), std::string(kGo) + ".Label"), GetTextInfo(TextId{37217}));
        EXPECT_TRUE(ShowsAPicture()) << "task " << id << "'s card has an empty picture box";
        game.tap(MainTaskFrame::Instance(), kGo);
        // A fixed time and not a wait, as each kind of task ends somewhere else and there is no
        // single condition to wait for.
        game.run(1);
        const Building* picked = GetMainPlayer()->GetPickedBuilding();
        const BaseFrame* top = FrameManager::Instance()->GetTopFrame();
        // A screen of its own means any top frame other than the HUD and the task card.
        const bool screen = top && top != GameFrame::m_pThis && top != MainTaskFrame::m_pThis;
        const std::string what = Format("task %d (%s)", id, GetTextInfo(task->NameID).c_str());
        EXPECT_FALSE(IsShown(MainTaskFrame::m_pThis)) << what;
        // The order of these cases matters. A building with a level of at most 1 still has to be
        // built, so the shop must offer it; one with a higher level, say 3, falls through to the
        // next case and must be picked in the city. Only tasks without a BuildID are judged by
        // their deed.
        if (task->BuildID != 0 && task->BuildLevel <= 1) {
            EXPECT_TRUE(IsShown(ShopFrame::m_pThis)) << what << ": offered in the shop";
        } else if (task->BuildID != 0) {
            EXPECT_TRUE(picked && picked->GetBaseID() == task->BuildID) << what << ": its building picked";
        } else if (task->Feat == static_cast<uint8_t>(server::Feat::DungeonStars) ||
                   task->Feat == static_cast<uint8_t>(server::Feat::DungeonsWon)) {
            EXPECT_TRUE(IsShown(DungenMainFrame::m_pThis)) << what << ": the campaign's map";
        } else if (task->Feat == static_cast<uint8_t>(server::Feat::RaidsWon)) {
            // The attack choice is part of the HUD and not a frame, so it is looked for inside
            // GameFrame.
            EXPECT_TRUE(Driver::find(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop")->IsVisibleEx())
                << what << ": the attack choice";
            // Lit on the raid that the task asks for, not on the campaign.
            EXPECT_EQ(GameFrame::Instance()->GetLitAttackChoice(),
                      Driver::find(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_1"))
                << what << ": the raid lit";
        } else if (task->Feat == static_cast<uint8_t>(server::Feat::BattlePower)) {
            EXPECT_TRUE(PointsAtTheBattlePower()) << what << ": the battle power pointed at";
        } else {
            // For the other deeds BuildID2 names the building concerned. Some buildings open a
            // screen of their own and others are just picked, and either will do.
            EXPECT_TRUE(screen || (picked && picked->GetBaseID() == task->BuildID2))
                << what << ": its building's screen, or the building picked";
        }
        game.screenshot(Format("main_task_go_%d_%s", id, SizeOf(options).c_str()));
        // Goes back until the HUD is on top again, as the card of the next task is opened from
        // there. Four presses at most, so that a frame which will not close cannot hold the test
        // for ever.
        for (int back = 0; back < 4 && FrameManager::Instance()->GetTopFrame() != GameFrame::m_pThis; ++back) {
            game.pressBack();
            game.run(1);
        }
        // Drops the picked building. Left picked, it could pass the check of the next task without
        // that task's Go having done anything.
        GetMainPlayer()->PickUpGameObject(nullptr, false);
        game.run(1);
    }
}

// The first of the two calendar visits, in the city that BuildAnItemHouse prepared. It ends with
// the day's reward taken, which FindTheDayTaken expects.
void ClaimTheFirstDay(const DriverOptions& options) {
    Driver game({.width = options.width, .height = options.height, .language = options.language, .secondsLater = 60});
    game.enterCity();
    game.tap(GameFrame::Instance(), kRewardsButton);
    game.waitUntil([] { return IsShown(CashRewardFrame::m_pThis); });
    game.screenshot("reward_centre_" + SizeOf(options));
    // Without an online event no empty row stands at the top of the list.
    const auto* rewards = CashRewardFrame::Instance()->ui().Find<D_ListBox>("CashRewardListBox");
    // Stops the test on an empty list, since the first row is read next.
    ASSERT_GT(rewards->Count(), 0);
    EXPECT_TRUE(Controls(rewards->Data(0)).Find("ItemCanvas")->isVisible());
    game.tap(CashRewardFrame::Instance(), "CanvasTab_2");
    game.run(0.3);
    // The first login day, with its reward still open: a state of 0 means not yet taken, and the
    // claim turns it to 1.
    EXPECT_EQ(GetMainPlayer()->GetLoginDays(), 1);
    EXPECT_EQ(GetMainPlayer()->GetDailyAwardState(), 0);
    game.screenshot("reward_calendar_" + SizeOf(options));
    const Controls day(Driver::find(CashRewardFrame::Instance(), "CanvasDailyReward1.CanvasRewardInfo"));
    EXPECT_TRUE(day.Find("HonorCanvs")->isVisible());
    EXPECT_FALSE(day.Find("CashCanvs")->isVisible()) << "the first day pays no gems, and lists none";
    game.tap(CashRewardFrame::Instance(), kDayClaim);
    game.waitUntil([] { return GetMainPlayer()->GetDailyAwardState() == 1; });
    // The honour is waited for apart from the state, so the claim counts only when the 100 has
    // reached the player as well.
    game.waitUntil([] { return GetMainPlayer()->GetHonorPoint() == kFirstDayHonour; });
    game.screenshot("reward_calendar_claimed_" + SizeOf(options));
    game.run(1);
}

// A minute after the claim, in a new process. The state must already be 1 on entering the city,
// before the calendar is opened.
void FindTheDayTaken(const DriverOptions& options) {
    Driver game({.width = options.width, .height = options.height, .language = options.language, .secondsLater = 120});
    game.enterCity();
    EXPECT_EQ(GetMainPlayer()->GetDailyAwardState(), 1);
    game.tap(GameFrame::Instance(), kRewardsButton);
    game.waitUntil([] { return IsShown(CashRewardFrame::m_pThis); });
    game.tap(CashRewardFrame::Instance(), "CanvasTab_2");
    game.run(0.3);
    // The claim button still reacts on a day that was taken, but its answer is a toast.
    game.tap(CashRewardFrame::Instance(), kDayClaim);
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{34223})) << "today's reward is taken once";
    game.run(1);
    // Had the second tap paid again, the honour would now be above 100.
    EXPECT_EQ(GetMainPlayer()->GetHonorPoint(), kFirstDayHonour);
}

// Brings the keep to level 3 before ClaimTheKeepsAchievement enters the city in the next process.
void RaiseTheKeep(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::giveName(account, "Tester");
        // Writes the level straight into the city's stored state, where PrepareTheBoard goes
        // through changeBuilding.
        for (auto& [id, building] : account.state<server::city::City>().buildings)
            if (building.baseId == 1) building.level = 3;
    });
    game.run(1);
}

// The claimed row's words and bar both tell its next level while the reveal plays over the list.
void ClaimTheKeepsAchievement(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    constexpr int kSeatOfPower = 1;
    // No deed is counted for this achievement: the level of the keep alone has finished its first
    // stage.
    game.waitUntil([] {
        const AchievementTask* t = GetMainPlayer()->GetAchievementTask(kSeatOfPower);
        return t && t->finished == 1;
    });
    game.tap(GameFrame::Instance(), kAchievementsButton);
    game.waitUntil([] { return IsShown(g_pAchievementFrame); });
    game.run(0.5);
    game.tap(RowOf(kSeatOfPower).Find("ItemCanvas.RightCanvs.RewardCanvs"));
    // The entry for level 2, which the row must describe as soon as level 1 is claimed.
    const TaskLevelInfo* next = StaticDB::Instance()->GetTaskLevelInfo(kSeatOfPower, 2);
    ASSERT_TRUE(next);
    // Finds the row anew at each call, so that it looks at the list as it is drawn at that moment.
    // It runs twice, and the text passed in tells which of the two moments failed.
    const auto expectTheNextLevel = [&](const char* when) {
        const auto* words = RowOf(kSeatOfPower).Find<D_Label>("ItemCanvas.MidCanvs.LabelComment");
        EXPECT_EQ(words->GetText(), GetTextInfo(next->TextId)) << when;
        // The label's own text and the text node that is drawn are checked apart, as the one could
        // be new while the other still shows the old words.
        const auto* drawn = dynamic_cast<const engine::Label*>(words->GetTextNode());
        ASSERT_TRUE(drawn) << when;
        EXPECT_EQ(drawn->getString(), GetTextInfo(next->TextId)) << "the words drawn " << when;
        // The keep stands at level 3, and the next level of the achievement asks for 5.
        EXPECT_EQ(RowOf(kSeatOfPower).GetText("ItemCanvas.MidCanvs.CompletedLabel"), "3/5") << when;
    };
    // The row is checked at both ends of the reveal: as soon as it opens, and again when it has
    // shown everything.
    game.waitUntil([] { return IsShown(GetRewardFrame::m_pThis); });
    expectTheNextLevel("as the reveal opens");
    game.waitUntil([] { return GetRewardFrame::m_pThis->GetState() == GetRewardFrame::State::AllShown; });
    expectTheNextLevel("once it has shown all");
    game.screenshot("achievement_keep_reveal_" + SizeOf(options));
}

// Each test of this suite runs once for each set of options at the bottom of the file. Most of
// them split their visits over several processes, so that a later visit meets only what the
// earlier ones left stored.
class Tasks : public testing::TestWithParam<DriverOptions> {};

// The order is fixed: the second visit looks for the claims and the unread notice that the first
// one leaves.
TEST_P(Tasks, TheMainTaskAndAnAchievementAreClaimedAndKept) {
    InNewProcess([] { ClaimTheFirstGoals(GetParam()); });
    InNewProcess([] { FindThemKept(GetParam()); });
}

TEST_P(Tasks, TheKeepsAchievementTellsItsNextLevelUnderTheReveal) {
    InNewProcess([] { RaiseTheKeep(GetParam()); });
    InNewProcess([] { ClaimTheKeepsAchievement(GetParam()); });
}

// Nothing here is checked after a restart, so a single visit is enough and no new process is
// started.
TEST_P(Tasks, AMainTasksGoldPastTheTreasuryIsNamedBeforeItIsClaimed) {
    ClaimGoldPastTheTreasury(GetParam());
}

TEST_P(Tasks, EachMainTasksGoLeadsWhereItsGoalIsDone) {
    InNewProcess([] { RaiseTheChainsBuildings(GetParam()); });
    InNewProcess([] { FollowEachTasksGo(GetParam()); });
}

// Three visits: one prepares the city, one claims at 60 seconds, and one tries again at 120
// seconds on the same day.
TEST_P(Tasks, TheDailyLoginRewardIsClaimedOnceADay) {
    InNewProcess([] { BuildAnItemHouse(GetParam()); });
    InNewProcess([] { ClaimTheFirstDay(GetParam()); });
    InNewProcess([] { FindTheDayTaken(GetParam()); });
}

// The keep is raised in a visit of its own, so that the board is first met by a client that loads
// the city at its new level.
TEST_P(Tasks, ABountyIsFinishedWithGemsClaimedAndKept) {
    InNewProcess([] { PrepareTheBoard(GetParam()); });
    InNewProcess([] { ClaimABounty(GetParam()); });
    InNewProcess([] { FindTheBountyKept(GetParam()); });
}

INSTANTIATE_TEST_SUITE_P(Sizes, Tasks,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) {
                             // Names the runs by their place in the list above. A third set of
                             // options would need a name of its own here, since GoogleTest does
                             // not accept two runs with the same name.
                             return info.index == 0 ? std::string("English") : std::string("Arabic");
                         });

}  // namespace
