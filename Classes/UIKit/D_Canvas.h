// A control that holds other controls by name. With touch on it is also the usual button: it shrinks under the finger
// and reports presses, holds and swipes.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "UIKit/D_Control.h"

class D_Canvas : public D_Control {
public:
    using ControlList = std::vector<engine::Ref<D_Control>>;

    D_Canvas(int width, int height);
    ~D_Canvas() override;

    // False for null or a taken name. The control's touch priority becomes that of a canvas child.
    bool Append(D_Control* control, const std::string& name);
    // A name, or a dotted path through nested canvases and cells; null when a step is missing.
    // Screens go through `Controls`, which reports what is missing.
    D_Control* GetControl(std::string_view path) const;
    // In the order of appending.
    const ControlList& GetControls() const { return m_controls; }
    void RemoveControl(D_Control* control);
    void RemoveControl(std::string_view name);
    void RemoveAll();

    D_Canvas* Clone() override;
    void ReflashFont() override;
    void SetEnabled(bool enabled) override;
    void SetShowTextured(bool textured) override;
    void releaseTexture() override;
    void reloadTexture() override;
    // A hidden canvas takes its controls out of the scene, and so out of the touch dispatcher.
    void setVisible(bool visible) override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    D_Canvas(D_CtrlType type, int width, int height);

private:
    void attachControls();
    void detachControls();
    void disown(D_Control& control);
    void letGo();
    void judgeSwipe(engine::Point end);

    std::map<std::string, D_Control*, std::less<>> m_controlsByName;
    ControlList m_controls;
    bool m_offScene = true;
    bool m_held = false;
    bool m_touchInside = false;
};
