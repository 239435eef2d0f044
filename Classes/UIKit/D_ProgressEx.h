// The usual bar: a fill cropped to the value, a frame over it, a light on the fill's edge, and optionally a second fill
// that trails behind a falling value.
#pragma once

#include <string>

#include "UIKit/D_Control.h"

namespace engine {
class Sprite;
}

class D_ProgressEx : public D_Control {
public:
    // One of the bar's pictures.
    struct Part {
        D_ImageValue image;
        engine::Sprite* sprite = nullptr;
        engine::Rect texels;  // of the whole picture
    };

    D_ProgressEx(int width, int height);

    // A fill shows whole until the next value is set.
    void SetContentImage(D_CtrlImgType kind, const std::string& name);
    void SetContentImage2(D_CtrlImgType kind, const std::string& name);
    // The first background is drawn over the fill, the second under it.
    virtual void SetProBackground(D_CtrlImgType kind, const std::string& name);
    virtual void SetProBackground2(D_CtrlImgType kind, const std::string& name);
    virtual void SetProLightSpotImg(D_CtrlImgType kind, const std::string& name);
    const std::string& GetContentImage() const { return m_fill.image.name; }
    const std::string& GetContentImage2() const { return m_trail.image.name; }
    const std::string& GetProBackground() const { return m_frame.image.name; }
    const std::string& GetProBackground2() const { return m_backing.image.name; }
    const std::string& GetProLightSpotImg() const { return m_light.image.name; }
    const Part& GetFill() const { return m_fill; }
    const Part& GetTrail() const { return m_trail; }
    const Part& GetFrame() const { return m_frame; }
    const Part& GetBacking() const { return m_backing; }
    const Part& GetLight() const { return m_light; }

    // 100 at first. Shows with the next value.
    void SetMaximum(int maximum);
    int GetMaximum() const { return m_maximum; }
    void SetContentValue(int value);
    void ModifyContentValue(int delta) { SetContentValue(m_value + delta); }
    // From 0 to 1.
    void SetPercentage(float share);
    int GetCurrentValue() const { return m_value; }

    void SetDirection(D_ProgressDir direction);
    D_ProgressDir GetDirection() const { return m_direction; }
    // The margin at both ends of the fill picture, in its own pixels, that the value does not move through.
    void SetOffset(int offset) { m_offset = offset; }
    int GetOffset() const { return m_offset; }
    void SetDualProgressEnabled(bool enabled);
    bool IsDualProgressEnabled() const { return m_dualProgress; }

    void ResetSize(int width, int height) override;
    void onExit() override;

private:
    static constexpr int kMinimum = 0;

    bool isVertical() const { return m_direction == D_ProgressDir::Up || m_direction == D_ProgressDir::Down; }
    void setPart(Part& part, D_ImageValue image, int zOrder, const char* missingMessage);
    void layOut();
    void stretch(const Part& part, engine::Point anchor);
    float shownShare(const Part& fill, int value) const;
    void _updateContentValue(const Part& fill, int value, bool trailing);
    void placeLight(float share, int value);
    void startTrail();
    void moveTrail(float dt);

    Part m_fill;
    Part m_trail;
    Part m_frame;
    Part m_backing;
    Part m_light;
    D_ProgressDir m_direction = D_ProgressDir::Right;
    int m_maximum = 100;
    int m_value = 0;
    int m_offset = 0;
    bool m_dualProgress = false;
    float m_trailClock = 0;
    int m_trailChange = 0;
    int m_trailStart = 0;
    int m_trailValue = 0;
};
