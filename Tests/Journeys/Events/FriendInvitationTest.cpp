// Friend invitations, by four lives of two players: the inviter copies the code from the invitation screen, a
// newcomer enters it and is welcomed once, and the inviter claims the reward that the newcomer's coming earned.
#include <gmock/gmock.h>

#include <fstream>

#include "App/Format.h"
#include "App/Settings.h"
#include "Data/Records/Building.h"
#include "Model/Player.h"
#include "Net/Messages/Activity.h"
#include "Net/NetMessage.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/Paths.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/FriendInvitationFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_ListBox.h"

namespace {

// Gives the controls of the list's first row, where the whole invitation page is drawn. The result
// is empty while the list is not found or has no row. The lookup runs anew at each call, so a
// caller that needs the page as it now stands calls again instead of keeping an old result.
Controls Page() {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(FriendInvitationFrame::m_pThis, "CanvasMain.ListBox"));
    return list && list->Count() > 0 ? Controls(list->Data(0)).In("CanvasItem") : Controls();
}

// Expects the city on screen. Every life that calls it sets friendInvitationButton before its
// Driver is built; the life that only places buildings leaves the setting alone.
void OpenInvitations(Driver& game) {
    game.run(1);
    game.tap(GameFrame::m_pThis, "InvititionCanvas");
    game.waitUntil([] { return IsShown(FriendInvitationFrame::m_pThis); });
    game.run(0.5);
}

// Writes both buildings straight into the server's account, so no life has to play through their
// construction.
void BuildTheStores(Driver& game) {
    game.withAccount([](server::Account& account) {
        PlaceBesideTheKeep(account, {.baseId = kItemHouse, .level = 1});
        PlaceBesideTheKeep(account, {.baseId = kJewelHouse, .level = 1});
    });
}

// Carries the code from the inviter's process to the parent and from there to the newcomer's: a
// variable set inside a child process does not come back.
std::filesystem::path CodeFile() {
    return ScratchDir() / "invitation_code.txt";
}

// Holds no state of its own; the parameter gives the window size and the language of a run.
class FriendInvitation : public testing::TestWithParam<DriverOptions> {};

// The order of the lives matters: the code must exist before the newcomer can enter it, and the
// inviter's count can rise only after that. Three lives run in processes of their own and the last
// one in the test's own process.
TEST_P(FriendInvitation, ACopiedCodeWelcomesANewcomerOnceAndEarnsTheInviterItsReward) {
    const DriverOptions options = GetParam();
    const bool arabic = options.language == "ar";
    DriverOptions inviter = options;
    // The device name is all that tells the two players apart. The first and the last life share
    // "inviter", so the last finds the account whose code was given away.
    inviter.device = "inviter";
    DriverOptions newcomer = options;
    newcomer.device = "newcomer";

    InNewProcess([&] {
        Settings().friendInvitationButton = true;
        Driver game(inviter);
        game.enterCity();
        BuildTheStores(game);
        OpenInvitations(game);
        const std::string code = Page().GetText("CanvasCopy.Label");
        EXPECT_EQ(code.size(), kInviteCodeWidth);
        EXPECT_EQ(Page().GetText("LabelFriendCount"), "0");
        game.screenshot("invitation_" + options.shotSuffix());
        game.tap(Page().Find("CanvasCopy"));
        // The host records each call with its arguments, so the test reads what was copied without
        // touching a real clipboard. Exactly one call shows that a single tap copies once.
        const auto& copies = game.host().calls("CopyToClipboard");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies.back().at(0), code);
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the parent reads it.
        std::ofstream(CodeFile()) << copies.back().at(0);
        game.tap(FriendInvitationFrame::m_pThis, "RuleImg");
        EXPECT_TRUE(Driver::find(FriendInvitationFrame::m_pThis, "CanvasRule")->isVisible());
        game.screenshot("invitation_rules_" + options.shotSuffix());
        game.pressBack();
        EXPECT_FALSE(Driver::find(FriendInvitationFrame::m_pThis, "CanvasRule")->isVisible());
    });
    std::string code;
    // A missing or empty file leaves the string empty, and the size check then stops the test
    // before a newcomer is started with no code.
    std::ifstream(CodeFile()) >> code;
    ASSERT_EQ(code.size(), kInviteCodeWidth);

    // The newcomer's first life only places the buildings; the next one enters a city that already
    // has them.
    InNewProcess([&] {
        Driver game(newcomer);
        game.enterCity();
        BuildTheStores(game);
        game.run(1);
    });
    InNewProcess([&] {
        Settings().friendInvitationButton = true;
        Driver game(newcomer);
        game.enterCity();
        OpenInvitations(game);
        FriendInvitationFrame* frame = FriendInvitationFrame::m_pThis;
        game.tap(Page().Find("CanvasInput"));
        EXPECT_TRUE(Driver::find(frame, "CanvasInputCode")->isVisible());
        EXPECT_TRUE(Driver::find(frame, "CanvasInputCode.CanvasMain.CanvasReward.ItemCanvas_1")->isVisible());
        // Sent with the field still empty: a toast answers, and the panel stays open for the
        // typing that follows.
        game.tap(frame, "CanvasInputCode.CanvasMain.CanvasGet");
        EXPECT_EQ(Driver::toast(), GetTextInfo(872)) << "no code";
        game.tap(frame, "CanvasInputCode.CanvasMain.CanvasEdit.ContentEdit");
        game.type(code);
        // The code already fills the field, so both extra letters must be dropped and the text
        // must still equal the code.
        for (const char* key : {"X", "Y"}) game.type(key);
        EXPECT_EQ(dynamic_cast<D_EditBox*>(Driver::find(frame, "CanvasInputCode.CanvasMain.CanvasEdit.ContentEdit"))->GetText(), code)
            << "ten characters at most";
        game.run(0.3);
        game.screenshot("invitation_code_" + options.shotSuffix());
        // Read just before the code is sent, so that the difference below is the welcome alone: a
        // balance of 200 must become 250.
        int gems = 0;
        game.withAccount([&](server::Account& account) { gems = server::balance(account, Currency::Credit); });
        game.tap(frame, "CanvasInputCode.CanvasMain.CanvasGet");
        game.waitUntil([] { return IsShown(GetRewardFrame::m_pThis); });
        game.waitUntil([] { return GetRewardFrame::m_pThis->GetState() == GetRewardFrame::State::AllShown; });
        game.tap(GetRewardFrame::m_pThis, "ExitBtn");
        game.waitUntil([] { return IsShown(FriendInvitationFrame::m_pThis); });
        // The player's record is awaited before the page is checked, since the panel and the label
        // below depend on the welcome having been noted.
        game.waitUntil([] { return GetMainPlayer()->IsGetInvitedReward(); });
        game.run(0.5);
        EXPECT_FALSE(Driver::find(frame, "CanvasInputCode")->isVisible());
        EXPECT_EQ(Page().GetText("CanvasInput.Label"), arabic ? "تم الاستلام" : "Claimed");
        game.withAccount([&](server::Account& account) { EXPECT_EQ(server::balance(account, Currency::Credit), gems + 50); });
        game.screenshot("invitation_welcomed_" + options.shotSuffix());
    });

    // The setting made inside the child processes does not reach this one, so it is made again.
    Settings().friendInvitationButton = true;
    Driver game(inviter);
    game.enterCity();
    OpenInvitations(game);
    FriendInvitationFrame* frame = FriendInvitationFrame::m_pThis;
    EXPECT_EQ(Page().GetText("LabelFriendCount"), "1");
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(frame, "CanvasMain.ListBox"));
    const Controls friends = Page().In("CanvasTaskList.TaskCanvas_1");
    ASSERT_TRUE(friends.Root());
    EXPECT_EQ(friends.GetText("LabelCount"), "1");
    // One friend has come and the reward asks for two. The reward before it is reached but not yet
    // taken, so its tick is still hidden.
    EXPECT_EQ(friends.GetText("LabelCondition"), "1/2") << "under the first reward not reached";
    EXPECT_FALSE(friends.Find("ItemCanvas_1.ImgSelected")->isVisible());
    // The second task lies below the list's first screen: a drag upward brings it in.
    const engine::Point middle = Driver::centerOf(list);
    // The y axis points up: a drag to a larger y pulls the page upward and makes the offset grow.
    const float top = list->GetViewOffset().y;
    game.drag(middle, {middle.x, middle.y + 300}, 0.6);
    game.run(0.5);
    EXPECT_GT(list->GetViewOffset().y, top) << "the page scrolls";
    game.screenshot("invitation_tasks_" + options.shotSuffix());
    int gems = 0;
    game.withAccount([&](server::Account& account) { gems = server::balance(account, Currency::Credit); });
    game.tap(friends.Find("ItemCanvas_1"));
    game.waitUntil([] {
        // The lookup may give null, so it is tested first; the wait then simply goes on.
        const InviteScheduleInfo* schedule = GetMainPlayer()->GetInviteScheduleInfo(6);
        return schedule && schedule->claimed == 1;
    });
    game.run(0.5);
    game.withAccount([&](server::Account& account) { EXPECT_EQ(server::balance(account, Currency::Credit), gems + 20); });
    // Looked up again, so that the tick is read from the page as it stands after the claim.
    const Controls after = Page().In("CanvasTaskList.TaskCanvas_1");
    EXPECT_TRUE(after.Find("ItemCanvas_1.ImgSelected")->isVisible()) << "claimed";
    // The same kind of tap does two things: on a reached reward it claims, on one not reached it
    // shows the item.
    game.tap(after.Find("ItemCanvas_2"));
    EXPECT_TRUE(Driver::find(frame, "ItemInfoAlert")->isVisible()) << "not reached: its item is shown";
    game.pressBack();
    game.screenshot("invitation_claimed_" + options.shotSuffix());
}

// However many reward tasks the server sends, each has its own place on the page, below the one before, and the list
// scrolls down to the last of them.
TEST_P(FriendInvitation, EveryTaskThatTheServerSendsHasItsPlace) {
    const DriverOptions options = GetParam();
    Settings().friendInvitationButton = true;
    Driver game(options);
    game.enterCity();
    BuildTheStores(game);
    OpenInvitations(game);
    // A copy, so the message dispatched below cannot change the tasks it is filled from. It must
    // not be empty, because its size is the divisor of the remainder below.
    const std::vector<InviteActiveInfo> sent = GetMainPlayer()->GetInvitedScheduleRewardInfo();
    ASSERT_FALSE(sent.empty());
    MSG_RESP_INVITE_ACTIVE_INFO answer{};
    answer.invitationTime = GetMainPlayer()->GetFriendInvitionTime();
    // Repeats the server's own tasks until every place is filled: with three sent, index 3 takes
    // task 0 again and index 4 takes task 1.
    for (size_t index = 0; index < kInviteTaskCount; ++index) answer.tasks[index] = sent[index % sent.size()];
    // Hands the message to the client as if the server had answered. The screen is then closed and
    // opened again, so that the page is laid out from the new tasks.
    NetMessage::Instance()->Dispatch(MessageBuffer(BytesOf(Stamped(answer))));
    game.tap(FriendInvitationFrame::m_pThis, "CloseImg");
    OpenInvitations(game);

    const engine::Rect area = Page().Find("CanvasTaskList")->getWorldBoundingBox();
    EXPECT_LE(area.maxY(), Page().Root()->getWorldBoundingBox().maxY());
    // Holds the lower edge of the task before, starting from the top of the area. If task 1 spans
    // 800 to 900, task 2 may reach up to 801 at most; the one unit allows for rounding.
    float above = area.maxY();
    for (size_t index = 1; index <= kInviteTaskCount; ++index) {
        // The controls count from 1, while the tasks in the message count from 0.
        const D_Control* task = Page().Find(Format("CanvasTaskList.TaskCanvas_%d", static_cast<int>(index)));
        ASSERT_TRUE(task) << index;
        const engine::Rect box = task->getWorldBoundingBox();
        EXPECT_GE(box.minY(), area.minY() - 1) << "task " << index << " lies inside the task area";
        EXPECT_LE(box.maxY(), above + 1) << "task " << index << " lies below the one before";
        above = box.minY();
    }
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(FriendInvitationFrame::m_pThis, "CanvasMain.ListBox"));
    const Controls last = Page().In(Format("CanvasTaskList.TaskCanvas_%d", static_cast<int>(kInviteTaskCount)));
    // True only when the whole height of the cell lies within the list, not just a part of it.
    const auto inView = [&] {
        const engine::Rect view = list->getWorldBoundingBox();
        const engine::Rect cell = last.Find("ItemCanvas_2")->getWorldBoundingBox();
        return cell.minY() >= view.minY() && cell.maxY() <= view.maxY();
    };
    const engine::Point middle = Driver::centerOf(list);
    // Stops as soon as the cell is in view. The limit of twelve drags turns a list that does not
    // scroll far enough into a failure instead of an endless loop.
    for (int pull = 0; pull < 12 && !inView(); ++pull) {
        game.drag(middle, {middle.x, middle.y + 300}, 0.6);
        game.run(0.5);
    }
    ASSERT_TRUE(inView()) << "the list reaches the last task";
    game.screenshot("invitation_ten_tasks_" + options.shotSuffix());
    game.tap(last.Find("ItemCanvas_2"));
    EXPECT_TRUE(Driver::find(FriendInvitationFrame::m_pThis, "ItemInfoAlert")->isVisible()) << "its reward answers a tap";
}

// Both tests run four times: in the default window and at 1280 by 720, each in the default
// language and in Arabic.
INSTANTIATE_TEST_SUITE_P(Windows, FriendInvitation,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}));

}  // namespace
