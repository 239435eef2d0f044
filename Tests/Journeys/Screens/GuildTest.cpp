// The guild screen: from the guild house to the guild ranking, a search and another guild's page; a guild founded,
// its members, a donation, a level and a research bought; and all of it as a restarted game finds it.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "App/TextUtil.h"
#include "Data/Records/Building.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/Guild.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/GuildSteps.h"
#include "Support/TextFit.h"
#include "Support/WireClient.h"
#include "UI/City/GameFrame.h"
#include "UI/City/GameFrame/Paths.h"
#include "UI/Flow/ExitFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Social/RankFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/CurrencyIcons.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/Isolated.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

// The ranking is expected to hold one entry more than this: five guilds and the spacer make a
// count of 6.
constexpr int kFoundedGuilds = 5;
// The amounts hang together: the donation has to cover the level and the research, 2500 - 2000 -
// 100 = 400 left in the funds, and has to stay within the 3000 HeroClip that Prepare gives.
// Changing one means checking the others.
constexpr int kDonation = 2500;
constexpr int kLevelPrice = 2000;
constexpr int kDeepPocketsPrice = 100;
// The id expected in the guild's first buff slot once the second row of the research list is
// bought.
constexpr uint8_t kDeepPockets = 11;

constexpr const char* kRankList = "CanvsRank.ConsortiaListBox";
constexpr const char* kSearchList = "CanvsSearch.ConsortiaListBox";

// Reads the global at each call, so a wait that polls through it follows the pointer and does not
// hold an old one.
MyConsortiaFrame* Screen() {
    return g_pMyConsortiaFrame;
}

// Gives null where the control is not a list box. Callers use the result at once, so the path has
// to name a list on the guild screen.
D_ListBox* List(const char* path) {
    return dynamic_cast<D_ListBox*>(Driver::find(Screen(), path));
}

// Takes the entry's data as a control without a check, so the index must be below the list's
// Count(). Tests wait for the list to fill before they ask for a row. The cell is a path inside
// the entry, by default its ItemCanvs.
D_Control* Row(const char* list, int index, const char* cell = "ItemCanvs") {
    return Controls(static_cast<D_Control*>(List(list)->Data(index))).Find(cell);
}

// The newest toast's words lie on a plate of their own, so that the panel under them does not show through.
void ExpectTheNewestToastOnItsPlate() {
    // The toast labels are numbered from 1, as TipLabel_1 to TipLabel_3, and the plate is found as
    // the label's child with tag 1.
    constexpr int kLines = 3, kPlate = 1;
    for (int line = 1; line <= kLines; ++line) {
        const auto* label = dynamic_cast<const D_Label*>(
            Driver::find(MsgInfoFrame::Instance(), "MsgInfoCanvas.TipLabel_" + std::to_string(line)));
        // Lines with other words are passed over. If two lines bear the same words, the first of
        // them is the one measured.
        if (label->GetText() != Driver::toast()) continue;
        const engine::Node* plate = label->getChildByTag(kPlate);
        ASSERT_NE(plate, nullptr);
        // Both boxes are taken in world coordinates, since the text node and the plate need not
        // share a parent or a scale.
        const engine::Rect words = label->GetTextNode()->getWorldBoundingBox();
        const engine::Rect behind = plate->getWorldBoundingBox();
        EXPECT_GT(plate->getOpacity(), 0);
        // Two opposite corners are enough: the boxes are upright rectangles, so if the origin and
        // the far corner lie inside the plate, so do all the words.
        EXPECT_TRUE(behind.contains(words.origin) && behind.contains({words.maxX(), words.maxY()}));
        return;
    }
    ADD_FAILURE() << "no line shows the newest toast";
}

// Answers "hidden" for a null control, for one that is not an image and for an image that is not
// visible, so a comparison with a picture's name fails in each of these cases.
std::string PictureOf(const D_Control* control) {
    const auto* image = dynamic_cast<const D_Image*>(control);
    return image && image->IsVisibleEx() ? image->GetImage().name : "hidden";
}

std::string PictureOf(const std::string& path) {
    return PictureOf(Driver::find(Screen(), path));
}

// Every figure of the guild's funds shows their one picture, and every other figure says what it counts.
void ExpectEachFigureWithItsPictureAndWord(Driver& game) {
    // Both sides are read afresh at each poll, so the wait ends when the label has caught up with
    // the player's figure.
    game.waitUntil([] {
        return Driver::text(Screen(), "CanvsPresent.InfoCanvs.WealthCanvas.WealthLabel") ==
               FormatCount(GetMainPlayer()->GetGuildMoney());
    });
    // The wait above would also end with both figures at zero, so the amount is checked on its
    // own.
    EXPECT_GT(GetMainPlayer()->GetGuildMoney(), 0) << "the shards given count to the player's wealth";
    EXPECT_EQ(Driver::text(Screen(), "CanvsPresent.InfoCanvs.WealthTitleLabel"), GetTextInfo(36154));
    EXPECT_NE(PictureOf("CanvsPresent.InfoCanvs.ClainBtnCanvs.ImgIcon"), "hidden") << "the aid is gold";
    const auto* funds =
        dynamic_cast<const D_Image*>(Driver::find(Screen(), "CanvsMyself.InfoCanvs.WealthCanvas.ImgIcon"));
    EXPECT_EQ(funds->GetImage().name, ICON_CONSORTIA_WEALTH) << "the guild's funds, on its own page";
}

// Runs in a process of its own before each journey. The processes that follow open a Driver with
// the same options and count on what is set here: the name Wren in the member list, the guild
// house to tap, the Money for founding and 3000 HeroClip, of which the donation leaves 500.
void Prepare(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::giveName(account, "Wren");
        PlaceBesideTheKeep(account, {.baseId = kGuildHouse, .level = 1});
        server::setBalance(account, Currency::Money, 30000);
        server::setBalance(account, Currency::HeroClip, 3000);
    });
}

void OpenTheGuildScreen(Driver& game) {
    // A fatal failure inside a helper ends only that helper. The macro ends this function too, so
    // that it does not go on to wait for a screen that was never opened.
    ASSERT_NO_FATAL_FAILURE(TapTheGuildHouse(game, "ConsortiaBtn"));
    game.waitUntil([] { return IsShown(Screen()); });
}

// Needs the guild screen open on its ranking and a player without a guild. It leaves the search
// page showing, from which FoundAGuild moves on by tab.
void SearchAndLook(Driver& game, const std::string& shots) {
    // The list is counted only once the loading label is gone, as the rows come after the screen
    // itself is shown.
    game.waitUntil([] { return !Driver::find(Screen(), "CanvsRank.LabelLoading")->isVisible(); });
    ASSERT_EQ(List(kRankList)->Count(), kFoundedGuilds + 1) << "the guilds and a spacer";
    EXPECT_EQ(Driver::text(Screen(), "CanvsRank.PageCanvs.PageLabel"), "1/1");
    // Every page bar of the screen reads from where the player starts: in Arabic its first page lies on the right,
    // where its arrows turn with their places.
    const bool mirrored = shots.starts_with("ar");
    // The bars of pages not on view are checked too. Each pair of arrows lies in the same
    // PageCanvs, so their x positions can be compared directly.
    for (const char* list : {"CanvsRank", "CanvsMember", "CanvsMyself", "CanvsPresent", "CanvasVote", "CanvsReview"}) {
        SCOPED_TRACE(list);
        const std::string bar = std::string(list) + ".PageCanvs.";
        // In English the first-page arrow lies left of the last-page arrow, so the comparison
        // gives false and equals `mirrored`; in Arabic both sides are true.
        EXPECT_EQ(Driver::find(Screen(), bar + "FristCanvs")->getPositionX() >
                      Driver::find(Screen(), bar + "LastCanvs")->getPositionX(),
                  mirrored);
    }
    game.screenshot("guild_ranking_" + shots);

    game.tap(Screen(), "SearchImg");
    game.tap(Screen(), "CanvsSearch.NameEdit");
    game.type("watch");
    game.tap(Screen(), "CanvsSearch.CanvsSearch");
    // One match makes a count of 1 here: unlike the ranking, the search list has no spacer to
    // allow for. The lower-case "watch" finds the guild by the end of its name.
    game.waitUntil([] { return List(kSearchList)->Count() == 1; });
    EXPECT_EQ(Controls(Row(kSearchList, 0)).GetText("NameLabel"), "Stonewatch");
    game.screenshot("guild_search_" + shots);

    game.tap(Row(kSearchList, 0));
    game.waitUntil([] { return !Driver::find(Screen(), "CanvsMember.LabelLoading")->isVisible(); });
    EXPECT_EQ(Driver::text(Screen(), "CanvsMember.InfoCanvs.NameLabel"), "Stonewatch");
    EXPECT_EQ(List("CanvsMember.MemberListBox")->Count(), 6) << "five members and a spacer";
    EXPECT_EQ(Controls(Row("CanvsMember.MemberListBox", 0)).GetText("NameLabel"), "Hedda Flint");
    game.screenshot("guild_other_" + shots);
    game.tap(Screen(), "CanvsMember.InfoCanvs.JionCanvs");
    // The toast is read straight after the tap, without a wait, so the refusal has to be on show
    // by the time the tap returns.
    EXPECT_THAT(Driver::toast(), GetTextInfo(36034)) << "too weak for it";
    // Back leads from the other guild's page to the search it was opened from, not to the ranking.
    game.tap(Screen(), "BackImg");
    EXPECT_TRUE(Driver::find(Screen(), "CanvsSearch")->isVisible());
}

// Needs the screen open and a player without a guild, and ends on the new guild's own page with
// the player as its leader. The name, the 500 typed as the battle power and the free banner matter
// later: FindItKept looks for the first two.
void FoundAGuild(Driver& game, const std::string& shots) {
    // What this tab opens depends on membership: here it is the founding page, while for a member,
    // as in FindItKept, the same tab leads to the donations.
    game.tap(Screen(), "CanvasTab_2");
    ASSERT_TRUE(Driver::find(Screen(), "CanvsCreate")->isVisible());
    game.tap(Screen(), "CanvsCreate.CanvsChoose");
    game.screenshot("guild_banners_" + shots);
    // The priced banners have a band of their own, which says that they are bought; the price shows once one is picked.
    ASSERT_EQ(List("CanvsBanner.BannerListBox_1")->Count(), 1);
    EXPECT_EQ(Driver::text(Screen(), "CanvsBanner.TipCanvs1.LabelTip_1"), GetTextInfo(TextId{36144}));
    game.tap(Row("CanvsBanner.BannerListBox_1", 0, "ItemCanvs_4"));
    // The picture's tag carries the banner picked: 13 for this priced one, 3 for the plain one
    // picked below.
    EXPECT_EQ(Driver::find(Screen(), "CanvsCreate.MarkImg")->getTag(), 13);
    EXPECT_TRUE(Driver::find(Screen(), "CanvsCreate.ProduceCanvas")->isVisible());
    EXPECT_EQ(Driver::text(Screen(), "CanvsCreate.ProduceCanvas.NumLabel"), "500");
    // The banner list is opened a second time to change the choice, which shows that the price of
    // 500 goes away again when a plain banner takes the place of a priced one.
    game.tap(Screen(), "CanvsCreate.CanvsChoose");
    game.tap(Row("CanvsBanner.BannerListBox_2", 0, "ItemCanvs_3"));
    EXPECT_EQ(Driver::find(Screen(), "CanvsCreate.MarkImg")->getTag(), 3);
    EXPECT_FALSE(Driver::find(Screen(), "CanvsCreate.ProduceCanvas")->isVisible()) << "a plain banner is free";
    // The name's line says how long a name may be, as the notice's does.
    EXPECT_EQ(Driver::text(Screen(), "CanvsCreate.NameLabelTip"),
              Format("%s %s", Format(GetTextInfo(TextId{36023}), 16), GetTextInfo(TextId{36156})));
    // The hint has to fit at its full size in both languages, so the list of texts that were
    // shrunk must be empty.
    EXPECT_THAT(ShrunkTexts(Driver::find(Screen(), "CanvsCreate.NameLabelTip")), testing::IsEmpty());
    game.tap(Screen(), "CanvsCreate.NameEdit");
    game.type("Hollow Oaks");
    game.tap(Screen(), "CanvsCreate.MemoEdit");
    game.type("We build.");
    game.tap(Screen(), "CanvsCreate.BattlePowerEdit");
    // Not a number on purpose: the first OK must be refused with a toast and leave the page open,
    // with the name and the notice still filled in.
    game.type("12a");
    game.screenshot("guild_create_" + shots);
    game.tap(Screen(), "CanvsCreate.CanvasOk");
    EXPECT_THAT(Driver::toast(), GetTextInfo(34232));
    // The field is emptied directly, so that the 500 typed next stands alone and does not join the
    // "12a" left there.
    dynamic_cast<D_EditBox*>(Driver::find(Screen(), "CanvsCreate.BattlePowerEdit"))->SetText("");
    game.tap(Screen(), "CanvsCreate.BattlePowerEdit");
    game.type("500");
    game.tap(Screen(), "CanvsCreate.CanvasOk");
    // Membership and the screen are awaited together, and the page's own loading label after them,
    // because the checks below read the page without waiting.
    game.waitUntil([] { return GetMainPlayer()->HasConsortia() && IsShown(Screen()); });
    game.waitUntil([] { return !Driver::find(Screen(), "CanvsMyself.LabelLoading")->isVisible(); });
    EXPECT_EQ(Driver::text(Screen(), "CanvsMyself.InfoCanvs.NameLabel"), "Hollow Oaks");
    EXPECT_EQ(Controls(Row("CanvsMyself.MemberListBox", 0)).GetText("NameLabel"), "Wren");
    EXPECT_TRUE(Driver::find(Screen(), "CanvsMyself.InfoCanvs.DismissCanvs")->isVisible()) << "the leader";
    EXPECT_TRUE(Driver::find(Screen(), "CanvasTab_4")->isVisible()) << "the leader reviews requests";
    EXPECT_EQ(Driver::toast(), GetTextInfo(36029));
    ExpectTheNewestToastOnItsPlate();
    game.screenshot("guild_own_" + shots);
}

// Needs a guild whose funds are still empty, since the first wait is for funds of exactly 2500.
// The order is fixed by the money: the donation pays for the level, and the research is bought
// after the level, from what is left.
void DonateAndResearch(Driver& game, const std::string& shots) {
    DonateByTaps(game, kDonation);
    game.waitUntil([] { return GetMainPlayer()->GetConsortia().funds == kDonation && IsShown(Screen()); });
    // One donor makes a count of 2: his row comes first and one further entry follows it.
    game.waitUntil([] { return List("CanvsPresent.MemberListBox")->Count() == 2; });
    EXPECT_EQ(Controls(Row("CanvsPresent.MemberListBox", 0)).GetText("HeroClipCanvs.LabelNum"), FormatCount(kDonation));
    EXPECT_EQ(GetMainPlayer()->GetHeroClip(), 3000 - kDonation);
    game.screenshot("guild_donations_" + shots);
    ExpectEachFigureWithItsPictureAndWord(game);

    game.tap(Screen(), "CanvasTab_3");
    game.waitUntil([] { return List("CanvsResearch.ResearchListBox")->Count() == 3; });
    game.screenshot("guild_research_" + shots);
    // Row 0 is the guild's level, which is raised below; rows 1 and 2 are researches. That is why
    // the check of the tip line starts at 1.
    for (int index = 0; index < 3; ++index) {
        D_Control* row = Row("CanvsResearch.ResearchListBox", index);
        const std::string price = PictureOf(Controls(row).Find("MoneyCanvas.ImgIcon"));
        // A row may show no price at all, but one that does must show the picture of the guild's
        // funds.
        if (price != "hidden") {
            EXPECT_EQ(price, ICON_CONSORTIA_WEALTH) << index;
        }
        const D_Control* charges = Controls(row).Find("NumLabel");
        if (charges->isVisible()) {
            // The pattern asks for a digit and, before or after it, a character that is neither
            // digit nor space: "5" alone fails, "5 left" passes.
            EXPECT_THAT(Controls(row).GetText("NumLabel"), testing::ContainsRegex("[0-9].*[^0-9 ]|[^0-9 ].*[0-9]"))
                << "the charges say what they are";
        }
        // Each research says what it does, or which guild level opens it.
        if (index > 0) {
            EXPECT_TRUE(Controls(row).Find("LabelTip")->isVisible()) << index;
            EXPECT_THAT(Controls(row).GetText("LabelTip"), testing::ContainsRegex("[0-9]")) << index;
        }
    }
    game.tap(Row("CanvsResearch.ResearchListBox", 0, "ItemCanvs.UpgradeCanvs"));
    ASSERT_TRUE(Driver::find(Screen(), "CanvasBuffInfo")->isVisible());
    // The detail's price is the list's: the guild's funds pay it.
    EXPECT_EQ(PictureOf(Driver::find(Screen(), "CanvasBuffInfo.UpgradeCanvs.ProduceImage")), ICON_CONSORTIA_WEALTH);
    game.screenshot("guild_level_detail_" + shots);
    game.tap(Screen(), "CanvasBuffInfo.UpgradeCanvs");
    // Raising the level asks for a confirmation in a frame of its own, and the level is awaited
    // only after its OK.
    game.waitUntil([] { return IsShown(ExitFrame::Instance()); });
    game.tap(ExitFrame::Instance(), "OKCanvs");
    game.waitUntil([] { return GetMainPlayer()->GetConsortia().level == 1; });
    // The list is awaited again after the change of level, and the row below is looked up anew, so
    // no control from before the change is used.
    game.waitUntil([] { return IsShown(Screen()) && List("CanvsResearch.ResearchListBox")->Count() == 3; });
    game.tap(Screen(), "BackImg");

    // The research is bought from the list itself: unlike the level, it takes one tap and no
    // confirmation.
    game.tap(Row("CanvsResearch.ResearchListBox", 1, "ItemCanvs.BuyCanvs"));
    game.waitUntil([] {
        const MSG_RESP_CONSORTIAMYSELF& guild = GetMainPlayer()->GetConsortia();
        // The count is tested first, so the first slot is read only when a buff is there.
        return guild.buffCount == 1 && guild.buffIds[0] == kDeepPockets;
    });
    // 2500 given, less 2000 for the level and 100 for the research, leaves 400.
    EXPECT_EQ(GetMainPlayer()->GetConsortia().funds, kDonation - kLevelPrice - kDeepPocketsPrice);
    game.waitUntil([] { return List("CanvsResearch.ResearchListBox")->Count() == 3; });
    game.screenshot("guild_research_bought_" + shots);
}

// Runs in a new process, so nothing remains in memory from the founding: every figure checked here
// had to be kept and loaded again.
void FindItKept(Driver& game, const std::string& shots) {
    OpenTheGuildScreen(game);
    game.waitUntil([] { return !Driver::find(Screen(), "CanvsMyself.LabelLoading")->isVisible(); });
    const MSG_RESP_CONSORTIAMYSELF& guild = GetMainPlayer()->GetConsortia();
    EXPECT_EQ(guild.name.str(), "Hollow Oaks");
    EXPECT_EQ(guild.level, 1);
    EXPECT_EQ(guild.funds, kDonation - kLevelPrice - kDeepPocketsPrice);
    // This is the battle power typed on the founding page at the second try.
    EXPECT_EQ(guild.joinCondition, 500);
    EXPECT_EQ(Driver::text(Screen(), "CanvsMyself.InfoCanvs.NameLabel"), "Hollow Oaks");
    game.screenshot("guild_own_after_restart_" + shots);
    game.tap(Screen(), "CanvasTab_2");
    game.waitUntil([] { return List("CanvsPresent.MemberListBox")->Count() == 2; });
    EXPECT_EQ(Controls(Row("CanvsPresent.MemberListBox", 0)).GetText("HeroClipCanvs.LabelNum"), FormatCount(kDonation));
    game.tap(Screen(), "CanvasTab_3");
    game.waitUntil([] { return List("CanvsResearch.ResearchListBox")->Count() == 3; });
    EXPECT_EQ(Driver::find(Screen(), "CanvsResearch")->isVisible(), true);
    game.screenshot("guild_research_after_restart_" + shots);
    game.tap(Screen(), "CanvasTab_4");
    EXPECT_TRUE(Driver::find(Screen(), "CanvsReview")->isVisible());
    // Nobody has asked to join: the page says so, and its pager counts one page.
    game.waitUntil([] { return Driver::text(Screen(), "CanvsReview.LabelEmpty") == GetTextInfo(TextId{173450}); });
    EXPECT_TRUE(Driver::find(Screen(), "CanvsReview.LabelEmpty")->isVisible());
    EXPECT_EQ(Driver::text(Screen(), "CanvsReview.PageCanvs.PageLabel"), "1/1");
    game.screenshot("guild_requests_" + shots);
}

// The Join on the ranking's row of the guild that the leader of the journeys below founds.
D_Control* HollowOaksJoin() {
    // Looks the row up by name, since a guild's place in the ranking is not fixed. It gives null
    // if the guild is not listed; the tests call it right after ExpectHollowOaksJoin has found the
    // row.
    for (int index = 0; index < List(kRankList)->Count(); ++index)
        if (const Controls item(Row(kRankList, index)); item.GetText("NameLabel") == "Hollow Oaks")
            return item.Find("JionCanvs");
    return nullptr;
}

// The ranking's row of the guild that the leader of the journeys below founds, its Join reading `label`.
void ExpectHollowOaksJoin(Driver& game, TextId label, bool grey) {
    // The label vanishes once the rows are in, so the names below are not read from a list still
    // loading.
    game.waitUntil([] { return !Driver::find(Screen(), "CanvsRank.LabelLoading")->isVisible(); });
    for (int index = 0; index < List(kRankList)->Count(); ++index) {
        const Controls item(Row(kRankList, index));
        if (item.GetText("NameLabel") != "Hollow Oaks") continue;
        EXPECT_EQ(item.GetText("JionCanvs.TxtLabel"), GetTextInfo(label));
        EXPECT_EQ(dynamic_cast<D_Image*>(item.Find("JionCanvs.ImgBkg"))->IsGray(), grey);
        return;
    }
    // Fatal, so that a test which calls this under ASSERT_NO_FATAL_FAILURE stops here and does not
    // go on to tap a missing row.
    FAIL() << "Hollow Oaks is not listed";
}

}  // namespace

// Each test of this suite runs once for every set of options listed at the end of the file, and
// takes size, language and screenshot suffix from it.
class GuildJourney : public testing::TestWithParam<DriverOptions> {};

TEST_P(GuildJourney, FindsGuildsFoundsOneDonatesResearchesAndKeepsIt) {
    const DriverOptions options = GetParam();
    // Each stage has its own process. What the third stage finds can therefore not be left over in
    // the memory of the second.
    InNewProcess([&] { Prepare(options); });
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        OpenTheGuildScreen(game);
        SearchAndLook(game, options.shotSuffix());
        FoundAGuild(game, options.shotSuffix());
        DonateAndResearch(game, options.shotSuffix());
        game.run(1);
    });
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        FindItKept(game, options.shotSuffix());
        game.run(1);
    });
}

// The leader accepts a request on the requests page: the row goes, and the leader is told who came in.
TEST_P(GuildJourney, ALeaderAcceptingARequestHearsWhoCameIn) {
    const DriverOptions options = GetParam();
    InNewProcess([&] { Prepare(options); });
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        FoundAGuildByTaps(game, "Hollow Oaks");
        // A second player, without a screen, who talks to the same server as the game under test.
        WireClient applicant{game.server()};
        applicant.logInAsGuest("applicant-device");
        applicant.settle();
        ASSERT_TRUE(game.server().withWorld(
            [&](server::World& world) { server::giveName(*world.find(applicant.userId), "Odo"); }));
        // Messages that came with the login are dropped, so the inbox starts empty for the
        // request.
        applicant.inbox.clear();
        // The guild is led by a player, so the answer is that the request was put to him, not that
        // the applicant is in.
        EXPECT_EQ(
            applicant
                .ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = GetMainPlayer()->GetConsortiaId()})
                .result,
            MSG_RESP_JOINCONSORTIA::kAsked);
        game.run(1);
        // The requests are read as the guild screen opens.
        game.pressBack();
        // The close has to be seen through first. Otherwise the wait for the reopened screen could
        // be met by the old one, whose requests were read before Odo asked.
        game.waitUntil([] { return !IsShown(Screen()); });
        OpenTheGuildScreen(game);
        game.tap(Screen(), "CanvasTab_4");
        game.waitUntil([] { return List("CanvsReview.ReviewListBox")->Count() == 1; });
        EXPECT_EQ(Controls(Row("CanvsReview.ReviewListBox", 0)).GetText("NameLabel"), "Odo");
        game.tap(Row("CanvsReview.ReviewListBox", 0, "ItemCanvs.AgreeCanvs"));
        // The name is wrapped in the same way as in the toast, since the two strings are compared
        // whole.
        const std::string told = Format(GetTextInfo(TextId{144000}), Isolated("Odo"));
        game.waitUntil([&] { return Driver::toast() == told; });
        game.waitUntil([] { return List("CanvsReview.ReviewListBox")->Count() == 0; });
        // Wren, who founded the guild, and Odo.
        EXPECT_EQ(GetMainPlayer()->GetConsortia().members, 2);
        game.screenshot("guild_request_accepted_" + options.shotSuffix());
        game.run(1);
    });
}

// A request to a guild that a player leads waits for its leader: its Join, on the list and on the guild's page, says
// the request is sent, greyed, and a second tap sends nothing and says that the request waits.
TEST_P(GuildJourney, AGuildAskedMarksItsJoinAsRequested) {
    const DriverOptions options = GetParam();
    InNewProcess([&] { Prepare(options); });
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        // The roles are turned round here: the wire client leads the guild, and the player at the
        // screen is the one who asks.
        WireClient leader{game.server()};
        leader.logInAsGuest("leader-device");
        leader.settle();
        ASSERT_TRUE(game.server().withWorld([&](server::World& world) {
            server::Account& account = *world.find(leader.userId);
            server::giveName(account, "Ysolde");
            server::setBalance(account, Currency::Money, 30000);
        }));
        leader.inbox.clear();
        ASSERT_EQ(
            leader.ask<MSG_RESP_CREATECONSORTIA>(MSG_REQUEST_CREATECONSORTIA{.name = "Hollow Oaks", .bannerId = 1})
                .result,
            0u);
        // Opened only after the guild is founded, so that the ranking it loads already lists
        // Hollow Oaks.
        OpenTheGuildScreen(game);
        game.waitUntil([] { return !Driver::find(Screen(), "CanvsRank.LabelLoading")->isVisible(); });
        // Stays -1 when no row bears the name, which the assertion below turns into a failure
        // before the index is used.
        int row = -1;
        for (int index = 0; index < List(kRankList)->Count() && row < 0; ++index)
            if (Controls(Row(kRankList, index)).GetText("NameLabel") == "Hollow Oaks") row = index;
        ASSERT_GE(row, 0);
        // These controls are kept across the reply: the same row is expected to change its label
        // and colour in place.
        const Controls join = Controls(Row(kRankList, row)).In("JionCanvs");
        EXPECT_EQ(join.GetText("TxtLabel"), GetTextInfo(TextId{36006}));
        game.tap(join.Root());
        game.waitUntil([] { return Driver::toast() == GetTextInfo(TextId{36176}); });
        // A moment more for the row to follow the toast, since its label and colour are read below
        // without a wait.
        game.run(0.3);
        EXPECT_EQ(GetMainPlayer()->GetConsortia().guildId, kNoGuild) << "the leader decides";
        EXPECT_EQ(join.GetText("TxtLabel"), GetTextInfo(TextId{175322}));
        EXPECT_TRUE(dynamic_cast<D_Image*>(join.Find("ImgBkg"))->IsGray());
        game.screenshot("guild_requested_" + options.shotSuffix());
        game.run(3);
        // A second tap sends no second request: it asks the list again for the server's mark, which still waits.
        const auto asked = game.requestsOf([&] { game.tap(join.Root()); });
        // Just one message may leave, and it is the ranking's. Had the tap sent a join request as
        // well, the count would be 2.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].id(), MSG_REQUEST_RANKCONSORTIA::kId);
        game.tap(join.Root());
        game.waitUntil([] { return Driver::toast() == GetTextInfo(TextId{175323}); });
        // The tap had the ranking sent again, so the row is found anew by its name and not through
        // the controls kept above.
        ASSERT_NO_FATAL_FAILURE(ExpectHollowOaksJoin(game, TextId{175322}, true));

        game.tap(Row(kRankList, row));
        game.waitUntil([] { return !Driver::find(Screen(), "CanvsMember.LabelLoading")->isVisible(); });
        EXPECT_EQ(Driver::text(Screen(), "CanvsMember.InfoCanvs.JionCanvs.TxtLabel"), GetTextInfo(TextId{175322}));
        game.run(1);
    });
    // The mark is the server's: it holds after a restart, and once the leader has refused, the guild's Join is back.
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        OpenTheGuildScreen(game);
        ASSERT_NO_FATAL_FAILURE(ExpectHollowOaksJoin(game, TextId{175322}, true));
        game.screenshot("guild_requested_after_restart_" + options.shotSuffix());
        game.pressBack();
        game.waitUntil([] { return !IsShown(Screen()); });
        // The leaderboard's card of the guild says the same.
        game.tap(GameFrame::Instance(), city_hud::kRankings);
        game.waitUntil([] { return IsShown(g_pRankFrame); });
        game.tap(g_pRankFrame, "CanvasTab_3");
        const auto* wealth = dynamic_cast<D_ListBox*>(Driver::find(g_pRankFrame, "CanvsMain.ConsortiaListBox_Wealth"));
        // The list has to be both on view and filled, as the search below runs over it once and
        // does not wait.
        game.waitUntil([&] { return wealth->isVisible() && wealth->Count() > 0; });
        int row = -1;
        // Row() serves lists of the guild screen only, so this frame's entries are taken from the
        // list directly, with paths that start at the entry.
        for (int index = 0; index < wealth->Count() && row < 0; ++index)
            if (Controls(static_cast<D_Control*>(wealth->Data(index))).GetText("ItemCanvs.Name") == "Hollow Oaks")
                row = index;
        ASSERT_GE(row, 0);
        game.tap(Controls(static_cast<D_Control*>(wealth->Data(row))).Find("ItemCanvs.ViewCanvs"));
        game.waitUntil([] { return Driver::text(g_pRankFrame, "CanvsMember.InfoCanvs.NameLabel") == "Hollow Oaks"; });
        EXPECT_EQ(Driver::text(g_pRankFrame, "CanvsMember.InfoCanvs.JionCanvs.TxtLabel"), GetTextInfo(TextId{175322}));
        EXPECT_TRUE(
            dynamic_cast<D_Image*>(Driver::find(g_pRankFrame, "CanvsMember.InfoCanvs.JionCanvs.ImgBkg"))->IsGray());
        game.screenshot("guild_requested_ranks_" + options.shotSuffix());
        game.tap(g_pRankFrame, "CanvsMember.InfoCanvs.JionCanvs");
        game.waitUntil([] { return Driver::toast() == GetTextInfo(TextId{175323}); });
        // Two steps back: the first leaves the guild's page, the second the leaderboard.
        game.pressBack();
        game.pressBack();
        game.waitUntil([] { return !IsShown(g_pRankFrame); });

        // The server tells the applicant nothing of the leader's refusal: the open list reads Requested still, and a
        // tap on it brings the server's mark, which offers Join again and says why.
        OpenTheGuildScreen(game);
        ASSERT_NO_FATAL_FAILURE(ExpectHollowOaksJoin(game, TextId{175322}, true));
        WireClient leader{game.server()};
        // The same device name as in the process before brings back the same guest account, and
        // with it the leadership of Hollow Oaks.
        leader.logInAsGuest("leader-device");
        leader.settle();
        const auto waiting = leader.ask<MSG_RESP_CONSORTIAAUTHUSER>(MSG_REQUEST_CONSORTIAAUTHUSER{});
        // The one request waiting is the one sent before the restart.
        ASSERT_EQ(waiting.count, 1u);
        // The result is kDealt for a refusal and for an acceptance alike; `accept` alone decides
        // which it is.
        EXPECT_EQ(leader
                      .ask<MSG_RESP_DEALCONSORTIAAUTHUSER>(
                          MSG_REQUEST_DEALCONSORTIAAUTHUSER{.applicantId = GetMainPlayer()->GetUserId(), .accept = 0})
                      .result,
                  MSG_RESP_DEALCONSORTIAAUTHUSER::kDealt);
        // Time for a message to arrive, so that the label still reading Requested shows that none
        // came.
        game.run(1);
        ASSERT_NO_FATAL_FAILURE(ExpectHollowOaksJoin(game, TextId{175322}, true));
        game.tap(HollowOaksJoin());
        game.waitUntil([] { return Driver::toast() == GetTextInfo(TextId{175482}); });
        ASSERT_NO_FATAL_FAILURE(ExpectHollowOaksJoin(game, TextId{36006}, false));
        game.screenshot("guild_request_refused_" + options.shotSuffix());
        game.pressBack();
        game.waitUntil([] { return !IsShown(Screen()); });
        // Closed and opened again, the screen loads a fresh ranking, which must offer Join as
        // well.
        OpenTheGuildScreen(game);
        ASSERT_NO_FATAL_FAILURE(ExpectHollowOaksJoin(game, TextId{36006}, false));

        // Asked again and granted while the applicant plays: he is told that he is in, and in which guild.
        game.tap(HollowOaksJoin());
        game.waitUntil([] { return Driver::toast() == GetTextInfo(TextId{36176}); });
        // The guild screen is closed before the leader accepts, so the news has to reach the
        // player outside it.
        game.pressBack();
        game.waitUntil([] { return !IsShown(Screen()); });
        leader.inbox.clear();
        EXPECT_EQ(leader
                      .ask<MSG_RESP_DEALCONSORTIAAUTHUSER>(
                          MSG_REQUEST_DEALCONSORTIAAUTHUSER{.applicantId = GetMainPlayer()->GetUserId(), .accept = 1})
                      .result,
                  MSG_RESP_DEALCONSORTIAAUTHUSER::kDealt);
        const std::string told = Format(GetTextInfo(TextId{36240}), Isolated("Hollow Oaks"));
        game.waitUntil([&] { return Driver::toast() == told; });
        // Read without a further wait: by the time the toast is up, the player's guild data must
        // be in place.
        EXPECT_EQ(GetMainPlayer()->GetConsortia().name.str(), "Hollow Oaks");
        game.screenshot("guild_request_granted_" + options.shotSuffix());
        game.run(1);
    });
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuildJourney,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) {
                             // Names have to be unique within a suite. Every index but 0 gives
                             // "Arabic", so a third set of options needs a name of its own here.
                             return info.index == 0 ? std::string("English") : std::string("Arabic");
                         });
