// Announces a new nobility title.
#pragma once

#include "UIKit/FormBase.h"

class NobilityUpLevelFrame : public FormBase {
public:
    static NobilityUpLevelFrame* Instance();
};

extern NobilityUpLevelFrame* g_pNobilityUpLevelFrame;
