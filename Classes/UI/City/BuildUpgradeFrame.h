// A building's figures, and its upgrade.
#pragma once

#include "UIKit/FormBase.h"

class BuildUpgradeFrame : public FormBase {
public:
    static BuildUpgradeFrame* Instance();
    void Reflash(int buildingId);
};

extern BuildUpgradeFrame* g_pBuildUpgradeFrame;
