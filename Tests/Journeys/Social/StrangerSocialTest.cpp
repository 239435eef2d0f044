// A new player's way into chat and friends, by taps alone: world chat asks for a bound account, so the player binds
// the device's mail account from the settings and then speaks to the world; the friends window opens on its requests
// and says why each of its lists is empty.
#include <gmock/gmock.h>

#include "App/AuthManager.h"
#include "Data/Text.h"
#include "Model/Player.h"
#include "Server/Credentials.h"
#include "Server/Features/Power.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/City/SettingFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "ChatSteps.h"

namespace {

constexpr int kPower = 5000;  // world chat opens above 200
constexpr const char* kMail = "stranger@example.org";
constexpr const char* kMailKey = "a-key-only-this-device-holds";
constexpr const char* kMailList = "SettingCanvas.AccountBindCanvas.List.ListBoxAccountBind";
constexpr TextId kNoWorldLines{161700};
constexpr TextId kNoRequests{161705};
constexpr TextId kNoInvitations{161706};
constexpr TextId kNoMailAccount{161707};

// The line that a list shows in place of its rows, or nothing when it shows none.
std::string EmptyLine(const D_ListBox* list) {
    const D_Label* line = list ? list->GetEmptyLine() : nullptr;
    return line && line->IsVisibleEx() ? line->GetText() : "";
}

D_ListBox* ListOf(const BaseFrame* screen, const char* path) {
    return screen->ui().Find<D_ListBox>(path);
}

void OpenMailAccounts(Driver& game) {
    game.tap(GameFrame::Instance(), "CanvasAttack.SettingsCanvas");
    game.waitUntil([] { return IsShown(g_pSettingFrame); });
    chat::OpenMailAccounts(game);
}

class StrangerSocial : public testing::TestWithParam<DriverOptions> {};

TEST_P(StrangerSocial, BindsTheMailAccountThenSpeaksToTheWorldAndReadsTheFriendsWindow) {
    const DriverOptions options = GetParam();
    Driver game(options);
    game.host().answer("getGmail", kMail);
    game.host().on("getToken", [](const FakeHost::Call& call) {
        if (!call.empty() && call[0] == kMail) AuthManager::Instance()->GMailToken_CallBack(kMailKey);
    });
    chat::Arrive(game, "Stranger");
    EXPECT_TRUE(game.server().withWorld([](server::World& world) {
        server::setPower(*world.find(GetMainPlayer()->GetUserId()), server::PowerSource::Buildings, kPower);
    }));
    game.waitUntil([] { return GetMainPlayer()->GetBattlePower() >= static_cast<uint32_t>(kPower); });
    EXPECT_EQ(EmptyLine(ListOf(ChatFrame::m_pThis, "CanvasMain.CanvasChat.ListBoxChat")), GetTextInfo(kNoWorldLines));
    game.screenshot("stranger_chat_empty_" + options.shotSuffix());

    // Unbound, the world line is refused and the player is sent to the settings.
    ASSERT_FALSE(AuthManager::Instance()->IsBind());
    chat::Say(game, "Hello, world!");
    game.waitUntil([] { return AlertFrame::m_pThis && AlertFrame::m_pThis->IsShow(); });
    EXPECT_EQ(chat::RowSaying(ChatTabWorld, "Hello, world!"), nullptr);
    game.tap(AlertFrame::m_pThis, "CloseImg");
    game.run(0.3);
    ChatFrame::m_pThis->DoExpand(false, ChatTabWorld);
    game.run(0.5);

    // The bind page lists the device's mail account; choosing it and confirming binds the city to it.
    OpenMailAccounts(game);
    D_ListBox* mails = ListOf(g_pSettingFrame, kMailList);
    ASSERT_EQ(mails->Count(), 1);
    EXPECT_EQ(Controls(mails->Data(0)).GetText("ItemCanvas.LabelName"), kMail);
    EXPECT_EQ(EmptyLine(mails), "");
    game.screenshot("stranger_bind_mail_" + options.shotSuffix());
    chat::BindFirstMailAccount(game);
    game.waitUntil([] { return AuthManager::Instance()->IsBind(); });
    EXPECT_TRUE(game.server().withWorld([](server::World& world) {
        EXPECT_TRUE(server::findByProvider(world, "googleplus", kMailKey) == world.find(GetMainPlayer()->GetUserId()));
    }));
    game.waitUntil([] { return AlertFrame::m_pThis->IsShowing(E_AlertType::BindSucceeded); });
    game.screenshot("stranger_bound_" + options.shotSuffix());
    game.tap(AlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
    game.run(0.5);
    EXPECT_FALSE(IsShown(g_pSettingFrame)) << "the confirmation leaves for the city";

    // Bound, the world hears the line that the box kept.
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    game.waitUntil([] { return ChatFrame::m_pThis->IsExpanded(); });
    chat::OpenTab(game, ChatTabWorld);
    game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasTop.CanvasSend");
    game.waitUntil([] { return chat::RowSaying(ChatTabWorld, "Hello, world!") != nullptr; });
    EXPECT_EQ(EmptyLine(ListOf(ChatFrame::m_pThis, "CanvasMain.CanvasChat.ListBoxChat")), "");
    game.screenshot("stranger_chat_world_" + options.shotSuffix());
    ChatFrame::m_pThis->DoExpand(false, ChatTabWorld);
    game.run(0.5);

    // The friends window opens on its requests; each empty list says why.
    game.tap(GameFrame::Instance(), "RoomCanvas");
    game.waitUntil([] { return IsShown(InvitationNotifysFrame::m_pThis); });
    game.run(1);
    EXPECT_EQ(EmptyLine(ListOf(InvitationNotifysFrame::m_pThis, "ListCanvas.AddFriendListBox")), GetTextInfo(kNoRequests));
    game.screenshot("stranger_friend_requests_" + options.shotSuffix());
    game.tap(InvitationNotifysFrame::m_pThis, "CanvasTab_2");
    game.run(0.3);
    EXPECT_EQ(EmptyLine(ListOf(InvitationNotifysFrame::m_pThis, "ListCanvas.NotifysListBox")), GetTextInfo(kNoInvitations));
    game.screenshot("stranger_room_invitations_" + options.shotSuffix());
}

INSTANTIATE_TEST_SUITE_P(Windows, StrangerSocial,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.language = "ar"}),
                         [](const auto& info) { return info.param.language + std::to_string(info.param.width); });

// A device without a mail account says so on the bind page instead of showing an empty panel.
TEST(StrangerSocialBind, ADeviceWithoutAMailAccountSaysSo) {
    Driver game;
    game.enterCity();
    OpenMailAccounts(game);
    const D_ListBox* mails = ListOf(g_pSettingFrame, kMailList);
    EXPECT_EQ(mails->Count(), 0);
    EXPECT_EQ(EmptyLine(mails), GetTextInfo(kNoMailAccount));
    game.screenshot("stranger_bind_no_mail_en_1024");
}

}  // namespace
