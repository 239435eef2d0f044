// Chooses the hero of a hero site.
#pragma once

#include "UIKit/FormBase.h"

class Building;
class D_Control;
class Hero;

class HeroSiteFrame : public FormBase {
public:
    static HeroSiteFrame* Instance();
    static HeroSiteFrame* m_pThis;

    HeroSiteFrame();

    using FormBase::Show;
    void Show(Building* site);
    void Refresh();
    Building* GetBuilding() const { return m_building; }

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    Hero* _stationed() const;
    void _setHeroInfo();
    void _initHeroList();
    void _heroClick(D_Control* cell);
    void _stationedClick();
    void _altarClick();
    void _switchClick();
    void _filterClick();

    Building* m_building = nullptr;
    bool m_justShown = false;
};
