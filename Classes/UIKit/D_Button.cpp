/*
 * Wraps an engine button in a control. The inner button judges the press, and its touch-down and
 * touch-up-inside events drive the control's own callbacks. Titles, pictures, size and the enabled
 * state are handed on to it, while the picture names stay here for the getters.
 */
#include "UIKit/D_Button.h"

#include "Engine/Button.h"
#include "Engine/NineSlice.h"
#include "UIKit/Pictures.h"

using engine::Button;

namespace {

constexpr float kFontShareOfHeight = 0.5f;

// Returns the name under which the picture was found.
std::string showForState(Button& button, Button::State state, std::string file) {
    // When ShowPicture returns false the state keeps the background it had, yet the name is still
    // returned and stored.
    auto* background = engine::make<engine::NineSlice>();
    if (ShowPicture(*background, D_CtrlImgType::File, file)) button.setBackground(state, background);
    return file;
}

}  // namespace

D_Button::D_Button(int width, int height, const std::string& title)
    : D_Control(D_CtrlType::Button, width, height),
      m_button(engine::make<Button>(title, engine::Label::kDefaultFont, height * kFontShareOfHeight)) {
    m_button->setAnchorPoint({});
    m_button->setContentSize(getContentSize());
    m_button->setTouchPriority(TouchPriority::kButton);
    m_button->setHandler(Button::Event::TouchDown, [this] { _touchDownEvt(); });
    m_button->setHandler(Button::Event::TouchUpInside, [this] { _touchUpEvt(); });
    addChild(m_button);
}

void D_Button::SetImage(const std::string& file) {
    SetNormalImg(file);
    SetHighlightedImg(file);
    SetDisabledImg(file);
}

void D_Button::SetNormalImg(const std::string& file) {
    m_normalImage = showForState(*m_button, Button::State::Normal, file);
}

void D_Button::SetHighlightedImg(const std::string& file) {
    m_highlightedImage = showForState(*m_button, Button::State::Highlighted, file);
}

void D_Button::SetDisabledImg(const std::string& file) {
    m_disabledImage = showForState(*m_button, Button::State::Disabled, file);
}

void D_Button::SetText(const std::string& text) {
    for (const Button::State state : Button::kStates) m_button->setTitle(state, text);
}

const std::string& D_Button::GetText() const {
    // SetText gives every state the same title, so the current one stands for all.
    return m_button->getCurrentTitle();
}

void D_Button::SetTextColor(int red, int green, int blue) {
    for (const Button::State state : Button::kStates) m_button->setTitleColor(state, {red, green, blue});
}

void D_Button::SetFontSize(int size) {
    m_button->setTitleFontSize(static_cast<float>(size));
}

void D_Button::SetZoomOnTouchDown(bool zoom) {
    m_button->setZoomOnTouchDown(zoom);
}

void D_Button::SetEnabled(bool enabled) {
    // The state is kept in the inner button and m_bEnabled is left as it was, so onTouchBegan has
    // to ask the button.
    m_button->setEnabled(enabled);
}

void D_Button::ResetSize(int width, int height) {
    D_Control::ResetSize(width, height);
    // The title follows the height, so 40 gives a size of 20. This replaces a size from
    // SetFontSize, which has to be set again after a resize.
    m_button->setTitleFontSize(height * kFontShareOfHeight);
    m_button->setContentSize(getContentSize());
}

void D_Button::setVisible(bool visible) {
    // The inner button goes first: hiding the control can run UpOutside callbacks, and nothing
    // here is touched after them.
    m_button->setVisible(visible);
    D_Control::setVisible(visible);
}

// The inner button does the pressing. Were this control to claim what that one refuses, a disabled button would click.
bool D_Button::onTouchBegan(const engine::Touch& touch) {
    return m_button->isEnabled() && D_Control::onTouchBegan(touch);
}
