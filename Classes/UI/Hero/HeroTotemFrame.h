// Chooses the hero of a totem.
#pragma once

#include "UI/Hero/HeroPostFrame.h"

class Building;
class D_Control;

class HeroTotemFrame : public HeroPostFrame {
public:
    static HeroTotemFrame* Instance();
    static HeroTotemFrame* m_pThis;

    HeroTotemFrame();

    using HeroPostFrame::Show;
    void Show(Building* totem);
    // Redraws only while the form is shown and `totem` is the very building it holds.
    void Refresh(Building* totem);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _initHeroList() override;

private:
    void _setHeroInfo();
    void _heroClick(D_Control* cell);
    // Takes the placed hero out by sending hero id 0; sends nothing for an empty totem.
    void _placedClick();
    void _skillClick();
    void _hidePop();
};
