// A crate of the gift shop, bought in the first hour: without the item house the shop says what to build first, and a
// purchase that the store refuses says so and changes nothing; with the item house it names the Forge alone. In each
// language.
#include <gmock/gmock.h>

#include <jni.h>

#include "App/Format.h"
#include "Data/Records/Building.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Model/CItemMgr.h"
#include "Model/Gates.h"
#include "Model/Player.h"
#include "Model/Player/Refill.h"
#include "Net/Messages/BuildingBases.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/Openings.h"
#include "Support/TextFit.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/GiftShopFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_ListBox.h"

extern "C" JNIEXPORT void Java_com_InvokeHelper_onVerifyPurchaseBack(JNIEnv*, jclass, jint ok, jint value);

namespace {

constexpr TextId kNoItemHouse{34377};
constexpr TextId kNoForge{38298};
constexpr TextId kPurchaseRefused{86100};
constexpr TextId kWorth{36230};
constexpr int kSettlersCrate = 10401;

class Crate : public testing::TestWithParam<DriverOptions> {};

TEST_P(Crate, WithoutTheItemHouseTheShopSaysWhatToBuildAndARefusedPurchaseSaysSo) {
    Driver game(GetParam());
    game.enterCity();
    game.waitUntil([] { return GetMainPlayer()->GetRefillpacksActivityEndTime() > 0; });
    game.tap(GameFrame::Instance(), "GiftShopCanvas");
    game.run(0.5);
    GiftShopFrame* shop = GiftShopFrame::m_pThis;
    ASSERT_TRUE(IsShown(shop));
    auto* packs = shop->ui().Find<D_ListBox>("CanvasGift.ListBox");
    const std::string left = Controls(packs->Data(0)).GetText("GiftItem.LabelRemainCount");
    // What a crate is worth in gems is grouped as every count is.
    std::vector<std::string> worths;
    for (int row = 0; row < packs->Count(); ++row)
        worths.push_back(Controls(packs->Data(row)).GetText("GiftItem.LabelText"));
    EXPECT_THAT(worths, testing::Contains(GetTextInfo(kWorth) + "1,400"));
    // Each of a crate's goods is named under its picture, before the player taps it: "Gems", "Settler's Pack".
    int named = 0;
    for (const auto& [id, pack] : GetMainPlayer()->GetRefillpacksGroup().packs) {
        D_Canvas* row = nullptr;
        for (int index = 0; index < packs->Count(); ++index)
            if (Controls(packs->Data(index)).Find("GiftItem.CanvasBtn")->getTag() == static_cast<int>(id))
                row = packs->Data(index);
        ASSERT_NE(row, nullptr) << id;
        for (size_t place = 0; place < pack.items.size(); ++place) {
            const T_ItemInfo* item = CItemMgr::GetItemDBInfo(static_cast<uint16_t>(pack.items[place].itemId));
            ASSERT_NE(item, nullptr) << pack.items[place].itemId;
            const std::string cell = Format("GiftItem.CanvasItems.ItemCanvs_%d.NameLabel", place + 1);
            EXPECT_EQ(Controls(row).GetText(cell), GetTextInfo(item->NameId)) << id << " " << cell;
            ++named;
        }
    }
    EXPECT_GE(named, 10);
    // The price looks shut and says what opens it before it is tapped.
    EXPECT_TRUE(Controls(packs->Data(0)).Find<D_Image>("GiftItem.CanvasBtn.ImgBtn")->IsGray());
    ASSERT_FALSE(WhatOpens(Way::ActivityRewards).empty());
    EXPECT_THAT(Driver::text(shop, "LabelUpdate"), testing::HasSubstr(WhatOpens(Way::ActivityRewards)));
    EXPECT_THAT(ShrunkTexts(shop->GetFrame()->GetRoot()), testing::IsEmpty())
        << "the gate and the count-down keep their type";
    game.screenshot("firsthour_crates_shut_" + GetParam().shotSuffix());
    game.tap(Controls(packs->Data(0)).Find("GiftItem.CanvasBtn"));
    game.run(0.2);
    EXPECT_EQ(Driver::toast(), GetTextInfo(kNoItemHouse));
    EXPECT_TRUE(game.host().calls("buyItem").empty()) << "nothing goes to the store";

    const int gems = GetMainPlayer()->GetCredit();
    Java_com_InvokeHelper_onVerifyPurchaseBack(nullptr, nullptr, 0, kSettlersCrate);
    game.run(0.2);
    EXPECT_EQ(Driver::toast(), GetTextInfo(kPurchaseRefused));
    EXPECT_EQ(GetMainPlayer()->GetCredit(), gems);
    EXPECT_EQ(Controls(packs->Data(0)).GetText("GiftItem.LabelRemainCount"), left);
}

// With the Trading Post already standing, the shut crates wait for the Forge alone: the line names it and the Keep
// level that allows it, and a tap on a price says to build it.
TEST_P(Crate, WithTheTradingPostStandingTheShopNamesTheForgeAlone) {
    const DriverOptions& window = GetParam();
    PrepareNamedCity(window, {.beside = {{.baseId = kItemHouse, .level = 1}}});
    Driver game(window);
    game.enterCity();
    ASSERT_TRUE(GetMainPlayer()->GetBuildingByBaseId(kItemHouse));
    game.waitUntil([] { return GetMainPlayer()->GetRefillpacksActivityEndTime() > 0; });
    game.tap(GameFrame::Instance(), "GiftShopCanvas");
    game.run(0.5);
    GiftShopFrame* shop = GiftShopFrame::m_pThis;
    ASSERT_TRUE(IsShown(shop));
    const std::string line = Driver::text(shop, "LabelUpdate");
    const auto nameOf = [](uint16_t baseId) { return GetTextInfo(StaticDB::Instance()->GetBuildInfo(baseId)->NameId); };
    EXPECT_THAT(line, testing::HasSubstr(nameOf(kJewelHouse)));
    EXPECT_THAT(line, testing::Not(testing::HasSubstr(nameOf(kItemHouse)))) << "the Trading Post stands already";
    if (window.language == "en") {
        EXPECT_THAT(line, testing::StartsWith("Opens with the Forge, from Ember Keep level 6"));
    }
    EXPECT_THAT(ShrunkTexts(shop->GetFrame()->GetRoot()), testing::IsEmpty());
    game.screenshot("firsthour_crates_forge_" + window.shotSuffix());
    auto* packs = shop->ui().Find<D_ListBox>("CanvasGift.ListBox");
    EXPECT_TRUE(Controls(packs->Data(0)).Find<D_Image>("GiftItem.CanvasBtn.ImgBtn")->IsGray());
    game.tap(Controls(packs->Data(0)).Find("GiftItem.CanvasBtn"));
    game.run(0.2);
    EXPECT_EQ(Driver::toast(), GetTextInfo(kNoForge));
    EXPECT_TRUE(game.host().calls("buyItem").empty()) << "nothing goes to the store";
}

INSTANTIATE_TEST_SUITE_P(Windows, Crate,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
