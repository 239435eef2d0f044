// A building's figures, and its upgrade.
#pragma once

#include "UIKit/FormBase.h"

class Building;

class BuildUpgradeFrame : public FormBase {
public:
    static BuildUpgradeFrame* Instance();
    void Reflash(int buildingId);
    using FormBase::Show;
    void Show(Building* building, bool upgrade);
};

extern BuildUpgradeFrame* g_pBuildUpgradeFrame;
