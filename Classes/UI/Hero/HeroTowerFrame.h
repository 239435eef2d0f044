// The heroes who man a tower.
#pragma once

#include <array>
#include <vector>

#include "Engine/Object.h"
#include "UIKit/FormBase.h"

class Building;
class D_Control;
class Hero;
namespace engine {
class Node;
}

class HeroTowerFrame : public FormBase {
public:
    static HeroTowerFrame* Instance();
    static HeroTowerFrame* m_pThis;

    HeroTowerFrame();

    using FormBase::Show;
    void Show(Building* tower);
    void Refresh(Building* tower);
    Building* GetBuilding() const { return m_building; }

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    std::vector<int> _boundIds() const;
    void _setBoundHeroes();
    void _initHeroList();
    void _initBindHeroLevelInfo(bool animated);
    void _heroClick(D_Control* cell);
    void _boundClick(D_Control* slot);
    void _ballClick(D_Control* ball);
    void _hidePop();
    void _filterClick();
    void _send(const std::vector<int>& heroIds);

    Building* m_building = nullptr;
    int m_colour = 0;
    std::array<int, 3> m_ballLevels{};  // as last drawn, so that a refresh sees which changed
    engine::Ref<engine::Node> m_buildingPicture;
};
