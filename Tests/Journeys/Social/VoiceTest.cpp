// A voice clip between two real players: recorded on one game from a sound file, as the host's microphone setting
// gives it, with the volume meter moving while the button is held; it arrives on the other game as a private voice
// line, and playing it hands the whole clip to that game's host.
#include <gmock/gmock.h>

#include "App/Settings.h"
#include "Data/Text.h"
#include "Model/Player.h"
#include "Server/Features/Power.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/Paths.h"
#include "Support/SecondGame.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_ProgressEx.h"
#include "ChatSteps.h"

namespace {

using chat::RowSaying;

// Given to both players: world chat opens above 200, and the friendship starts from a line that
// Ana speaks there.
constexpr int kPower = 5000;
// Ties three things together: the length of the clip, the time the record button is held, and the
// 3" that the voice row shows.
constexpr int kSeconds = 3;
constexpr int kRate = 8000;
constexpr TextId kRequestSent{34410};  // a byte a sample, as the desktop host encodes

// What the host's microphone setting names: a tone, as its encoded bytes.
std::string Clip() {
    std::string bytes;
    // The value runs from 0x80 to 0xBF: i = 9 gives 63 and so 0xBF, i = 10 gives 70 % 64 = 6 and
    // so 0x86. Nothing here is random, so each call builds the same 24000 bytes, and the receiving
    // side can compare what it plays with a fresh Clip().
    for (int i = 0; i < kSeconds * kRate; ++i) bytes.push_back(static_cast<char>(0x80 + (i * 7 % 64)));
    return bytes;
}

// The values 0, 1 and 2 follow the order of the steps in BensSteps; a step added or moved there
// must be added or moved here too.
enum BenStep { kArrive, kAskFriendship, kHearVoice };

// Ben's half of the journey, played a step at a time when the test calls for it. A step takes a
// line of text from the test and returns one; only the first has something to return, Ben's user
// id, which the test needs to know him by.
std::vector<SecondGame::Step> BensSteps(DriverOptions options) {
    return {
        [](Driver& game, const std::string&) {
            chat::Arrive(game, "Ben");
            return std::to_string(GetMainPlayer()->GetUserId());
        },
        [](Driver& game, const std::string& line) {
            // The line passed in must be the very text Ana said, as the row is found by it.
            game.waitUntil([&] { return RowSaying(ChatTabWorld, line) != nullptr; });
            game.tap(Controls(RowSaying(ChatTabWorld, line)).Find("CanvasItem"));
            game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasMenu_1.CanvasAddFriend");
            // The step ends only once the request is confirmed as sent, so that Ana's wait for it
            // starts from a request under way.
            game.waitUntil([] { return Driver::toast() == GetTextInfo(kRequestSent); });
            return std::string();
        },
        [options](Driver& game, const std::string&) {
            chat::OpenTab(game, ChatTabPrivate);
            auto* list = ChatFrame::m_pThis->ui().Find<D_ListBox>("CanvasMain.CanvasChat.ListBoxPrivateChat");
            game.waitUntil([&] { return list->Count() > 0; });
            const Controls row = Controls(list->Data(list->Count() - 1)).In("CanvasItem");
            EXPECT_EQ(row.GetText("LabelContent"), std::to_string(kSeconds) + "\"");
            // The row comes with the first piece; the rest follow.
            const auto voiceId = static_cast<uint32_t>(row.Find("CanvasVoice")->getTag());
            // A piece carries the count of the whole clip, so with a pieceCount of 4 the wait goes
            // on at one, two and three pieces. The null and empty checks come first because
            // front() needs a piece to read.
            game.waitUntil([&] {
                const auto* pieces = GetMainPlayer()->GetVoiceMsg(voiceId);
                return pieces && !pieces->empty() && pieces->size() == pieces->front().pieceCount;
            });
            game.screenshot("voice_line_" + options.shotSuffix());
            game.tap(row.Find("CanvasVoice"));
            game.waitUntil([&] { return !game.host().calls("PlayVoice").empty(); });
            const auto& played = game.host().calls("PlayVoice").back();
            EXPECT_EQ(played.at(1), std::to_string(Clip().size()));
            // Compared inside EXPECT_TRUE so that a mismatch doesn't print thousands of raw bytes;
            // the size is checked apart, just above.
            EXPECT_TRUE(played.at(0) == Clip()) << "the clip arrives whole";
            return std::string();
        },
    };
}

class VoiceJourney : public testing::TestWithParam<DriverOptions> {};

TEST_P(VoiceJourney, AClipRecordedOnOneGamePlaysOnTheOther) {
    Settings().chatVoiceMode = true;
    DriverOptions bensOptions = GetParam();
    // A device of his own makes Ben a different player from Ana.
    bensOptions.device = "ben-device";
    SecondGame ben(bensOptions, BensSteps(bensOptions));
    DriverOptions options = GetParam();
    // World chat turns an unbound account away, and neither player visits the bind page in this
    // journey.
    options.editServer = [](server::Options& server) { server.guestsBound = true; };
    Driver game(options);
    const int64_t benId = std::stoll(ben.play(game, kArrive));
    chat::Arrive(game, "Ana");
    EXPECT_TRUE(game.server().withWorld([&](server::World& world) {
        // Both players must have arrived by now, since the accounts found are used without a
        // check.
        for (server::Account* account : {world.find(benId), world.find(GetMainPlayer()->GetUserId())})
            server::setPower(*account, server::PowerSource::Buildings, kPower);
    }));
    game.waitUntil([] { return GetMainPlayer()->GetBattlePower() >= static_cast<uint32_t>(kPower); });

    // Voice goes to friends: Ben asks, and Ana accepts.
    chat::Say(game, "Speak to me, Ben.");
    ben.play(game, kAskFriendship, "Speak to me, Ben.");
    // Folds the chat away before the friends window is opened from the city.
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    game.run(0.5);
    game.waitUntil([] { return InvitationNotifysFrame::Instance()->GetFriendRequestCount() == 1; });
    game.tap(GameFrame::m_pThis, "RoomCanvas");
    auto* requests = InvitationNotifysFrame::m_pThis->ui().Find<D_ListBox>("ListCanvas.AddFriendListBox");
    game.waitUntil([&] { return requests->Count() == 1; });
    game.tap(Controls(requests->Data(0)).Find("ItemCanvas.YesCanvs"));
    game.waitUntil([&] { return GetMainPlayer()->IsFriend(benId); });
    game.tap(InvitationNotifysFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(InvitationNotifysFrame::m_pThis); });

    // Ana picks Ben on the friends tab and holds the record button, which the host fills from its sound file.
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    game.waitUntil([] { return ChatFrame::m_pThis->IsExpanded(); });
    chat::OpenTab(game, ChatTabFriends);
    auto* friends = ChatFrame::m_pThis->ui().Find<D_ListBox>("CanvasMain.CanvasChat.ListBoxFriend");
    // The row alone isn't enough: Ben's status may still be missing, so it is checked for null and
    // must say online before he is picked.
    game.waitUntil([&] {
        const T_ChatFriendStatus* status = ChatFrame::m_pThis->GetFriendStatus(benId);
        return friends->Count() == 1 && status && status->online;
    });
    game.tap(Controls(friends->Data(0)).Find("CanvasItem.CanvsRight.CanvasSend"));
    ASSERT_EQ(ChatFrame::m_pThis->GetCurrentTab(), ChatTabPrivate);
    game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasTop.CanvasTypeVoice");
    std::vector<int> meter;
    auto* bar = ChatFrame::m_pThis->ui().Find<D_ProgressEx>("CanvasMain.CanvasVoiceTip.CanvasTip_2.ProgressVolume");
    // Both host handlers are set before the button is held, as the hold is what calls them. The
    // bar is read straight after each level is set, so the meter shows 35 and 70 just as given.
    game.host().on("StartRecordVoice", [&](const FakeHost::Call&) {
        for (int level : {35, 70}) {
            ChatFrame::Instance()->SetVoiceVolume(level);
            meter.push_back(bar->GetCurrentValue());
        }
    });
    game.host().on("EndRecordVoice", [&](const FakeHost::Call& call) {
        // Only a call whose first argument is "0" sends the clip; with another value nothing goes
        // out.
        if (call.at(0) != "0") return;
        const std::string clip = Clip();
        GetMainPlayer()->SendVoiceChat(std::span(reinterpret_cast<const uint8_t*>(clip.data()), clip.size()), kSeconds);
    });
    game.holdAt(Driver::centerOf(Driver::find(ChatFrame::m_pThis, "CanvasMain.CanvasTop.CanvasRecord")), kSeconds);
    EXPECT_THAT(meter, testing::ElementsAre(35, 70));
    // One hold must end in one report, or the clip could be sent twice.
    EXPECT_EQ(game.host().calls("EndRecordVoice").size(), 1u);
    game.waitUntil([] { return RowSaying(ChatTabPrivate, std::to_string(kSeconds) + "\"") != nullptr; });
    game.screenshot("voice_sent_" + options.shotSuffix());
    // Played last, once Ana's own private tab shows the line.
    ben.play(game, kHearVoice);
}

// The journey runs once with the default options and once in Arabic at 1280 by 720, which is named
// "ar1280" from its language and width.
INSTANTIATE_TEST_SUITE_P(Windows, VoiceJourney,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) { return info.param.language + std::to_string(info.param.width); });

}  // namespace
