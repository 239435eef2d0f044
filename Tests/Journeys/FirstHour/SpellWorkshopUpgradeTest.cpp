// The spell workshop's upgrade window says what the next level brings besides hit points: one more spell bottle and
// the spells it opens. In each language.
#include <gmock/gmock.h>

#include "Data/Text.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/Openings.h"
#include "Support/TextFit.h"
#include "UI/City/BuildUpgradeFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

// Puts a level 1 spell workshop in the city before the game starts, opens its upgrade window
// through the building's own button and gathers the info list's rows by caption, so the checks do
// not depend on row order.
class SpellWorkshopUpgrade : public testing::TestWithParam<DriverOptions> {};

TEST_P(SpellWorkshopUpgrade, NamesTheBottleAndTheSpellsTheNextLevelBrings) {
    const DriverOptions& window = GetParam();
    PrepareNamedCity(window, {.beside = {{.baseId = kSpellRoom, .level = 1}}});
    Driver game(window);
    game.enterCity();
    TapBuildingButton(game, kSpellRoom, "ButtomCanvas.UpgradeBtn");
    ASSERT_TRUE(IsShown(g_pBuildUpgradeFrame));
    game.run(0.5);
    auto* list = g_pBuildUpgradeFrame->ui().Find<D_ListBox>("CanvasMain.CanvsTop.InfoCanvs.InfoListBox");
    ASSERT_TRUE(list);
    // Caption to the pair of value and addition; a caption that came twice would keep only its
    // later row.
    std::map<std::string, std::pair<std::string, std::string>> figures;
    for (int row = 0; row < list->Count(); ++row) {
        const Controls line(list->Data(row));
        figures[line.GetText("ItemTypeLabel")] = {line.GetText("ItemValueLabel"), line.GetText("ItemValueLabelAdd")};
    }
    const auto bottles = figures.find(GetTextInfo(TextId{174572}));
    // Stops here when the row is absent, since the next line reads through the iterator.
    ASSERT_NE(bottles, figures.end());
    EXPECT_EQ(bottles->second.second, "+1");
    const auto spells = figures.find(GetTextInfo(TextId{174573}));
    ASSERT_NE(spells, figures.end());
    // The spells stand in the value label, not the addition; any words pass, so the test is not
    // tied to particular spells.
    EXPECT_FALSE(spells->second.first.empty());
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
    game.screenshot("spell_workshop_upgrade_" + window.shotSuffix());
}

// The suffix also becomes the test's name, so it must differ between windows and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, SpellWorkshopUpgrade,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
