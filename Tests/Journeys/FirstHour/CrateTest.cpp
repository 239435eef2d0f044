// A crate of the gift shop, bought in the first hour: without the item house the shop says what to build first, and a
// purchase that the store refuses says so and changes nothing. In each language.
#include <gmock/gmock.h>

#include <jni.h>

#include "Data/Text.h"
#include "Model/Gates.h"
#include "Model/Player.h"
#include "Support/Driver.h"
#include "Support/TextFit.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/GiftShopFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_ListBox.h"

extern "C" JNIEXPORT void Java_com_InvokeHelper_onVerifyPurchaseBack(JNIEnv*, jclass, jint ok, jint value);

namespace {

constexpr TextId kNoItemHouse{34377};
constexpr TextId kPurchaseRefused{86100};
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
    // The price looks shut and says what opens it before it is tapped.
    EXPECT_TRUE(Controls(packs->Data(0)).Find<D_Image>("GiftItem.CanvasBtn.ImgBtn")->IsGray());
    ASSERT_FALSE(WhatOpens(Way::ActivityRewards).empty());
    EXPECT_THAT(Driver::text(shop, "LabelUpdate"), testing::HasSubstr(WhatOpens(Way::ActivityRewards)));
    EXPECT_THAT(ShrunkTexts(shop->GetFrame()->GetRoot()), testing::IsEmpty()) << "the gate and the count-down keep their type";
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

INSTANTIATE_TEST_SUITE_P(Windows, Crate,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
