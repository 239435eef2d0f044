// What the screens that lay a team's heroes out on a 3 x 3 grid share: the grid made from its template, a hero
// standing on its cell, the darker picture of a cell with a hero on it, and a hero's head in the list beside it.
#pragma once

#include <array>
#include <string>

#include "UIKit/Controls.h"
#include "UIKit/FormBase.h"

class D_Control;
class Hero;

constexpr int kTeamGridCells = 9;

// Makes the grid once, a copy of the canvas `model` appended to `holder` as `name`, which `grid` then reaches: the
// model hidden, the copy's backdrop and cell numbers hidden, and each cell's touch area, over the grid's own controls,
// calling `click` with `firstTag` + the cell's number as its tag.
template <class Frame>
void MakeTeamGrid(const Controls& view, const char* model, const char* holder, const std::string& name,
                  const char* grid, Frame* frame, void (Frame::*click)(D_Control*), int firstTag) {
    view.SetVisible(model, false);
    if (view.FindOptional<D_Canvas>(grid)) return;
    auto* copy = view.Find<D_Canvas>(model)->Clone();
    view.Find<D_Canvas>(holder)->Append(copy, name);
    copy->setVisible(true);
    const Controls cells = view.In(grid);
    cells.SetVisible("Bkg", false);
    for (int cell = 0; cell < kTeamGridCells; ++cell) {
        const Controls one = cells.In("CellCanvas.Cell" + std::to_string(cell));
        one.SetVisible("TouchArea.ImgBack", false);
        one.SetVisible("TouchArea.Label", false);
        if (D_Control* area = one.OnClick("TouchArea", frame, click, firstTag + cell))
            area->SetEvtPriority(TouchPriority::kList);
    }
}

// The grid's cells as the layout draws them, read once before anything changes them: each cell's picture empty and
// with a hero on it, and the height of its touch area, which a selected cell leaves.
class TeamGridCells {
public:
    // Reads the cells ("CellCanvas.CellN") of `grid` the first time only.
    void Record(const Controls& grid);
    // The cell `cell` of number `number` with or without a hero, and selected or back at its height.
    void Show(const Controls& cell, int number, bool withHero, bool selected) const;

private:
    bool m_recorded = false;
    std::array<std::string, kTeamGridCells> m_empty, m_taken;
    std::array<float, kTeamGridCells> m_y{};
};

// The hero's head in a row of the heroes' list ("ItemCanvas"), with its stars and level and not selected.
void ShowHeroInList(const Controls& row, Hero* hero);

// Stands the hero, with its shadow, in the cell's hero picture at `y` above the picture's bottom, in place of the
// figure there before; without a hero the cell is left empty.
void StandHeroOnCell(D_Control& picture, const Hero* hero, float y);

// "cell.png" -> "cell_d.png"; a name too short for an extension is kept.
std::string TakenCellImage(const std::string& emptyCell);
