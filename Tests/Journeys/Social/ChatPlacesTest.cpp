// The chat panel read in either direction: it slides in from the right in both, and what lies inside it follows the
// reading. Its pause button stays within the panel, clear of the tabs and of the city's buttons; the input hint starts
// where the player begins to read, with the preset button at the other end; a guild news line keeps its banner, title
// and text on one side. Another's line keeps to the side it reads from, whatever the game's language. Esc with the
// panel open folds it, and only the next Esc asks whether to leave.
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "App/Format.h"
#include "App/Globals.h"
#include "ChatSteps.h"
#include "Engine/TextField.h"
#include "Engine/Utf8.h"
#include "Model/Player.h"
#include "Net/Messages/Chat.h"
#include "Support/Driver.h"
#include "UI/Flow/ExitFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_TextField.h"
#include "UIKit/D_UI.h"
#include "UIKit/Isolated.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

class ChatPlaces : public testing::TestWithParam<DriverOptions> {};

const D_Label& LabelAt(const D_Canvas& holder, std::string_view path) {
    const auto* label = dynamic_cast<const D_Label*>(holder.GetControl(path));
    EXPECT_TRUE(label) << path;
    return *label;
}

TEST_P(ChatPlaces, EveryControlLiesInThePanelOnItsReadingSide) {
    const DriverOptions options = GetParam();
    const bool rtl = options.language == "ar";
    const D_TextAlignmentH reading = rtl ? D_TextAlignmentH::Right : D_TextAlignmentH::Left;
    Driver game(options);
    chat::Arrive(game, "Ada");
    ChatFrame* chat = ChatFrame::Instance();
    game.screenshot("chat_places_" + options.shotSuffix());

    const auto box = [&](std::string_view path) { return Driver::find(chat, path)->getWorldBoundingBox(); };
    const engine::Rect panel = box("CanvasMain");
    const engine::Rect pause = box("CanvasPause");
    ASSERT_TRUE(Driver::find(chat, "CanvasPause")->isVisible());
    EXPECT_TRUE(pause.minX() >= panel.minX() && pause.maxX() <= panel.maxX() && pause.minY() >= panel.minY() &&
                pause.maxY() <= panel.maxY())
        << "the pause button outside the panel, over the city";
    for (int number = 1; number <= 4; ++number)
        EXPECT_FALSE(pause.intersects(box(Format("CanvasMain.CanvasTab.CanvasTab_%d", number)))) << "tab " << number;

    const std::string choose = "CanvasMain.CanvasTop.CanvasEditChat.CanvasSocialChatChoose.";
    const auto* hint = dynamic_cast<const D_Label*>(Driver::find(chat, choose + "LabelText"));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->GetHorizontalAlignment(), reading) << "the hint starts where reading begins";
    EXPECT_EQ(box(choose + "CanvasBtnSocial").minX() < box(choose + "LabelText").minX(), rtl)
        << "the preset button at the hint's far end";
    const engine::Rect field = box("CanvasMain.CanvasTop.CanvasEditChat.EditChat_1");
    const engine::Rect words = box(choose + "LabelText");
    EXPECT_TRUE(words.minX() >= field.minX() && words.maxX() <= field.maxX()) << "the hint beyond its field";

    // A news line is built from the guild list's row, so the row says where its pieces go.
    const auto* list = dynamic_cast<const D_ListBox*>(Driver::find(chat, "CanvasMain.CanvasChat.ListBoxConsortia"));
    ASSERT_TRUE(list);
    ASSERT_NE(list->GetTemplateBegin(), list->GetTemplateEnd());
    const D_Canvas& row = *list->GetTemplateBegin()->second;
    const float banner = row.GetControl("CanvasChatBro.MarkImg")->getPositionX();
    for (const char* text : {"CanvasChatBro.LabelName", "CanvasChatBro.LabelContent"}) {
        const D_Label& label = LabelAt(row, text);
        EXPECT_EQ(label.getPositionX() < banner, rtl) << text << " on the banner's side";
        EXPECT_EQ(label.GetHorizontalAlignment(), reading) << text;
    }
}

// The input row reads from its start: the mode switch, then the field, then the send button; on the private tab the
// partner's name opens the field and the box takes the rest of it.
TEST_P(ChatPlaces, TheInputRowReadsFromItsStartToItsSendButton) {
    const DriverOptions options = GetParam();
    const bool rtl = options.language == "ar";
    Driver game(options);
    chat::Arrive(game, "Ada");
    ChatFrame* chat = ChatFrame::Instance();
    const auto box = [&](std::string_view path) { return Driver::find(chat, path)->getWorldBoundingBox(); };
    // Whether `first` comes before `second` as the player reads, without overlapping it.
    const auto before = [&](const engine::Rect& first, const engine::Rect& second) {
        return rtl ? first.minX() >= second.maxX() - 1 : first.maxX() <= second.minX() + 1;
    };
    const engine::Rect panel = box("CanvasMain");
    const std::string edit = "CanvasMain.CanvasTop.CanvasEditChat.";
    EXPECT_TRUE(before(box(edit + "ImgBkg"), box("CanvasMain.CanvasTop.CanvasSend"))) << "the world's send at the end";

    chat::OpenTab(game, ChatTabPrivate);
    game.run(0.3);
    game.screenshot("chat_private_nobody_" + options.shotSuffix());
    EXPECT_GE(box(edit + "EditChat_2").size.width, box(edit + "ImgBkg").size.width * 0.9f)
        << "with no one named yet, the box takes the whole field";
    // A partner whose name is written the other way: it stands inside the window's line as a run of its own.
    const std::string partner = rtl ? "Ben" : "فارس النخيل";
    chat->PrivateChatUser(4242, partner);  // as the messenger panel names a partner
    game.run(0.3);
    game.screenshot("chat_private_row_" + options.shotSuffix());
    const engine::Rect field = box(edit + "ImgBkg");
    const engine::Rect send = box("CanvasMain.CanvasTop.CanvasPrivateSend");
    const engine::Rect mode = box("CanvasMain.CanvasTop.CanvasTypeText");
    EXPECT_TRUE(before(mode, field)) << "the mode switch at the start";
    EXPECT_TRUE(before(field, send)) << "the send button at the end";
    for (const engine::Rect& part : {field, send, mode})
        EXPECT_TRUE(part.minX() >= panel.minX() && part.maxX() <= panel.maxX()) << "inside the panel";

    auto* name = dynamic_cast<D_Label*>(Driver::find(chat, edit + "LabelName"));
    ASSERT_TRUE(name);
    // In Arabic the prefix reads from the right, so that its colon stands at the field; only the name is isolated, so
    // the sign opens the prefix in the window's order ("@name:" from the left in English, never "name@:").
    EXPECT_EQ(name->GetText(), std::string(rtl ? "\u061C" : "\u200E") + "@" + Isolated(partner) + ":");
    const engine::Rect label = name->getWorldBoundingBox();
    const float written = name->getFontContentSize().width;
    const engine::Rect words(rtl ? label.maxX() - written : label.minX(), label.minY(), written, label.size.height);
    const engine::Rect typing = box(edit + "EditChat_2");
    EXPECT_TRUE(before(words, typing)) << "the partner's name opens the field";
    EXPECT_TRUE(words.minX() >= field.minX() && words.maxX() <= field.maxX()) << "the name inside the field";
    EXPECT_GE(typing.size.width, field.size.width / 2) << "the box takes the rest";

    // What is typed stands in the middle of the box, at the font of the other channels' boxes, and a line longer than
    // the box shows its end, where the caret is. Either line fits the line's field; wide capitals make it longer than
    // the box, which 31 Arabic letters are not.
    const std::string line = rtl ? "إلى السور: WARDENS, MEET AT THE WESTERN WATCHTOWER!"
                                 : "MIGHTY WARDENS, MEET ME AT THE WESTERN WATCHTOWER AT DAWN, ALL!";
    ASSERT_LE(line.size(), MSG_REQUEST_CHAT::kTypedBytes);
    game.tap(chat, edit + "EditChat_2");
    game.type(line);
    game.run(0.3);
    game.screenshot("chat_private_typing_" + options.shotSuffix());
    const auto* privateBox = dynamic_cast<const D_EditBox*>(Driver::find(chat, edit + "EditChat_2"));
    const auto* guild = dynamic_cast<const D_EditBox*>(Driver::find(chat, edit + "EditChat_3"));
    ASSERT_TRUE(privateBox && guild);
    const D_TextField* typed = privateBox->GetTextField();
    EXPECT_EQ(typed->getFontSize(), guild->GetTextField()->getFontSize()) << "one font in every channel's box";
    EXPECT_LT(typed->getString().size(), line.size());
    EXPECT_TRUE(line.ends_with(typed->getString())) << "the line's end in view";
    EXPECT_NEAR(typed->getWorldBoundingBox().center().y, typing.center().y, 2) << "the words in the box's middle";
}

TEST_P(ChatPlaces, AnothersLineKeepsToTheSideItReadsFrom) {
    const DriverOptions options = GetParam();
    const bool rtl = options.language == "ar";
    Driver game(options);
    chat::Arrive(game, "Ada");
    chat::OpenTab(game, ChatTabPrivate);
    ChatFrame* chat = ChatFrame::Instance();
    const std::pair<const char*, bool> lines[] = {
        {"هل نهاجم معا؟", true}, {"Shall we attack together?", rtl}, {"12 - ok", rtl}};
    for (const auto& [line, fromRight] : lines) {
        chat->Server_RespChat(
            MSG_REQUEST_CHAT{.senderId = 4242, .channel = kPrivateChatChannel, .senderName = "Ben", .text = line});
        D_Canvas* row = chat::RowSaying(ChatTabPrivate, line);
        ASSERT_TRUE(row) << line;
        EXPECT_EQ(LabelAt(*row, "CanvasItem.LabelContent").GetHorizontalAlignment(),
                  fromRight ? D_TextAlignmentH::Right : D_TextAlignmentH::Left)
            << line;
    }
    game.run(0.3);
    chat::ExpectLinesInsideTheirBubbles(ChatTabPrivate);
    game.screenshot("chat_line_sides_" + options.shotSuffix());
}

// A line longer than its bubble's width wraps inside the bubble, which grows to hold every word, and the next row
// starts below it: in either script, from another player or the player's own. Every channel lays its rows out alike.
TEST_P(ChatPlaces, ALongLineWrapsInsideABubbleThatGrowsToHoldIt) {
    const DriverOptions options = GetParam();
    Driver game(options);
    chat::Arrive(game, "Ada");
    ChatFrame* chat = ChatFrame::Instance();
    const int64_t me = GetMainPlayer()->GetUserId();
    const std::string wide(sizeof(MSG_REQUEST_CHAT::text) - 1, 'W');
    const std::string arabic =
        "\u0634\u0634\u0634\u0634\u0634 \u0634\u0634\u0634\u0634\u0634 "
        "\u0634\u0634\u0634\u0634\u0634 \u0634\u0634\u0634\u0634\u0634 "
        "\u0634\u0634\u0634\u0634\u0634 \u0634\u0634\u0634\u0634\u0634";
    const struct {
        int tab;
        uint8_t channel;
    } channels[] = {{ChatTabPrivate, kPrivateChatChannel}};
    for (const auto& [tab, channel] : channels) {
        chat::OpenTab(game, tab);
        for (const auto& [sender, line] : std::initializer_list<std::pair<int64_t, std::string>>{
                 {me, arabic}, {4242, arabic}, {me, wide}, {4242, wide}}) {
            chat->Server_RespChat(
                MSG_REQUEST_CHAT{.senderId = sender, .channel = channel, .senderName = "Ben", .text = line});
        }
        game.run(0.3);
        const auto* list = dynamic_cast<const D_ListBox*>(
            chat->ui().Find(tab == ChatTabPrivate ? "CanvasMain.CanvasChat.ListBoxPrivateChat"
                                                  : "CanvasMain.CanvasChat.ListBoxConsortia"));
        ASSERT_TRUE(list);
        const D_Canvas* wrapped = chat::RowSaying(tab, wide);
        ASSERT_TRUE(wrapped);
        const auto& content = LabelAt(*wrapped, "CanvasItem.LabelContent");
        ASSERT_TRUE(content.GetTextNode());
        const engine::Rect words = content.GetTextNode()->getWorldBoundingBox();
        EXPECT_GT(words.size.height, 1.5f * content.GetFontSize() * D_UI::Instance()->GetScale())
            << "two lines or more";
        EXPECT_LE(words.size.width, static_cast<float>(content.Width()) + 1) << "no word past the line's width";
        chat::ExpectLinesInsideTheirBubbles(tab);
        // Each row below the one before, clear of it: a bubble ends above the name of the row under it.
        std::vector<D_Canvas*> rows;
        for (D_Canvas* row : list->GetItems())
            if (Controls(row).Find("CanvasItem")->isVisible()) rows.push_back(row);
        const auto top = [](D_Canvas* row) {
            return Controls(row).Find("CanvasItem.LabelName")->getWorldBoundingBox().maxY();
        };
        std::sort(rows.begin(), rows.end(), [&](D_Canvas* a, D_Canvas* b) { return top(a) > top(b); });
        for (size_t index = 1; index < rows.size(); ++index) {
            const engine::Rect upper = Controls(rows[index - 1]).Find("CanvasItem.ImgContent")->getWorldBoundingBox();
            EXPECT_GE(upper.minY(), top(rows[index]) - 1) << Controls(rows[index]).GetText("CanvasItem.LabelContent");
        }
        game.screenshot("chat_long_lines_" + std::to_string(tab) + "_" + options.shotSuffix());
    }
}

// A line typed past what its field holds stops at the last whole letter, takes no later key, not even a one-byte mark,
// and the player is told; the line that goes out is the one the box shows.
TEST_P(ChatPlaces, ALineTypedPastItsFieldStopsAtAWholeLetterAndSaysSo) {
    Driver game(GetParam());
    chat::Arrive(game, "Ada");
    ChatFrame* chat = ChatFrame::Instance();
    const std::string edit = "CanvasMain.CanvasTop.CanvasEditChat.EditChat_1";
    game.tap(chat, edit);
    const std::string line =
        "\u0645\u0631\u062D\u0628\u0627 Aldous\u060C \u0634\u0643\u0631\u0627 \u0639\u0644\u0649 "
        "\u0642\u0628\u0648\u0644\u064A \u0641\u064A \u0627\u0644\u0631\u0627\u0628\u0637\u0629!";
    for (const char32_t letter : engine::decodeUtf8(line)) game.type(engine::encodeUtf8(std::u32string(1, letter)));
    game.run(0.3);
    game.screenshot("chat_line_full_" + GetParam().shotSuffix());
    const auto* box = dynamic_cast<const D_EditBox*>(Driver::find(chat, edit));
    ASSERT_TRUE(box);
    const std::string& typed = box->GetText();
    EXPECT_LE(typed.size(), sizeof(MSG_REQUEST_CHAT::text) - 1);
    EXPECT_TRUE(line.starts_with(typed)) << "nothing skipped: " << typed;
    EXPECT_GE(typed.size(), sizeof(MSG_REQUEST_CHAT::text) - 2) << "the field filled to its last whole letter";
    EXPECT_FALSE(typed.ends_with("!"));
    EXPECT_TRUE(box->GetTextField()->IsFull());
    EXPECT_EQ(game.text(MsgInfoFrame::Instance(), "MsgInfoCanvas.TipLabel_1"), GetTextInfo(174400));
}

// Quick typing brings several letters, and a correction, between two frames: the window hands them all over before the
// next frame, each to the box in turn, and the box takes every one in its order.
TEST_P(ChatPlaces, LettersThatComeSeveralInOneFrameAreAllTakenInTheirOrder) {
    Driver game(GetParam());
    chat::Arrive(game, "Ada");
    ChatFrame* chat = ChatFrame::Instance();
    const std::string edit = "CanvasMain.CanvasTop.CanvasEditChat.EditChat_1";
    game.tap(chat, edit);
    const std::string line = "\u0645\u0631\u062D\u0628\u0627 Ashwarden\u060C \u0647\u0644 \u0646\u063A\u0632\u0648?";
    const std::u32string letters = engine::decodeUtf8(line);
    engine::TextField* field = engine::TextField::focused();
    ASSERT_TRUE(field);
    for (size_t at = 0; at < letters.size(); ++at) {
        // A letter of the wrong key, taken back at once, in the same frame as the letters around it.
        if (at == 3) {
            field->insertText("\u0632");
            field->deleteBackward();
        }
        field->insertText(engine::encodeUtf8(std::u32string(1, letters[at])));
        if (at % 6 == 5) game.frame();
    }
    game.frame();
    const auto* box = dynamic_cast<const D_EditBox*>(Driver::find(chat, edit));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetText(), line);
    EXPECT_FALSE(box->GetTextField()->IsFull());
    game.screenshot("chat_typed_quickly_" + GetParam().shotSuffix());
}

// An empty private or friends tab sends the player to the names of either chat that he can read, the guild's as well
// as the world's, whose lines need a bound account.
TEST_P(ChatPlaces, AnEmptyPrivateOrFriendsTabSaysWhereToTapAName) {
    Driver game(GetParam());
    chat::Arrive(game, "Ada");
    for (const auto& [tab, list, text] : {std::tuple{ChatTabPrivate, "ListBoxPrivateChat", 161701},
                                          std::tuple{ChatTabFriends, "ListBoxFriend", 161702}}) {
        chat::OpenTab(game, tab);
        const auto* lines = dynamic_cast<const D_ListBox*>(
            Driver::find(ChatFrame::m_pThis, std::string("CanvasMain.CanvasChat.") + list));
        ASSERT_TRUE(lines) << list;
        EXPECT_EQ(lines->Count(), 0);
        const D_Label* words = lines->GetEmptyLine();
        ASSERT_TRUE(words) << list;
        EXPECT_TRUE(words->IsVisibleEx()) << list;
        EXPECT_EQ(words->GetText(), GetTextInfo(TextId{text}));
        game.screenshot(Format("chat_empty_%d_", tab) + GetParam().shotSuffix());
    }
}

TEST_P(ChatPlaces, EscFoldsThePanelBeforeItAsksToLeave) {
    Driver game(GetParam());
    chat::Arrive(game, "Ada");
    ChatFrame* chat = ChatFrame::Instance();
    ASSERT_TRUE(chat->IsExpanded());
    game.pressBack();
    game.run(0.5);
    EXPECT_FALSE(chat->IsExpanded());
    EXPECT_FALSE(IsShown(ExitFrame::m_pThis)) << "one Esc, one step back";
    game.screenshot("chat_esc_folded_" + GetParam().shotSuffix());
    game.pressBack();
    EXPECT_TRUE(IsShown(ExitFrame::m_pThis));
    game.pressBack();
    EXPECT_FALSE(IsShown(ExitFrame::m_pThis));
}

INSTANTIATE_TEST_SUITE_P(Windows, ChatPlaces,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) { return info.param.language + std::to_string(info.param.width); });

}  // namespace
