// A stranger joins a guild from the list: the words that welcome them stand where no control of the guild's window is,
// clear of its Leave button and tabs and of the guide's card that opens with the guild, and can be read whole.
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "App/Format.h"
#include "Data/Records/Building.h"
#include "Guide/IGuideFrame.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Net/Messages/Role.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Guide.h"
#include "Server/Features/Role.h"
#include "Support/Driver.h"
#include "Support/GuildSteps.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

// Two journeys run in two windows each, and both start from a guild house that BuildTheGuildHouse
// puts in the account in a process of its own. One joins a guild from the list, the other taps the
// first guild and is refused. ShownToasts then gives each message's words with the box they are
// drawn in. The welcome's box is held against the guild window's controls, the guide's card and
// the edges of the screen, the refusal's against the boxes that RowWords gathers from the list.
constexpr int kToastLines = 3;
// The first-time steps, the four guides after them and the guild house's own guide are behind the player.
constexpr server::GuideBits kPastTheGuildHouse{.steps = 7,
                                               .guides = GuideSub_Magic | GuideSub_HeroAltar | GuideSub_HeroSite |
                                                         GuideSub_DungenSub | GuideSub_DungenBattleDone |
                                                         GuideSub_Consortia};

// Writes the house straight into the server's account instead of buying it. It starts a Driver of
// its own, so callers run it through InNewProcess and start theirs afterwards.
void BuildTheGuildHouse(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::giveName(account, "Tester");
        server::setGuideBits(account, kPastTheGuildHouse);
        server::Building house{.baseId = kGuildHouse, .level = 1};
        // Whichever building comes first in the account is the anchor, so the account must already
        // hold one.
        const server::Building& centre = server::buildingsOf(account).begin()->second;
        house.x = centre.x;
        // The search begins 8 below the anchor and tries x, x + 2, x + 4 and so on along that row.
        // Only a free place ends it, so the row must have one.
        house.y = centre.y + 8;
        while (!server::city::standsFree(account, house)) house.x += 2;
        server::city::addBuilding(account, house);
    });
    game.run(1);
}

// The words of the toasts that still show, where they stand.
std::vector<std::pair<std::string, engine::Rect>> ShownToasts() {
    std::vector<std::pair<std::string, engine::Rect>> shown;
    for (int line = 1; line <= kToastLines; ++line) {
        // A line that is not found or is no label becomes null here, and is passed over below.
        auto* label =
            dynamic_cast<D_Label*>(Driver::find(MsgInfoFrame::m_pThis, Format("MsgInfoCanvas.TipLabel_%d", line)));
        // The text node is measured, not the label, so that the box is that of the drawn words.
        const engine::Node* words = label ? label->GetTextNode() : nullptr;
        // A toast that is fading still counts while it has any opacity left.
        if (words && words->isVisible() && words->getOpacity() > 0 && !label->GetText().empty())
            shown.emplace_back(label->GetText(), words->getWorldBoundingBox());
    }
    return shown;
}

// The fixture holds no Driver: a member would start the game before the test body could build the
// house in another process.
class JoinToast : public testing::TestWithParam<DriverOptions> {};

TEST_P(JoinToast, TheWelcomeStandsClearOfTheGuildsButtonsAndTheGuidesCard) {
    InNewProcess([] { BuildTheGuildHouse(GetParam()); });
    InNewProcess([] {
        DriverOptions options = GetParam();
        // The card that the words must keep clear of is the guide's, so this game runs with the
        // tutorial on.
        options.tutorial = true;
        options.secondsLater = 60;
        Driver game(options);
        game.enterCity();
        TapTheGuildHouse(game, "ConsortiaBtn");
        MyConsortiaFrame* guild = g_pMyConsortiaFrame;
        game.waitUntil([&] { return IsShown(guild); });
        const auto* guilds = dynamic_cast<D_ListBox*>(Driver::find(guild, "CanvsRank.ConsortiaListBox"));
        // A window that is up may not have its rows yet, so they are waited for on their own.
        game.waitUntil([&] { return guilds->Count() > 1; });
        // The first guild in the list that takes the player.
        for (int row = 0; row < guilds->Count() && !GetMainPlayer()->HasConsortia(); ++row) {
            // A row may lack the button or hide it; such a guild is passed over without a tap.
            const D_Control* join = Controls(guilds->Data(row)).FindOptional("ItemCanvs.JionCanvs");
            if (!join || !join->IsVisibleEx()) continue;
            // The second after the tap lets the answer arrive before the loop asks HasConsortia
            // again. A refusal leaves it false and the next row is tried; a join ends the loop.
            game.tap(join);
            game.run(1);
        }
        ASSERT_TRUE(GetMainPlayer()->HasConsortia()) << "a guild of the list takes a new player";
        game.waitUntil([] { return StepManager::Instance()->GetCurGuideFrame() == GuideFrameMyConsortia::m_pThis; });
        // Long enough for the card to settle, yet short enough that the welcome still shows, which
        // the check for toasts below depends on.
        game.run(0.5);
        game.screenshot(Format("jointoast_%s", GetParam().shotSuffix()));

        const auto toasts = ShownToasts();
        ASSERT_FALSE(toasts.empty()) << "the join is told";
        std::vector<std::pair<std::string, const D_Control*>> kept;
        for (const char* path :
             {"CanvsMyself.InfoCanvs.LoginOutCanvs", "CanvasTab_1", "CanvasTab_2", "CanvasTab_3", "CloseImg"}) {
            kept.emplace_back(path, Driver::find(guild, path));
        }
        // The card's box is asked for only after the wait above has found the guild's guide to be
        // the current one.
        kept.emplace_back("the guide's card", GuideFrameMyConsortia::m_pThis->GetCurrentBox());
        for (const auto& [words, box] : toasts) {
            for (const auto& [name, control] : kept) {
                // A control that is absent or hidden has nothing that the words could cover.
                if (!control || !control->IsVisibleEx()) continue;
                EXPECT_FALSE(box.intersects(control->getWorldBoundingBox()))
                    << "\"" << words << "\" lies over " << name;
            }
            const engine::Size screen = D_UI::GetScreenSize();
            // All four sides must lie within the screen: on one 1280 wide, words from 1100 to 1300
            // fail.
            EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= screen.width && box.minY() >= 0 && box.maxY() <= screen.height)
                << "\"" << words << "\" is read whole";
        }
    });
}

// The words of a list's rows that show, each a line the player reads.
std::vector<std::pair<std::string, engine::Rect>> RowWords(const D_ListBox& list) {
    std::vector<std::pair<std::string, engine::Rect>> words;
    const engine::Rect shown = list.getWorldBoundingBox();
    // A std::function, because the lambda calls itself by name for the children.
    const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        // A hidden node hides all that it holds, so the walk stops here.
        if (!node.isVisible()) return;
        if (const auto* label = dynamic_cast<const D_Label*>(&node); label && !label->GetText().empty()) {
            const engine::Node* drawn = label->GetTextNode();
            // Clipping to the list leaves what the player can see: words from 180 to 220 in a list
            // that ends at 200 keep 180 to 200, and a row scrolled right out gives an empty box
            // and is dropped.
            const engine::Rect box = (drawn ? drawn : label)->getWorldBoundingBox().intersection(shown);
            if (!box.isEmpty()) words.emplace_back(label->GetText(), box);
            return;
        }
        for (const engine::Node* child : node.getChildren()) visit(*child);
    };
    for (int row = 0; row < list.Count(); ++row) visit(*list.Data(row));
    return words;
}

// A refusal said over the guild list, such as a guild the player is too weak for, stands clear of the rows'
// names and figures, which the player reads to choose another.
TEST_P(JoinToast, ARefusalOverTheGuildListKeepsOffItsRows) {
    InNewProcess([] { BuildTheGuildHouse(GetParam()); });
    Driver game(GetParam());
    game.enterCity();
    TapTheGuildHouse(game, "ConsortiaBtn");
    MyConsortiaFrame* guild = g_pMyConsortiaFrame;
    game.waitUntil([&] { return IsShown(guild); });
    const auto* guilds = dynamic_cast<D_ListBox*>(Driver::find(guild, "CanvsRank.ConsortiaListBox"));
    game.waitUntil([&] { return guilds->Count() > 1; });
    game.run(0.5);
    const D_Control* join = Controls(guilds->Data(0)).FindOptional("ItemCanvs.JionCanvs");
    ASSERT_TRUE(join && join->IsVisibleEx());
    game.tap(join);
    game.run(0.5);
    // Had the guild taken the player, the toast below would be a welcome and the test would
    // measure the wrong message.
    ASSERT_FALSE(GetMainPlayer()->HasConsortia()) << "the first guild of the list asks for more power";
    game.screenshot(Format("guild_list_refusal_%s", GetParam().shotSuffix()));
    const auto toasts = ShownToasts();
    ASSERT_FALSE(toasts.empty()) << "the refusal is told";
    for (const auto& [said, box] : toasts) {
        for (const auto& [words, place] : RowWords(*guilds))
            EXPECT_FALSE(box.intersects(place)) << "\"" << said << "\" lies over \"" << words << "\"";
    }
}

// The second window is narrower, 4:3 against 16:9, and its language is written from right to left.
INSTANTIATE_TEST_SUITE_P(Journeys, JoinToast,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
