// The leaderboards, from the city's rankings button: the player's own place on the power board among the rival cities,
// its pages and the player menu, the arena ladder, both guild boards with a guild's card, and a visit that comes back.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/TextUtil.h"
#include "Data/Text.h"
#include "Model/ChoosePlayer.h"
#include "Model/Player.h"
#include "Net/Messages/Friend.h"
#include "Net/Messages/Guild.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Role.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/GuildSteps.h"
#include "Support/WireClient.h"
#include "UI/City/GameFrame.h"
#include "UI/City/GameFrame/Paths.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Social/RankFrame.h"
#include "UI/Social/VisitFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

// A power as a board writes it, grouped in thousands, read back as a number.
int PowerIn(std::string text) {
    std::erase(text, ',');
    return std::stoi(text);
}

constexpr int kRivals = 10;       // "Rivals.xml", all stronger than a new city
constexpr int kChallengers = 24;  // the ladder's other lords, the weakest of them below a new city
constexpr int kPowerPages = (kRivals + kChallengers + 1 + 9) / 10;
constexpr int kLadderPlace = 35;  // below the ladder's thirty-four
constexpr int kFoundedGuilds = 5;
constexpr const char* kPowerList = "CanvsMain.RankList";
constexpr const char* kLadderList = "CanvsMain.RacingList";
constexpr const char* kWealthList = "CanvsMain.ConsortiaListBox_Wealth";
constexpr const char* kGuildPowerList = "CanvsMain.ConsortiaListBox_Power";
constexpr const char* kPowerEdit = "CanvsMain.PageCanvs.CanvasPage.CanvasPageRank.EditPage";

D_ListBox* List(const char* path) {
    return dynamic_cast<D_ListBox*>(Driver::find(g_pRankFrame, path));
}

Controls Row(const char* path, int index) {
    return Controls(static_cast<D_Control*>(List(path)->Data(index))).In("ItemCanvs");
}

// The player menu hides no rank, name, figure or button of any row on the board.
void ExpectTheMenuToHideNothing() {
    const engine::Rect menu = Driver::find(g_pRankFrame, "CanvsMain.CanvasMenu")->getWorldBoundingBox();
    for (int index = 0; index < List(kPowerList)->Count(); ++index) {
        const Controls row = Row(kPowerList, index);
        if (!row.Find("")->isVisible()) continue;
        if (const engine::Node* name = row.Find<D_Label>("Name")->GetTextNode()) {
            EXPECT_FALSE(menu.intersects(name->getWorldBoundingBox())) << "the name in row " << index;
        }
        for (const char* part : {"TopLabel", "PowerCanvas", "StarCanvas", "ViewCanvs", "AtkCanvs"})
            EXPECT_FALSE(menu.intersects(row.Find(part)->getWorldBoundingBox())) << part << " in row " << index;
    }
}

bool Loaded() {
    return IsShown(g_pRankFrame) && !Driver::find(g_pRankFrame, "CanvsMain.LabelLoading")->isVisible();
}

void Tour(const DriverOptions& options) {
    Driver game(options);
    const auto shot = [&](const std::string& name) { game.screenshot("ranks_" + name + "_" + options.shotSuffix()); };
    game.enterCity();
    game.tap(GameFrame::Instance(), city_hud::kRankings);
    game.giveName("Ada");
    game.tap(GameFrame::Instance(), city_hud::kRankings);
    game.waitUntil(Loaded);

    // A new city stands below every rival and above the weakest challengers: the board opens on its own page, where
    // its row, with no buttons, stands among its neighbours.
    const int own = std::stoi(Driver::text(g_pRankFrame, "CanvsMain.SelfInfoCanvs.RankInfoCanvs.RankLabel"));
    EXPECT_GT(own, kRivals);
    EXPECT_LT(own, kRivals + kChallengers + 1) << "a weaker lord stands below";
    EXPECT_EQ(Driver::text(g_pRankFrame, kPowerEdit), std::to_string((own - 1) / 10 + 1));
    const int at = (own - 1) % 10;
    const int rows = List(kPowerList)->Count() - 1;  // and the spacer
    ASSERT_GT(rows, at + 1) << "the neighbours below share the page";
    EXPECT_EQ(Row(kPowerList, at).GetText("Name"), "Ada");
    EXPECT_EQ(Row(kPowerList, at).GetText("TopLabel"), std::to_string(own));
    EXPECT_FALSE(Row(kPowerList, at).Find("ViewCanvs")->isVisible());
    EXPECT_FALSE(Row(kPowerList, rows).Find("")->isVisible());
    // A challenger keeps no city to raid: its attack button is grey, and a tap on it says so and opens nothing else,
    // neither the attack nor the menu of the row under it.
    const D_Control* barred = Row(kPowerList, at + 1).Find<D_Control>("AtkCanvs");
    const auto* grey = Row(kPowerList, at + 1).Find<D_Image>("AtkCanvs.ImgBkg");
    EXPECT_TRUE(grey && grey->IsGray());
    game.tapAt(barred->getWorldBoundingBox().center());
    game.run(0.5);
    EXPECT_EQ(MsgInfoFrame::Instance()->GetNewestMsg(), GetTextInfo(TextId{170000}));
    EXPECT_FALSE(Driver::find(g_pRankFrame, "CanvsMain.CanvasMenu")->isVisible()) << "the row's menu opened";
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Home);
    shot("own_page");
    // The pager reads from where the player starts: in Arabic its first page lies on the right, and its arrows turn
    // with their places.
    const D_Control* first = Driver::find(g_pRankFrame, "CanvsMain.PageCanvs.FristCanvs");
    const D_Control* last = Driver::find(g_pRankFrame, "CanvsMain.PageCanvs.LastCanvs");
    const bool mirrored = options.language == "ar";
    EXPECT_EQ(first->getPositionX() > last->getPositionX(), mirrored);

    // The first page holds the rivals, strongest first; a row opens the player menu.
    game.tap(g_pRankFrame, "CanvsMain.PageCanvs.FristCanvs");
    game.waitUntil([] { return Driver::text(g_pRankFrame, kPowerEdit) == "1"; });
    ASSERT_EQ(List(kPowerList)->Count(), kRivals + 1);
    EXPECT_EQ(Row(kPowerList, 0).GetText("Name"), "Warlord Kest");
    EXPECT_EQ(Row(kPowerList, 0).GetText("PowerCanvas.LabelNum"), "18,000");
    EXPECT_TRUE(Row(kPowerList, 0).Find("AtkCanvs")->isVisible());
    game.tap(Row(kPowerList, 1).Find("Name"));
    EXPECT_TRUE(Driver::find(g_pRankFrame, "CanvsMain.CanvasMenu")->isVisible());
    game.run(0.5);
    ExpectTheMenuToHideNothing();
    shot("power");
    const auto asked = game.requestsOf([&] { game.tap(g_pRankFrame, "CanvsMain.CanvasMenu.CanvasAddFriend"); });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id(), MSG_REQUEST_ADDFRIEND::kId);
    EXPECT_FALSE(Driver::find(g_pRankFrame, "CanvsMain.CanvasMenu")->isVisible());
    // Next and back step a page at a time; the last button leads to the last page.
    game.tap(g_pRankFrame, "CanvsMain.PageCanvs.NextCanvs");
    game.waitUntil([] { return Driver::text(g_pRankFrame, kPowerEdit) == "2"; });
    game.tap(g_pRankFrame, "CanvsMain.PageCanvs.PreCanvs");
    game.waitUntil([] { return Driver::text(g_pRankFrame, kPowerEdit) == "1"; });
    game.tap(g_pRankFrame, "CanvsMain.PageCanvs.LastCanvs");
    game.waitUntil([] { return Driver::text(g_pRankFrame, kPowerEdit) == std::to_string(kPowerPages); });

    // The arena ladder opens on the player's own place.
    game.tap(g_pRankFrame, "CanvasTab_2");
    game.waitUntil([] { return Loaded() && List(kLadderList)->Count() > 0; });
    EXPECT_EQ(Driver::text(g_pRankFrame, "CanvsMain.SelfInfoCanvs.RacingInfoCanvs.RankLabel"),
              std::to_string(kLadderPlace));
    ASSERT_EQ(List(kLadderList)->Count(), (kLadderPlace - 1) % 10 + 2) << "the foot of the ladder, and the spacer";
    EXPECT_EQ(Row(kLadderList, (kLadderPlace - 1) % 10).GetText("Name"), "Ada");
    game.tap(g_pRankFrame, "CanvsMain.PageCanvs.FristCanvs");
    game.waitUntil([] { return List(kLadderList)->Count() == 11; });
    EXPECT_TRUE(Row(kLadderList, 0).Find("ViewCanvs")->isVisible());
    shot("ladder");

    // The guilds by wealth, then by power, and a guild's card with its members.
    game.tap(g_pRankFrame, "CanvasTab_3");
    game.waitUntil([] { return Loaded() && List(kWealthList)->Count() == kFoundedGuilds + 1; });
    EXPECT_EQ(Row(kWealthList, 0).GetText("Name"), "Crimson Tide");
    EXPECT_EQ(Row(kWealthList, 0).GetText("NumCanvas.LabelNum"), "16,400");
    shot("guild_wealth");
    game.tap(g_pRankFrame, "CanvsMain.SelfInfoCanvs.SwitchCanvs");
    game.waitUntil([] { return Loaded() && List(kGuildPowerList)->Count() == kFoundedGuilds + 1; });
    // Powers and wealth are counts, grouped in thousands as the city's gold is.
    EXPECT_EQ(Row(kGuildPowerList, 0).GetText("NumCanvas.LabelNum"), "32,100");
    shot("guild_power");
    game.tap(Row(kGuildPowerList, 1).Find("ViewCanvs"));
    auto* members = dynamic_cast<D_ListBox*>(Driver::find(g_pRankFrame, "CanvsMember.MemberListBox"));
    game.waitUntil([&] { return members->Count() > 0; });
    EXPECT_EQ(Driver::text(g_pRankFrame, "CanvsMember.InfoCanvs.NameLabel"), "Stonewatch");
    EXPECT_EQ(Driver::text(g_pRankFrame, "CanvsMember.PageCanvs.PageLabel"), "1/1");
    EXPECT_EQ(Controls(static_cast<D_Control*>(members->Data(0))).GetText("ItemCanvs.Name"), "Hedda Flint");
    // The card's power is its members' battle power added up, and a member's row shows no figure but that.
    int power = 0;
    for (int row = 0; row < members->Count(); ++row) {
        const Controls member(static_cast<D_Control*>(members->Data(row)));
        if (!member.Find("ItemCanvs")->isVisible()) continue;
        power += PowerIn(member.GetText("ItemCanvs.BattlePowerCanvas.LabelNum"));
        EXPECT_FALSE(member.FindOptional("ItemCanvs.WealthCanvas")) << "a job is not a sum of gold";
    }
    EXPECT_GT(power, 0);
    EXPECT_EQ(Driver::text(g_pRankFrame, "CanvsMember.InfoCanvs.PowerCanvas.LabelNum"), FormatCount(power));
    shot("guild_card");
    game.tap(g_pRankFrame, "CanvsMember.InfoCanvs.JionCanvs");
    EXPECT_FALSE(Driver::toast().empty()) << "a city without a guild house may not join";
    game.pressBack();
    EXPECT_TRUE(Driver::find(g_pRankFrame, "CanvsMain")->isVisible());
    game.tap(g_pRankFrame, "CanvasTab_1");
    EXPECT_TRUE(Driver::find(g_pRankFrame, kPowerList)->isVisible()) << "the power board keeps its page";

    // The strongest rival's city, and back to the leaderboards.
    game.tap(g_pRankFrame, "CanvsMain.PageCanvs.FristCanvs");
    game.waitUntil([] { return Driver::text(g_pRankFrame, kPowerEdit) == "1"; });
    const std::string strongest = Row(kPowerList, 0).GetText("PowerCanvas.LabelNum");
    game.tap(Row(kPowerList, 0).Find("ViewCanvs"));
    game.waitUntil([] {
        return GameLogic::Instance()->GetState() == E_Game_State::Visit && IsShown(g_pVisitFrame) &&
               Driver::find(g_pVisitFrame, "CanvasExit")->IsVisibleEx();
    });
    EXPECT_EQ(Driver::text(g_pVisitFrame, "NameLabel"), "Warlord Kest");
    // The visited player's level and power, as the board showed the power; the corner's plate stays the player's own.
    EXPECT_EQ(Driver::text(g_pVisitFrame, "FigureLabel"),
              Format(GetTextInfo(TextId{163201}), GetChoosePlayer()->GetLevel(), Grouped{PowerIn(strongest)}));
    EXPECT_GT(GetChoosePlayer()->GetLevel(), 1);
    EXPECT_EQ(Driver::text(g_pVisitFrame, "ForceCanvs.NameLabel"), GetMainPlayer()->GetName());
    game.run(1);
    shot("visit");
    game.tap(g_pVisitFrame, "CanvasExit");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home && IsShown(g_pRankFrame); });
}

}  // namespace

TEST(LeaderboardsJourney, FromTheCityThroughEveryBoardToARivalsCity) {
    Tour({.width = 1280, .height = 720});
}

TEST(LeaderboardsJourney, ReadsRightToLeft) {
    Tour({.width = 1024, .height = 768, .language = "ar"});
}

namespace {

// Another player's grey Attack on the power board takes its tap to say why it is grey, and opens nothing.
void ExpectTheGreyAttackOf(Driver& game, const std::string& name, TextId why) {
    game.tap(GameFrame::Instance(), city_hud::kRankings);
    game.giveName("Ada");
    game.tap(GameFrame::Instance(), city_hud::kRankings);
    game.waitUntil(Loaded);
    int at = -1;
    for (int index = 0; index + 1 < List(kPowerList)->Count() && at < 0; ++index)
        if (Row(kPowerList, index).GetText("Name") == name) at = index;
    ASSERT_GE(at, 0) << name << " shares the player's page";
    const auto* grey = Row(kPowerList, at).Find<D_Image>("AtkCanvs.ImgBkg");
    EXPECT_TRUE(grey && grey->IsGray());
    game.tapAt(Row(kPowerList, at).Find("AtkCanvs")->getWorldBoundingBox().center());
    game.run(0.5);
    EXPECT_EQ(MsgInfoFrame::Instance()->GetNewestMsg(), GetTextInfo(why));
    EXPECT_FALSE(IsShown(PayAlertFrame::m_pThis)) << "no attack is offered";
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Home);
}

// A city as new as the player's, so that the two stand side by side on the board.
void ArriveBeside(Driver& game, WireClient& other, const std::string& name) {
    game.enterCity();
    other.logInAsGuest(name + "-device");
    other.settle();
    ASSERT_TRUE(
        game.server().withWorld([&](server::World& world) { server::giveName(*world.find(other.userId), name); }));
}

}  // namespace

TEST(LeaderboardsJourney, AGuildMatesAttackIsGreyAndSaysWhy) {
    Driver game({.width = 1280, .height = 720});
    WireClient mate{game.server()};
    ArriveBeside(game, mate, "Bo");
    const int wardens = JoinTheWardens(game);
    mate.inbox.clear();
    ASSERT_EQ(mate.ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = wardens}).result, 0u);
    ExpectTheGreyAttackOf(game, "Bo", TextId{175321});
    game.screenshot("ranks_guild_mate_en_1280");
}

// A lord whose shield keeps raiders away is barred for that, not for keeping no city.
TEST(LeaderboardsJourney, AShieldedLordsAttackIsGreyAndSaysWhy) {
    Driver game({.width = 1024, .height = 768, .language = "ar"});
    WireClient shielded{game.server()};
    ArriveBeside(game, shielded, "Bo");
    ASSERT_TRUE(game.server().withWorld([&](server::World& world) {
        server::Account& bo = *world.find(shielded.userId);
        bo.state<server::city::City>().protectedUntil = bo.now() + 3600;
    }));
    ExpectTheGreyAttackOf(game, "Bo", TextId{175481});
    game.screenshot("ranks_shielded_ar_1024");
}
