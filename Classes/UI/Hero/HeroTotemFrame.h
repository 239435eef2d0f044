// Chooses the hero of a totem.
#pragma once

#include "Engine/Object.h"
#include "UIKit/FormBase.h"

class Building;
class D_Control;
class Hero;
namespace engine {
class Node;
}

class HeroTotemFrame : public FormBase {
public:
    static HeroTotemFrame* Instance();
    static HeroTotemFrame* m_pThis;

    HeroTotemFrame();

    using FormBase::Show;
    void Show(Building* totem);
    void Refresh(Building* totem);
    Building* GetBuilding() const { return m_building; }

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    Hero* _placed() const;
    void _setHeroInfo();
    void _initHeroList();
    void _heroClick(D_Control* cell);
    void _placedClick();
    void _skillClick();
    void _hidePop();
    void _filterClick();

    Building* m_building = nullptr;
    // Only this picture leaves the stage when the totem changes: the stage control also holds its own background.
    engine::Ref<engine::Node> m_buildingPicture;
};
