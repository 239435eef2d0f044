// Talents, from a hero's page: two rolls for gems, the first confirmed; the talent raised to its top level with
// pearls; stored in a memory place bought with fragments; replaced by a rolled one; and recalled from the memory.
#include <gmock/gmock.h>

#include "Data/Records/Building.h"
#include "Journeys/Heroes/HeroSteps.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Talents.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroTalentHistoryFrame.h"
#include "UI/Hero/HeroTalentRefreshFrame.h"
#include "UI/Hero/HeroTalentUpgradeFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kStarter = 1;
// Talent ids of one kind run on by one per level, so level 5 is 15 and level 8, the top, is 18.
// The raising loop counts on this.
constexpr int kFifthLevel = 15;  // kind 1, level 5 of 8
constexpr int kTopLevel = 18;
constexpr int kPearl = 88;
constexpr int kBattlePowerPerLevel = 20;
constexpr const char* kTalentPanel = "HeroInfoCanvs.RightCanvs.BaseInfoCanvs.TalentCanvs";
constexpr const char* kOk = "CanvasMain.SubMitCanvas";

// Runs as a session of its own before the test's, and writes straight into the server's account.
// The amounts cover the whole journey: gems for two rolls, fragments for one memory place, pearls
// for three raises.
void PrepareTheCity(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        PlaceBesideTheKeep(account, {.baseId = kHeroAltar, .level = 1});
        server::changeHero(account, kStarter)->talentId = kFifthLevel;
        server::setBalance(account, Currency::Credit, 5000);
        server::setBalance(account, Currency::HeroClip, 1000);
        // Throwing stops the preparation here. Without the pearls the journey would only fail
        // later, at the first raise, far from the cause.
        if (!server::giveItems(account, {{kPearl, 30}})) throw std::runtime_error("no room for the pearls");
    });
    game.run(1);
}

Hero* Starter() {
    return GetMainPlayer()->GetHeroById(kStarter);
}

// Slots count from 1, as the cells ItemCanvs1 to ItemCanvs3 do, while the model's list counts from
// 0. A result of 0 means that the slot holds no roll, so 0 must not be passed as a slot.
int Rolled(int slot) {
    return GetMainPlayer()->GetHeroRefreshTalentId()[slot - 1];
}

// Gives null when the list has no such row. The path itself must lead to a list box, since the
// cast's result is used unchecked.
D_Control* RowCell(const BaseFrame* screen, const char* list, int row, const char* cell) {
    auto* box = dynamic_cast<D_ListBox*>(Driver::find(screen, list));
    return row < box->Count() ? Controls(static_cast<D_Control*>(box->Data(row))).Find(cell) : nullptr;
}

class Talents : public HeroCase {
protected:
    explicit Talents(DriverOptions options = {}, FirstLife life = FirstLife::Here)
        : HeroCase(std::move(options), PrepareTheCity, life) {}

    // Can be called from the city or with the hero page already open, as it is after a talent form
    // closes. It has to come before tapOnThePage, whose buttons lie in the panel that this tap
    // brings up.
    void openTheStartersTalent() {
        HeroFrame* heroes = HeroFrame::Instance();
        if (!IsShown(heroes)) {
            ASSERT_NO_FATAL_FAILURE(OpenTheHeroPage(*game, kStarter));
        }
        // This TalentCanvs is the tab under SkillChangeCanvs, not the panel of the same name that
        // kTalentPanel leads to.
        game->tap(heroes, "HeroInfoCanvs.RightCanvs.BaseInfoCanvs.SkillChangeCanvs.TalentCanvs.IconImg");
        game->run(0.3);
    }

    // The visible one of a button's two sizes.
    void tapOnThePage(const char* large, const char* small) {
        // A std::string, because two plain character pointers cannot be joined with +.
        const std::string panel = kTalentPanel;
        D_Control* button = Driver::find(HeroFrame::Instance(), panel + "." + large);
        game->tap(button->isVisible() ? button : Driver::find(HeroFrame::Instance(), panel + "." + small));
        game->run(0.5);
    }

    // Leaves slots 1 and 2 filled and the pool form open, which is where upgradeToTheTop starts.
    void rollTwice() {
        openTheStartersTalent();
        tapOnThePage("RefreshCanvs", "SmallRefreshCanvs");
        HeroTalentRefreshFrame* pool = HeroTalentRefreshFrame::Instance();
        ASSERT_TRUE(IsShown(pool));
        EXPECT_EQ(pool->GetHeroId(), kStarter);
        EXPECT_TRUE(Driver::find(pool, "MainCanvs.UpgradeCanvs")->isVisible()) << "level 5 of 8";

        game->tap(pool, "MainCanvs.ReplaceCanvs.RefreshCanvs");
        game->run(0.5);
        ASSERT_TRUE(IsShown(PayAlertFrame::Instance())) << "the first roll of a visit asks";
        game->tap(PayAlertFrame::Instance(), kOk);
        // The roll counts as done when the player's model holds it, so the wait is on the slot and
        // not on a fixed time.
        game->waitUntil([] { return Rolled(1) != 0; });
        game->run(0.5);
        EXPECT_EQ(pool->GetConfirmedCost(), REFRESH_COST_FIRST_GEMS);

        game->tap(pool, "MainCanvs.ReplaceCanvs.RefreshCanvs");
        // No payment box is answered this time: slot 2 can fill only if the second tap rolls
        // without asking.
        game->waitUntil([] { return Rolled(2) != 0; });
        game->run(0.5);
        EXPECT_EQ(pool->GetConfirmedCost(), REFRESH_COST_GEMS) << "a repeat goes out at once";
        // Both rolls cost 300, the first one included: 5000 - 600 leaves 4400.
        EXPECT_EQ(GetMainPlayer()->GetCredit(), 5000 - 2 * 300);
        EXPECT_TRUE(RowCell(pool, "MainCanvs.ListBoxTalent", 0, "ItemCanvs2")->isVisible());
        EXPECT_FALSE(RowCell(pool, "MainCanvs.ListBoxTalent", 0, "ItemCanvs3")->isVisible());
        game->screenshot("heroes_talent_pool_" + options.shotSuffix());

        // The sale box is only opened and closed again. Nothing is sold, because the roll in slot
        // 1 is needed later to replace the stored talent.
        game->tap(RowCell(pool, "MainCanvs.ListBoxTalent", 0, "ItemCanvs1"));
        game->run(0.3);
        game->tap(pool, "MenuCanvas.CanvasSale");
        game->run(0.3);
        EXPECT_TRUE(Driver::find(pool, "PopCanvas2")->isVisible());
        game->screenshot("heroes_talent_sale_" + options.shotSuffix());
        game->tap(pool, "PopCanvas2.CloseImg");
        game->run(0.3);
    }

    // Needs the pool form open, and ends on the hero page after closing both forms in turn.
    void upgradeToTheTop() {
        HeroTalentRefreshFrame* pool = HeroTalentRefreshFrame::Instance();
        game->tap(pool, "MainCanvs.UpgradeCanvs");
        game->run(0.5);
        HeroTalentUpgradeFrame* upgrade = HeroTalentUpgradeFrame::Instance();
        ASSERT_TRUE(IsShown(upgrade));
        game->screenshot("heroes_talent_upgrade_" + options.shotSuffix());
        // Read before the first raise, so that the difference below covers the raises alone.
        const int power = Starter()->GetPower();
        // Three rounds, for ids 16, 17 and 18. Each waits for its own id before the next tap, so
        // no raise is asked for while another is under way.
        for (int next = kFifthLevel + 1; next <= kTopLevel; ++next) {
            game->tap(upgrade, "TalentCanvs.UpgradeCanvs.UpgradeCanvs");
            game->run(0.3);
            // If the question does not come up, the toast's text goes into the failure message, as
            // it may tell why.
            ASSERT_TRUE(IsShown(AlertFrame::Instance())) << Driver::toast();
            game->tap(AlertFrame::Instance(), kOk);
            game->waitUntil([&] { return Starter()->GetTalentID() == next; });
            game->run(0.5);
        }
        EXPECT_TRUE(Driver::find(upgrade, "TalentCanvs.UpgradeCanvs.UpgradeCanvs.MaxTxt")->isVisible());
        // From 15 to 18 is three levels, so the power must grow by 3 * 20 = 60.
        EXPECT_EQ(Starter()->GetPower() - power, 3 * kBattlePowerPerLevel) << "a talent's battle power is 20 a level";
        game->screenshot("heroes_talent_top_" + options.shotSuffix());
        game->tap(upgrade, "BackImg");
        game->run(0.5);
        ASSERT_TRUE(IsShown(pool)) << "back to the form that opened it";
        game->tap(pool, "BackImg");
        game->run(0.5);
        ASSERT_TRUE(IsShown(HeroFrame::Instance()));
    }

    // Expects the hero to have the top talent already, since the last wait looks for id 18 in the
    // memory. The memory form stays open afterwards.
    void storeIt() {
        openTheStartersTalent();
        tapOnThePage("MemoryCanvs", "SmallMemoryCanvs");
        HeroTalentHistoryFrame* memory = HeroTalentHistoryFrame::Instance();
        ASSERT_TRUE(IsShown(memory));
        // The places are tapped only once the hero's memory record has reached the model.
        game->waitUntil([] { return GetMainPlayer()->GetMemoryTalentInfo(kStarter) != nullptr; });
        game->run(0.3);
        game->tap(RowCell(memory, "MainCanvs.ListBoxTalent", 0, "ItemCanvs"));
        game->run(0.3);
        ASSERT_TRUE(IsShown(PayAlertFrame::Instance())) << "a locked place is bought";
        game->tap(PayAlertFrame::Instance(), kOk);
        // Storing comes after the purchase has been counted, as the talent needs an unlocked place
        // to go to.
        game->waitUntil([] { return GetMainPlayer()->GetUnlockGridNum(kStarter) == 1; });
        game->run(0.3);
        game->tap(memory, "MainCanvs.StoreCanvs");
        game->waitUntil([] { return GetMainPlayer()->IsTalentStored(kStarter, kTopLevel); });
        game->run(0.5);
        game->screenshot("heroes_talent_memory_" + options.shotSuffix());
    }
};

struct WideArabicTalents : Talents {
    WideArabicTalents() : Talents({.width = 1280, .height = 720, .language = "ar"}) {}
};

struct RestartedTalents : Talents {
    // Goes with liveFirst: the test plays its first session inside that call and then starts a
    // second Driver itself.
    RestartedTalents() : Talents({}, FirstLife::Apart) {}
};

}  // namespace

TEST_F(RestartedTalents, RolledRaisedStoredReplacedAndRecalled) {
    liveFirst([&] {
        rollTwice();
        upgradeToTheTop();
        storeIt();
        HeroTalentHistoryFrame* memory = HeroTalentHistoryFrame::Instance();
        game->tap(memory, "BackImg");
        game->run(0.5);

        // A rolled talent takes the stored one's place.
        const int rolled = Rolled(1);
        // The id was read beforehand because replacing empties slot 1, after which it could no
        // longer be looked up there.
        openTheStartersTalent();
        tapOnThePage("RefreshCanvs", "SmallRefreshCanvs");
        HeroTalentRefreshFrame* pool = HeroTalentRefreshFrame::Instance();
        game->tap(RowCell(pool, "MainCanvs.ListBoxTalent", 0, "ItemCanvs1"));
        game->run(0.3);
        game->tap(pool, "MenuCanvas.CanvasReplace");
        game->run(0.3);
        game->screenshot("heroes_talent_replace_" + options.shotSuffix());
        game->tap(pool, "PopCanvas1.ReplaceCanvs");
        game->run(0.3);
        game->tap(AlertFrame::Instance(), kOk);
        game->waitUntil([&] { return Starter()->GetTalentID() == rolled; });
        // The roll has moved from the slot to the hero. Slot 2 is left alone, which the second
        // session checks.
        EXPECT_EQ(Rolled(1), 0);
        game->run(0.5);
        game->tap(pool, "BackImg");
        game->run(0.5);

        // The memory gives the top talent back; the rolled one is lost, as the box warns.
        openTheStartersTalent();
        tapOnThePage("MemoryCanvs", "SmallMemoryCanvs");
        // The button shows only when the form is ready to recall, so its visibility is awaited
        // before the tap.
        game->waitUntil([&] { return Driver::find(memory, "MainCanvs.BottomCanvs.ReplaceCanvs")->isVisible(); });
        game->tap(memory, "MainCanvs.BottomCanvs.ReplaceCanvs");
        game->run(0.3);
        ASSERT_TRUE(Driver::find(memory, "PopCanvas")->isVisible());
        game->screenshot("heroes_talent_recall_" + options.shotSuffix());
        game->tap(memory, "PopCanvas.ComfirmBtn");
        game->waitUntil([] { return Starter()->GetTalentID() == kTopLevel; });

    });

    // A fresh session has to show the same state: the recalled talent 18, slot 1 used up and the
    // second roll still waiting in slot 2.
    Driver again(options);
    again.enterCity();
    EXPECT_EQ(Starter()->GetTalentID(), kTopLevel);
    EXPECT_EQ(Rolled(1), 0);
    EXPECT_NE(Rolled(2), 0);
}

// The same steps in the same order, since each starts on the screen that the one before leaves.
// Replacing and recalling are left to the other test.
TEST_F(WideArabicTalents, LookRightOnAWideWindowInArabic) {
    rollTwice();
    upgradeToTheTop();
    storeIt();
}
