#include "UI/Hero/TeamGrid.h"

#include "Battle/Presentation/ActionPlayer.h"
#include "Engine/Node.h"
#include "Scene/Maps/ShadowBase.h"
#include "Scene/Nodes/INode.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_UI.h"

namespace {

constexpr int kStand = 10;  // standing, facing down
constexpr int kFigureTag = 7001;
constexpr int kFigureZ = 11;
constexpr float kFigureScale = 0.55f;
constexpr size_t kExtension = 4;  // ".png"

}  // namespace

void StandHeroOnCell(D_Control& picture, const Hero* hero, float y) {
    picture.removeChildByTag(kFigureTag);
    INode* figure = hero ? ActionPlayer::GetInstance()->GetHeroNode(hero, false) : nullptr;
    if (!figure) return;
    figure->PlayWithoutMap();
    figure->Play(kStand);
    auto* shadows = engine::make<ShadowBase>();
    shadows->AddShadow(figure, 0, 0);
    auto* holder = engine::make<engine::Node>();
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
