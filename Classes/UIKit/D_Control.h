// The base of every on-screen control: a node with a name, a background, a touch area and callbacks.
//
// Controls are counted objects: make one with `engine::make<D_Image>(width, height)` and append it to a canvas.
// The position is the lower-left corner; scale and rotation turn about the centre.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Node.h"
#include "Engine/Touch.h"
#include "UIKit/D_EventTable.h"

namespace engine {
class NineSlice;
}
class D_Canvas;

// While on, hiding a control gives its textures back; showing it makes them again.
extern bool g_TextureAutoRelease;

// How the layout file placed a control.
struct D_Placement {
    enum Anchor : uint8_t { kFromTop = 1, kFromRight = 2 };
    enum Relative : uint8_t { kWidth = 1, kHeight = 2, kX = 4, kRight = 8, kY = 16, kTop = 32 };
    enum Center : uint8_t { kCenterX = 1, kCenterY = 2 };
    enum Fixed { kWidthFromHeight = 1, kHeightFromWidth = 2 };

    int fixed = 0;
    uint8_t anchor = 0;
    uint8_t relative = 0;
    uint8_t center = 0;
    bool sizeIgnoresScale = false;
};

class D_Control : public engine::Node, public engine::TouchDelegate {
public:
    D_Control();

    const std::string& GetName() const { return m_strName; }
    void SetName(std::string name) { m_strName = std::move(name); }
    D_CtrlType GetCtrlType() const { return m_nCtrlType; }
    D_Canvas* GetCanvas() const { return m_pCanvas; }
    // Refuses null.
    virtual bool SetCanvas(D_Canvas* canvas);
    // For the canvas that lets the control go.
    virtual void forgetCanvas() { m_pCanvas = nullptr; }
    // A new autoreleased control of the same kind and size, without name, events or position; null for kinds that
    // cannot copy themselves.
    virtual D_Control* Clone() { return nullptr; }

    // ---- Size and place

    int Width() const;
    int Height() const;
    virtual void ResetSize(int width, int height);
    void setContentSize(const engine::Size& size) override;
    // Against the top edge of the canvas, with these margins.
    void TopLeft(int left, int top);
    void TopRight(int right, int top);
    const D_Placement& GetPlacement() const { return m_placement; }
    void SetPlacement(const D_Placement& placement) { m_placement = placement; }

    // ---- Visibility and textures

    void setVisible(bool visible) override;
    // Changes the visibility alone: a press goes on and no texture is made or released.
    void SetHide(bool hide) { Node::setVisible(!hide); }
    // This control and every canvas that holds it are visible.
    virtual bool IsVisibleEx() const;

    virtual void SetShowTextured(bool textured) { m_bShowTextured = textured; }
    bool IsShowTextured() const { return m_bShowTextured; }
    virtual void SetReleaseTexture(bool release) { m_bReleaseTexture = release; }
    virtual void releaseTexture() { releaseBackImg(); }
    virtual void reloadTexture() { reloadBackImg(); }
    virtual void resetTexture();
    // Applies the fonts again after the language or the font mode has changed.
    virtual void ReflashFont() {}

    virtual void SetBackground(D_CtrlImgType kind, const std::string& name);
    virtual D_CtrlImgType GetBackgoundImgType() const { return m_nBackgroundImgType; }
    virtual const std::string& GetBackgroundFile() const { return m_strBackgroundFile; }
    void ShowBackground(bool show);
    virtual void releaseBackImg();
    virtual void reloadBackImg();

    // ---- Events

    // `AppendEvent(D_UI_EvtType::Click, this, &ShopFrame::_buyClicked)`. The same pair is never added twice.
    template <class Target, class Method>
    void AppendEvent(D_UI_EvtType kind, Target* target, Method method) {
        AppendEvent(kind, D_Callback(target, method));
    }
    virtual void AppendEvent(D_UI_EvtType kind, const D_Callback& callback);
    // A false answer keeps a touch from beginning.
    template <class Target, class Method>
    void SetEventCheck(Target* target, Method method) {
        m_EventCheck = D_EventCheck(target, method);
    }
    const D_EventTable& GetEvents() const { return m_events; }
    // Forgets the touch-down and click callbacks only, and the press.
    void RemoveAllEvent();
    // Ends a press as "up outside".
    void RestEvent();

    // ---- Touches

    virtual void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool IsEnabled() const { return m_bEnabled; }
    virtual void SetTouchEnable(bool enable) { m_bTouchEnable = enable; }
    bool IsTouchEnable() const { return m_bTouchEnable; }
    virtual void SetZoomEnable(bool enable) { m_bZoomEnable = enable; }
    bool IsZoomEnable() const { return m_bZoomEnable; }
    virtual void SetEvtPriority(int priority);
    int GetEvtPriority() const { return m_nEvtPriority; }
    bool IsPressed() const { return m_bPressed; }
    // Off lets the parts that stick out of the holding canvases take touches.
    void SetTouchInParent(bool inParent) { m_bTouchInParent = inParent; }
    // On drops the click that ends a drag of the list around this control.
    void SetIgnoreListDrags(bool ignore) { m_bIgnoreListDrags = ignore; }
    void SetSwallowTouches(bool swallow);
    // Read when the control enters the scene.
    void SetEnableRegisterTouchEvt(bool enable) { m_bRegisterTouchEvt = enable; }
    bool IsEnableRegisterTouchEvt() const { return m_bRegisterTouchEvt; }

    // In node coordinates; an empty rectangle means the whole control.
    virtual void setRectTouch(const engine::Rect& rect) { m_rectTouch = rect; }
    virtual const engine::Rect& getRectTouch() const { return m_rectTouch; }
    virtual bool IsTouchInRect(const engine::Touch& touch) const;
    // Also inside every holding canvas, unless `SetTouchInParent` is off.
    virtual bool IsTouchInRectEx(const engine::Touch& touch) const;
    // Whether the control would take a touch that begins here, if nothing drawn over it took the touch first.
    bool AcceptsTouch(const engine::Touch& touch) const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    // What would swallow a touch also keeps the wheel from the map behind it.
    bool onWheel(engine::Point location, float notches) override;

protected:
    static constexpr float kPressedScale = 0.85f;

    D_Control(D_CtrlType type, int width, int height);

    // Textures are made only for what can be seen, and never while a layout is being built.
    bool canMakeTextures() const;

    virtual bool _isCanTouchBegan(const engine::Touch& touch);
    virtual void _touchDownEvt();
    virtual void _touchUpEvt();
    virtual void _touchKeepEvt();
    virtual void _touchKeepHearbeat(float dt);
    virtual void _touchMoveLeft();
    virtual void _touchMoveRight();
    virtual void _touchUpOutEvt();
    virtual void _touchMoveIn();
    virtual void _touchMoveOut();

    void startKeepTimer();
    void stopKeepTimer();

    D_EventTable m_events;
    engine::Point m_ptTouchBegan;  // world coordinates
    bool m_bPressed = false;
    bool m_bEnabled = true;
    bool m_bTouchEnable = false;
    bool m_bZoomEnable = true;
    bool m_bTouchInParent = true;
    bool m_bSwallowTouches = true;
    bool m_bReleaseTexture = true;
    bool m_bShowTextured = true;

private:
    bool isParentVisible() const;
    void runWhileShown(D_UI_EvtType kind);
    void runWhilePressed(D_UI_EvtType kind);
    void registerTouches();
    void makeBackground();

    std::string m_strName;
    D_Canvas* m_pCanvas = nullptr;
    D_CtrlType m_nCtrlType;
    int m_nEvtPriority = 0;
    D_EventCheck m_EventCheck;
    D_CtrlImgType m_nBackgroundImgType = D_CtrlImgType::None;
    std::string m_strBackgroundFile;
    engine::NineSlice* m_pBackgroundSprite = nullptr;
    engine::Rect m_rectTouch;
    D_Placement m_placement;
    bool m_bShowBackground = true;
    bool m_bRegisterTouchEvt = true;
    bool m_bIgnoreListDrags = false;
};
