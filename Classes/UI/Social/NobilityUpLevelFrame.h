// Announces a new nobility title.
#pragma once

#include "UIKit/FormBase.h"

enum class HalvexShowType { Nobility = 1, Achievement = 2 };

class NobilityUpLevelFrame : public FormBase {
public:
    static NobilityUpLevelFrame* Instance();
    using FormBase::Show;
    void Show(HalvexShowType kind, int id);
};

extern NobilityUpLevelFrame* g_pNobilityUpLevelFrame;
