// Every box that a player types a message's text into, played letter by letter: it stops at its characters or at the
// last whole letter that its message's field carries, whichever comes first, says so when a key is refused, and what
// it shows is what reaches the server, never cut on the way.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Data/Text.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/Building.h"
#include "Net/Messages/BuildingBases.h"
#include "Net/Messages/Chat.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Role.h"
#include "Net/Messages/Support.h"
#include "Net/Messages/TypedTexts.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Feedback.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/GuildSteps.h"
#include "UI/City/BagFrame.h"
#include "UI/City/BuildingSetTextFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/SettingFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Social/InviteFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

// Fills text boxes past their limits and compares what they show with what was stored or sent.
// Forms builds a table in which an entry knows how to open its boxes, send them and read the
// result back, and the test walks that table from top to bottom. The order matters: the first form
// names the player, the founding form creates the guild that the search, the new name and the
// edited notice work on, and some forms start from the screen the one before left open. Two pieces
// of state are shared: the refusal counter, and the string that holds a request's text when
// nothing stored can be read back.
constexpr TextId kBoxIsFull{174400};
constexpr uint16_t kNameScroll = 48;
constexpr uint16_t kSignpost = 40, kNoticeBoard = 41;
constexpr int kPlenty = 1'000'000;
// Lives at namespace scope because the refusal notice that raises it captures nothing. It is not
// reset between boxes, so the test compares it with a reading taken just before typing.
int g_refused = 0;
// In UTF-8 these letters take two, three and four bytes, so the forms between them try different
// letter widths against the byte limits.
const std::string kArabic = "\u0645", kHan = "\u6F22", kEmoji = "\U0001F600";

std::string Repeated(const std::string& letter, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += letter;
    return text;
}

// A box of the game: how to bring it up, the letter typed into it, and its limits.
struct Box {
    // Must hand back a box that is empty, since its whole text is later compared with the typed
    // letters alone. A null result ends the test.
    std::function<D_EditBox*(Driver&)> open;
    std::string letter;
    size_t characters;
    size_t bytes;  // of its message's field
    // The division rounds down, so a letter that would fit only in part is not counted. With 10
    // characters and 31 bytes, a four-byte letter gives min(10, 7) = 7 and leaves three bytes
    // unused, while a two-byte letter gives min(10, 15) = 10. The letter must not be empty, or
    // this divides by zero.
    size_t fits() const { return std::min(characters, bytes / letter.size()); }
};

// One or more boxes of a form, what sends them, and what the server keeps of each afterwards.
struct Form {
    // The pointer is kept without a copy, so the name has to outlive the form; string literals do.
    const char* name;
    std::vector<Box> boxes;
    // Has to wait until the result has arrived, because the test calls kept straight after it.
    std::function<void(Driver&)> send;
    // Gives one text for each box, in the order of boxes, as the two lists are compared element by
    // element.
    std::function<std::vector<std::string>(Driver&)> kept;
};

// A box found on a screen that is shown.
D_EditBox* BoxOn(const BaseFrame* screen, const char* path) {
    // The cast gives null for a control of another type, which the test's check on the opened box
    // then catches.
    return dynamic_cast<D_EditBox*>(Driver::find(screen, path));
}

// Confirms the spend or the question that a send asks first, when it asks one.
void ConfirmIfAsked(Driver& game) {
    // Gives a question time to come up before the two checks below look for it. When neither frame
    // is shown, nothing is tapped and the send simply goes on.
    game.run(0.5);
    if (IsShown(PayAlertFrame::m_pThis)) game.tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    if (IsShown(AlertFrame::m_pThis)) game.tap(AlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    game.run(0.5);
}

std::string TheServers(Driver& game, const std::function<std::string(server::Account&)>& read) {
    // The callback can't return its result through withAccount, so it writes into this local by
    // reference. The text stays empty if the callback is not run.
    std::string text;
    game.withAccount([&](server::Account& account) { text = read(account); });
    return text;
}

// Returns void because ASSERT_TRUE leaves the function with a plain return, which a function with
// a result would not compile.
void TapOnTheMap(Driver& game, uint16_t baseId) {
    const Building* building = GetMainPlayer()->GetBuildingByBaseId(baseId);
    ASSERT_TRUE(building) << baseId;
    // Aims one step in from the building's position on both axes: a building at 10, 12 is tapped
    // at 11, 13.
    game.tapAt(HomeScene()->GetMapLayer()->GetScenePoint(building->GetPosX() + 1, building->GetPosY() + 1));
    game.run(1);
}

D_EditBox* OpenTheSign(Driver& game, uint16_t baseId) {
    TapOnTheMap(game, baseId);
    game.tap(GameFrame::Instance(), "ButtomCanvas.BuildingTextBtn");
    game.waitUntil([] { return IsShown(BuildingSetTextFrame::m_pThis); });
    D_EditBox* box = BoxOn(BuildingSetTextFrame::m_pThis, "CanvasMain.NameEditBox");
    // A sign may already carry a text, and that would count against the limits and spoil the
    // comparison with the typed letters.
    box->SetText("");
    return box;
}

// Both signs share this form and differ in building and character limit. The base id is captured
// by value because the callbacks run long after this call has returned.
Form Sign(const char* name, uint16_t baseId, size_t characters) {
    return {name,
            {{[baseId](Driver& game) { return OpenTheSign(game, baseId); }, kEmoji, characters,
              kFieldBytes<decltype(MSG_REQUEST_CHANGEBUILDINGSTR::text)>}},
            [](Driver& game) {
                game.tap(BuildingSetTextFrame::m_pThis, "CanvasMain.CanvsOK");
                ConfirmIfAsked(game);
                // The closing of the frame is the signal that the text was accepted, so the sign
                // is not read before then.
                game.waitUntil([] { return !IsShown(BuildingSetTextFrame::m_pThis); });
            },
            [baseId](Driver&) {
                // The base id finds the building, and the building's own id is then the key to its
                // text.
                const Building* sign = GetMainPlayer()->GetBuildingByBaseId(baseId);
                return std::vector{GetMainPlayer()->GetBuildingText(sign->GetID())};
            }};
}

// The text field of the only request of this kind that `deed` sends.
template <class Request, class Field>
std::string SentText(Driver& game, Field Request::*field, const std::function<void()>& deed) {
    // requestsOf carries out the deed and yields the messages it sent. The first one with the
    // request's id is used, others are skipped, and its text is copied into a string so that the
    // result does not hang on the message's life.
    for (const MessageBuffer& message : game.requestsOf(deed))
        if (message.id() == Request::kId) return std::string((message.as<Request>().*field).view());
    // ADD_FAILURE records the failure and lets the function go on to return a value, which the
    // ASSERT macros do not allow here.
    ADD_FAILURE() << "nothing sent";
    return {};
}

// The callbacks of two forms keep a reference to sent, so it must outlive the returned list. They
// can share it because the text of one is read back before the other is sent.
std::vector<Form> Forms(std::string& sent) {
    return {
        {"a new player's name",
         {{[](Driver& game) {
               CreateRoleFrame::Instance()->Show();
               game.run(0.5);
               return BoxOn(CreateRoleFrame::m_pThis, "CanvasMain.NameEditBox");
           },
           kArabic, TypedText::kPlayerName, kFieldBytes<decltype(MSG_REQUEST_CREATEROLE::name)>}},
         [](Driver& game) {
             game.tap(CreateRoleFrame::m_pThis, "CanvasMain.CanvsOK");
             // An empty name turning into any name is proof enough here, as the player has none
             // before this form. The later rename has to compare with the old name instead.
             game.waitUntil([] { return !GetMainPlayer()->GetName().empty(); });
         },
         [](Driver& game) { return std::vector{TheServers(game, server::nameOf)}; }},

        {"a rename with the name scroll",
         {{[](Driver& game) {
               TapOnTheMap(game, kItemHouse);
               game.tap(GameFrame::Instance(), "ButtomCanvas.FunctionBtn");
               game.waitUntil([] { return IsShown(BagFrame::m_pThis); });
               auto* list = BagFrame::m_pThis->ui().Find<D_ListBox>("Body.Grid.ListBoxItem");
               // Looks through four cells a row, CanvasItem_1 to CanvasItem_4, and taps the scroll
               // to select it. A hidden cell is passed over even if its item id matches.
               for (int row = 0; row < list->Count(); ++row)
                   for (int column = 1; column <= 4; ++column)
                       if (auto* cell =
                               Controls(list->Data(row)).Find<D_ItemCanvas>("CanvasItem_" + std::to_string(column));
                           cell && cell->isVisible() && cell->GetItemId() == kNameScroll)
                           game.tap(cell);
               game.run(0.3);
               game.tap(BagFrame::m_pThis, "Body.InfoCanvas.GoCanvas");
               game.run(0.3);
               return BoxOn(BagFrame::m_pThis, "CanvasPop.CanvasChangeName.NameEditBox");
           },
           kEmoji, TypedText::kPlayerName, kFieldBytes<decltype(MSG_REQUEST_CHANGENAME::name)>}},
         [](Driver& game) {
             // Read before the tap, or the wait below could compare the new name with itself and
             // never end. The change is visible because the first name was made of Arabic letters
             // and this one of emoji.
             const std::string before = GetMainPlayer()->GetName();
             game.tap(BagFrame::m_pThis, "CanvasPop.CanvasChangeName.CanvsOK");
             game.waitUntil([&] { return GetMainPlayer()->GetName() != before; });
             // Leaves the bag, since the next form begins with a tap on the guild house.
             game.pressBack();
         },
         [](Driver& game) { return std::vector{TheServers(game, server::nameOf)}; }},

        {"a guild's name and notice at its founding",
         {{[](Driver& game) {
               // Opens the founding form for both of its boxes. The opener of the notice box just
               // looks it up on the same tab, so the name box must come first.
               TapTheGuildHouse(game, "ConsortiaBtn");
               game.waitUntil([&] { return IsShown(g_pMyConsortiaFrame); });
               game.tap(g_pMyConsortiaFrame, "CanvasTab_2");
               return BoxOn(g_pMyConsortiaFrame, "CanvsCreate.NameEdit");
           },
           kArabic, TypedText::kGuildName, kFieldBytes<decltype(MSG_REQUEST_CREATECONSORTIA::name)>},
          {[](Driver&) { return BoxOn(g_pMyConsortiaFrame, "CanvsCreate.MemoEdit"); }, kHan, TypedText::kProclamation,
           kFieldBytes<decltype(MSG_REQUEST_CREATECONSORTIA::proclamation)>}},
         [](Driver& game) {
             game.tap(g_pMyConsortiaFrame, "CanvsCreate.CanvasOk");
             ConfirmIfAsked(game);
             // Waits for the guild to exist, because the read-back below looks it up by the
             // player's guild id and uses the view at once.
             game.waitUntil([] { return GetMainPlayer()->HasConsortia(); });
         },
         [](Driver& game) {
             std::vector<std::string> kept;
             EXPECT_TRUE(game.server().withWorld([&](server::World& world) {
                 const int id = GetMainPlayer()->GetConsortiaId();
                 // Name first, then notice, to match the order of the form's boxes.
                 kept = {server::guildView(world, id)->name, server::guildProclamation(world, id)};
             }));
             return kept;
         }},

        {"a guild search",
         {{[](Driver& game) {
               // Does not open the guild screen itself but relies on the founding form having left
               // it open.
               game.tap(g_pMyConsortiaFrame, "SearchImg");
               return BoxOn(g_pMyConsortiaFrame, "CanvsSearch.NameEdit");
           },
           kArabic, TypedText::kGuildName, kFieldBytes<decltype(MSG_REQUEST_RANKCONSORTIA::search)>}},
         [&sent](Driver& game) {
             // A search leaves no stored text to read back, so the request itself is caught on its
             // way out and its text kept for the comparison.
             sent = SentText(game, &MSG_REQUEST_RANKCONSORTIA::search,
                             [&] { game.tap(g_pMyConsortiaFrame, "CanvsSearch.CanvsSearch"); });
         },
         [&sent](Driver&) { return std::vector{sent}; }},

        {"a guild's new name",
         {{[](Driver& game) {
               game.tap(g_pMyConsortiaFrame, "CanvasTab_1");
               game.tap(g_pMyConsortiaFrame, "CanvsMyself.InfoCanvs.EditCanvs");
               game.tap(g_pMyConsortiaFrame, "CanvsCreate.CanvsRename");
               return BoxOn(g_pMyConsortiaFrame, "CanvasPop.CanvasMain.NameEditBox");
           },
           kEmoji, TypedText::kGuildName, kFieldBytes<decltype(MSG_REQUEST_CONSORTIARENAME::name)>}},
         [](Driver& game) {
             // Taken before the send for the same reason as in the player's rename. The guild was
             // founded under Arabic letters, so the emoji name differs from it.
             const std::string before = GetMainPlayer()->GetConsortia().name.str();
             game.tap(g_pMyConsortiaFrame, "CanvasPop.CanvasMain.CanvsOK");
             ConfirmIfAsked(game);
             game.waitUntil([&] { return GetMainPlayer()->GetConsortia().name.str() != before; });
         },
         [](Driver& game) {
             std::string name;
             EXPECT_TRUE(game.server().withWorld([&](server::World& world) {
                 name = server::guildView(world, GetMainPlayer()->GetConsortiaId())->name;
             }));
             return std::vector{name};
         }},

        {"a guild's notice edited",
         {{[](Driver& game) {
               // The rename may leave the guild screen open on the form that holds the notice, and
               // then the box is there already. Otherwise the same form is reached again from the
               // map.
               if (!IsShown(g_pMyConsortiaFrame)) {
                   TapTheGuildHouse(game, "ConsortiaBtn");
                   game.waitUntil([] { return IsShown(g_pMyConsortiaFrame); });
                   game.tap(g_pMyConsortiaFrame, "CanvasTab_1");
                   game.tap(g_pMyConsortiaFrame, "CanvsMyself.InfoCanvs.EditCanvs");
               }
               D_EditBox* box = BoxOn(g_pMyConsortiaFrame, "CanvsCreate.MemoEdit");
               // Removes the notice written at the founding, which would otherwise fill the box
               // before the first key.
               box->SetText("");
               return box;
           },
           kArabic, TypedText::kProclamation, kFieldBytes<decltype(MSG_REQUEST_EDITCONSORTIA::proclamation)>}},
         [](Driver& game) {
             game.tap(g_pMyConsortiaFrame, "CanvsCreate.CanvasOk");
             ConfirmIfAsked(game);
             // Nothing is watched for here, unlike in the renames: the edited notice is given a
             // fixed second to arrive before it is read.
             game.run(1);
             game.pressBack();
         },
         [](Driver& game) {
             std::string notice;
             EXPECT_TRUE(game.server().withWorld([&](server::World& world) {
                 notice = server::guildProclamation(world, GetMainPlayer()->GetConsortiaId());
             }));
             return std::vector{notice};
         }},

        // Its form opens from the guild in the regional edition only; its line goes out as a chat line.
        {"a guild's call for members",
         {{[](Driver& game) {
               InviteFrame::Instance()->Show(nullptr);
               game.run(0.5);
               return BoxOn(InviteFrame::m_pThis, "ContentEdit");
           },
           kArabic, TypedText::kInvitation, MSG_REQUEST_CHAT::kTypedBytes}},
         [&sent](Driver& game) {
             // Overwrites the text left by the guild search, which has been compared by now.
             sent = SentText(game, &MSG_REQUEST_CHAT::text, [&] { game.tap(InviteFrame::m_pThis, "SubMitCanvas"); });
         },
         [&sent](Driver&) { return std::vector{sent}; }},

        Sign("a signpost", kSignpost, TypedText::kSmallSign),
        Sign("a notice board", kNoticeBoard, TypedText::kLargeSign),

        {"feedback",
         {{[](Driver& game) {
               game.tap(GameFrame::Instance(), "CanvasAttack.SettingsCanvas");
               game.waitUntil([] { return IsShown(g_pSettingFrame); });
               // The tab is switched by a direct call rather than by a tap, then given a moment
               // before the box is looked up.
               g_pSettingFrame->SetFrameTab(E_SettingFrameTab::Feedback);
               game.run(0.3);
               return BoxOn(g_pSettingFrame, "SettingCanvas.FeedBackCanvs.ContentEdit");
           },
           kHan, D_TextField::kDefaultMaxLength, kFieldBytes<decltype(MSG_REQUEST_FEEDBACK::text)>}},
         [](Driver& game) {
             game.tap(g_pSettingFrame, "SettingCanvas.FeedBackCanvs.SendCanvs");
             game.run(0.5);
         },
         [](Driver& game) {
             return std::vector{TheServers(game, [](server::Account& account) {
                 const std::vector<std::string>& kept = server::feedbackOf(account);
                 // The newest entry is the last one. An empty list gives an empty text, since
                 // back() on an empty vector is undefined, and the comparison then fails in the
                 // ordinary way.
                 return kept.empty() ? std::string() : kept.back();
             })};
         }},
    };
}

TEST(TypedTexts, EveryBoxStopsAtItsLastWholeLetterSaysSoAndTheServerKeepsWhatItShows) {
    const DriverOptions window{.width = 1024, .height = 768, .language = "ar"};
    // The city of a new lord, nameless until the first form names him.
    InNewProcess([&window] {
        Driver game(window);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            // The forms tap these buildings on the map, so they have to stand in the city before
            // the played game enters it.
            for (const uint16_t baseId : {kItemHouse, kGuildHouse, kSignpost, kNoticeBoard})
                PlaceBesideTheKeep(account, {.baseId = baseId, .level = 1});
            // Covers the payments that ConfirmIfAsked agrees to.
            server::setBalance(account, Currency::Credit, kPlenty);
            // One scroll is enough, as a single form renames the player.
            EXPECT_TRUE(server::giveItems(account, {{kNameScroll, 1}}));
        });
        game.run(1);
    });
    Driver game(window);
    game.enterCity();
    // Counts the refusals that the box tells, and tells them as the game does.
    D_TextField::SetRefusalNotice([] {
        ++g_refused;
        Toast(kBoxIsFull);
    });
    // Declared before the forms, whose callbacks refer to it.
    std::string sent;
    const std::vector<Form> forms = Forms(sent);
    for (size_t at = 0; at < forms.size(); ++at) {
        const Form& form = forms[at];
        SCOPED_TRACE(form.name);
        std::vector<std::string> shown;
        for (const Box& box : form.boxes) {
            D_EditBox* edit = box.open(game);
            // Stops the whole test, not just this form, because later forms build on what earlier
            // ones did.
            ASSERT_TRUE(edit);
            game.tap(edit);
            const int refused = g_refused;
            // Two keys more than fit. If 15 letters fit, 17 are typed, the box keeps 15 and the
            // counter must rise by exactly two, which also shows that no letter was refused too
            // early.
            for (size_t key = 0; key < box.fits() + 2; ++key) game.type(box.letter);
            EXPECT_EQ(edit->GetText(), Repeated(box.letter, box.fits()));
            EXPECT_EQ(g_refused, refused + 2) << "each refused key is told";
            EXPECT_EQ(Driver::toast(), GetTextInfo(kBoxIsFull));
            // The text is noted before the send, which may close the screen or empty the box.
            shown.push_back(edit->GetText());
        }
        game.screenshot("typed_texts_" + std::to_string(at) + "_ar_1024");
        form.send(game);
        EXPECT_EQ(form.kept(game), shown) << "what the box shows is what the server keeps";
    }
    // The notice belongs to the class, not to one box, so it is taken off again for whatever runs
    // later in this process.
    D_TextField::SetRefusalNotice(nullptr);
}

}  // namespace
