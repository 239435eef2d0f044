// Writing on a sign.
#include <gtest/gtest.h>

#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City/CityState.h"
#include "Support/Driver.h"
#include "UI/City/BuildingSetTextFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/Controls.h"

namespace {

constexpr const char* kConfirm = "CanvasMain.CanvsOK";

// Places the sign straight into the server's account, with no shopping or building in the client.
// WriteOnIt runs this in a process of its own, then looks the sign up from a new Driver.
void PutUpASignpost(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::Building sign;
        sign.baseId = 40;
        sign.level = 1;
        const server::Building& centre = server::buildingsOf(account).begin()->second;
        // The search starts on the first building's own tile, which is taken, and steps along x
        // only, so that row must have room for the sign.
        sign.x = centre.x;
        sign.y = centre.y;
        while (!server::city::standsFree(account, sign)) ++sign.x;
        server::city::addBuilding(account, sign);
    });
    game.run(1);
}

void WriteOnIt(DriverOptions options, const std::string& typed, const std::string& kept) {
    InNewProcess([&] { PutUpASignpost(options); });
    Driver game(options);
    game.enterCity();
    Player* player = GetMainPlayer();
    const Building* sign = player->FindBuilding(BuildingKind::SmallSign);
    ASSERT_TRUE(sign);
    game.tapAt(HomeScene()->GetMapLayer()->GetScenePoint(sign->GetPosX() + 1, sign->GetPosY() + 1));
    game.run(1);
    // The text's price on the button's tag is a count like any other, grouped in thousands, and fits its tag.
    EXPECT_EQ(Driver::text(GameFrame::Instance(), "ButtomCanvas.BuildingTextBtn.CostCanvas.NumLabel"), "100,000");
    game.screenshot("sign_buttons_" + options.language);
    game.tap(GameFrame::Instance(), "ButtomCanvas.BuildingTextBtn");
    game.run(0.5);
    auto* form = BuildingSetTextFrame::m_pThis;
    ASSERT_TRUE(IsShown(form));
    // With nothing typed yet, the confirm button does not take touches.
    EXPECT_FALSE(Driver::find(form, kConfirm)->IsTouchEnable());

    game.tapAt(Driver::centerOf(Driver::find(form, "CanvasMain.NameEditBox")));
    game.type(typed);
    // The label ends in the number of characters left, so 0 means the box is full.
    EXPECT_TRUE(Driver::text(form, "CanvasMain.TxtLabel").ends_with(": 0"));
    game.screenshot("sign_text_" + options.language);

    // One short of the price of 100,000: confirming opens the pay dialog, and closing that leaves
    // the form up for the next try.
    player->SetCrystal(99999);
    game.tap(form, kConfirm);
    ASSERT_TRUE(PayAlertFrame::Instance()->IsShowing(E_PayAlertType::ChangeBuildingText));
    game.tap(PayAlertFrame::Instance(), "CloseImg");
    game.run(0.5);

    // Exactly the price is enough, so no dialog comes and the form closes by itself.
    player->SetCrystal(100000);
    game.tap(form, kConfirm);
    game.waitUntil([&] { return !form->IsShow(); });
    EXPECT_EQ(player->GetBuildingText(sign->GetID()), kept);
}

}  // namespace

// The typed text has 17 characters; the first 12 are kept and ", all" is dropped.
TEST(SignText, ASignpostTakesTwelveCharactersAndAShortfallAsksFirst) {
    WriteOnIt({}, "Welcome home, all", "Welcome home");
}

// The text has 13 characters, but 25 bytes in UTF-8, where each Arabic letter takes two. Only the
// last letter may go; a limit of 12 bytes would already cut into the second word.
TEST(SignText, TheLimitCountsCharactersNotBytes) {
    WriteOnIt({.width = 1280, .height = 720, .language = "ar"}, "مرحبا بالضيوف", "مرحبا بالضيو");
}
