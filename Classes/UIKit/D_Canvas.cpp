/*
 * Keeps its controls in a list of references, with a map beside it for lookups by name, and passes
 * visibility, enabling, fonts and textures down to them. Hiding takes the controls out of the
 * scene but not out of the list, so showing attaches the same ones again. A touch runs from
 * onTouchBegan to an end, a cancel or leaving the scene, and letGo undoes the zoom and stops the
 * hold timer on each of these ways out.
 */
#include "UIKit/D_Canvas.h"

#include <algorithm>

#include "UIKit/ControlCopy.h"

using engine::Touch;

namespace {

constexpr float kSwipeShareOfWidth = 0.2f;

}  // namespace

D_Canvas::D_Canvas(int width, int height) : D_Canvas(D_CtrlType::Canvas, width, height) {}

D_Canvas::D_Canvas(D_CtrlType type, int width, int height) : D_Control(type, width, height) {}

D_Canvas::~D_Canvas() {
    // A control that is referenced elsewhere can outlive the canvas, so each one has to forget it
    // here.
    RemoveAll();
}

bool D_Canvas::Append(D_Control* control, const std::string& name) {
    // SetCanvas comes last, so a taken name is refused before the control's canvas is changed.
    if (!control || m_controlsByName.contains(name) || !control->SetCanvas(this)) return false;
    control->SetName(name);
    m_controlsByName.emplace(name, control);
    m_controls.emplace_back(control);
    // This replaces a priority set earlier; a control that needs another one must get it after
    // Append.
    control->SetEvtPriority(TouchPriority::kCanvasChild);
    addChild(control, control->getZOrder());
    return true;
}

D_Control* D_Canvas::GetControl(std::string_view path) const {
    // "Header.Title" is split at 6: "Header" is looked up here and "Title" inside it. A path that
    // begins with a dot is taken whole, as one name.
    const size_t dot = path.starts_with('.') ? path.npos : path.find('.');
    const auto found = m_controlsByName.find(path.substr(0, dot));
    if (found == m_controlsByName.end()) return nullptr;
    if (dot == path.npos) return found->second;
    const auto* inner = dynamic_cast<const D_Canvas*>(found->second);
    return inner ? inner->GetControl(path.substr(dot + 1)) : nullptr;
}

void D_Canvas::RemoveControl(D_Control* control) {
    const auto found = std::ranges::find(m_controls, control, &engine::Ref<D_Control>::get);
    if (found == m_controls.end()) return;
    // Holds the control until disown is done, since the list may have had the last reference.
    const engine::Ref removed = *found;
    m_controls.erase(found);
    std::erase_if(m_controlsByName, [control](const auto& entry) { return entry.second == control; });
    disown(*removed);
}

void D_Canvas::RemoveControl(std::string_view name) {
    if (const auto found = m_controlsByName.find(name); found != m_controlsByName.end()) RemoveControl(found->second);
}

void D_Canvas::RemoveAll() {
    m_controlsByName.clear();
    // The list is emptied before any control leaves, so a callback run on the way out finds an
    // empty canvas. The exchanged list keeps the controls alive through the loop.
    for (D_Control* control : std::exchange(m_controls, {})) disown(*control);
}

void D_Canvas::disown(D_Control& control) {
    control.removeFromParent(false);
    // Called apart from the removal, so that it also reaches a control that a hidden canvas has
    // already detached.
    control.cleanup();
    control.forgetCanvas();
}

D_Canvas* D_Canvas::Clone() {
    auto* copy = engine::make<D_Canvas>(Width(), Height());
    copy->SetTouchEnable(m_bTouchEnable);
    CopyControls(*this, *copy, CopyFor::Clone);
    return copy;
}

// ---- State passed down to the controls

void D_Canvas::ReflashFont() {
    for (D_Control* control : m_controls) control->ReflashFont();
}

void D_Canvas::SetEnabled(bool enabled) {
    m_bEnabled = enabled;
    for (D_Control* control : m_controls) control->SetEnabled(enabled);
}

void D_Canvas::SetShowTextured(bool textured) {
    if (textured == m_bShowTextured) return;
    // The controls learn it first, or the reload would pass them by.
    for (D_Control* control : m_controls) control->SetShowTextured(textured);
    m_bShowTextured = textured;
    if (textured) {
        reloadTexture();
    } else if (g_TextureAutoRelease) {
        releaseTexture();
    }
}

void D_Canvas::releaseTexture() {
    D_Control::releaseTexture();
    for (D_Control* control : m_controls) control->releaseTexture();
}

void D_Canvas::reloadTexture() {
    // Nothing is lost by skipping a hidden canvas: showing it calls this again and passes the
    // reload down.
    if (!m_bShowTextured || !IsVisibleEx()) return;
    D_Control::reloadTexture();
    for (D_Control* control : m_controls) control->reloadTexture();
}

void D_Canvas::setVisible(bool visible) {
    if (visible == isVisible()) return;
    // The callbacks run while detaching may drop the last reference to the canvas, which is still
    // needed below.
    const engine::Ref keepAlive(this);
    if (visible) {
        attachControls();
    } else {
        detachControls();
    }
    D_Control::setVisible(visible);
}

void D_Canvas::attachControls() {
    for (D_Control* control : ControlList(m_controls)) {
        if (!control->getParent()) addChild(control, control->getZOrder());
    }
}

void D_Canvas::detachControls() {
    // A copy: ending a press runs callbacks, which may change the list.
    for (D_Control* control : ControlList(m_controls)) {
        control->RestEvent();
        if (control->getParent() == this) removeChild(control, false);
    }
}

// ---- Touches

void D_Canvas::onEnter() {
    m_offScene = false;
    D_Control::onEnter();
}

void D_Canvas::onExit() {
    m_offScene = true;
    // Without this, a canvas taken away in mid-press would come back still zoomed.
    if (m_held) letGo();
    D_Control::onExit();
}

bool D_Canvas::onTouchBegan(const Touch& touch) {
    if (m_offScene || !D_Control::onTouchBegan(touch)) return false;
    m_held = true;
    m_touchInside = true;
    if (m_bZoomEnable) setScale(kPressedScale);
    _touchDownEvt();
    startKeepTimer();
    return true;
}

void D_Canvas::onTouchMoved(const Touch& touch) {
    const bool inside = IsTouchInRectEx(touch);
    // Only crossing the edge is reported, not each move.
    if (inside == m_touchInside) return;
    m_touchInside = inside;
    if (inside) {
        _touchMoveIn();
    } else {
        _touchMoveOut();
    }
}

void D_Canvas::onTouchEnded(const Touch& touch) {
    letGo();
    // A callback may have ended the press already, for instance by hiding the canvas; then there
    // is neither a click nor a swipe.
    if (!m_bPressed) return;
    if (!IsTouchInRectEx(touch)) {
        RestEvent();
        return;
    }
    // The press is cleared only afterwards, because runWhilePressed stops as soon as it is gone.
    _touchUpEvt();
    m_bPressed = false;
    judgeSwipe(touch.location);
}

void D_Canvas::onTouchCancelled(const Touch&) {
    letGo();
    RestEvent();
}

void D_Canvas::letGo() {
    if (m_bZoomEnable) setScale(1);
    m_held = false;
    m_touchInside = false;
    stopKeepTimer();
}

void D_Canvas::judgeSwipe(engine::Point end) {
    const engine::Point began = std::exchange(m_ptTouchBegan, {});
    if (began == engine::Point()) return;
    // A canvas 300 wide needs 60: from x 100 to 170 is a move right, to 150 none. The click has
    // run before this either way.
    const float needed = kSwipeShareOfWidth * getContentSize().width;
    if (end.x - began.x >= needed) {
        _touchMoveRight();
    } else if (began.x - end.x >= needed) {
        _touchMoveLeft();
    }
}
