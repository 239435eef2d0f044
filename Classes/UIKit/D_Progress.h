// A horizontal bar of stacked layers, each a picture squeezed to its value, which can glide to a new value.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "UIKit/D_Control.h"

struct D_ProgressContent {
    int value = 0;
    D_ImageValue image;
    engine::NineSlice* sprite = nullptr;
    std::optional<float> glidingValue;  // what is shown on the way to the value
};

class D_Progress : public D_Control {
public:
    static constexpr int kNewLayer = -1;

    D_Progress(int width, int height);

    // Replaces the layer of that index, or adds one when there is none.
    void AppendContent(D_CtrlImgType kind, const std::string& name, int index = kNewLayer);
    const std::vector<D_ProgressContent>& GetContents() const { return m_layers; }

    void SetMaximum(int maximum);
    int GetMaximum() const { return m_maximum; }
    // Of every layer.
    void SetContentValue(int value, bool animated = false);
    // Of one layer; never animated.
    void SetContentValue(int value, int index, bool animated);
    int GetCurrentValue(int index = 0) const;

    void SetDirection(D_ProgressDir direction);
    D_ProgressDir GetDirection() const { return m_direction; }
    // How much smaller than the control the layers are.
    void SetInsideDist(float inset) { m_inset = inset; }
    float GetInsideDist() const { return m_inset; }

    void ResetSize(int width, int height) override;
    void onEnter() override;
    void onExit() override;

private:
    bool hasLayer(int index) const { return index >= 0 && index < std::ssize(m_layers); }
    bool isGliding() const;
    void glide(float dt);
    void _refreshProgress(int value, D_ProgressContent& layer, float inset);

    std::vector<D_ProgressContent> m_layers;
    D_ProgressDir m_direction = D_ProgressDir::Right;
    int m_maximum = 0;
    float m_inset = 0;
};
