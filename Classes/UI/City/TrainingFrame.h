// Upgrades the kinds of soldier.
#pragma once

#include "UIKit/FormBase.h"

class TrainingFrame : public FormBase {
public:
    static TrainingFrame* Instance();
};

extern TrainingFrame* g_pTrainingFrame;
