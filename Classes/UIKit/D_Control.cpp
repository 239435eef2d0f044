/*
 * Gives every control its size, background, event callbacks and touch handling. A press starts in
 * onTouchBegan, which sets m_bPressed, and ends as a click through _touchUpEvt or as UpOutside
 * through RestEvent, which hiding, cancelling and leaving the scene all use. Callbacks may hide or
 * release the control, so the flag is checked between them and a reference is held around them.
 * Background textures are made only while the control can be seen, from a name that is kept for
 * later reloads.
 */
#include "UIKit/D_Control.h"

#include "App/Globals.h"
#include "Engine/NineSlice.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FormCover.h"
#include "UIKit/Pictures.h"

using engine::Touch;
using engine::TouchDispatcher;

// While set, hiding a control releases its textures and showing it loads them again; otherwise
// they stay loaded.
bool g_TextureAutoRelease = false;

namespace {

constexpr float kKeptPressedInterval = 0.15f;
constexpr int kBackgroundZOrder = -1;

}  // namespace

D_Control::D_Control() : D_Control(D_CtrlType::Control, 0, 0) {}

D_Control::D_Control(D_CtrlType type, int width, int height) : m_nCtrlType(type) {
    Node::setAnchorPoint({0.5f, 0.5f});
    // Positions mean the lower left corner, while the anchor still keeps scaling about the centre.
    setIgnoreAnchorForPosition(true);
    Node::setContentSize({width, height});
}

bool D_Control::SetCanvas(D_Canvas* canvas) {
    if (!canvas) return false;
    m_pCanvas = canvas;
    return true;
}

// ---- Size and place

int D_Control::Width() const {
    return static_cast<int>(getContentSize().width);
}

int D_Control::Height() const {
    return static_cast<int>(getContentSize().height);
}

void D_Control::ResetSize(int width, int height) {
    setContentSize({width, height});
}

void D_Control::setContentSize(const engine::Size& size) {
    Node::setContentSize(size);
    if (m_pBackgroundSprite) m_pBackgroundSprite->setContentSize(size);
}

void D_Control::TopLeft(int left, int top) {
    // The vertical axis points up, so the distance from the top is turned round: in a canvas 400
    // high, a control 50 high with top 10 lands at 340.
    if (m_pCanvas) setPosition({left, m_pCanvas->Height() - Height() - top});
}

void D_Control::TopRight(int right, int top) {
    if (m_pCanvas) TopLeft(m_pCanvas->Width() - Width() - right, top);
}

// ---- Visibility and textures

void D_Control::setVisible(bool visible) {
    if (visible == isVisible()) return;
    const engine::Ref keepAlive(this);
    // The flag changes first, because reloadTexture makes nothing for a control that is not
    // visible.
    Node::setVisible(visible);
    if (visible) {
        reloadTexture();
        return;
    }
    RestEvent();
    if (g_TextureAutoRelease) releaseTexture();
}

bool D_Control::IsVisibleEx() const {
    // Asks the canvases all the way up, so one hidden canvas hides everything in it.
    return isVisible() && (!m_pCanvas || m_pCanvas->IsVisibleEx());
}

bool D_Control::canMakeTextures() const {
    return !g_bUiInit && m_bShowTextured && IsVisibleEx();
}

void D_Control::resetTexture() {
    if (isVisible()) {
        reloadTexture();
    } else {
        releaseTexture();
    }
}

void D_Control::SetBackground(D_CtrlImgType kind, const std::string& name) {
    if (kind == D_CtrlImgType::None || name.empty()) return;
    m_nBackgroundImgType = kind;
    m_strBackgroundFile = name;
    if (!ResolvePicture(kind, m_strBackgroundFile)) return;
    // Even where the new one cannot be made yet, so that the next reload does not keep the old picture.
    Discard(m_pBackgroundSprite);
    makeBackground();
}

void D_Control::makeBackground() {
    // Does nothing when the sprite exists, so a reload may be asked for at any time. Where it
    // cannot be made yet, the stored name lets a later reload do it.
    if (m_pBackgroundSprite || m_strBackgroundFile.empty() || !m_bShowBackground || !canMakeTextures()) return;
    const auto sprite = engine::makeRef<engine::NineSlice>();
    ShowPicture(*sprite, m_nBackgroundImgType, m_strBackgroundFile);
    sprite->setAnchorPoint({});
    sprite->setContentSize(getContentSize());
    addChild(sprite, kBackgroundZOrder);
    m_pBackgroundSprite = sprite;
}

void D_Control::ShowBackground(bool show) {
    if (show == m_bShowBackground) return;
    m_bShowBackground = show;
    if (show) {
        reloadBackImg();
    } else {
        releaseBackImg();
    }
}

void D_Control::releaseBackImg() {
    Discard(m_pBackgroundSprite);
}

void D_Control::reloadBackImg() {
    makeBackground();
}

// ---- Events

void D_Control::AppendEvent(D_UI_EvtType kind, const D_Callback& callback) {
    // The two item kinds are dropped here without notice.
    if (kind != D_UI_EvtType::ItemAppended && kind != D_UI_EvtType::ItemRemoved) m_events.append(kind, callback);
}

void D_Control::RemoveAllEvent() {
    // Only touch-down and click callbacks go; the other kinds stay bound. Clearing the press also
    // stops a runWhilePressed loop from which this was called.
    m_events.clear(D_UI_EvtType::TouchDown);
    m_events.clear(D_UI_EvtType::Click);
    m_bPressed = false;
}

void D_Control::RestEvent() {
    if (!m_bPressed) return;
    const engine::Ref keepAlive(this);
    _touchUpOutEvt();
    // A disabled control returns early from _touchUpOutEvt without clearing the press, so it is
    // cleared here as well.
    m_bPressed = false;
}

bool D_Control::isParentVisible() const {
    // A control detached by a hidden canvas has no parent and so counts as not shown.
    return getParent() && getParent()->isVisible();
}

void D_Control::runWhileShown(D_UI_EvtType kind) {
    if (m_bEnabled && isVisible() && isParentVisible()) m_events.run(kind, this);
}

void D_Control::runWhilePressed(D_UI_EvtType kind) {
    const engine::Ref keepAlive(this);
    for (const D_Callback& callback : m_events.callbacks(kind)) {
        callback(this);
        // A callback that hides the control ends the press, and the callbacks after it must not
        // run.
        if (!m_bPressed) return;
    }
}

void D_Control::_touchDownEvt() {
    if (m_bEnabled && IsVisibleEx() && isParentVisible()) runWhilePressed(D_UI_EvtType::TouchDown);
}

void D_Control::_touchUpEvt() {
    if (!m_bEnabled || !m_bTouchEnable || !IsVisibleEx()) return;
    // Null when drags are not to be regarded or no list is around, and then the click goes ahead.
    const D_ListBox* list = m_bIgnoreListDrags ? D_ListBox::Around(this) : nullptr;
    if (!list || !list->IsDragged()) runWhilePressed(D_UI_EvtType::Click);
}

void D_Control::_touchUpOutEvt() {
    if (!m_bEnabled || !m_bPressed) return;
    // Over before the callbacks run: one that hides the control must not end the same press again.
    m_bPressed = false;
    m_events.run(D_UI_EvtType::UpOutside, this);
}

void D_Control::_touchKeepEvt() {
    runWhileShown(D_UI_EvtType::KeptPressed);
}

void D_Control::_touchKeepHearbeat(float) {
    _touchKeepEvt();
}

void D_Control::_touchMoveLeft() {
    runWhileShown(D_UI_EvtType::MoveLeft);
}

void D_Control::_touchMoveRight() {
    runWhileShown(D_UI_EvtType::MoveRight);
}

void D_Control::_touchMoveIn() {
    runWhileShown(D_UI_EvtType::MoveIn);
}

void D_Control::_touchMoveOut() {
    runWhileShown(D_UI_EvtType::MoveOut);
}

void D_Control::startKeepTimer() {
    // Looked up at the start of a press, so a callback bound during it waits for the next one.
    if (m_events.has(D_UI_EvtType::KeptPressed)) schedule(&D_Control::_touchKeepHearbeat, kKeptPressedInterval);
}

void D_Control::stopKeepTimer() {
    unschedule(&D_Control::_touchKeepHearbeat);
}

// ---- Touches

void D_Control::registerTouches() {
    TouchDispatcher::instance().addDelegate(this, m_nEvtPriority, m_bSwallowTouches);
}

void D_Control::SetEvtPriority(int priority) {
    m_nEvtPriority = priority;
    // Outside the scene the value is only stored, and onEnter registers with it.
    if (isRunning()) TouchDispatcher::instance().setPriority(this, priority);
}

void D_Control::SetSwallowTouches(bool swallow) {
    m_bSwallowTouches = swallow;
    // The flag reaches the dispatcher only through registration, so a running control registers
    // again.
    if (isRunning() && m_bRegisterTouchEvt) registerTouches();
}

void D_Control::onEnter() {
    if (m_bRegisterTouchEvt) registerTouches();
    stopKeepTimer();
    Node::onEnter();
}

void D_Control::onExit() {
    // Ends the press while the control is still in the scene, so its UpOutside callbacks run
    // before the touches and the timer are gone.
    RestEvent();
    TouchDispatcher::instance().removeDelegate(this);
    stopKeepTimer();
    Node::onExit();
}

bool D_Control::IsTouchInRect(const Touch& touch) const {
    // A touch area without width or height stands for the whole control.
    const bool wholeControl = m_rectTouch.size.width == 0 || m_rectTouch.size.height == 0;
    const engine::Rect area = wholeControl ? engine::Rect(0, 0, Width(), Height()) : m_rectTouch;
    return area.contains(convertToNodeSpace(touch.location));
}

bool D_Control::IsTouchInRectEx(const Touch& touch) const {
    if (!IsTouchInRect(touch)) return false;
    // A part of the control that sticks out of any canvas around it takes no touch: at x 120 in a
    // canvas 100 wide it is refused. With m_bTouchInParent off, only the control's own area
    // counts.
    for (const D_Canvas* canvas = m_pCanvas; canvas && m_bTouchInParent; canvas = canvas->GetCanvas()) {
        if (!canvas->IsTouchInRect(touch)) return false;
    }
    return true;
}

bool D_Control::AcceptsTouch(const Touch& touch) const {
    if (!m_bTouchEnable || !m_bEnabled || !IsVisibleEx() || !IsTouchInRectEx(touch)) return false;
    // The check is asked last, only for a touch that would otherwise be accepted. It takes a
    // mutable sender, hence the cast.
    return !m_EventCheck || m_EventCheck(const_cast<D_Control*>(this));
}

bool D_Control::_isCanTouchBegan(const Touch& touch) {
    // Raised over the shade, a control of a screen left under it would still take taps meant for the form on top.
    return AcceptsTouch(touch) && !IsCoveredByLaterForm(*this, touch.location);
}

bool D_Control::onTouchBegan(const Touch& touch) {
    if (!_isCanTouchBegan(touch)) return false;
    m_bPressed = true;
    m_ptTouchBegan = touch.location;
    return true;
}

void D_Control::onTouchEnded(const Touch& touch) {
    if (!m_bPressed || !_isCanTouchBegan(touch)) return;
    // The press has to last through the click, or runWhilePressed would stop after the first
    // callback.
    _touchUpEvt();
    m_bPressed = false;
}

void D_Control::onTouchCancelled(const Touch&) {
    RestEvent();
}

bool D_Control::onWheel(engine::Point location, float) {
    // The amount of the wheel is ignored, and a touch is built from the location just to reuse the
    // area test. m_bEnabled is not asked, so a disabled control can still answer true.
    return m_bSwallowTouches && m_bTouchEnable && IsVisibleEx() && IsTouchInRectEx(engine::Touch(0, location));
}
