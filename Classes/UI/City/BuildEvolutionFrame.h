// Turns a tower into another kind.
#pragma once

#include "UIKit/FormBase.h"

class Building;

class BuildEvolutionFrame : public FormBase {
public:
    static BuildEvolutionFrame* Instance();
    using FormBase::Show;
    void Show(Building* building);
};

extern BuildEvolutionFrame* g_pBuildEvolutionFrame;
