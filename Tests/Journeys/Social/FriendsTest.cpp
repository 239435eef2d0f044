// Friends between two real players: a request from the world chat's menu, accepted from the invitations; the friend
// seen here on the friends tab; a duel against the friend's arena defence; blocking, after which the blocked
// player's private lines no longer arrive; and parting, which empties both lists.
#include <gmock/gmock.h>

#include "App/GameLogic.h"
#include "ChatSteps.h"
#include "Data/Text.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Net/Messages/Racing.h"
#include "Net/NetCenter/Request.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/World.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/SecondGame.h"
#include "UI/Battle/ArenaFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_ListBox.h"

namespace {

using chat::RowSaying;

// Runs two clients against one world: Ana is driven directly by the test body, while Ben is a
// SecondGame that performs one numbered step whenever the test calls play. Strings carry the data
// between them: Ben's first step returns his user id, and later steps take a hero id or a chat
// line and may return a count. Each stage builds on the one before, so the order matters: Ben
// needs a hero before he can place a defence, and the friendship must exist before the duel, the
// private lines and the parting. Changes made in the server's world are awaited in the client's
// model or windows before the next tap relies on them.
constexpr int kPower = 5000;
constexpr int kDefenderKind = 211;
constexpr TextId kRequestSent{34410};

// Each enumerator is the position of its step in the vector that BensSteps returns, so a step
// inserted there needs its name at the same place here.
enum BenStep { kArrive, kAskFriendship, kPlaceDefence, kSayPrivately, kFriendCount, kShot };

D_Control* Part(D_Canvas* row, const char* path) {
    return Controls(row).Find(path);
}

// Looks the list up afresh on each call, so waits see its current rows. ChatFrame::m_pThis is
// dereferenced unchecked, so the chat must already exist.
D_ListBox* Friends() {
    return ChatFrame::m_pThis->ui().Find<D_ListBox>("CanvasMain.CanvasChat.ListBoxFriend");
}

// The steps outlive this call, so a lambda that needs the options captures its own copy. What a
// step returns is what ben.play hands back to the test; an empty string means there is nothing to
// report.
std::vector<SecondGame::Step> BensSteps(DriverOptions options) {
    return {
        [](Driver& game, const std::string&) {
            chat::Arrive(game, "Ben");
            return std::to_string(GetMainPlayer()->GetUserId());
        },
        [](Driver& game, const std::string& line) {
            // Ana's line has to travel through the server before Ben has a row to tap, and the row
            // is looked up again once it is there.
            game.waitUntil([&] { return RowSaying(ChatTabWorld, line) != nullptr; });
            game.tap(Part(RowSaying(ChatTabWorld, line), "CanvasItem"));
            game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasMenu_1.CanvasAddFriend");
            game.waitUntil([] { return Driver::toast() == GetTextInfo(kRequestSent); });
            return std::string();
        },
        [](Driver& game, const std::string& heroId) {
            // The defence that the arena's line-up screen would save.
            MSG_REQUEST_UPDATERACINGHERO3 defence{.count = 1};
            // The id arrives as text, because play passes only strings, and is narrowed to the
            // message's 16 bits. Only the first slot is filled, which matches the count of 1.
            defence.heroes[0] = {
                .baseId = static_cast<uint16_t>(std::stoi(heroId)), .level = 1, .cell = 1, .skillLevel = 1};
            SendRequest(defence);
            game.run(1);
            return std::string();
        },
        [](Driver& game, const std::string& line) {
            chat::OpenTab(game, ChatTabFriends);
            game.waitUntil([] { return Friends()->Count() == 1; });
            // Sending from the friend's row moves the chat to the private tab with that friend
            // addressed, so the line said next goes to him. Data(0) is the right row only because
            // the wait above demands exactly one friend.
            game.tap(Part(Friends()->Data(0), "CanvasItem.CanvsRight.CanvasSend"));
            EXPECT_EQ(ChatFrame::m_pThis->GetCurrentTab(), ChatTabPrivate);
            chat::Say(game, line);
            return std::string();
        },
        [](Driver& game, const std::string&) {
            chat::OpenTab(game, ChatTabFriends);
            game.run(1);
            return std::to_string(GetMainPlayer()->GetFriendList().size());
        },
        [options](Driver& game, const std::string& name) {
            game.screenshot(name + "_" + options.shotSuffix());
            return std::string();
        },
    };
}

class FriendsJourney : public testing::TestWithParam<DriverOptions> {};

TEST_P(FriendsJourney, TwoPlayersBefriendDuelBlockAndPart) {
    // Ana's options serve both her lives, so the second Driver finds the account that the first
    // one prepared. Ben's start from GetParam() again and take a device of their own, which makes
    // him another player.
    DriverOptions options = GetParam();
    options.editServer = [](server::Options& server) { server.guestsBound = true; };
    // Ana's first life: a city with an arena, as a player who has built one.
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::giveName(account, "Ana");
            PlaceBesideTheKeep(account, {.baseId = kArena, .level = 1});
            server::setPower(account, server::PowerSource::Buildings, kPower);
        });
        game.run(1);
    });
    DriverOptions bensOptions = GetParam();
    bensOptions.device = "ben-device";
    SecondGame ben(bensOptions, BensSteps(bensOptions));
    Driver game(options);
    // Ben has to arrive first: his account must exist before the world can find it below, and his
    // id is what the later friend, status and block checks compare.
    const int64_t benId = std::stoll(ben.play(game, kArrive));
    chat::Arrive(game, "Ana");
    int defenderId = 0;
    EXPECT_TRUE(game.server().withWorld([&](server::World& world) {
        server::Account& bens = *world.find(benId);
        server::setPower(bens, server::PowerSource::Buildings, kPower);
        defenderId = server::addHero(bens, kDefenderKind).id;
    }));
    // A lower bound, since kPower was set for the Buildings source alone. The cast keeps the
    // comparison unsigned on both sides.
    game.waitUntil([] { return GetMainPlayer()->GetBattlePower() >= static_cast<uint32_t>(kPower); });
    ben.play(game, kPlaceDefence, std::to_string(defenderId));

    // Ben asks from Ana's world line; Ana accepts from her invitations.
    chat::Say(game, "Who fights beside me?");
    ben.play(game, kAskFriendship, "Who fights beside me?");
    // Either sign is enough: the frame's own request count, or the number shown on the city's
    // RoomCanvas.
    game.waitUntil([] {
        return InvitationNotifysFrame::Instance()->GetFriendRequestCount() == 1 ||
               Driver::text(GameFrame::m_pThis, "RoomCanvas.NumCanvas.NumLabel") == "1";
    });
    // CanvasTip works as a toggle: it folds the open chat here and unfolds it again after the
    // invitations and after the duel.
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    game.waitUntil([] { return !ChatFrame::m_pThis->IsExpanded(); });
    game.run(0.5);
    game.tap(GameFrame::m_pThis, "RoomCanvas");
    game.waitUntil([] { return IsShown(InvitationNotifysFrame::m_pThis); });
    auto* requests = InvitationNotifysFrame::m_pThis->ui().Find<D_ListBox>("ListCanvas.AddFriendListBox");
    game.waitUntil([&] { return requests->Count() == 1; });
    EXPECT_EQ(Driver::text(InvitationNotifysFrame::m_pThis, "CanvasTab_1.NumCanvas.NumLabel"), "1");
    game.screenshot("friends_requests_" + options.shotSuffix());
    EXPECT_EQ(Controls(requests->Data(0)).GetText("ItemCanvas.NameLabel"), "Ben");
    game.tap(Part(requests->Data(0), "ItemCanvas.YesCanvs"));
    // Waits for the friendship in the player's model; the request must have left the list by that
    // same moment, as the next check does not wait.
    game.waitUntil([&] { return GetMainPlayer()->IsFriend(benId); });
    EXPECT_EQ(requests->Count(), 0);
    game.tap(InvitationNotifysFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(InvitationNotifysFrame::m_pThis); });

    // Ben is here: his row on the friends tab offers a private line.
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    game.waitUntil([] { return ChatFrame::m_pThis->IsExpanded(); });
    chat::OpenTab(game, ChatTabFriends);
    // The status may still be null when the row appears, so it is tested before online is read.
    game.waitUntil([&] {
        const T_ChatFriendStatus* status = ChatFrame::m_pThis->GetFriendStatus(benId);
        return Friends()->Count() == 1 && status && status->online;
    });
    D_Canvas* row = Friends()->Data(0);
    EXPECT_EQ(Controls(row).GetText("CanvasItem.LabelName"), "Ben");
    EXPECT_FALSE(Controls(row).Find<D_Image>("CanvasItem.CanvsRight.CanvasSend.ImgBkg")->IsGray());
    game.screenshot("friends_list_" + options.shotSuffix());
    // The row reads from its start: Ben's name first, his buttons at its far end.
    const engine::Rect name = Part(row, "CanvasItem.LabelName")->getWorldBoundingBox();
    const engine::Rect buttons = Part(row, "CanvasItem.CanvsRight")->getWorldBoundingBox();
    // Compares two truths, so one line covers both directions. With the name at 600 to 700 and the
    // buttons at 100 to 200, the left side is true, which passes only for "ar"; with the places
    // swapped it passes only for the other languages.
    EXPECT_EQ(name.minX() > buttons.maxX(), options.language == "ar") << "the name on the reading side";

    // The duel, from Ben's row: his arena defence in Ana's arena, which ends in the result panel.
    game.tap(Part(row, "CanvasItem"));
    // A friend's row opens CanvasMenu_2, while a world line opens CanvasMenu_1, which Ben used to
    // ask for the friendship.
    game.waitUntil([] { return Driver::find(ChatFrame::m_pThis, "CanvasMain.CanvasMenu_2")->isVisible(); });
    game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasMenu_2.CanvasFight");
    // The arena frame is read right after this, so both the state and the shown frame are awaited.
    game.waitUntil(
        [] { return GameLogic::Instance()->GetState() == E_Game_State::FriendArena && IsShown(g_pArenaFrame); });
    EXPECT_EQ(Driver::text(g_pArenaFrame, "CanvasTop.CanvasPlayer_2.LabelName"), "Ben");
    // The whole duel plays out before the result, so this wait passes its own limit instead of the
    // default.
    game.waitUntil([] { return g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Result; }, 240);
    game.screenshot("friends_duel_" + options.shotSuffix());
    game.tap(g_pArenaFrame, "CanvasWinFlag.CanvasReportExit");
    game.enterCity();

    // Ana blocks Ben from his world line: his private lines stop arriving.
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    game.waitUntil([] { return ChatFrame::m_pThis->IsExpanded(); });
    chat::OpenTab(game, ChatTabWorld);
    // This line is the control: it proves that Ben's private lines do arrive, without which the
    // missing one below would prove nothing.
    ben.play(game, kSayPrivately, "Before the block");
    game.waitUntil([] { return ChatFrame::m_pThis->IsExpanded(); });
    chat::OpenTab(game, ChatTabPrivate);
    game.waitUntil([] { return RowSaying(ChatTabPrivate, "Before the block") != nullptr; });
    game.tap(Part(RowSaying(ChatTabPrivate, "Before the block"), "CanvasItem.ImgMsg"));
    // The tap on ImgMsg in the private row blocks at once: the check follows with no wait and no
    // confirmation.
    EXPECT_TRUE(ChatFrame::m_pThis->IsDisableUser(benId));
    ben.play(game, kSayPrivately, "After the block");
    // An absence can't be waited for, so the game runs on for a while to give the line time to
    // arrive if it were going to.
    game.run(3);
    EXPECT_EQ(RowSaying(ChatTabPrivate, "After the block"), nullptr);

    // Ana parts from Ben: both lists are empty.
    chat::OpenTab(game, ChatTabFriends);
    // Blocking leaves the friendship alone: Ben must still be the one row here before he can be
    // removed.
    game.waitUntil([] { return Friends()->Count() == 1; });
    game.tap(Part(Friends()->Data(0), "CanvasItem"));
    game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasMenu_2.CanvasDelFriend");
    // The alert may not have been created yet, hence the null test before asking which alert is
    // showing.
    game.waitUntil([] { return AlertFrame::m_pThis && AlertFrame::m_pThis->IsShowing(E_AlertType::DeleteFriend); });
    game.tap(AlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
    game.waitUntil([] { return GetMainPlayer()->GetFriendList().empty() && Friends()->Count() == 0; });
    // Ben's count comes from his own client, so this shows that the parting reached his side too.
    EXPECT_EQ(ben.play(game, kFriendCount), "0");
}

// Two window sizes in two languages. The name joins language and width, as in "ar1280"; gtest
// needs these names unique, so two cases that differ only in height would clash.
INSTANTIATE_TEST_SUITE_P(Windows, FriendsJourney,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) { return info.param.language + std::to_string(info.param.width); });

}  // namespace
