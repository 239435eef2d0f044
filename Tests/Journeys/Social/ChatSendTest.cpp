// The world chat as a newcomer meets it: the rival lords talk in it in the player's own language; the send button says
// what it does and what the line costs; a preset chosen after typing fills the box with itself alone; a line refused
// for an unbound account stays in the box with the panel open until the account is bound. And the guild chat that holds
// only news says that no member has written yet. The sign beside a lord's line hides his new lines, says so, fades
// those already shown, and a second tap on it shows them again.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <ranges>

#include "App/AuthManager.h"
#include "App/Format.h"
#include "App/TimeUtil.h"
#include "ChatSteps.h"
#include "Data/Records/Help.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Edition/MessengerSteps.h"
#include "Model/Player.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/Request.h"
#include "Server/Features/Battle.h"
#include "Server/Features/Chat.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Power.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/GuildSteps.h"
#include "UI/City/SettingFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_TextField.h"
#include "UIKit/D_UI.h"
#include "UIKit/Isolated.h"

namespace {

constexpr int kPower = 5000;  // world chat opens above 200
// Kinds handed to LinesOfKind to pick a row of the social chat table. Lines of this kind are
// compared as they stand; those of the next take one lord's name through Format; the last holds
// the greetings a preset is checked against.
constexpr int kRivalLines = 10;
constexpr int kRivalLinesNaming = 11;
constexpr int kGreetings = 1;
constexpr TextId kSend{144001};
constexpr TextId kGaveToTheGuild{36131};
// Given in the layout's own units, so it is multiplied by the UI scale before it is set against
// world boxes.
constexpr float kWindowLine = 16;  // units from a window's edge to its inner gold line
constexpr int kHeroShards = 1;     // the kind of a guild donation
// The fake host answers with this address when asked for the mail account, and its token handler
// calls back with the key only if the same address comes back as the first argument.
constexpr const char* kMail = "stranger@example.org";
constexpr const char* kMailKey = "a-key-only-this-device-holds";
constexpr TextId kSenderBlocked{173500};
constexpr TextId kSenderUnblocked{173501};
constexpr const char* kSendButton = "CanvasMain.CanvasTop.CanvasSend";
constexpr const char* kWorldBox = "CanvasMain.CanvasTop.CanvasEditChat.EditChat_1";

// Each test may still change `options` in its body, but only before it builds its Driver from
// them. `editServer` holds one function, so a test that assigns it drops the one set in SetUp and
// has to state every server setting it relies on.
class ChatSend : public testing::TestWithParam<DriverOptions> {
protected:
    void SetUp() override {
        options = GetParam();
        // The tests that listen to the lords take their time limits from this interval: 120 for
        // the first line is two intervals, 90 for the next is one and a half.
        options.editServer = [](server::Options& server) { server.rivalChatSeconds = 60; };
    }

    // The player in the city with the world chat open to him, on its world tab.
    void arrive(Driver& game) {
        // The order matters: the player must exist in the server's world before his power can be
        // raised there, and the raise has to reach the client's own copy before a test goes on,
        // because the chat opens by power.
        chat::Arrive(game, "Stranger");
        // The result of withWorld is checked, so that a change that never ran fails here and not
        // later as a chat that stays shut.
        EXPECT_TRUE(game.server().withWorld([](server::World& world) {
            server::setPower(*world.find(GetMainPlayer()->GetUserId()), server::PowerSource::Buildings, kPower);
        }));
        // The server's change shows in the client's model only after some frames. A test that sent
        // a line before then would still be playing a lord too weak for the world chat.
        game.waitUntil([] { return GetMainPlayer()->GetBattlePower() >= static_cast<uint32_t>(kPower); });
    }

    // Guests count as bound, so the world box takes lines at once, and the rivals keep quiet.
    void bindGuestsInQuiet() {
        // Takes the place of the function from SetUp, which is why it sets the rivals' interval
        // too; left out, that interval would no longer be the 60 set there. Call it before the
        // Driver is built.
        options.editServer = [](server::Options& server) {
            server.guestsBound = true;
            server.rivalChatSeconds = 0;
        };
    }

    DriverOptions options;
};

// Closes the panel by its handle and opens it again on the tab.
void ReopenThePanel(Driver& game, int tab) {
    // The same handle closes and opens the panel, so the second tap must wait until the first has
    // taken effect. The half second after each change lets the slide end before anything is tapped
    // or measured.
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    game.waitUntil([] { return !ChatFrame::m_pThis->IsExpanded(); });
    game.run(0.5);
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    game.waitUntil([] { return ChatFrame::m_pThis->IsExpanded(); });
    game.run(0.5);
    // The tab is opened only when the panel came back on another one, so nothing is tapped when it
    // is already right.
    if (ChatFrame::m_pThis->GetCurrentTab() != tab) chat::OpenTab(game, tab);
}

// A kind the table lacks gives an empty list, so callers can loop without a null check; a test
// that needs lines has to assert that there are some.
std::vector<TextId> LinesOfKind(int kind) {
    const T_SocialChatInfo* lines = StaticDB::Instance()->GetSocialChatInfo(kind);
    return lines ? lines->Text : std::vector<TextId>{};
}

// Edges that touch count as inside: an inner box equal to the outer one passes, and one that
// sticks out by a fraction on any side does not.
bool Inside(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

// The box is in world coordinates, so controls with different parents can be compared directly.
// The path must name a control that exists, since the result of the search is used at once.
engine::Rect Box(std::string_view path) {
    return Driver::find(ChatFrame::m_pThis, path)->getWorldBoundingBox();
}

// Looked up anew at each call, so no test keeps a pointer to the list across a tab change or a
// reopened panel.
D_ListBox* WorldList() {
    return ChatFrame::m_pThis->ui().Find<D_ListBox>("CanvasMain.CanvasChat.ListBoxChat");
}

std::string WorldBoxText() {
    return Driver::text(ChatFrame::m_pThis, kWorldBox);
}

// A world row from one of the rival lords, or null.
D_Canvas* RivalRow(const std::map<int64_t, std::string>& lords) {
    // Rows are matched by the name they show, not by an id, and the first match in the list's
    // order is returned. Calling it twice with no frame between gives the same row.
    for (D_Canvas* row : WorldList()->GetItems()) {
        const std::string name = chat::RowText(row, "CanvasItem.LabelName");
        if (std::ranges::any_of(lords, [&](const auto& lord) { return lord.second == name; })) return row;
    }
    return nullptr;
}

// Whether the line is one of the lords' in the player's language, with another lord's name where it takes one.
bool IsALordsLine(const std::string& line, const std::map<int64_t, std::string>& lords) {
    // Only an exact match counts, so a line in another language or with its placeholder left
    // unfilled fails. Lines that take a name are tried with each lord in turn: with 3 lords and 4
    // such lines, up to 12 texts are built. The name is wrapped by Isolated, as it has to be in
    // the row for the two strings to be equal.
    for (TextId id : LinesOfKind(kRivalLines))
        if (line == GetTextInfo(id)) return true;
    for (TextId id : LinesOfKind(kRivalLinesNaming))
        for (const auto& [lordId, name] : lords)
            if (line == Format(GetTextInfo(id), Isolated(name))) return true;
    return false;
}

TEST_P(ChatSend, TheRivalLordsTalkInTheWorldChatInThePlayersLanguage) {
    Driver game(options);
    std::map<int64_t, std::string> lords;
    EXPECT_TRUE(game.server().withWorld([&](server::World& world) {
        // The names are copied out of the world, because they are needed long after this call has
        // returned.
        for (const server::RivalStanding& rival : server::rivalStandings(world)) lords[rival.userId] = rival.name;
    }));
    // With no lords no row could ever match, and the test would spend its whole wait before
    // failing for an unclear reason.
    ASSERT_FALSE(lords.empty());
    arrive(game);
    // If the language had no such lines, IsALordsLine would refuse each of them and blame the chat
    // for missing data.
    ASSERT_FALSE(LinesOfKind(kRivalLines).empty());
    // Within a minute or two of the chat being opened, and again a minute later.
    game.waitUntil([&] { return RivalRow(lords) != nullptr; }, 120);
    // Counted once the first line is there, so the wait below ends only when a further row has
    // come.
    const size_t first = WorldList()->GetItems().size();
    game.waitUntil([&] { return WorldList()->GetItems().size() > first; }, 90);
    // The player has written nothing in this test, so every row must be a lord's; a row of any
    // other origin fails here.
    for (D_Canvas* row : WorldList()->GetItems()) {
        const std::string line = chat::RowText(row, "CanvasItem.LabelContent");
        EXPECT_TRUE(IsALordsLine(line, lords)) << line << " from " << chat::RowText(row, "CanvasItem.LabelName");
    }
    game.screenshot("chat_rivals_" + options.shotSuffix());
    chat::ExpectLinesInsideTheirBubbles(ChatTabWorld);
    chat::ExpectTheBoxOnItsGround(ChatTabWorld);

    // A lord's line is a player's: a tap on it offers his city to visit, or a private word with him.
    const std::string lord = chat::RowText(RivalRow(lords), "CanvasItem.LabelName");
    game.tap(Controls(RivalRow(lords)).Find("CanvasItem"));
    game.waitUntil([] { return Driver::find(ChatFrame::m_pThis, "CanvasMain.CanvasMenu_1")->isVisible(); });
    EXPECT_EQ(Driver::text(ChatFrame::m_pThis, "CanvasMain.CanvasMenu_1.NameLabel"), lord);
    game.run(0.5);  // it pops in
    const float line = kWindowLine * D_UI::Instance()->GetScale();
    const engine::Rect menu = Box("CanvasMain.CanvasMenu_1");
    // The menu's box drawn in by the gold line on all four sides. At a scale of 0.5 the line is 8
    // wide, so a menu of 400 by 300 leaves 384 by 284 for the name.
    const engine::Rect inside(menu.minX() + line, menu.minY() + line, menu.size.width - 2 * line,
                              menu.size.height - 2 * line);
    EXPECT_TRUE(Inside(inside, Box("CanvasMain.CanvasMenu_1.NameLabel"))) << "the name within the frame's gold line";
    game.screenshot("chat_player_menu_" + options.shotSuffix());
    game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasMenu_1.CanvasChat");
    game.waitUntil([] { return ChatFrame::m_pThis->GetCurrentTab() == ChatTabPrivate; });
    // Only the end is compared, because the label opens with an invisible direction mark that
    // differs between the languages.
    EXPECT_THAT(Driver::text(ChatFrame::m_pThis, "CanvasMain.CanvasTop.CanvasEditChat.LabelName"),
                testing::EndsWith("@" + Isolated(lord) + ":"));
    // Typed without tapping the box first: the text can land there only if choosing the private
    // word gave the box the focus.
    game.type("Well met");
    EXPECT_EQ(Driver::text(ChatFrame::m_pThis, "CanvasMain.CanvasTop.CanvasEditChat.EditChat_2"), "Well met")
        << "the caret waits in the box";
    chat::ExpectTheBoxOnItsGround(ChatTabPrivate);
    game.screenshot("chat_private_partner_" + options.shotSuffix());
}

// In the regional edition too, whose world rows show what players typed as it stands.
TEST_P(ChatSend, RegionalTheRivalLordsLinesReadAsWords) {
    Driver game(options);
    std::map<int64_t, std::string> lords;
    EXPECT_TRUE(game.server().withWorld([&](server::World& world) {
        for (const server::RivalStanding& rival : server::rivalStandings(world)) lords[rival.userId] = rival.name;
    }));
    arrive(game);
    // A named object, so that it lives to the end of the test; an unnamed one would be gone at the
    // semicolon. The row count is taken after it is made, which leaves earlier rows out of the
    // check.
    const Edition edition;
    const size_t before = WorldList()->GetItems().size();
    // Waits for at least two new rows: with 3 there before, it goes on at 5. The limit of 180
    // covers three of the lords' intervals.
    game.waitUntil([&] { return WorldList()->GetItems().size() > before + 1; }, 180);
    for (size_t index = before; index < WorldList()->GetItems().size(); ++index) {
        const std::string line = chat::RowText(WorldList()->GetItems()[index], "CanvasItem.LabelContent");
        EXPECT_TRUE(IsALordsLine(line, lords)) << line;
    }
}

TEST_P(ChatSend, TheSignBesideALineHidesTheSendersNewLinesAndSaysSo) {
    bindGuestsInQuiet();
    Driver game(options);
    // Filled by copy and not resized afterwards, so the two references into it below stay valid
    // for the whole test.
    std::vector<server::RivalStanding> lords;
    EXPECT_TRUE(game.server().withWorld([&](server::World& world) { lords = server::rivalStandings(world); }));
    ASSERT_GE(lords.size(), 2u);
    const server::RivalStanding& hidden = lords[0];
    const server::RivalStanding& other = lords[1];
    // Posts straight into the server's world under the lord's id and name, so the test decides who
    // speaks and when, with the lords' own timer off.
    const auto say = [&](const server::RivalStanding& lord, const std::string& line) {
        EXPECT_TRUE(game.server().withWorld(
            [&](server::World& world) { server::postWorldLine(world, lord.userId, lord.name, line); }));
    };
    arrive(game);
    say(hidden, "The river is mine");
    say(other, "Mine are the hills");
    // The wait is for the line posted second; the first is then expected to be there already, and
    // the assertion below stops the test if it is not, before its row is used.
    game.waitUntil([] { return chat::RowSaying(ChatTabWorld, "Mine are the hills") != nullptr; }, 30);
    D_Canvas* row = chat::RowSaying(ChatTabWorld, "The river is mine");
    ASSERT_TRUE(row);
    // Full opacity is 255, so anything below it counts as faded. It is the bubble's opacity that
    // is read, not the text's.
    const auto faded = [](D_Canvas* line) { return Controls(line).Find("CanvasItem.ImgContent")->getOpacity() < 255; };

    // The row found above is kept and tapped again later, since the sign that hides a lord is also
    // the one that shows him again.
    game.tap(Controls(row).Find("CanvasItem.ImgMsg"));
    EXPECT_TRUE(ChatFrame::m_pThis->IsDisableUser(hidden.userId));
    EXPECT_EQ(Driver::toast(), Format(GetTextInfo(kSenderBlocked), Isolated(hidden.name)));
    EXPECT_TRUE(faded(row)) << "the hidden lord's line on screen shows nothing of it";
    EXPECT_FALSE(faded(chat::RowSaying(ChatTabWorld, "Mine are the hills")));
    game.run(0.5);
    game.screenshot("chat_sender_hidden_" + options.shotSuffix());
    // The hidden lord speaks first and the other after him. Once the other's line is on screen,
    // the hidden one has had at least as long to arrive, so its absence means something; the two
    // seconds after that leave room for a late one.
    say(hidden, "Still the river");
    say(other, "Still the hills");
    game.waitUntil([] { return chat::RowSaying(ChatTabWorld, "Still the hills") != nullptr; }, 30);
    game.run(2);
    EXPECT_EQ(chat::RowSaying(ChatTabWorld, "Still the river"), nullptr) << "a hidden lord's new line came";

    // The same sign undoes it.
    game.tap(Controls(row).Find("CanvasItem.ImgMsg"));
    EXPECT_FALSE(ChatFrame::m_pThis->IsDisableUser(hidden.userId));
    EXPECT_EQ(Driver::toast(), Format(GetTextInfo(kSenderUnblocked), Isolated(hidden.name)));
    EXPECT_FALSE(faded(row));
    // A fresh line is posted to prove the sign was undone; nothing is claimed about the line he
    // wrote while hidden.
    say(hidden, "The river again");
    game.waitUntil([] { return chat::RowSaying(ChatTabWorld, "The river again") != nullptr; }, 30);
}

TEST_P(ChatSend, TheSendButtonSaysSendWithItsPriceUnderTheWordBothCentred) {
    bindGuestsInQuiet();
    Driver game(options);
    arrive(game);
    // Checks the button in both its states, before sending and while it counts down. `price` is
    // the name of the child that shows the cost.
    const auto wordAndPrice = [&](const char* price) {
        const engine::Rect button = Box(kSendButton);
        const std::string prefix = std::string(kSendButton) + ".";
        const D_Control* word = Driver::find(ChatFrame::m_pThis, prefix + "LabelSend");
        const D_Control* time = Driver::find(ChatFrame::m_pThis, prefix + "LabelTime");
        const D_Control* cost = Driver::find(ChatFrame::m_pThis, prefix + price);
        EXPECT_TRUE(cost->IsVisibleEx()) << price;
        // Exactly one of the two is visible: both at once would overlap, and neither would leave
        // the price alone on the button.
        EXPECT_NE(word->IsVisibleEx(), time->IsVisibleEx()) << "the seconds stand in the word's place";
        const D_Control* top = word->IsVisibleEx() ? word : time;
        const engine::Rect upper = top->getWorldBoundingBox(), lower = cost->getWorldBoundingBox();
        EXPECT_TRUE(Inside(button, upper) && Inside(button, lower)) << "inside the button";
        // Heights grow upwards, so the upper text's bottom edge must not be below the lower one's
        // top: 40 over 38 passes, 36 over 38 does not.
        EXPECT_GE(upper.minY(), lower.maxY()) << "the word over the price";
        EXPECT_NEAR(upper.center().x, button.center().x, 2);
        EXPECT_NEAR(lower.center().x, button.center().x, 2);
        // The text is compared only when the word itself is showing; during the countdown the
        // seconds stand there and are checked further down.
        if (const auto* label = dynamic_cast<const D_Label*>(top); label && top == word) {
            EXPECT_EQ(label->GetText(), GetTextInfo(kSend));
        }
    };
    wordAndPrice("LabelTip");
    game.screenshot("chat_send_button_" + options.shotSuffix());
    chat::Say(game, "Hello realm");
    game.waitUntil([] { return chat::RowSaying(ChatTabWorld, "Hello realm") != nullptr; });
    EXPECT_TRUE(Driver::find(ChatFrame::m_pThis, std::string(kSendButton) + ".LabelTime")->IsVisibleEx());
    // The seconds left read in the player's language.
    const std::string wait = Driver::text(ChatFrame::m_pThis, std::string(kSendButton) + ".LabelTime");
    const auto counted = [&](int seconds) { return wait == FormateSeconds(seconds); };
    // How many seconds are left depends on how long the line took to appear, so any count passes.
    // The range leaves out its end: iota(1, 11) tries 1 to 10.
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(1, 11), counted)) << wait;
    if (options.language == "ar") {
        EXPECT_THAT(wait, testing::Not(testing::ContainsRegex("[A-Za-z]")));
    }
    wordAndPrice("LabelTip");
    game.screenshot("chat_send_cooling_" + options.shotSuffix());
    chat::ExpectLinesInsideTheirBubbles(ChatTabWorld);
    // Opening the panel again is a second chance for the rows to be laid out wrongly, so the
    // bubbles are measured once more.
    ReopenThePanel(game, ChatTabWorld);
    chat::ExpectLinesInsideTheirBubbles(ChatTabWorld);
}

TEST_P(ChatSend, APresetChosenAfterTypingFillsTheBoxWithItselfAlone) {
    bindGuestsInQuiet();
    Driver game(options);
    arrive(game);
    // Something is typed first on purpose: in an empty box, a preset that was added to the text
    // and one that replaced it would look the same.
    game.tap(ChatFrame::m_pThis, kWorldBox);
    game.type("Hello realm");
    EXPECT_EQ(WorldBoxText(), "Hello realm");
    game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasTop.CanvasEditChat.CanvasSocialChatChoose.CanvasBtnSocial");
    game.waitUntil([] { return Driver::find(ChatFrame::m_pThis, "CanvasMain.CanvasMsgChoosePopMenu")->isVisible(); });
    game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasMsgChoosePopMenu.CanvasPopMenuItem1");
    const std::vector<TextId> greetings = LinesOfKind(kGreetings);
    const std::string chosen = WorldBoxText();
    // Which greeting the menu offers first is left open, but the box must equal one of them
    // exactly, so any remainder of the typed words fails.
    EXPECT_TRUE(std::ranges::any_of(greetings, [&](TextId id) { return GetTextInfo(id) == chosen; }))
        << "the box shows the greeting alone: " << chosen;
    game.screenshot("chat_preset_chosen_" + options.shotSuffix());
    game.tap(ChatFrame::m_pThis, kSendButton);
    game.waitUntil([&] { return chat::RowSaying(ChatTabWorld, chosen) != nullptr; });
    EXPECT_EQ(WorldBoxText(), "");
    EXPECT_EQ(chat::RowSaying(ChatTabWorld, chosen + "Hello realm"), nullptr);
}

TEST_P(ChatSend, ARefusedLineStaysInTheOpenChatUntilTheAccountIsBound) {
    // Only the rivals are silenced here. Guests are not declared bound, as bindGuestsInQuiet would
    // do, and the assertion after arrival makes sure that the account really is unbound.
    options.editServer = [](server::Options& server) { server.rivalChatSeconds = 0; };
    Driver game(options);
    game.host().answer("getGmail", kMail);
    // Stands in for the device's account service: it answers within the call itself, and only for
    // the address given above. The arguments are checked for being empty before the first is read.
    game.host().on("getToken", [](const FakeHost::Call& call) {
        if (!call.empty() && call[0] == kMail) AuthManager::Instance()->GMailToken_CallBack(kMailKey);
    });
    arrive(game);
    ASSERT_FALSE(AuthManager::Instance()->IsBind());

    // Before a word is typed, the empty world box says what the account lacks to post.
    const std::string hint = "CanvasMain.CanvasTop.CanvasEditChat.CanvasSocialChatChoose.LabelText";
    EXPECT_TRUE(Driver::find(ChatFrame::m_pThis, hint)->isVisible());
    EXPECT_EQ(Driver::text(ChatFrame::m_pThis, hint), GetTextInfo(TextId{173830})) << "where to bind it";
    game.screenshot("chat_unbound_hint_" + options.shotSuffix());

    // Refused: the notice says why over the open chat, and closing it leaves the chat as it was, the line in the box.
    chat::Say(game, "Hello realm");
    // The alert frame may not exist before the first notice, hence the null check. The later waits
    // leave it out because this one has already seen the frame.
    game.waitUntil([] { return AlertFrame::m_pThis && AlertFrame::m_pThis->IsShowing(E_AlertType::GoToSettings); });
    game.run(0.5);
    EXPECT_TRUE(ChatFrame::m_pThis->IsExpanded());
    game.screenshot("chat_bind_first_" + options.shotSuffix());
    game.tap(AlertFrame::m_pThis, "CloseImg");
    game.run(0.5);
    EXPECT_TRUE(ChatFrame::m_pThis->IsExpanded());
    EXPECT_EQ(WorldBoxText(), "Hello realm");
    // Going to another tab and back does two things: it shows that the closed notice no longer
    // takes the taps, and that the refused line outlives a change of tab.
    chat::OpenTab(game, ChatTabPrivate);
    chat::OpenTab(game, ChatTabWorld);
    EXPECT_EQ(WorldBoxText(), "Hello realm") << "the panel hears taps again, and keeps the line";
    EXPECT_TRUE(ChatFrame::m_pThis->ui().Find<D_EditBox>(kWorldBox)->GetTextField()->IsAllSelected())
        << "marked whole: a line typed next replaces it";

    // Its OK leads to the settings, over the city; the mail account is chosen and bound.
    game.tap(ChatFrame::m_pThis, kSendButton);
    game.waitUntil([] { return AlertFrame::m_pThis->IsShowing(E_AlertType::GoToSettings); });
    game.tap(AlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
    game.waitUntil([] { return IsShown(g_pSettingFrame); });
    game.run(0.5);
    EXPECT_FALSE(ChatFrame::m_pThis->IsExpanded()) << "the settings open over the city";
    chat::OpenMailAccounts(game);
    chat::BindFirstMailAccount(game);
    // The same frame shows both notices, so the wait asks for the kind; a visible alert alone
    // would not prove that the binding went through.
    game.waitUntil([] { return AlertFrame::m_pThis->IsShowing(E_AlertType::BindSucceeded); });
    game.tap(AlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
    game.run(0.5);

    // Back in the chat, the line waits in its box and goes out.
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    game.waitUntil([] { return ChatFrame::m_pThis->IsExpanded(); });
    chat::OpenTab(game, ChatTabWorld);
    EXPECT_EQ(WorldBoxText(), "Hello realm");
    // No deleting between the tap and the typing: the new words can stand alone only if the old
    // line was still marked whole after the trip to the settings.
    game.tap(ChatFrame::m_pThis, kWorldBox);
    game.type("Hello again");
    EXPECT_EQ(WorldBoxText(), "Hello again") << "the new line replaces the refused one";
    game.tap(ChatFrame::m_pThis, kSendButton);
    game.waitUntil([] { return chat::RowSaying(ChatTabWorld, "Hello again") != nullptr; });
    // The joined text is looked for as well, since this is what a box that added to the refused
    // line would have sent.
    EXPECT_EQ(chat::RowSaying(ChatTabWorld, "Hello realmHello again"), nullptr);
    EXPECT_FALSE(AlertFrame::m_pThis->IsShow());
    EXPECT_NE(Driver::text(ChatFrame::m_pThis, hint), GetTextInfo(TextId{173830})) << "bound, it may post";
    game.screenshot("chat_bound_sent_" + options.shotSuffix());
}

// The box takes what the line's field carries, counted in bytes and in whole letters, and turns red when full; the
// line sent is the line typed, and its time stays on the world tab when the list is asked for again.
TEST_P(ChatSend, ALongLineGoesOutAsTypedAndKeepsItsTime) {
    bindGuestsInQuiet();
    Driver game(options);
    arrive(game);
    // Membership is needed for the guild tab used further down. The world tab is opened again
    // afterwards, whichever tab joining has left in front.
    JoinTheWardens(game);
    chat::OpenTab(game, ChatTabWorld);
    const std::string line = options.language == "ar"
                                 ? "\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645 "
                                   "\u0641\u064A \u0627\u0644\u0648\u0627\u062F\u064A "
                                   "\u0627\u0644\u0631\u0645\u0627\u062F\u064A \u064A\u0627 "
                                   "\u0623\u0635\u062F\u0642\u0627\u0621 \u0645\u0639\u0627"
                                 : "Welcome to Ashen Vale, friends: donate shards and we raise the guild";
    game.tap(ChatFrame::m_pThis, kWorldBox);
    // Both lines are longer than the box before the tail is added. The English one has 68 bytes
    // and is cut at 63; the Arabic one has 75, where a two-byte letter would end at 64, so it
    // stops at 62. Hence the bounds of more than 60 and at most 63, and a cut that always falls
    // within `line`.
    game.type(line + " level soon");
    const std::string typed = WorldBoxText();
    EXPECT_LE(typed.size(), 63u);
    EXPECT_EQ(typed, line.substr(0, typed.size())) << "cut between two letters";
    EXPECT_GT(typed.size(), 60u);
    auto* box = ChatFrame::m_pThis->ui().Find<D_EditBox>(kWorldBox);
    EXPECT_TRUE(box->GetTextField()->IsFull());
    EXPECT_EQ(box->GetTextField()->getColor(), engine::kRed) << "a full box shows it";
    game.screenshot("chat_box_full_" + options.shotSuffix());
    game.tap(ChatFrame::m_pThis, kSendButton);
    game.waitUntil([&] { return chat::RowSaying(ChatTabWorld, typed) != nullptr; });
    // Gives an empty string when the row is missing and when its time is hidden, so one comparison
    // covers the line, the time's visibility and its value.
    const auto timeOfOwnLine = [&] {
        D_Canvas* row = chat::RowSaying(ChatTabWorld, typed);
        const D_Control* time = row ? Controls(row).Find("CanvasItem.LabelTime") : nullptr;
        return time && time->IsVisibleEx() ? chat::RowText(row, "CanvasItem.LabelTime") : std::string();
    };
    const std::string time = timeOfOwnLine();
    EXPECT_FALSE(time.empty());
    // Leaving for the guild's chat and coming back is what makes the world list be asked for
    // again; the second after it gives the answer time to rebuild the rows.
    chat::OpenTab(game, ChatTabGuild);
    chat::Say(game, "Wardens, hello!");
    game.waitUntil([] { return chat::RowSaying(ChatTabGuild, "Wardens, hello!") != nullptr; });
    chat::OpenTab(game, ChatTabWorld);
    game.run(1);
    EXPECT_EQ(timeOfOwnLine(), time) << "after the world list is asked for again";
    game.screenshot("chat_own_line_time_" + options.shotSuffix());
}

TEST_P(ChatSend, AGuildChatWithNewsAloneSaysNoMemberHasWrittenYet) {
    options.editServer = [](server::Options& server) { server.rivalChatSeconds = 0; };
    Driver game(options);
    arrive(game);
    JoinTheWardens(game);
    chat::OpenTab(game, ChatTabGuild);
    auto* list = ChatFrame::m_pThis->ui().Find<D_ListBox>("CanvasMain.CanvasChat.ListBoxConsortia");
    // The quiet line is checked only once some news has arrived; in an empty list it would prove
    // nothing about news standing alone.
    game.waitUntil([&] { return list->Count() > 0; });
    const D_Control* quiet = Driver::find(ChatFrame::m_pThis, "CanvasMain.CanvasChat.LabelGuildQuiet");
    EXPECT_TRUE(quiet->IsVisibleEx()) << "news alone";
    EXPECT_EQ(Driver::text(ChatFrame::m_pThis, "CanvasMain.CanvasChat.LabelGuildQuiet"), GetTextInfo(TextId{174934}));
    const engine::Rect line = quiet->getWorldBoundingBox();
    EXPECT_TRUE(Inside(list->getWorldBoundingBox(), line));
    // Every row is checked, so the line may not cover even the edge of one, however many news
    // items joining has produced.
    for (D_Canvas* row : list->GetItems())
        EXPECT_TRUE(line.intersection(row->getWorldBoundingBox()).isEmpty()) << "the line stands clear of the news";
    game.screenshot("chat_guild_news_alone_" + options.shotSuffix());
    chat::ExpectTheBoxOnItsGround(ChatTabGuild);

    chat::Say(game, "Wardens, hello!");
    game.waitUntil([] { return chat::RowSaying(ChatTabGuild, "Wardens, hello!") != nullptr; });
    EXPECT_FALSE(quiet->IsVisibleEx()) << "a member has written";
    chat::ExpectLinesInsideTheirBubbles(ChatTabGuild);

    // A donation's news says what was given.
    EXPECT_TRUE(game.server().withWorld([](server::World& world) {
        // The shards are put in the server's wallet before the request goes out: 14 covers the
        // donation of 10 and leaves 4.
        server::setBalance(*world.find(GetMainPlayer()->GetUserId()), Currency::HeroClip, 14);
    }));
    // Sent as a message and not through the guild's windows, as only the news it causes in the
    // chat matters here.
    SendRequest(MSG_REQUEST_CONSORTIAPRESENT{.kind = kHeroShards, .amount = 10});
    const std::string gave = Format(GetTextInfo(kGaveToTheGuild), Isolated(GetMainPlayer()->GetName()), 10);
    game.waitUntil([&] {
        // News rows keep their text in a part of their own, apart from that of the members' lines,
        // so they are searched by that path and not with RowSaying.
        return std::ranges::any_of(
            list->GetItems(), [&](D_Canvas* row) { return chat::RowText(row, "CanvasChatBro.LabelContent") == gave; });
    });
    // The player's own line stands where it stood once the panel has been closed and opened again.
    ReopenThePanel(game, ChatTabGuild);
    chat::ExpectLinesInsideTheirBubbles(ChatTabGuild);
    game.screenshot("chat_guild_donation_" + options.shotSuffix());
}

// One window per language: 1280 by 720 in the default language, and the default size in Arabic.
// The test's name is made of language and width, so any set added here must differ from the others
// in one of the two.
INSTANTIATE_TEST_SUITE_P(Windows, ChatSend,
                         testing::Values(DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}),
                         [](const auto& info) { return info.param.language + std::to_string(info.param.width); });

}  // namespace
