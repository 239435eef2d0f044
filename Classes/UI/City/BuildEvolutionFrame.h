// Turns a tower into another kind: a list of the kinds on offer, and a page of details for each.
#pragma once

#include <map>

#include "UIKit/FormBase.h"

class Building;

class BuildEvolutionFrame : public FormBase {
public:
    static BuildEvolutionFrame* Instance();

    BuildEvolutionFrame();

    using FormBase::Show;
    void Show(Building* building);
    bool onBackMenuClick() override;

private:
    static constexpr int kNoKind = -1;

    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _appendItem(Controls cell, int baseId, int level, bool selectable);
    void _evolveClickEvt(D_Control* sender);
    void _infoClickEvt(D_Control* sender);
    void _showList() { _showPage(kNoKind); }
    void _showPage(int detailBaseId);

    int m_buildingId = 0;
    int m_detailBaseId = kNoKind;
    std::map<int, int> m_levels;  // of the listed kinds, by base id
};

extern BuildEvolutionFrame* g_pBuildEvolutionFrame;
