// The heroes who man a tower.
#pragma once

#include <array>
#include <vector>

#include "UI/Hero/HeroPostFrame.h"

// Forward declarations are enough here because the class only passes pointers to these types.
class Building;
class D_Control;

class HeroTowerFrame : public HeroPostFrame {
public:
    static HeroTowerFrame* Instance();
    static HeroTowerFrame* m_pThis;

    HeroTowerFrame();

    using HeroPostFrame::Show;
    // An overload named Show would hide the ones inherited from HeroPostFrame, so the
    // using-declaration above has to stay.
    void Show(Building* tower);
    void Refresh(Building* tower);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _initHeroList() override;

private:
    std::vector<int> _boundIds() const;
    void _setBoundHeroes();
    void _initBindHeroLevelInfo(bool animated);
    void _heroClick(D_Control* cell);
    void _boundClick(D_Control* slot);
    void _ballClick(D_Control* ball);
    void _hidePop();
    void _send(const std::vector<int>& heroIds);

    int m_colour = 0;
    // All three entries start at zero, so the first drawing is compared with level 0.
    std::array<int, 3> m_ballLevels{};  // as last drawn, so that a refresh sees which changed
};
