// The guild's buff shop and the soldier levy, which no player reaches in this edition: opened straight from the test.
#include <gmock/gmock.h>

#include "Data/Text.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/GuildBuffs.h"
#include "Net/Messages/Guild.h"
#include "Support/Driver.h"
#include "UI/City/BarracksFrame.h"
#include "UI/City/BuyBuffFrame.h"
#include "UI/City/DraughtFrame.h"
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

void Offer(uint32_t buffId, uint32_t amount) {
    GetMainPlayer()->Server_RespBuyBufferInfo(MSG_RESP_BUYBUFFERINFO{.buffId = buffId, .amount = amount});
}

class GuildAndLevy : public testing::TestWithParam<DriverOptions> {
protected:
    GuildAndLevy() : game(GetParam()) { game.enterCity(); }
    std::string shot(const std::string& name) const { return name + "_" + GetParam().language + "_" + std::to_string(GetParam().width); }
    Driver game;
};

}  // namespace

TEST_P(GuildAndLevy, TheBuffShopShowsWhatIsHeldAndRefusesWhatDoesNotFit) {
    Player& player = *GetMainPlayer();
    Building* hall = player.GetCityCenter();
    player.SetConsortiaPoint(30);
    BuyBuffFrame::Instance()->Show(hall);
    game.run(0.5);
    BuyBuffFrame* shop = BuyBuffFrame::Instance();
    ASSERT_TRUE(IsShown(shop));
    EXPECT_TRUE(Driver::find(shop, "CanvasMain.CanvasTop.LabelTip")->isVisible());  // the server has nothing on sale

    // A kind beyond the three slots still counts in the total held.
    for (const uint8_t buff : {kDeepPockets, uint8_t(kDeepPockets + 1), kShieldDrill, uint8_t(kShieldDrill + 1)})
        player.SetConsortiaBufNum(buff, 2);
    Offer(kShieldDrill, 4);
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
    EXPECT_EQ(Driver::text(levy, "CanvasMain.CanvasSelect.SkillCanvs.ExpNumLabel"), "50/1000");

    D_Control* footmen = Cell(levy, "CanvasMain.CanvasSoldier.ListBoxSoldier", 0);
    for (int pick = 0; pick < held + 1; ++pick) game.tap(footmen);
    EXPECT_THAT(Driver::toast(), GetTextInfo(40076));
    game.tap(Cell(levy, "CanvasMain.CanvasSelect.ListBoxSoldier", 0));  // one goes back
    game.screenshot(shot("levy"));

    game.tap(levy, "CanvasMain.CanvasSelect.DonateCanvs");
    game.waitUntil([&] { return player.GetCompleteSoldier(barracks)->at(kFootman).count == 1; }, 5);
    EXPECT_TRUE(IsShown(levy));
    EXPECT_THAT(Driver::text(levy, "CanvasMain.CanvasSelect.SkillCanvs.ExpNumLabel"), testing::Not("50/1000"));
    game.tap(levy, "CanvasMain.CanvasSelect.DonateCanvs");
    EXPECT_THAT(Driver::toast(), GetTextInfo(40077));

    game.tap(levy, "CanvasMain.CanvasSoldier.BarrackCanvs");
    game.run(0.5);
    EXPECT_TRUE(IsShown(BarracksFrame::Instance()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuildAndLevy,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) { return info.index == 0 ? std::string("English") : std::string("Arabic"); });
