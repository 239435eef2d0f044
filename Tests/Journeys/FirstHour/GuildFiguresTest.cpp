// A newcomer joins a guild that a rival leads: the game says the place is taken, the guild's count of members is the
// number listed, and the shards given leave the donation page at once.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "App/TextUtil.h"
#include "Data/Records/Building.h"
#include "Data/Text.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/GuildSteps.h"
#include "UI/City/GameFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/Isolated.h"

namespace {

// Prepare stores the first amount and JoinAndGive gives away the second, so 3000 - 700 = 2300 is
// both the balance the journey waits for and the figure it expects on the page.
constexpr int kShards = 3000;
constexpr int kDonation = 700;
// Rows are matched on the exact text of their name label, so the English run looks for this same
// Arabic name.
constexpr const char* kOpenGuild = "أهل الموقد";  // a rival's guild that asks no power of who joins

MyConsortiaFrame* Screen() {
    return g_pMyConsortiaFrame;
}

// Gives null when the control at the path is no list box. Callers use the result unchecked, so the
// path must name one.
D_ListBox* List(const char* path) {
    return dynamic_cast<D_ListBox*>(Driver::find(Screen(), path));
}

// Count() alone would also take in rows whose canvas is absent or hidden, so only rows with a
// visible one are counted.
int RowsShown(const char* path) {
    int shown = 0;
    D_ListBox* list = List(path);
    for (int row = 0; row < list->Count(); ++row)
        if (D_Control* item = Controls(static_cast<D_Control*>(list->Data(row))).FindOptional("ItemCanvs");
            item && item->isVisible())
            ++shown;
    return shown;
}

// Leaves on the account what JoinAndGive relies on: a guild house to tap and a known balance of
// shards.
void Prepare(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::giveName(account, "Wren");
        server::Building house{.baseId = kGuildHouse, .level = 1};
        const server::Building& centre = server::buildingsOf(account).begin()->second;
        // The search starts from the first building in the account's map. With that one at (20,
        // 20) it tries (20, 26), then (21, 26) and so on, so that row must have a free place
        // somewhere.
        house.x = centre.x;
        house.y = centre.y + 6;
        while (!server::city::standsFree(account, house)) ++house.x;
        server::city::addBuilding(account, house);
        server::setBalance(account, Currency::HeroClip, kShards);
    });
}

void JoinAndGive(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    // A fatal failure inside the helper ends only the helper; the macro ends this journey too.
    ASSERT_NO_FATAL_FAILURE(TapTheGuildHouse(game, "ConsortiaBtn"));
    game.waitUntil([] { return IsShown(Screen()) && !Driver::find(Screen(), "CanvsRank.LabelLoading")->isVisible(); });

    D_ListBox* guilds = List("CanvsRank.ConsortiaListBox");
    D_Control* join = nullptr;
    std::string listed;
    // The first match ends the loop. Its count is read from the same row before the tap, so it
    // does not yet include the newcomer.
    for (int row = 0; row < guilds->Count() && !join; ++row) {
        const Controls item = Controls(static_cast<D_Control*>(guilds->Data(row))).In("ItemCanvs");
        if (!item.Root() || !item.Root()->isVisible() || item.GetText("NameLabel") != kOpenGuild) continue;
        join = item.Find("JionCanvs");
        listed = item.GetText("MemberCanvas.LabelNum");
    }
    ASSERT_TRUE(join) << kOpenGuild << " is listed";
    game.tap(join);
    game.waitUntil([] { return GetMainPlayer()->HasConsortia(); });
    game.run(0.5);
    EXPECT_EQ(Driver::toast(), Format(GetTextInfo(36240), Isolated(kOpenGuild)))
        << "the request is granted, not pending";

    game.tap(Screen(), "CanvasTab_1");
    game.waitUntil([] { return !Driver::find(Screen(), "CanvsMyself.LabelLoading")->isVisible(); });
    const int members = RowsShown("CanvsMyself.MemberListBox");
    // stoi stops at the first character that is no digit, so a listed "12/30" gives 12 and 13 rows
    // are expected. The slash in the next check keeps "130/" from passing for 13.
    EXPECT_EQ(members, std::stoi(listed) + 1) << "the rival's members and the newcomer";
    EXPECT_THAT(Driver::text(Screen(), "CanvsMyself.InfoCanvs.MemberCanvas.LabelNum"),
                testing::StartsWith(std::to_string(members) + "/"));
    game.screenshot("firsthour_guild_joined_" + options.shotSuffix());

    game.tap(Screen(), "CanvasTab_2");
    game.waitUntil([] { return !Driver::find(Screen(), "CanvsPresent.LabelLoading")->isVisible(); });
    EXPECT_EQ(Driver::text(Screen(), "CanvsPresent.InfoCanvs.HeroClipCanvs.LabelNum"), FormatCount(kShards));
    game.tap(Screen(), "CanvsPresent.InfoCanvs.HeroClipEdit");
    game.type(std::to_string(kDonation));
    game.tap(Screen(), "CanvsPresent.InfoCanvs.BtnCanvs_1");
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); });
    game.tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    // The wait ends on the player's own balance; the label is read a second later without leaving
    // the tab, so it must have refreshed by itself.
    game.waitUntil([] { return GetMainPlayer()->GetHeroClip() == kShards - kDonation && IsShown(Screen()); });
    game.run(1);
    EXPECT_EQ(Driver::text(Screen(), "CanvsPresent.InfoCanvs.HeroClipCanvs.LabelNum"),
              FormatCount(kShards - kDonation));
    game.screenshot("firsthour_guild_given_" + options.shotSuffix());
}

// The order matters, since the second process plays on the account that the first one prepared.
// Separate processes also keep globals such as the screen pointers from carrying over.
void Journey(const DriverOptions& options) {
    InNewProcess([&] { Prepare(options); });
    InNewProcess([&] { JoinAndGive(options); });
}

}  // namespace

TEST(GuildFigures, AgreeBetweenTheListTheCountAndTheShardsLeft) {
    Journey({.width = 1280, .height = 720});
}

// Width and height are left out, so this run takes the defaults of DriverOptions.
TEST(GuildFigures, AgreeInArabic) {
    Journey({.language = "ar"});
}
