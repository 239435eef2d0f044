// Converting a tower into another kind.
#include <gtest/gtest.h>

#include "Data/Records/Building.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City/CityState.h"
#include "Support/Driver.h"
#include "UI/City/BuildEvolutionFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"

namespace {

// Changes the account on the server's side and lets the city run on a little. Both callers run it
// in a process of its own, so the Driver they create afterwards enters the city with the tower
// already at level 3.
void RaiseTheWatchtower(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    const int id = GetMainPlayer()->GetBuildingByBaseId(kWatchtower)->GetID();
    game.withAccount([&](server::Account& account) { server::city::changeBuilding(account, id)->level = 3; });
    game.run(1);
}

// Taps one tile inward from the tower's position, so that the touch lands on the building and
// brings up its buttons, then opens the conversions. The result is the global form pointer, which
// callers check with IsShown before use.
BuildEvolutionFrame* OpenConversions(Driver& game) {
    const Building* tower = GetMainPlayer()->GetBuildingByBaseId(kWatchtower);
    game.tapAt(HomeScene()->GetMapLayer()->GetScenePoint(tower->GetPosX() + 1, tower->GetPosY() + 1));
    game.run(1);
    game.tap(GameFrame::Instance(), "ButtomCanvas.EvolutionBtn");
    game.run(0.5);
    return g_pBuildEvolutionFrame;
}

// Takes the entry at index 1, so the list must hold at least two. The result points into the
// form's live controls and is fetched anew after each opening.
Controls FirstOffer(BuildEvolutionFrame* form) {
    return Controls(form->ui().Find<D_ListBox>("CanvasMain.ItemsListBox")->Data(1)).In("CanvasItem");
}

void ConvertIt(const DriverOptions& options) {
    InNewProcess([&] { RaiseTheWatchtower(options); });
    Driver game(options);
    game.enterCity();
    // The id outlasts the conversion while the base id changes, so the tower can still be found at
    // the end, when a search for kWatchtower would no longer give it.
    const int id = GetMainPlayer()->GetBuildingByBaseId(kWatchtower)->GetID();
    BuildEvolutionFrame* form = OpenConversions(game);
    ASSERT_TRUE(IsShown(form));
    game.screenshot("conversion_" + options.language);

    const Controls offer = FirstOffer(form);
    game.tap(offer.Find("ImgInfo"));
    EXPECT_EQ(Driver::text(form, "CanvasInfo.CanvsTop.LabelName"), offer.GetText("NameLabel"));
    game.screenshot("conversion_details_" + options.language);
    game.tap(form, "BackImg");

    // The card's tag is the base id of the kind it offers. It is read before the tap, because
    // choosing the card closes the form.
    const int target = offer.Root()->getTag();
    game.tap(offer.Root());
    game.run(0.5);
    EXPECT_FALSE(form->IsShow());
    ASSERT_TRUE(PayAlertFrame::Instance()->IsShowing(E_PayAlertType::ChangeBuilding));
    game.tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    // The new kind isn't there as soon as the payment is tapped, so the test waits for it.
    game.waitUntil([&] { return GetMainPlayer()->GetBuilding(id)->GetBaseID() == target; });
}

}  // namespace

TEST(Conversion, AWatchtowerBecomesTheChosenKindWithGemsForTheMissingGold) {
    ConvertIt({});
}

TEST(Conversion, TheSameInArabic) {
    ConvertIt({.width = 1280, .height = 720, .language = "ar"});
}

TEST(Conversion, ExactlyThePriceInGoldIsEnoughForThePriceAndForTheChoice) {
    InNewProcess([&] { RaiseTheWatchtower({}); });
    Driver game;
    game.enterCity();
    BuildEvolutionFrame* form = OpenConversions(game);
    ASSERT_TRUE(IsShown(form));
    std::string shown = FirstOffer(form).GetText("ProduceCanvs.NumLabel");
    // std::stoi stops at the first character that is no digit: "1,500" would give 1 with its comma
    // left in.
    std::erase(shown, ',');  // grouped in thousands
    const int price = std::stoi(shown);
    game.pressBack();
    // Server and client each keep their own figure for the gold, so both are given the price.
    game.withAccount([&](server::Account& account) { server::store(account, Currency::Money, price); });
    GetMainPlayer()->SetMoney(price);  // as the server's next answer would tell it

    form = OpenConversions(game);
    ASSERT_TRUE(IsShown(form));
    const Controls offer = FirstOffer(form);
    // The form was opened again after the gold changed, so its colours reflect the new sum. White
    // at exactly the price shows that an equal amount counts as enough.
    EXPECT_EQ(offer.Find<D_Label>("ProduceCanvs.NumLabel")->getColor(), engine::kWhite);
    game.tap(offer.Root());
    game.run(0.5);
    EXPECT_TRUE(AlertFrame::Instance()->IsShowing(E_AlertType::ChangeBuilding)) << "the confirmation, not the spend";
    EXPECT_FALSE(PayAlertFrame::Instance()->IsShow());
}
