// Steps that the hero journeys share: the way by taps from the city to the hero screen and a hero's page, and
// the heroes' lists.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "Support/CitySteps.h"
#include "Support/Driver.h"

class BaseFrame;
class D_Control;
class D_ListBox;
class Hero;

// Through the hero altar's menu; fails the test when the hero screen does not open.
void OpenTheHeroScreen(Driver& game);

// The visible cell of the hero screen's grid that shows this hero; null when none does.
D_Control* HeroGridCell(int heroId);

// From the city or the hero screen.
void OpenTheHeroPage(Driver& game, int heroId);

// The cell of this hero in the list of a screen that posts heroes: a hero site, a totem or a tower; null when none.
D_Control* PostListCell(const BaseFrame* screen, int heroId);

// The visible cells of a sideways grid as a reader takes them in: a view of the list at a time, each view's lines from
// the top, and each line from the side where the language starts.
std::vector<D_Control*> GridInReadingOrder(const D_ListBox* grid, std::initializer_list<const char*> slots);

// How many of the grid's visible cells share its first view's top line.
int CellsOnTheFirstLine(const D_ListBox* grid, std::initializer_list<const char*> slots);

// One of the player's heroes of this line; null when there is none.
Hero* HeroOfLine(int baseId);

// A hero's big card names its hero in the type that the card has at its usual size, wherever a screen shows it: drawn
// smaller, a long name shrank to a few pixels. `card` holds the card; `where` names it in a failure.
void ExpectTheNameReadable(const D_Control* card, const std::string& where);

// Where a case's game lives its first life: in the test's own process, or, in a case that restarts the game, in a
// process of its own, so that the restarted game finds only what the store and the server kept.
enum class FirstLife { Here, Apart };

// A case of a hero journey: its city is made in a life of its own, and its game then starts in this process, or in the
// case's first life.
class HeroCase : public testing::Test {
protected:
    using Preparation = void (*)(const DriverOptions& options);
    HeroCase(DriverOptions options, Preparation prepare, FirstLife life);

    // Plays `deeds` in the game's first life, which ends with them; what they leave in `kept` comes back.
    template <class... Kept>
    void liveFirst(const std::function<void()>& deeds, Kept&... kept) {
        InNewProcess(
            [&] {
                start();
                deeds();
                game.reset();
            },
            kept...);
    }

    DriverOptions options;
    std::optional<Driver> game;

private:
    void start();
};
