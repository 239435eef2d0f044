// A chat line as long as its message carries, typed letter by letter in either script, on the guild and the private
// channels: the box stops at the last whole letter that fits and says so, and what the sender's own bubble shows is
// what the other player reads, letter for letter. An Arabic letter takes two of the line's bytes, so an Arabic line
// holds about half the letters of a Latin one; a box fitted to the partner's name once forgot that limit, took a whole
// Arabic line, and its message cut the line where the sender never saw it.
#include <gmock/gmock.h>

#include <map>

#include "ChatSteps.h"
#include "Data/Text.h"
#include "Engine/Utf8.h"
#include "Model/Player.h"
#include "Net/Messages/Chat.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/Request.h"
#include "Server/Features/Guild.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/SecondGame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr TextId kTextIsFull{174400};
constexpr const char* kTopRow = "CanvasMain.CanvasTop.CanvasEditChat.";

struct Line {
    const char* name;
    const char* typed;
    const char* taken;  // what the box holds once every letter has been typed
};

// 63 bytes: the most the line's field carries before the zero that ends it.
const Line kLines[] = {
    {"a Latin line at the limit", "Wardens, hold the east gate till dawn; the raiders come at dusk",
     "Wardens, hold the east gate till dawn; the raiders come at dusk"},
    {"a Latin line past the limit", "Wardens, hold the east gate till dawn; the raiders come at dusk and dawn!",
     "Wardens, hold the east gate till dawn; the raiders come at dusk"},
    // 31 letters, 3 spaces and a mark.
    {"an Arabic line at the limit",
     "\u0627\u062D\u0631\u0633\u0648\u0627 \u0627\u0644\u0628\u0648\u0627\u0628\u0629 "
     "\u0627\u0644\u0634\u0631\u0642\u064A\u0629 \u062D\u062A\u0649 \u0627\u0644\u0641\u062C\u0631\u061F!",
     "\u0627\u062D\u0631\u0633\u0648\u0627 \u0627\u0644\u0628\u0648\u0627\u0628\u0629 "
     "\u0627\u0644\u0634\u0631\u0642\u064A\u0629 \u062D\u062A\u0649 \u0627\u0644\u0641\u062C\u0631\u061F!"},
    // The line that reached its reader cut, 67 bytes: the box keeps what fits, up to the last whole letter.
    {"an Arabic line past the limit",
     "\u0645\u0631\u062D\u0628\u0627\u060C \u0647\u0630\u0647 \u0631\u0633\u0627\u0644\u0629 \u062E\u0627\u0635\u0629 "
     "\u0645\u0646 \u0633\u0631\u0627\u0628 \u0627\u0644\u0631\u0645\u0627\u0644.",
     "\u0645\u0631\u062D\u0628\u0627\u060C \u0647\u0630\u0647 \u0631\u0633\u0627\u0644\u0629 \u062E\u0627\u0635\u0629 "
     "\u0645\u0646 \u0633\u0631\u0627\u0628 \u0627\u0644\u0631\u0645"},
};

const char* BoxOf(int tab) {
    return tab == ChatTabPrivate ? "CanvasMain.CanvasTop.CanvasEditChat.EditChat_2"
                                 : "CanvasMain.CanvasTop.CanvasEditChat.EditChat_3";
}

D_EditBox* Box(int tab) {
    return ChatFrame::m_pThis->ui().Find<D_EditBox>(BoxOf(tab));
}

const char* ListOf(int tab) {
    return tab == ChatTabPrivate ? "CanvasMain.CanvasChat.ListBoxPrivateChat"
                                 : "CanvasMain.CanvasChat.ListBoxConsortia";
}

// The players' lines of a tab, oldest first, without the guild's news.
std::vector<std::string> SpokenLines(int tab) {
    std::vector<std::string> lines;
    const auto* list = ChatFrame::m_pThis->ui().FindOptional<D_ListBox>(ListOf(tab));
    for (int index = 0; list && index < list->Count(); ++index) {
        const Controls row(list->Data(index));
        if (row.Find("CanvasItem")->isVisible()) lines.push_back(row.GetText("CanvasItem.LabelContent"));
    }
    return lines;
}

// Types the line a letter at a time into the open tab's box, as a player does, and answers what the box then holds.
std::string TypeLetterByLetter(Driver& game, int tab, const std::string& line) {
    game.tap(ChatFrame::m_pThis, BoxOf(tab));
    for (const char32_t letter : engine::decodeUtf8(line)) game.type(engine::encodeUtf8(std::u32string(1, letter)));
    return Box(tab)->GetText();
}

void Send(Driver& game) {
    game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasTop.CanvasPrivateSend");
}

// The second player's lines heard so far, by tab: each hearing waits for one more.
std::map<int, size_t> g_heard;

enum BenStep { kArrive, kJoin, kSayInGuild, kHearGuild, kHearPrivate, kReply };

std::string Hear(Driver& game, int tab) {
    const size_t before = g_heard[tab];
    game.waitUntil([&] { return SpokenLines(tab).size() > before; });
    g_heard[tab] = SpokenLines(tab).size();
    return SpokenLines(tab).back();
}

std::string JoinTheWardens(Driver& game, int guildId) {
    SendRequest(MSG_REQUEST_JOINCONSORTIA{.guildId = guildId});
    game.waitUntil([guildId] { return GetMainPlayer()->GetConsortiaId() == guildId; });
    chat::OpenTab(game, ChatTabGuild);
    return std::string();
}

std::vector<SecondGame::Step> BensSteps() {
    return {
        [](Driver& game, const std::string&) {
            chat::Arrive(game, "Ben");
            return std::to_string(GetMainPlayer()->GetUserId());
        },
        [](Driver& game, const std::string& guild) { return JoinTheWardens(game, std::stoi(guild)); },
        [](Driver& game, const std::string& line) {
            chat::Say(game, line);
            game.waitUntil([&] { return chat::RowSaying(ChatTabGuild, line) != nullptr; });
            g_heard[ChatTabGuild] = SpokenLines(ChatTabGuild).size();
            return std::string();
        },
        [](Driver& game, const std::string&) { return Hear(game, ChatTabGuild); },
        [](Driver& game, const std::string&) {
            const std::string heard = Hear(game, ChatTabPrivate);
            chat::OpenTab(game, ChatTabPrivate);
            return heard;
        },
        // Ben answers the last who spoke to him, without choosing her first: the box is fitted to her name on the way.
        [](Driver& game, const std::string& line) {
            const std::string taken = TypeLetterByLetter(game, ChatTabPrivate, line);
            const bool told = Driver::toast() == GetTextInfo(kTextIsFull);
            Send(game);
            game.waitUntil([] { return Box(ChatTabPrivate)->GetText().empty(); });
            const std::string own = SpokenLines(ChatTabPrivate).back();
            EXPECT_EQ(own, taken) << "Ben's own bubble shows what went out";
            return taken + (told ? "|told" : "|silent");
        },
    };
}

class ChatLineLimit : public testing::TestWithParam<DriverOptions> {};

TEST_P(ChatLineLimit, ABoxStopsAtWhatItsLineCarriesAndBothPlayersReadTheSameLine) {
    DriverOptions bensOptions = GetParam();
    bensOptions.device = "ben-device";
    SecondGame ben(bensOptions, BensSteps());
    const DriverOptions options = GetParam();
    Driver game(options);
    const int64_t benId = std::stoll(ben.play(game, kArrive));
    chat::Arrive(game, "Ana");
    int wardens = kNoGuild;
    EXPECT_TRUE(game.server().withWorld([&](server::World& world) {
        for (const int id : server::guildIds(world))
            if (server::guildView(world, id)->name == "Ember Wardens") wardens = id;
    }));
    ASSERT_NE(wardens, kNoGuild);
    ben.play(game, kJoin, std::to_string(wardens));
    JoinTheWardens(game, wardens);
    ben.play(game, kSayInGuild, "Ben on the wall.");
    game.waitUntil([] { return chat::RowSaying(ChatTabGuild, "Ben on the wall.") != nullptr; });

    const auto sayEach = [&](int tab, BenStep hear) {
        for (const Line& line : kLines) {
            SCOPED_TRACE(line.name);
            const std::string taken = TypeLetterByLetter(game, tab, line.typed);
            EXPECT_EQ(taken, line.taken) << "the box stops at the last whole letter that fits";
            EXPECT_LE(taken.size(), MSG_REQUEST_CHAT::kTypedBytes);
            if (std::string(line.typed) != line.taken) {
                EXPECT_EQ(Driver::toast(), GetTextInfo(kTextIsFull)) << "the player is told that no more fits";
                EXPECT_TRUE(Box(tab)->GetTextField()->IsFull());
            }
            if (std::string_view(line.name).find("Arabic") != std::string_view::npos)
                game.screenshot(std::string("chat_limit_") + (tab == ChatTabPrivate ? "private_" : "guild_") +
                                options.shotSuffix());
            Send(game);
            EXPECT_EQ(ben.play(game, hear), taken) << "the other player reads the line as it was typed";
            game.waitUntil([&] { return !SpokenLines(tab).empty() && SpokenLines(tab).back() == taken; });
            EXPECT_EQ(SpokenLines(tab).back(), taken) << "the own bubble shows the line as it went out";
        }
    };
    sayEach(ChatTabGuild, kHearGuild);

    // Ana picks Ben from his guild line and speaks to him alone: the private box is fitted to his name.
    game.tap(Controls(chat::RowSaying(ChatTabGuild, "Ben on the wall.")).Find("CanvasItem"));
    game.waitUntil([] { return Driver::find(ChatFrame::m_pThis, "CanvasMain.CanvasMenu_1")->isVisible(); });
    game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasMenu_1.CanvasChat");
    ASSERT_EQ(ChatFrame::m_pThis->GetCurrentTab(), ChatTabPrivate);
    ASSERT_EQ(ChatFrame::m_pThis->GetPrivateUserId(), benId);
    sayEach(ChatTabPrivate, kHearPrivate);

    // Ben answers with the long Arabic line: he is told it was cut, and Ana reads what his own bubble shows.
    const Line& arabic = kLines[3];
    const size_t spoken = SpokenLines(ChatTabPrivate).size();
    const std::string answer = ben.play(game, kReply, arabic.typed);
    EXPECT_EQ(answer, std::string(arabic.taken) + "|told");
    game.waitUntil([&] { return SpokenLines(ChatTabPrivate).size() > spoken; });
    EXPECT_EQ(SpokenLines(ChatTabPrivate).back(), arabic.taken);
    chat::ExpectLinesInsideTheirBubbles(ChatTabPrivate);
    game.screenshot("chat_limit_answer_" + options.shotSuffix());
}

INSTANTIATE_TEST_SUITE_P(Windows, ChatLineLimit,
                         testing::Values(DriverOptions{},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) { return info.param.language + std::to_string(info.param.width); });

}  // namespace
