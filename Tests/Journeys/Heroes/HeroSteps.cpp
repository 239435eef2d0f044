/*
 * Drives the hero screens by taps and looks up what they show, for the hero journeys to build on.
 * Cells are found by the hero id that they carry as their tag, so one id leads from the player's
 * data to the control to tap. Grid checks go through one sorted list of places, from which both
 * the reading order and the length of the first line are taken. A case makes its city in another
 * process before any game of its own starts.
 */
#include "Journeys/Heroes/HeroSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <tuple>

#include "App/Globals.h"

#include "Data/Records/Building.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Support/Driver.h"
#include "Support/RowSteps.h"
#include "Support/TextFit.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"

namespace {

constexpr const char* kGrid = "HeroMainCanvs.HeroListBoxCanvs.HeroListBox";
constexpr const char* kGridCells[] = {"HeroCanvs_1", "HeroCanvs_2"};
constexpr const char* kPostList = "CanvasMain.ListBoxCanvs.HeroListBox";

}  // namespace

void OpenTheHeroScreen(Driver& game) {
    TapBuildingButton(game, kHeroAltar, "ButtomCanvas.FunctionBtn");
    ASSERT_TRUE(IsShown(HeroFrame::Instance()));
}

D_Control* HeroGridCell(int heroId) {
    auto* grid = dynamic_cast<D_ListBox*>(Driver::find(HeroFrame::Instance(), kGrid));
    for (int row = 0; row < grid->Count(); ++row) {
        for (const char* name : kGridCells) {
            D_Control* cell = Controls(static_cast<D_Control*>(grid->Data(row))).Find(name);
            if (cell->isVisible() && cell->getTag() == heroId) return cell;
        }
    }
    return nullptr;
}

// Opens the hero screen only when it is not up yet. The nested calls are wrapped because a fatal
// assertion in a helper returns from that helper alone; without the wrapper this function would go
// on to tap.
void OpenTheHeroPage(Driver& game, int heroId) {
    if (!IsShown(HeroFrame::Instance())) {
        ASSERT_NO_FATAL_FAILURE(OpenTheHeroScreen(game));
    }
    D_Control* cell = HeroGridCell(heroId);
    ASSERT_TRUE(cell) << "hero " << heroId << " is not in the grid";
    ASSERT_NO_FATAL_FAILURE(BringIntoItsRow(game, cell));
    game.tap(cell);
    game.run(0.5);
}

D_Control* PostListCell(const BaseFrame* screen, int heroId) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(screen, kPostList));
    for (int row = 0; row < list->Count(); ++row) {
        D_Control* cell = Controls(static_cast<D_Control*>(list->Data(row))).Find("HeroCanvs");
        if (cell->getTag() == heroId) return cell;
    }
    return nullptr;
}

namespace {

struct GridPlace {
    int view, line;
    float along;
    D_Control* cell;
};

// Each visible cell's view, its line in the view (by height, from the top) and its distance from where lines start.
std::vector<GridPlace> GridPlaces(const D_ListBox* grid, std::initializer_list<const char*> slots) {
    std::vector<GridPlace> places;
    if (!grid || grid->Count() == 0) return places;
    const bool fromTheRight = IsArial();
    // Distances are taken from the first item rather than from the screen, so scrolling the list
    // moves both boxes and cancels out.
    const engine::Rect start = grid->Data(0)->getWorldBoundingBox();
    const float view = grid->getWorldBoundingBox().size.width;
    for (int item = 0; item < grid->Count(); ++item) {
        for (const char* name : slots) {
            D_Control* cell = Controls(static_cast<D_Control*>(grid->Data(item))).Find(name);
            if (!cell || !cell->isVisible()) continue;
            const engine::Rect box = cell->getWorldBoundingBox();
            // In a list 400 wide, a cell that begins 450 from the start gets view 450 / 400 = 1,
            // the second view. The line is the negated top edge: tops of 300 and 200 become -300
            // and -200, so the higher cell sorts first. Rounding keeps tiny differences in height
            // from splitting a line.
            const float along = fromTheRight ? start.maxX() - box.maxX() : box.minX() - start.minX();
            places.push_back({static_cast<int>(along / view), -static_cast<int>(std::lround(box.maxY())), along, cell});
        }
    }
    std::ranges::sort(places, [](const GridPlace& a, const GridPlace& b) {
        return std::tie(a.view, a.line, a.along) < std::tie(b.view, b.line, b.along);
    });
    return places;
}

}  // namespace

std::vector<D_Control*> GridInReadingOrder(const D_ListBox* grid, std::initializer_list<const char*> slots) {
    std::vector<D_Control*> cells;
    for (const GridPlace& place : GridPlaces(grid, slots)) cells.push_back(place.cell);
    return cells;
}

int CellsOnTheFirstLine(const D_ListBox* grid, std::initializer_list<const char*> slots) {
    const std::vector<GridPlace> places = GridPlaces(grid, slots);
    // front() is read only inside the predicate, which never runs for an empty list, so an empty
    // grid gives 0.
    return static_cast<int>(std::ranges::count_if(places, [&](const GridPlace& place) {
        return place.view == places.front().view && place.line == places.front().line;
    }));
}

Hero* HeroOfLine(int baseId) {
    for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes()))
        if (hero->GetBaseID() == baseId) return hero;
    return nullptr;
}

HeroCase::HeroCase(DriverOptions options, Preparation prepare, FirstLife life) : options(std::move(options)) {
    // The parameter has already been moved from, hence this->options. The preparation comes before
    // start(), so that the case's game finds the finished city.
    InNewProcess([&] { prepare(this->options); });
    if (life == FirstLife::Here) start();
}

void HeroCase::start() {
    game.emplace(options);
    game->enterCity();
}

void ExpectTheNameReadable(const D_Control* card, const std::string& where) {
    constexpr float kCardNameType = 16;      // design units of a big card's name
    constexpr float kLongNameShrink = 0.7f;  // of its type, that the longest names keep inside the name's band
    constexpr float kRounding = 0.01f;       // pixels: a name shrunk to just that share measures a hair under it
    ASSERT_TRUE(card) << where;
    const auto* name = Controls(const_cast<D_Control*>(card)).FindOptional<D_Label>("HeroCanvas.NameLabel");
    ASSERT_TRUE(name) << where;
    // A hidden or empty name has no type to measure and passes.
    if (!name->IsVisibleEx() || name->GetText().empty()) return;
    // At a scale of 1 the least size is 16 * 0.7 = 11.2 pixels, and 11.19 still passes through the
    // rounding.
    EXPECT_GE(DrawnTypeSize(*name) + kRounding, kCardNameType * kLongNameShrink * D_UI::Instance()->GetScale())
        << where << ": \"" << name->GetText() << "\" drawn in type of " << DrawnTypeSize(*name) << " pixels";
}
