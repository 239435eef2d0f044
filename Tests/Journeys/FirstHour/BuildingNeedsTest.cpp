// What waits for a building's level says which building: a spell that the Spell Workshop cannot brew yet, in both
// languages, on the spell's card and in the refusal of a tap on it.
#include <gmock/gmock.h>

#include "Data/Records/Building.h"
#include "Net/Messages/BuildingBases.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "UI/City/PropRoomFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr const char* kSpells = "CanvasMain.CanvasMagic.ListBoxMagicInfo";

class BuildingNeeds : public testing::TestWithParam<DriverOptions> {
protected:
    bool arabic() const { return GetParam().language == "ar"; }
};

TEST_P(BuildingNeeds, SayWhichBuildingMustReachWhichLevel) {
    // The workshop is placed by a game in a process of its own, so that the game below enters a
    // city that already holds it.
    InNewProcess([&] {
        Driver game(GetParam());
        game.enterCity();
        game.withAccount([](server::Account& account) {
            PlaceBesideTheKeep(account, {.baseId = kSpellRoom, .level = 1});
        });
        game.run(1);
    });
    Driver game(GetParam());
    game.enterCity();
    TapBuildingButton(game, kSpellRoom, "ButtomCanvas.FunctionBtn");
    game.waitUntil([] { return IsShown(g_pPropRoomFrame); });
    game.run(0.5);
    // Null when the path leads to no list box: the loop is then skipped and the assertion on the
    // locked card fails, with nothing dereferenced.
    auto* spells = dynamic_cast<D_ListBox*>(Driver::find(g_pPropRoomFrame, kSpells));
    D_Control* locked = nullptr;
    // Stops at the first card that shows its LabelMsg; that same card is tapped below.
    for (int index = 0; spells && index < spells->Count() && !locked; ++index) {
        const Controls cell = Controls(static_cast<D_Control*>(spells->Data(index))).In("CanvasItem");
        if (cell.Find("LabelMsg")->isVisible()) locked = cell.Root();
    }
    ASSERT_TRUE(locked) << "a workshop of level 1 brews every spell";
    const std::string says = Controls(locked).GetText("LabelMsg");
    // The pattern must match the whole text, and its one digit starts at 2 because the workshop
    // already stands at level 1: a card that asks for level 1 or 10 fails.
    EXPECT_THAT(says, testing::MatchesRegex(arabic() ? "يتطلب ورشة التعاويذ من المستوى [2-9]" : "Needs Spell Workshop level [2-9]"));
    game.screenshot("firsthour_spell_needs_" + GetParam().shotSuffix());
    game.tap(locked);
    game.run(0.3);
    // Compared with the text read before the tap, so card and refusal must agree to the letter.
    EXPECT_EQ(Driver::toast(), says) << "a tap says the same";
}

// Both languages in both windows; with no name generator the cases are numbered 0 to 3 in this
// order.
INSTANTIATE_TEST_SUITE_P(Windows, BuildingNeeds,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"},
                                         DriverOptions{.width = 1024, .height = 768},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}));

}  // namespace
