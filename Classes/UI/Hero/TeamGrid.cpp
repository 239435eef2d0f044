/*
 * Draws the cells of a 3 x 3 team grid and the hero heads listed beside it. Cell pictures and
 * heights are recorded once from the layout, and later drawing restores them from that record, so
 * Record must run before the first Show. A figure hangs on its cell's picture under a fixed tag,
 * which lets a redraw replace it without keeping a pointer.
 */
#include "UI/Hero/TeamGrid.h"

#include <utility>

#include "App/Format.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Records/Hero.h"
#include "Engine/Node.h"
#include "Model/Objects/Hero.h"
#include "Scene/Maps/ShadowBase.h"
#include "Scene/Nodes/INode.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_UI.h"

namespace {

constexpr int kStand = 10;  // standing, facing down
constexpr int kFigureTag = 7001;
constexpr int kFigureZ = 11;
constexpr float kFigureScale = 0.55f;
constexpr size_t kExtension = 4;  // ".png"

}  // namespace

void StandHeroOnCell(D_Control& picture, const Hero* hero, float y) {
    // The old figure goes first, so a null hero, or one for whom no node comes back, leaves the
    // picture bare.
    picture.removeChildByTag(kFigureTag);
    INode* figure = hero ? ActionPlayer::GetInstance()->GetHeroNode(hero, false) : nullptr;
    if (!figure) return;
    figure->PlayWithoutMap();
    figure->Play(kStand);
    auto* shadows = engine::make<ShadowBase>();
    shadows->AddShadow(figure, 0, 0);
    auto* holder = engine::make<engine::Node>();
    // The shadow lies one z step below the figure, 10 against 11, so it is drawn beneath it.
    holder->addChild(shadows, kFigureZ - 1);
    holder->addChild(figure, kFigureZ);
    holder->setScale(kFigureScale * figure->getScale() * D_UI::Instance()->GetScale());
    holder->setPosition(static_cast<float>(picture.Width()) / 2, y);
    picture.addChild(holder, kFigureZ, kFigureTag);
}

std::string TakenCellImage(const std::string& emptyCell) {
    if (emptyCell.size() < kExtension) return emptyCell;
    return emptyCell.substr(0, emptyCell.size() - kExtension) + "_d.png";
}

void TeamGridCells::Record(const Controls& grid) {
    // exchange sets the flag and returns its old value, so a second call leaves the first readings
    // alone.
    if (std::exchange(m_recorded, true)) return;
    for (int cell = 0; cell < kTeamGridCells; ++cell) {
        const Controls one = grid.In(Format("CellCanvas.Cell%d", cell));
        const std::string& file = one.Find<D_Image>("CellImg")->GetImage().name;
        m_empty[cell] = file;
        m_taken[cell] = TakenCellImage(file);
        m_y[cell] = one.Find("TouchArea")->getPositionY();
    }
}

void TeamGridCells::Show(const Controls& cell, int number, bool withHero, bool selected) const {
    if (number < 0 || number >= kTeamGridCells) return;
    cell.Find<D_Image>("CellImg")->SetImage(withHero ? m_taken[number] : m_empty[number]);
    cell.SetVisible("SelectImg", selected);
    // Only deselecting moves the touch area; a selected cell keeps whatever height the caller gave
    // it.
    if (!selected) cell.Find("TouchArea")->setPositionY(m_y[number]);
}

void ShowHeroInList(const Controls& row, Hero* hero) {
    row.SetVisible("ItemCanvas.ImgBkg1", false);
    auto* head = row.FindOptional<D_HeroHeadItem>("ItemCanvas.HeadCanvs");
    if (!head) return;
    head->SetHero(hero);
    head->SetStar(hero->GetHeroInfo()->Star);
    head->SetStarCanvasVisible(true);
    head->SetLevelCanvasVisible(true);
    head->SetSelected(false);
}
