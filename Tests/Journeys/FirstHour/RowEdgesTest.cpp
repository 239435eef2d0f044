// A row of cards wider than its frame shows whole cards between its arrows, and an arrow at each edge past which more
// cards lie, which steps the row, in both directions of writing. Each form of the catalogue is opened with its rows
// filled past their width, at the first cards and at the last, a step on, and with each card brought to the row's edge
// as a guide brings the card it points at; and the spell workshop's spells, what the keep's next level opens, the Hall
// of Heroes' places and the barracks' kinds are reached by taps. No card that the row shows is cut by its edges, or by
// an arrow over them, and no arrow lies over a card wholly in sight; no card is cut at the row's top or foot; in
// either direction of writing and in ten windows.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

#include "App/Format.h"
#include "App/PlatformImpl.h"
#include "Engine/Node.h"
#include "Journeys/FirstHour/FormCatalog.h"
#include "Journeys/FirstHour/FormWalk.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Server/Features/City/CityState.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/Openings.h"
#include "UI/City/BarracksFrame.h"
#include "UI/City/BuildUpgradeFrame.h"
#include "UI/City/PropRoomFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FormBase.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr float kRounding = 1;
constexpr float kRimSlack =
    4;  // design points of a card's rim, its shadow's reach, that may pass the row's top or foot
constexpr int kCards = 14;      // more than any row holds side by side

struct Window {
    int width, height;
    const char* language;
};

std::string Name(const testing::TestParamInfo<Window>& info) {
    return Format("%s_%dx%d", info.param.language, info.param.width, info.param.height);
}

void CollectRows(engine::Node& node, std::vector<D_ListBox*>& rows) {
    for (engine::Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        if (auto* list = dynamic_cast<D_ListBox*>(child); list &&
                                                          list->getDirection() == D_ListBox::Direction::Horizontal &&
                                                          list->GetTemplateBegin() != list->GetTemplateEnd())
            rows.push_back(list);
        CollectRows(*child, rows);
    }
}

bool Shown(const D_Control* hint) {
    return hint && hint->IsVisibleEx();
}

// What the player sees of a card: its drawn parts, without the empty margin that its cell keeps round it.
engine::Rect DrawnFace(const D_Canvas& card) {
    std::optional<engine::Rect> face;
    for (const engine::Node* part : card.getChildren()) {
        const auto* control = dynamic_cast<const D_Control*>(part);
        if (!control || !control->isVisible()) continue;
        const engine::Rect at = control->getWorldBoundingBox();
        if (!face) {
            face = at;
            continue;
        }
        const float left = std::min(face->minX(), at.minX()), bottom = std::min(face->minY(), at.minY());
        face = engine::Rect(left, bottom, std::max(face->maxX(), at.maxX()) - left,
                            std::max(face->maxY(), at.maxY()) - bottom);
    }
    const engine::Rect cell = card.getWorldBoundingBox();
    return face && face->intersects(cell) ? face->intersection(cell) : cell;
}

// Each arrow that the row shows, where it lies, with each card wholly in sight between the row's edges.
void ForEachArrowAndWholeCard(const D_ListBox& row,
                              const std::function<void(const engine::Rect& arrow, const D_Canvas& card)>& look) {
    const engine::Rect box = row.GetCardsWindow();
    for (const bool before : {true, false}) {
        const D_Control* hint = row.GetMoreHint(before);
        if (!Shown(hint)) continue;
        const engine::Rect place = hint->getWorldBoundingBox();
        for (const D_Canvas* card : row.GetItems()) {
            const engine::Rect face = card->getWorldBoundingBox();
            if (face.minX() < box.minX() - kRounding || face.maxX() > box.maxX() + kRounding) continue;
            look(place, *card);
        }
    }
}

// A row's arrows stand beside its cards, or over the cut edge of a card that they tell of: neither lies over a card
// wholly in sight, even at its edge.
void ExpectArrowsBesideTheCards(const D_ListBox& row, const std::string& where) {
    ForEachArrowAndWholeCard(row, [&](const engine::Rect& place, const D_Canvas& card) {
        const engine::Rect face = card.getWorldBoundingBox();
        const engine::Rect over = place.intersection(face);
        EXPECT_FALSE(place.intersects(face) && over.size.width > kRounding && over.size.height > kRounding)
            << where << ": the row's arrow lies " << over.size.width << " pixels over a whole card";
    });
}

// Every card that the row shows stands whole between its edges, which its arrows narrow where they stand over the row,
// and the arrow on each side past which more cards lie is shown; `where` names the form and the row's scroll.
void CheckRow(const D_ListBox& row, const std::string& where) {
    const engine::Rect box = row.GetCardsWindow();
    const float middle = box.minX() + box.size.width / 2;
    const auto hintAt = [&](bool left) {
        for (const bool before : {true, false}) {
            const D_Control* hint = row.GetMoreHint(before);
            if (!Shown(hint)) continue;
            const engine::Rect place = hint->getWorldBoundingBox();
            if ((place.minX() + place.size.width / 2 < middle) == left) return true;
        }
        return false;
    };
    // Nor does a shown arrow lie over the words of a card wholly in sight, its name, need or price.
    ForEachArrowAndWholeCard(row, [&](const engine::Rect& place, const D_Canvas& card) {
        const std::function<void(const engine::Node&)> look = [&](const engine::Node& node) {
            if (!node.isVisible()) return;
            const auto* label = dynamic_cast<const D_Label*>(&node);
            if (label && !label->GetText().empty() && label->GetTextNode()) {
                const engine::Rect words = label->GetTextNode()->getWorldBoundingBox();
                EXPECT_FALSE(words.intersects(box) && place.intersects(words.intersection(box)))
                    << where << ": the row's arrow lies over the words \"" << label->GetText() << "\"";
                return;
            }
            for (const engine::Node* child : node.getChildren()) look(*child);
        };
        look(card);
    });
    // Nor over a whole card at all: it stands beside the cards.
    ExpectArrowsBesideTheCards(row, where);
    // A card stands whole between the row's top and foot: a card taller than its row is cut at its head or foot,
    // where nothing scrolls.
    const float rim = kRimSlack * D_UI::Instance()->GetScale();
    for (const D_Canvas* card : row.GetItems()) {
        for (const engine::Node* part : card->getChildren()) {
            const auto* face = dynamic_cast<const D_Control*>(part);
            if (!face || !face->isVisible()) continue;
            const engine::Rect at = face->getWorldBoundingBox();
            EXPECT_TRUE(at.minY() >= box.minY() - rim && at.maxY() <= box.maxY() + rim)
                << where << ": a card's " << face->GetName() << " from " << at.minY() << " to " << at.maxY()
                << " is cut by the row's height, " << box.minY() << " to " << box.maxY();
        }
    }
    bool moreLeft = false, moreRight = false;
    for (int index = 0; index < row.Count(); ++index) {
        const engine::Rect face = DrawnFace(*row.GetItems()[index]);
        // Wholly out of sight, or but for the part of a pixel that the window's scale leaves at the row's edge.
        if (face.maxX() <= box.minX() + kRounding) {
            moreLeft = true;
            continue;
        }
        if (face.minX() >= box.maxX() - kRounding) {
            moreRight = true;
            continue;
        }
        EXPECT_FALSE(face.minX() < box.minX() - kRounding || face.maxX() > box.maxX() + kRounding)
            << where << ": card " << index << " from " << face.minX() << " to " << face.maxX()
            << " is cut by the row's edges, which show " << box.minX() << " to " << box.maxX();
    }
    // A row whose screen pages it with buttons of its own, such as a guild's pages of members, has no arrows.
    if (!row.GetMoreHint(true) && !row.GetMoreHint(false)) return;
    EXPECT_TRUE(!moreLeft || hintAt(true)) << where << ": cards lie past the row's left edge, and no arrow there";
    EXPECT_TRUE(!moreRight || hintAt(false)) << where << ": cards lie past the row's right edge, and no arrow there";
}

// A row of cards each wider than the row, such as a map, shows what fits of the one in view: it has no whole cards.
bool HoldsCardsSideBySide(const D_ListBox& row) {
    return row.Count() > 0 &&
           row.GetItems().front()->getWorldBoundingBox().size.width <= row.getWorldBoundingBox().size.width + kRounding;
}

class RowEdges : public testing::TestWithParam<Window> {
protected:
    Driver game{{.width = GetParam().width, .height = GetParam().height, .language = GetParam().language}};
    int rowsChecked = 0;
};

TEST_P(RowEdges, EveryRowWiderThanItsFrameShowsWholeCardsAndThatItScrolls) {
    int scrolling = 0;
    EachCatalogForm(game, [&](const char* name, FormBase& form) {
        std::vector<D_ListBox*> rows;
        CollectRows(*form.GetFrame()->GetRoot(), rows);
        for (D_ListBox* row : rows) {
            if (row->Count() < kCards) row->Build(kCards, false, {}, row->GetTemplateBegin()->first);
            game.run(0.1);
            if (!HoldsCardsSideBySide(*row)) continue;
            ++rowsChecked;
            scrolling += row->HasMoreAfter();
            const std::string where = std::string(name) + " " + row->GetName();
            CheckRow(*row, where + " at its first cards");
            row->GotoLastItem();
            game.run(0.1);
            CheckRow(*row, where + " at its last cards");
            row->GotoFirstItem();
            row->StepItems(1);
            game.run(0.1);
            CheckRow(*row, where + " a step on");
            for (int index = 0; index < row->Count(); ++index) {
                row->AdjustViewAtPos(index);
                game.run(0.1);
                CheckRow(*row, Format("%s with card %d brought to its edge", where, index));
            }
        }
    });
    EXPECT_GT(rowsChecked, 30);
    EXPECT_GT(scrolling, 30) << "the rows were filled past their width";
}

class RowsReached : public testing::TestWithParam<DriverOptions> {
protected:
    // The row as the player finds it, then a tap on the arrow at its far end, which brings the cards past it: whole
    // cards between the arrows, before the step and after it.
    void lookAlong(D_ListBox& row, const std::string& shot) {
        const std::string where = shot + "_" + GetParam().shotSuffix();
        CheckRow(row, where);
        game->screenshot(where);
        ASSERT_TRUE(row.HasMoreAfter());
        ASSERT_TRUE(Shown(row.GetMoreHint(false)));
        game->tap(row.GetMoreHint(false));
        game->run(0.5);
        EXPECT_TRUE(row.HasMoreBefore()) << where << ": the arrow steps the row";
        CheckRow(row, where + " a step on");
        game->screenshot(where + "_stepped");
    }

    std::optional<Driver> game;
};

TEST_P(RowsReached, TheSpellsAndWhatTheKeepOpensShowThatTheyScroll) {
    PrepareNamedCity(GetParam(), {.beside = {{.baseId = kSpellRoom, .level = 1},
                                             {.baseId = kBarracksBase, .level = 1},
                                             {.baseId = kHeroAltar, .level = 2}},
                                  .more = [](server::Account& account) {
                                      for (const auto& [id, building] : server::buildingsOf(account))
                                          if (building.baseId == kCityCentre)
                                              server::city::changeBuilding(account, id)->level = 3;
                                  }});
    game.emplace(GetParam());
    game->enterCity();
    TapBuildingButton(*game, kSpellRoom, "ButtomCanvas.FunctionBtn");
    ASSERT_TRUE(IsShown(PropRoomFrame::Instance()));
    game->run(0.5);
    const PropRoomFrame* room = PropRoomFrame::Instance();
    auto* spells = room->ui().Find<D_ListBox>("CanvasMain.CanvasMagic.ListBoxMagicInfo");
    ASSERT_TRUE(spells);
    const int bought = GetMainPlayer()->GetMagicKindsHeld();
    lookAlong(*spells, "rows_spells");
    EXPECT_EQ(GetMainPlayer()->GetMagicKindsHeld(), bought) << "the arrow's tap buys nothing beneath it";
    game->tap(PropRoomFrame::Instance(), "CloseImg");
    game->run(0.5);

    TapBuildingButton(*game, kCityCentre, "ButtomCanvas.UpgradeBtn");
    ASSERT_TRUE(IsShown(g_pBuildUpgradeFrame));
    game->run(0.5);
    auto* opens = g_pBuildUpgradeFrame->ui().Find<D_ListBox>("CanvasMain.ButtomCanvas.ListBoxBuilding");
    ASSERT_TRUE(opens);
    lookAlong(*opens, "rows_keep_opens");
    game->tap(g_pBuildUpgradeFrame, "CloseImg");
    game->run(0.5);

    // The Hall of Heroes' grid of places, whose column beside its arrow showed cut.
    TapBuildingButton(*game, kHeroAltar, "ButtomCanvas.FunctionBtn");
    ASSERT_TRUE(IsShown(HeroFrame::Instance()));
    game->run(0.5);
    auto* places = HeroFrame::Instance()->ui().Find<D_ListBox>("HeroMainCanvs.HeroListBoxCanvs.HeroListBox");
    ASSERT_TRUE(places);
    lookAlong(*places, "rows_hall_of_heroes");
    game->tap(HeroFrame::Instance(), "CloseImg");
    game->run(0.5);

    // The kinds to train, where the arrow lay over the last whole kind's need.
    TapBuildingButton(*game, kBarracksBase, "ButtomCanvas.FunctionBtn");
    ASSERT_TRUE(IsShown(BarracksFrame::Instance()));
    game->run(0.5);
    auto* kinds = BarracksFrame::Instance()->ui().Find<D_ListBox>("CanvasMain.CanvasSoldier.ListBoxSoldier");
    ASSERT_TRUE(kinds);
    lookAlong(*kinds, "rows_barracks_kinds");
    // With a second barracks, the arrow to it stands at the window's edge beside the row: the row's arrows keep
    // their distance from it, never one on or against the other.
    const D_Control* other = BarracksFrame::Instance()->ui().Find("NextCanvs");
    ASSERT_TRUE(other->IsVisibleEx()) << "the arrow to the other barracks";
    const float gap = 8 * D_UI::Instance()->GetScale();
    engine::Rect near = other->getWorldBoundingBox();
    near = {near.minX() - gap, near.minY() - gap, near.size.width + 2 * gap, near.size.height + 2 * gap};
    for (const bool before : {true, false}) {
        const D_Control* hint = kinds->GetMoreHint(before);
        EXPECT_FALSE(Shown(hint) && hint->getWorldBoundingBox().intersects(near))
            << "the row's arrow touches the arrow to the other barracks";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, RowsReached,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

INSTANTIATE_TEST_SUITE_P(Windows, RowEdges,
                         testing::Values(Window{800, 600, "en"}, Window{1024, 768, "en"}, Window{1280, 720, "en"},
                                         Window{1600, 900, "en"}, Window{1920, 1080, "en"}, Window{800, 600, "ar"},
                                         Window{1024, 768, "ar"}, Window{1280, 720, "ar"}, Window{1600, 900, "ar"},
                                         Window{1920, 1080, "ar"}),
                         Name);

}  // namespace
