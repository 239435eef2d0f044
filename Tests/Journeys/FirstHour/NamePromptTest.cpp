// The form that asks a new lord for a name never costs the player what they were doing. A Guild Hall bought before
// the name is offered for placing once the name is given; a city grown strong enough to be asked for a name while a
// building is being placed keeps the placing, and the form comes when the building is placed. Nor does it come while
// a window gives way to another, as the bag to the reward of its packs, or while a battle is under way: it waits for
// the city, and comes with the caret in its field. Packs whose opening the server refuses hold it back no longer.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "Engine/TextField.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Power.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "Support/ShopSteps.h"
#include "Support/TextFit.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/City/BagFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/ShopConfig.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kGuildHallKeepLevel = 4;
constexpr uint16_t kMine = 4;  // nothing asks for a name to build it
constexpr int kStrong = 600;   // past the power at which the city asks for a name
constexpr int kSettlersPack = 101;

// Taps a building's card on its tab of the shop, once the card lies in the list's middle part.
void TapTheCard(Driver& game, uint16_t baseId, int tab) {
    D_Control* card = BuildingCard(game, baseId, tab);
    ASSERT_TRUE(card);
    game.tap(card);
    game.run(0.5);
}

// The placing form's tick or cross on the building being placed.
void TapThePlacing(Driver& game, const char* button) {
    INode* site = HomeScene()->GetTestAddNode();
    ASSERT_TRUE(site);
    DragIntoView(game, [site] { return site->convertToWorldSpace({}); });
    const auto form =
        std::ranges::find_if(site->getChildren(), [](engine::Node* child) { return dynamic_cast<D_Canvas*>(child); });
    ASSERT_NE(form, site->getChildren().end());
    game.tap(static_cast<D_Canvas*>(*form)->GetControl(button));
}

// The settler's packs' cell in the bag's grid.
D_ItemCanvas* PackCell(const BagFrame& bag) {
    auto* grid = bag.ui().Find<D_ListBox>("Body.Grid.ListBoxItem");
    for (int row = 0; grid && row < grid->Count(); ++row) {
        for (int column = 1; column <= 4; ++column) {
            auto* cell = Controls(grid->Data(row)).Find<D_ItemCanvas>("CanvasItem_" + std::to_string(column));
            if (cell && cell->isVisible() && cell->GetItemId() == kSettlersPack) return cell;
        }
    }
    return nullptr;
}

uint16_t Placing() {
    INode* site = HomeScene()->GetTestAddNode();
    return site && site->GetNodeInfo() ? static_cast<uint16_t>(site->GetNodeInfo()->id) : 0;
}

class NamePrompt : public testing::TestWithParam<DriverOptions> {
protected:
    void shot(const std::string& milestone) {
        game->run(0.5);
        game->screenshot("name_prompt_" + milestone + "_" + GetParam().shotSuffix());
    }

    // A nameless lord whose keep allows a Guild Hall and more mines, with the gold to build them.
    void EnterAKeepOfLevelFour() {
        InNewProcess([] {
            Driver first(GetParam());
            first.enterCity();
            first.withAccount([](server::Account& account) {
                int keep = 0;
                for (const auto& [id, building] : server::buildingsOf(account))
                    if (building.baseId == kCityCentre) keep = id;
                server::city::changeBuilding(account, keep)->level = kGuildHallKeepLevel;
                server::setBalance(account, Currency::Money, 10'000);
            });
            first.run(1);
        });
        game.emplace(GetParam());
        game->enterCity();
        ASSERT_TRUE(GetMainPlayer()->GetName().empty());
    }

    // Lifts the city past the power that asks for a name, while a window of the player's is open.
    void growStrong() {
        game->withAccount(
            [](server::Account& account) { server::setPower(account, server::PowerSource::Buildings, kStrong); });
        game->run(2);
        ASSERT_GE(GetMainPlayer()->GetBattlePower(), static_cast<uint32_t>(kStrong));
        EXPECT_FALSE(IsShown(CreateRoleFrame::m_pThis)) << "the name form opened over the player's window";
    }

    // A Trading Post holding `packs` Settler's Packs, its bag open on them with the way to open them shown, and the
    // city strong enough to be asked its name.
    void openThePacks(int packs, BagFrame*& bag) {
        InNewProcess([packs] {
            Driver first(GetParam());
            first.enterCity();
            first.withAccount([packs](server::Account& account) {
                PlaceBesideTheKeep(account, {.baseId = kItemHouse, .level = 1});
                EXPECT_TRUE(server::giveItems(account, {{kSettlersPack, packs}}));
            });
            first.run(1);
        });
        game.emplace(GetParam());
        game->enterCity();
        TapBuildingButton(*game, kItemHouse, "ButtomCanvas.FunctionBtn");
        bag = BagFrame::m_pThis;
        game->waitUntil([&] { return IsShown(bag); });
        game->run(0.5);
        ASSERT_NO_FATAL_FAILURE(growStrong());
        D_ItemCanvas* pack = PackCell(*bag);
        ASSERT_TRUE(pack);
        game->tap(pack);
        game->run(0.3);
        game->tap(bag, "Body.InfoCanvas.GoCanvas");
        game->run(0.3);
    }

    // Waits until `done`, failing if the name form shows on the way.
    void waitUnasked(const std::function<bool()>& done, const char* what) {
        bool asked = false;
        game->waitUntil([&] {
            asked = asked || IsShown(CreateRoleFrame::m_pThis);
            return done();
        });
        EXPECT_FALSE(asked) << "the name form opened " << what;
    }

    // Once the city is in front the form comes, with the caret in its field: the name is typed without a tap.
    void nameWithoutATap(const std::string& after) {
        game->waitUntil([] { return IsShown(CreateRoleFrame::m_pThis); }, 5);
        game->run(0.5);
        shot("asks_after_" + after);
        const auto* box = CreateRoleFrame::m_pThis->ui().Find<D_EditBox>("CanvasMain.NameEditBox");
        EXPECT_EQ(engine::TextField::focused(), box->GetTextField()) << "no caret in the name's field";
        // Under the box, how long a name may be, whole.
        EXPECT_EQ(Driver::text(CreateRoleFrame::m_pThis, "CanvasMain.TxtLabel"),
                  Format(GetTextInfo(TextId{36023}), 16));
        EXPECT_TRUE(Driver::find(CreateRoleFrame::m_pThis, "CanvasMain.TxtLabel")->IsVisibleEx());
        EXPECT_THAT(ShrunkTexts(Driver::find(CreateRoleFrame::m_pThis, "CanvasMain")), testing::IsEmpty());
        if (engine::TextField::focused() != box->GetTextField()) game->tap(box);
        game->type("Wren");
        EXPECT_EQ(box->GetText(), "Wren");
        game->tap(CreateRoleFrame::m_pThis, "CanvasMain.CanvsOK");
        game->waitUntil([] { return GetMainPlayer()->GetName() == "Wren"; });
    }

    std::optional<Driver> game;
};

TEST_P(NamePrompt, AGuildHallBoughtBeforeTheNameIsOfferedForPlacingOnceTheNameIsGiven) {
    EnterAKeepOfLevelFour();
    TapTheCard(*game, kGuildHouse, kShopEconomy);
    ASSERT_TRUE(IsShown(CreateRoleFrame::m_pThis)) << "a guild's founder needs a name first";
    EXPECT_FALSE(IsShown(ShopFrame::Instance()));
    shot("guild_hall_asks");
    game->giveName("Wren");
    game->waitUntil([] { return Placing() == kGuildHouse; }, 5);
    shot("guild_hall_placing");
    const int before = GetMainPlayer()->GetBuildingNumByID(kGuildHouse);
    TapThePlacing(*game, "btn_ok");
    game->waitUntil([&] { return GetMainPlayer()->GetBuildingNumByID(kGuildHouse) == before + 1; });
}

TEST_P(NamePrompt, WaitsForTheBuildingBeingPlaced) {
    EnterAKeepOfLevelFour();
    TapTheCard(*game, kMine, kShopEconomy);
    ASSERT_EQ(Placing(), kMine);
    // A building finished meanwhile lifts the city past the power that asks for a name.
    game->withAccount(
        [](server::Account& account) { server::setPower(account, server::PowerSource::Buildings, kStrong); });
    game->run(2);
    ASSERT_GE(GetMainPlayer()->GetBattlePower(), static_cast<uint32_t>(kStrong));
    EXPECT_FALSE(IsShown(CreateRoleFrame::m_pThis)) << "the name form opened over the placing";
    EXPECT_EQ(Placing(), kMine) << "the placing was dropped";
    shot("placing_kept");
    TapThePlacing(*game, "btn_cancel");
    game->waitUntil([] { return IsShown(CreateRoleFrame::m_pThis); }, 5);
    EXPECT_EQ(Placing(), 0);
    game->giveName("Wren");
    EXPECT_EQ(GetMainPlayer()->GetName(), "Wren");
}

TEST_P(NamePrompt, WaitsForTheRewardOfPacksOpenedInTheBagAndForTheCity) {
    BagFrame* bag = nullptr;
    ASSERT_NO_FATAL_FAILURE(openThePacks(12, bag));
    game->tap(bag, "CanvasPop.CanvasOpenGift.BtnMult");
    game->run(0.3);
    // Stores too small for the packs' gold ask first; the player opens them all the same.
    if (AlertFrame::Instance()->IsShowing(E_AlertType::OpenPacksPastStores)) {
        EXPECT_FALSE(IsShown(CreateRoleFrame::m_pThis)) << "the name form opened over the question";
        game->tap(AlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
    }
    waitUnasked(
        [] {
            return IsShown(GetRewardFrame::m_pThis) &&
                   GetRewardFrame::m_pThis->GetState() == GetRewardFrame::State::AllShown;
        },
        "under the reward of the packs");
    shot("reward_unasked");
    game->tap(GetRewardFrame::m_pThis, "MultGiftExitCa.ExitBtn");
    waitUnasked([&] { return IsShown(bag) && !IsShown(GetRewardFrame::m_pThis); }, "as the bag came back");
    game->run(1);
    EXPECT_FALSE(IsShown(CreateRoleFrame::m_pThis)) << "the name form opened over the bag";
    game->tap(bag, "CloseImg");
    nameWithoutATap("the_bag");
}

// Packs that the server will not open, here because another device used them meanwhile, bring no reward: the form
// waits for none and comes once the bag is closed.
TEST_P(NamePrompt, AsksOnceTheServerRefusedToOpenThePack) {
    BagFrame* bag = nullptr;
    ASSERT_NO_FATAL_FAILURE(openThePacks(2, bag));
    // The packs go from the account while the server still holds the request.
    game->pauseServer(true);
    game->tap(bag, "CanvasPop.CanvasOpenGift.BtnOnce");
    if (AlertFrame::Instance()->IsShowing(E_AlertType::OpenPacksPastStores))
        game->tap(AlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
    game->run(0.3);
    ASSERT_TRUE(GetRewardFrame::AwaitsPack()) << "the pack was not asked for";
    game->withAccount([](server::Account& account) { EXPECT_TRUE(server::takeItem(account, kSettlersPack, 2)); });
    game->pauseServer(false);
    game->waitUntil([] { return !GetRewardFrame::AwaitsPack(); }, 5);
    EXPECT_FALSE(IsShown(GetRewardFrame::m_pThis)) << "a reward shows for a pack that was not opened";
    shot("pack_refused");
    game->tap(bag, "CloseImg");
    nameWithoutATap("a_refused_pack");
}

TEST_P(NamePrompt, WaitsForTheBattleThatLeavesTheCity) {
    game.emplace(GetParam());
    game->enterCity();
    ASSERT_TRUE(GetMainPlayer()->GetName().empty());
    game->tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
    game->tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_2");
    DungenMainFrame* campaign = DungenMainFrame::Instance();
    game->waitUntil([&] { return IsShown(campaign); });
    game->run(0.5);
    if (!Driver::find(campaign, "CanvasSub")->IsVisibleEx()) {
        auto* chapters = campaign->ui().Find<D_ListBox>("CanvasMain.ListBoxDungen");
        game->tap(Controls(chapters->Data(0)).Find("CanvasItem"));
    }
    const auto firstDungeon = [&]() -> D_Control* {
        auto* list = campaign->ui().Find<D_ListBox>("CanvasSub.ListBoxSub");
        return list && list->Count() > 0 ? Controls(list->Data(0)).FindOptional("1") : nullptr;
    };
    game->waitUntil([&] { return firstDungeon() != nullptr; });
    game->run(0.5);
    ASSERT_NO_FATAL_FAILURE(growStrong());
    game->tap(firstDungeon());
    game->tap(firstDungeon());  // the second tap attacks
    waitUnasked([] { return IsShown(g_pBattleFrame) && GameLogic::Instance()->GetState() != E_Game_State::Home; },
                "on the way to the battle");
    // The camp is scouted in peace: the battle's clock runs under no form.
    waitUnasked([] { return IsShown(g_pBattleFrame) && g_pBattleFrame->GetStatus() == E_BattleStatus::Prepare; },
                "as the battle began");
    game->run(5);
    EXPECT_FALSE(IsShown(CreateRoleFrame::m_pThis)) << "the name form opened over the battle's scouting";
    shot("scouting_unasked");
    game->tap(g_pBattleFrame, "CanvasCenter.BtnEndBattle");
    game->waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    game->run(1);
    if (IsShown(campaign)) {
        EXPECT_FALSE(IsShown(CreateRoleFrame::m_pThis)) << "the name form opened over the campaign's map";
        game->tap(campaign, "CloseImg");
    }
    nameWithoutATap("the_battle");
}

INSTANTIATE_TEST_SUITE_P(Windows, NamePrompt,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
