// The activities that run inside the game.
#pragma once

#include "UIKit/FormBase.h"

struct ActiveInfo;
struct ActiveSchedule;

class InternalActivityFrame : public FormBase {
public:
    static InternalActivityFrame* Instance();
    static InternalActivityFrame* m_pThis;
    void Update(float dt);
    void UpdateActivityInfo();
    using FormBase::Show;
    void Show(bool fromCity, bool afterTutorial);
    static int getActiveStatus(const ActiveInfo* activity, const ActiveSchedule* schedule);
};
