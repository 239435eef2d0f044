// Chat between two real players, each in a game of his own on one server: world lines both ways, with the free
// messages counting down and then the crystal price that the server takes; a translation; a private conversation
// with its unread count; and a guild line that every member hears, its sender too.
#include <gmock/gmock.h>

#include <utility>

#include "App/Format.h"
#include "App/Settings.h"
#include "App/TextUtil.h"
#include "ChatSteps.h"
#include "Data/Text.h"
#include "Model/Player.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/Request.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Power.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/SecondGame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/Isolated.h"

namespace {

using chat::RowSaying;
using chat::RowText;

constexpr int kPower = 5000;       // world chat opens above 200
constexpr int kFreeMessages = 10;  // of the world rules
constexpr int kFirstPrice = 500;   // crystal, of the first paid line
constexpr double kCoolDown = 11;   // outlasts the free messages' ten seconds
// As long as a line may be, in capitals, which another's bubble holds on two rows.
constexpr const char* kLongLine = "HEAR ME, WARDENS! THE RAIDERS ARE AT THE EAST GATE. TO THE WALL";
constexpr TextId kFreeLeft{797};
constexpr TextId kTranslate{778};
constexpr TextId kNoTranslation{173831};
constexpr TextId kTranslationFailed{173850};
constexpr TextId kPrivateTab{34107};
constexpr TextId kJoinedTheGuild{144000};

enum BenStep { kArrive, kHearWorld, kSayWorld, kHearPrivate, kReply, kShot, kJoinGuild, kHearGuild };

std::string SendButtonTip() {
    return Driver::text(ChatFrame::m_pThis, "CanvasMain.CanvasTop.CanvasSend.LabelTip");
}

std::string FreeLeft(int count) {
    return Format(GetTextInfo(kFreeLeft), count);
}

D_Control* Part(D_Canvas* row, const char* path) {
    return Controls(row).Find(path);
}

bool GuildNewsSays(const std::string& news) {
    const auto* list = ChatFrame::m_pThis->ui().FindOptional<D_ListBox>("CanvasMain.CanvasChat.ListBoxConsortia");
    for (int index = 0; list && index < list->Count(); ++index)
        if (Controls(list->Data(index)).GetText("CanvasChatBro.LabelContent") == news) return true;

    return false;
}

// The guild's screens have journeys of their own: here the player asks to join as they would, and opens the chat's
// guild tab once the guild has let him in.
std::string JoinTheGuild(Driver& game, int guildId) {
    SendRequest(MSG_REQUEST_JOINCONSORTIA{.guildId = guildId});
    game.waitUntil([guildId] { return GetMainPlayer()->GetConsortiaId() == guildId; });
    chat::OpenTab(game, ChatTabGuild);
    return std::string();
}

std::vector<SecondGame::Step> BensSteps(DriverOptions options) {
    return {
        [](Driver& game, const std::string&) {
            chat::Arrive(game, "Ben");
            return std::to_string(GetMainPlayer()->GetUserId());
        },
        [](Driver& game, const std::string& line) {
            game.waitUntil([&] { return RowSaying(ChatTabWorld, line) != nullptr; });
            D_Canvas* row = RowSaying(ChatTabWorld, line);
            EXPECT_EQ(RowText(row, "CanvasItem.LabelName"), "Ana");
            // A translation service that cannot be reached gives nothing: the player is told, and the row keeps
            // its "Translate" and its line for another try.
            const std::string service = std::exchange(Settings().translationServiceUrl, "http://127.0.0.1:1");
            game.tap(Part(row, "CanvasItem.CanvasTranslate"));
            game.waitUntil([] { return Driver::toast() == GetTextInfo(kTranslationFailed); });
            EXPECT_EQ(RowText(row, "CanvasItem.CanvasTranslate.LabelTranslate"), GetTextInfo(kTranslate));
            EXPECT_EQ(RowText(row, "CanvasItem.LabelContent"), line);
            Settings().translationServiceUrl = service;
            // The local world's service gives back the line as it came, which is no translation: the row keeps its
            // "Translate" and the player is told that no translation is available.
            game.tap(Part(row, "CanvasItem.CanvasTranslate"));
            game.waitUntil([] { return Driver::toast() == GetTextInfo(kNoTranslation); });
            EXPECT_EQ(RowText(row, "CanvasItem.CanvasTranslate.LabelTranslate"), GetTextInfo(kTranslate));
            EXPECT_EQ(RowText(row, "CanvasItem.LabelContent"), line);
            return std::string();
        },
        [](Driver& game, const std::string& line) {
            chat::Say(game, line);
            game.waitUntil([&] { return RowSaying(ChatTabWorld, line) != nullptr; });
            return SendButtonTip();
        },
        [](Driver& game, const std::string& line) {
            const std::string unread = Format("%s (%d)", GetTextInfo(kPrivateTab), 1);
            game.waitUntil(
                [&] { return Driver::text(ChatFrame::m_pThis, "CanvasMain.CanvasTab.CanvasTab_2.Label") == unread; });
            chat::OpenTab(game, ChatTabPrivate);
            EXPECT_EQ(Driver::text(ChatFrame::m_pThis, "CanvasMain.CanvasTab.CanvasTab_2.Label"),
                      GetTextInfo(kPrivateTab));
            EXPECT_NE(RowSaying(ChatTabPrivate, line), nullptr);
            return std::string();
        },
        [](Driver& game, const std::string& line) {
            // Ana's name already stands before the box: the reply goes to her without choosing her first.
            EXPECT_THAT(Driver::text(ChatFrame::m_pThis, "CanvasMain.CanvasTop.CanvasEditChat.LabelName"),
                        testing::EndsWith("@" + Isolated("Ana")));
            chat::Say(game, line);
            EXPECT_NE(RowSaying(ChatTabPrivate, line), nullptr) << "sent, not refused for want of a partner";
            EXPECT_THAT(Driver::text(ChatFrame::m_pThis, "CanvasMain.CanvasTop.CanvasEditChat.LabelName"),
                        testing::EndsWith("@" + Isolated("Ana") + ":"));
            EXPECT_EQ(RowText(RowSaying(ChatTabPrivate, line), "CanvasItem.LabelName"),
                      Format(GetTextInfo(34112), Isolated("Ana")));
            return std::string();
        },
        [options](Driver& game, const std::string& name) {
            game.screenshot(name + "_" + options.shotSuffix());
            return std::string();
        },
        [](Driver& game, const std::string& guild) { return JoinTheGuild(game, std::stoi(guild)); },
        [options](Driver& game, const std::string& line) {
            game.waitUntil([&] { return RowSaying(ChatTabGuild, line) != nullptr; });
            // The guild's news names the member who came in after Ben.
            EXPECT_TRUE(GuildNewsSays(Format(GetTextInfo(kJoinedTheGuild), Isolated("Ana"))));
            const std::string sender = RowText(RowSaying(ChatTabGuild, line), "CanvasItem.LabelName");
            game.screenshot("chat_guild_ben_" + options.shotSuffix());
            return sender;
        },
    };
}

class ChatJourney : public testing::TestWithParam<DriverOptions> {};

TEST_P(ChatJourney, TwoPlayersTalkOnTheWorldAndPrivateChannels) {
    DriverOptions bensOptions = GetParam();
    bensOptions.device = "ben-device";
    SecondGame ben(bensOptions, BensSteps(bensOptions));
    DriverOptions options = GetParam();
    options.editServer = [](server::Options& server) { server.guestsBound = true; };  // world chat asks for it
    Driver game(options);
    const int64_t benId = std::stoll(ben.play(game, kArrive));
    chat::Arrive(game, "Ana");
    EXPECT_TRUE(game.server().withWorld([&](server::World& world) {
        for (server::Account* account : {world.find(benId), world.find(GetMainPlayer()->GetUserId())}) {
            server::setPower(*account, server::PowerSource::Buildings, kPower);
            server::setBalance(*account, Currency::Crystal, 10'000);
        }
    }));
    game.waitUntil([] { return GetMainPlayer()->GetBattlePower() >= static_cast<uint32_t>(kPower); });
    ben.idle(game, 2);
    EXPECT_EQ(SendButtonTip(), FreeLeft(kFreeMessages));

    // Ana speaks to the world, and Ben hears her and translates the line.
    chat::Say(game, "Warm hearths from Ana!");
    game.waitUntil([] { return RowSaying(ChatTabWorld, "Warm hearths from Ana!") != nullptr; });
    game.waitUntil([] { return SendButtonTip() == FreeLeft(kFreeMessages - 1); });
    ben.play(game, kHearWorld, "Warm hearths from Ana!");
    // Ben answers, and Ana hears him.
    EXPECT_EQ(ben.play(game, kSayWorld, "Hello Ana, from Ben."), FreeLeft(kFreeMessages - 1));
    game.waitUntil([] { return RowSaying(ChatTabWorld, "Hello Ana, from Ben.") != nullptr; });
    EXPECT_EQ(RowText(RowSaying(ChatTabWorld, "Hello Ana, from Ben."), "CanvasItem.LabelName"), "Ben");
    game.screenshot("chat_world_" + options.shotSuffix());
    chat::ExpectLinesInsideTheirBubbles(ChatTabWorld);

    // The free messages run out; the next line costs crystal, which the server takes.
    for (int sent = 1; sent < kFreeMessages; ++sent) {
        game.run(kCoolDown);
        chat::Say(game, Format("Line %d", sent));
        game.waitUntil([&] { return RowSaying(ChatTabWorld, Format("Line %d", sent)) != nullptr; });
    }
    game.waitUntil([] { return GetMainPlayer()->GetWorldChatFreeNum() == kFreeMessages; });
    game.run(kCoolDown);
    EXPECT_TRUE(Driver::find(ChatFrame::m_pThis, "CanvasMain.CanvasTop.CanvasSend.LabelCost")->isVisible());
    EXPECT_EQ(Driver::text(ChatFrame::m_pThis, "CanvasMain.CanvasTop.CanvasSend.LabelCost"), FormatCount(kFirstPrice));
    game.screenshot("chat_price_" + options.shotSuffix());
    const int crystal = GetMainPlayer()->GetCrystal();
    chat::Say(game, "A line that costs crystal.");
    game.waitUntil([] { return RowSaying(ChatTabWorld, "A line that costs crystal.") != nullptr; });
    game.waitUntil([&] { return GetMainPlayer()->GetCrystal() == crystal - kFirstPrice; });

    // A private conversation: Ana drags the list back to Ben's line and picks him from its menu.
    D_Control* list = Driver::find(ChatFrame::m_pThis, "CanvasMain.CanvasChat.ListBoxChat");
    const engine::Rect seen = list->getWorldBoundingBox();
    D_Control* bens = Part(RowSaying(ChatTabWorld, "Hello Ana, from Ben."), "CanvasItem");
    for (int drags = 0; drags < 10 && !seen.contains(Driver::centerOf(bens)); ++drags)
        game.drag(seen.center(), seen.center() + engine::Point(0, -seen.size.height / 3));
    game.tap(bens);
    game.waitUntil([] { return Driver::find(ChatFrame::m_pThis, "CanvasMain.CanvasMenu_1")->isVisible(); });
    EXPECT_EQ(Driver::text(ChatFrame::m_pThis, "CanvasMain.CanvasMenu_1.NameLabel"), "Ben");
    game.screenshot("chat_menu_" + options.shotSuffix());
    game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasMenu_1.CanvasChat");
    EXPECT_EQ(ChatFrame::m_pThis->GetCurrentTab(), ChatTabPrivate);
    EXPECT_EQ(ChatFrame::m_pThis->GetPrivateUserId(), benId);
    chat::Say(game, "Are you there, Ben?");
    ben.play(game, kHearPrivate, "Are you there, Ben?");
    // Another's line as long as a line may be runs onto a second row of its bubble.
    ben.play(game, kReply, kLongLine);
    game.waitUntil([] { return RowSaying(ChatTabPrivate, kLongLine) != nullptr; });
    EXPECT_EQ(RowText(RowSaying(ChatTabPrivate, kLongLine), "CanvasItem.LabelName"), "Ben");
    game.screenshot("chat_private_" + options.shotSuffix());
    const auto wordsHeight = [](const std::string& line) {
        const auto* label =
            dynamic_cast<const D_Label*>(RowSaying(ChatTabPrivate, line)->GetControl("CanvasItem.LabelContent"));
        return label && label->GetTextNode() ? label->GetTextNode()->getContentSize().height : 0.0f;
    };
    EXPECT_GT(wordsHeight(kLongLine), 1.5f * wordsHeight("Are you there, Ben?")) << "the long line takes two rows";
    chat::ExpectLinesInsideTheirBubbles(ChatTabPrivate);
    chat::ExpectTheBoxOnItsGround(ChatTabPrivate);
    ben.play(game, kShot, "chat_private_ben");

    // Both in one guild: a guild line reaches every member, its sender too.
    int wardens = kNoGuild;
    EXPECT_TRUE(game.server().withWorld([&](server::World& world) {
        for (const int id : server::guildIds(world))
            if (server::guildView(world, id)->name == "Ember Wardens") wardens = id;
    }));
    ASSERT_NE(wardens, kNoGuild);
    ben.play(game, kJoinGuild, std::to_string(wardens));
    JoinTheGuild(game, wardens);
    chat::Say(game, "Wardens, to the walls!");
    game.waitUntil([] { return RowSaying(ChatTabGuild, "Wardens, to the walls!") != nullptr; });
    EXPECT_EQ(ben.play(game, kHearGuild, "Wardens, to the walls!"), "Ana");
    game.screenshot("chat_guild_" + options.shotSuffix());
    chat::ExpectLinesInsideTheirBubbles(ChatTabGuild);
}

INSTANTIATE_TEST_SUITE_P(Windows, ChatJourney,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) { return info.param.language + std::to_string(info.param.width); });

}  // namespace
