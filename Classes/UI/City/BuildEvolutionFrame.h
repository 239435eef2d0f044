// Turns a tower into another kind.
#pragma once

#include "UIKit/FormBase.h"

class BuildEvolutionFrame : public FormBase {
public:
    static BuildEvolutionFrame* Instance();
};

extern BuildEvolutionFrame* g_pBuildEvolutionFrame;
