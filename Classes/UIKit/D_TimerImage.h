// A picture shown in part, as a clock sweep or a bar; it can run a cool-down.
#pragma once

#include <string>

#include "Engine/ProgressTimer.h"
#include "UIKit/D_Control.h"

class D_TimerImage : public D_Control {
public:
    using TimerType = engine::ProgressTimer::Type;

    D_TimerImage(int width, int height, TimerType type = TimerType::Radial);

    void SetImage(D_CtrlImgType kind, const std::string& name);
    const D_ImageValue& GetImage() const { return m_image; }
    void ClearImage();
    // For the next picture.
    void setTimerType(TimerType type) { m_type = type; }
    TimerType getTimerType() const { return m_type; }

    // From 0 to 100.
    void setPercentage(float percent);
    float getPercentage() const;
    void SetProgressValue(float percent, float seconds = 0);
    // Sweeps from full to empty, then calls back. A new sweep replaces the running one and its callback.
    void RunCDTime(float seconds, const D_Callback& onEnd = {});
    template <class Target, class Method>
    void RunCDTime(float seconds, Target* target, Method method) {
        RunCDTime(seconds, D_Callback(target, method));
    }

    void setOpacity(uint8_t opacity) override;
    void ResetSize(int width, int height) override;

private:
    engine::ProgressTimer* m_timer = nullptr;
    D_ImageValue m_image;
    TimerType m_type;
};
