// Upgrades the kinds of soldier.
#pragma once

#include "UIKit/FormBase.h"

class TrainingFrame : public FormBase {
public:
    static TrainingFrame* Instance();
    void Refresh();
    void Update(float dt);
};

extern TrainingFrame* g_pTrainingFrame;
