// The regional edition's notice of the day: shown once on the first change of scene of each calendar day.
#pragma once

#include <ctime>

#include "UIKit/BaseFrame.h"

class D_Control;

class HalvexDataTipFrame : public BaseFrame {
public:
    static HalvexDataTipFrame* Instance();
    static HalvexDataTipFrame* m_pThis;

    HalvexDataTipFrame();

    // Nothing when it was shown before in this run, or on the day of the last login that the settings keep.
    void Show() override;

protected:
    void _initUI() override;

private:
    void _btnClick(D_Control* sender);

    bool m_built = false;
};

// Whether the day of the month and the month of the two times, in local time, are alike; years are not compared.
bool IsSameDayOfYear(time_t first, time_t second);
