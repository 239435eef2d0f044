// Chooses the hero of a hero site.
#pragma once

#include "UI/Hero/HeroPostFrame.h"

class Building;
// Used here only as a pointer, so a forward declaration is enough; a source file that calls its
// methods must include the full type.
class D_Control;
class Hero;

class HeroSiteFrame : public HeroPostFrame {
public:
    static HeroSiteFrame* Instance();
    static HeroSiteFrame* m_pThis;

    HeroSiteFrame();

    void Refresh();

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _initHeroList() override;

private:
    void _setHeroInfo();
    // Receives the clicked cell itself.
    void _heroClick(D_Control* cell);
    void _stationedClick();
    void _altarClick();
    void _switchClick();

    bool m_justShown = false;
};
