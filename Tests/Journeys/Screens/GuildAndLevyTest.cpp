// The guild's buff shop and the soldier levy, which no player reaches in this edition: opened straight from the test.
#include <gmock/gmock.h>

#include "Data/Text.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/GuildBuffs.h"
#include "Net/Messages/BuildingBases.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/Request.h"
#include "Server/Features/Guide.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Role.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/Tutorial.h"
#include "UI/City/BarracksFrame.h"
#include "UI/City/BuildUpgradeFrame.h"
#include "UI/City/BuyBuffFrame.h"
#include "UI/City/DraughtFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Guide/GuideFrameConsortiaBuff.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kLevyTask = 11101;
constexpr int kFootman = 1;
constexpr uint8_t kDeepPockets = 11;
constexpr uint8_t kShieldDrill = 21;

D_Control* Cell(BaseFrame* form, const char* list, int index) {
    auto* rows = dynamic_cast<D_ListBox*>(Driver::find(form, list));
    return Controls(static_cast<D_Control*>(rows->Data(index))).Find("ItemCanvas");
}

// The offer as the server tells it, with two charges of each of the buffs held.
void Offer(uint32_t buffId, uint32_t amount, std::initializer_list<uint8_t> held = {}) {
    MSG_RESP_BUYBUFFERINFO offer{.buffId = buffId, .amount = amount};
    size_t slot = 0;
    for (const uint8_t buff : held) {
        offer.heldIds[slot] = buff;
        offer.heldCounts[slot++] = 2;
    }
    GetMainPlayer()->Server_RespBuyBufferInfo(offer);
}

class GuildAndLevy : public testing::TestWithParam<DriverOptions> {
protected:
    GuildAndLevy() : game(GetParam()) { game.enterCity(); }
    std::string shot(const std::string& name) const {
        return name + "_" + GetParam().language + "_" + std::to_string(GetParam().width);
    }
    Driver game;
};

}  // namespace

TEST_P(GuildAndLevy, TheBuffShopShowsWhatIsHeldAndRefusesWhatDoesNotFit) {
    Player& player = *GetMainPlayer();
    Building* hall = player.GetCityCenter();
    player.SetGuildMoney(30);
    BuyBuffFrame::Instance()->Show(hall);
    game.run(0.5);
    BuyBuffFrame* shop = BuyBuffFrame::Instance();
    ASSERT_TRUE(IsShown(shop));
    EXPECT_TRUE(Driver::find(shop, "CanvasMain.CanvasTop.LabelTip")->isVisible());  // the server has nothing on sale
    // With nothing on sale no empty picture frame stands beside the line that says so; an open slot with nothing in
    // it says what fills it; the wealth is named as the player's own.
    EXPECT_FALSE(Driver::find(shop, "CanvasMain.CanvasTop.IconFrame")->IsVisibleEx());
    EXPECT_EQ(Driver::text(shop, "CanvasMain.CanvasTop.WealthCanvas.Name"), GetTextInfo(TextId{36154}));
    EXPECT_EQ(Driver::text(shop, "CanvasMain.CanvasTop.WealthCanvas.LabelNum"), "30");
    for (const char* slot : {"CanvasMain.CanvasItems.CanvasItem_1", "CanvasMain.CanvasItems.CanvasItem_2",
                             "CanvasMain.CanvasItems.CanvasItem_3"}) {
        const Controls view(Driver::find(shop, slot));
        const bool locked = view.Find("LockImg")->isVisible();
        EXPECT_EQ(view.Find("EmptyLabel")->isVisible(), !locked) << slot;
        EXPECT_EQ(view.GetText(locked ? "LabelTip" : "EmptyLabel").empty(), false) << slot;
    }
    game.screenshot(shot("buff_shop_empty"));
    // The first opening's guide leaves the offer's line, the figures and the way to the guild in sight.
    GuideFrameConsortiaBuff& guide = *GuideFrameConsortiaBuff::Instance();
    guide.SetOfferedByScreen(true);
    ASSERT_TRUE(guide.CheckBegin());
    guide.SetOfferedByScreen(false);
    EXPECT_EQ(FollowGuide(game,
                          [&](const std::string& step) {
                              EXPECT_TRUE(IsShown(shop)) << "the guide speaks over the shop";
                              game.screenshot(shot("buff_guide_" + step));
                          }),
              1);
    BuyBuffFrame::Instance()->Show(hall);
    game.run(0.5);

    // A kind beyond the three slots still counts in the total held.
    Offer(kShieldDrill, 4, {kDeepPockets, uint8_t(kDeepPockets + 1), kShieldDrill, uint8_t(kShieldDrill + 1)});
    shop->Refresh(0);
    EXPECT_EQ(Driver::text(shop, "CanvasMain.CanvasTop.NumCanvas.LabelNum"), "4");
    EXPECT_EQ(Driver::text(shop, "CanvasMain.CanvasTop.WealthCanvas.LabelNum"), "30");
    EXPECT_TRUE(Driver::find(shop, "CanvasMain.CanvasItems.CanvasItem_3.InfoCanvas")->isVisible());
    game.screenshot(shot("buff_shop"));

    // The keep has no room for buffs, so every charge held is one too many.
    EXPECT_EQ(Driver::text(shop, "CanvasMain.CanvasTop.SpaceCanvas.LabelNum"), "8/0");
    game.tap(shop, "CanvasMain.CanvasTop.BuyCanvs");
    EXPECT_THAT(Driver::toast(), GetTextInfo(36158));

    game.tap(shop, "CanvasMain.CanvasItems.CanvasItem_1.InfoImg");
    EXPECT_TRUE(Driver::find(shop, "CanvasInfo")->isVisible());
    game.screenshot(shot("buff_detail"));
    game.pressBack();
    EXPECT_TRUE(Driver::find(shop, "CanvasMain")->isVisible());
}

TEST_P(GuildAndLevy, PickedSoldiersAreDonatedAndLeaveTheBarracks) {
    Player& player = *GetMainPlayer();
    const int barracks = player.FindBuilding(BuildingKind::Barracks)->GetID();
    const int held = player.GetCompleteSoldier(barracks)->at(kFootman).count;
    ASSERT_GE(held, 3);
    DraughtFrame* levy = DraughtFrame::Instance();
    levy->GoShow(kLevyTask);
    game.run(0.5);
    ASSERT_TRUE(IsShown(levy));
    EXPECT_EQ(Driver::text(levy, "CanvasMain.CanvasSelect.SkillCanvs.ExpNumLabel"), "50/1,000");

    D_Control* footmen = Cell(levy, "CanvasMain.CanvasSoldier.ListBoxSoldier", 0);
    for (int pick = 0; pick < held + 1; ++pick) game.tap(footmen);
    EXPECT_THAT(Driver::toast(), GetTextInfo(40076));
    game.tap(Cell(levy, "CanvasMain.CanvasSelect.ListBoxSoldier", 0));  // one goes back
    game.screenshot(shot("levy"));

    game.tap(levy, "CanvasMain.CanvasSelect.DonateCanvs");
    game.waitUntil([&] { return player.GetCompleteSoldier(barracks)->at(kFootman).count == 1; }, 5);
    EXPECT_TRUE(IsShown(levy));
    EXPECT_THAT(Driver::text(levy, "CanvasMain.CanvasSelect.SkillCanvs.ExpNumLabel"), testing::Not("50/1,000"));
    game.tap(levy, "CanvasMain.CanvasSelect.DonateCanvs");
    EXPECT_THAT(Driver::toast(), GetTextInfo(40077));

    game.tap(levy, "CanvasMain.CanvasSoldier.BarrackCanvs");
    game.run(0.5);
    EXPECT_TRUE(IsShown(BarracksFrame::Instance()));
}

// The Guild Hall's buffs as a member first opens them, with nothing on sale and nothing held: the open slots say what
// fills them, and the locked one what opens it.
void FirstBuffsOpening(const DriverOptions& options) {
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::giveName(account, "Ada");
            server::setGuideBits(account, {.steps = 7,
                                           .guides = GuideSub_Magic | GuideSub_HeroAltar | GuideSub_HeroSite |
                                                     GuideSub_DungenSub | GuideSub_DungenBattleDone});
            PlaceBesideTheKeep(account, {.baseId = kGuildHouse, .level = 1});
        });
        game.run(1);
    });
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        // A member of a rivals' guild that lets anyone in.
        int wardens = 0;
        EXPECT_TRUE(game.server().withWorld([&](server::World& world) {
            for (const int id : server::guildIds(world))
                if (server::guildView(world, id)->name == "Ember Wardens") wardens = id;
        }));
        ASSERT_NE(wardens, 0);
        // The finished Guild Hall's guide is up when the player is let in, as by a leader's answer to a request made
        // earlier: a member is past what it leads to, so it ends and leaves the city's taps to the player.
        game.waitUntil([] { return IsShown(GuideFrameConsortia::m_pThis); });
        SendRequest(MSG_REQUEST_JOINCONSORTIA{.guildId = wardens});
        game.waitUntil([wardens] { return GetMainPlayer()->GetConsortiaId() == wardens; });
        game.run(1);
        EXPECT_FALSE(IsShown(GuideFrameConsortia::m_pThis)) << "the guide to the guilds goes on for a member";
        // The Guild Hall offers its buffs once the player belongs to a guild.
        TapBuildingButton(game, kGuildHouse, "ButtomCanvas.BuyBuffBtn");
        game.waitUntil([] { return IsShown(g_pBuyBuffFrame); });
        BuyBuffFrame* shop = g_pBuyBuffFrame;
        game.run(0.5);
        const std::string suffix = options.language + "_" + std::to_string(options.width);
        // The first opening's guide speaks first, then leaves the shop to the player.
        game.screenshot("buff_first_guide_" + suffix);
        EXPECT_EQ(FollowGuide(game), 1);
        EXPECT_TRUE(IsShown(shop));
        for (const auto& [slot, open] : {std::pair{"CanvasMain.CanvasItems.CanvasItem_1", true},
                                         {"CanvasMain.CanvasItems.CanvasItem_2", true},
                                         {"CanvasMain.CanvasItems.CanvasItem_3", false}}) {
            const Controls view(Driver::find(shop, slot));
            EXPECT_EQ(view.Find("EmptyLabel")->isVisible(), open) << slot;
            EXPECT_EQ(view.Find("LockImg")->isVisible(), !open) << slot;
            EXPECT_FALSE(view.GetText(open ? "EmptyLabel" : "LabelTip").empty()) << slot;
        }
        // The space says what it counts.
        EXPECT_EQ(Driver::text(shop, "CanvasMain.CanvasTop.SpaceCanvas.Name"),
                  options.language == "ar" ? "سعة المعززات" : "Room for buffs");
        game.screenshot("buff_first_" + suffix);

        // The way on to the guild, whose first look walks the new member through pages of five members and donors:
        // each card leaves every row in sight.
        game.tap(shop, "CanvasMain.CanvasTop.ReturnCanvs");
        game.waitUntil([] { return IsShown(g_pMyConsortiaFrame) && IsShown(GuideFrameMyConsortia::m_pThis); });
        game.run(1);
        EXPECT_EQ(
            FollowGuide(game, [&](const std::string& step) { game.screenshot("member_guide_" + step + "_" + suffix); }),
            3);
        // The Guild Hall's page speaks to the member as one: it asks only a player without a guild to join one.
        game.tap(g_pMyConsortiaFrame, "CloseImg");
        game.waitUntil([] { return !IsShown(g_pMyConsortiaFrame); });
        TapBuildingButton(game, kGuildHouse, "ButtomCanvas.InfoBtn");
        game.waitUntil([] { return IsShown(g_pBuildUpgradeFrame); });
        game.run(0.5);
        EXPECT_EQ(Driver::text(g_pBuildUpgradeFrame, "CanvasMain.CanvsTop.InfoCanvs.ContentLabel"),
                  options.language == "ar"
                      ? "دار رابطتك في المدينة: هنا يشتري الأعضاء معززات الرابطة وينضمون إلى معاركها. إن لم تكن في "
                        "رابطة، فانضم إلى واحدة أو أسّس رابطتك."
                      : "Your guild's home in the city: members buy the guild's buffs here and join its battles. "
                        "Without a guild, join one or found your own.");
        const auto* figures =
            dynamic_cast<D_ListBox*>(Driver::find(g_pBuildUpgradeFrame, "CanvasMain.CanvsTop.InfoCanvs.InfoListBox"));
        ASSERT_TRUE(figures);
        std::vector<std::string> names;
        for (int row = 0; row < figures->Count(); ++row)
            names.push_back(Controls(static_cast<D_Control*>(figures->Data(row))).GetText("ItemTypeLabel"));
        EXPECT_THAT(names, testing::Contains(options.language == "ar" ? "سعة المعززات" : "Room for buffs"));
        game.screenshot("guild_hall_info_" + suffix);
    });
}

class GuildBuffs : public testing::TestWithParam<DriverOptions> {};

TEST_P(GuildBuffs, TheFirstOpeningSaysWhatEachSlotHolds) {
    FirstBuffsOpening(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Windows, GuildBuffs,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.language + std::to_string(info.param.width); });

INSTANTIATE_TEST_SUITE_P(Sizes, GuildAndLevy,
                         testing::Values(DriverOptions{},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) {
                             return info.index == 0 ? std::string("English") : std::string("Arabic");
                         });
