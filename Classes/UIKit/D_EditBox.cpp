/*
 * Joins a text field with an optional picture behind it. What the box is told to take is stored in
 * m_rules as well as passed to the field, because a resize throws the field away and makeField
 * sets up a new one from those rules. The background is a counted reference, so it can leave the
 * node tree while the box is hidden and come back later.
 */
#include "UIKit/D_EditBox.h"

#include "UIKit/Pictures.h"

namespace {

constexpr int kBackgroundZOrder = -1;

}  // namespace

D_EditBox::D_EditBox(int width, int height, int paddingX, int paddingY, float fontSize, bool password)
    : D_Control(D_CtrlType::EditBox, width, height), m_padding(paddingX, paddingY) {
    // The field has to exist first, since setPassword also passes the flag on to it.
    makeField(fontSize);
    setPassword(password);
}

engine::Size D_EditBox::innerSize() const {
    // Padding counts on both sides: a 200 by 40 box with padding 10 and 5 leaves 180 by 30.
    return {Width() - 2 * m_padding.x, Height() - 2 * m_padding.y};
}

void D_EditBox::makeField(float fontSize) {
    const engine::Size size = innerSize();
    Discard(m_field);
    m_field = engine::make<D_TextField>(static_cast<int>(size.width), static_cast<int>(size.height), fontSize);
    m_field->setPosition(m_padding);
    m_field->setVisible(isVisible());
    m_field->setInputMaxLength(m_rules.maxLength);
    m_field->setInputMaxBytes(m_rules.maxBytes);
    m_field->SetNumberOnly(m_rules.digitsOnly);
    if (!m_rules.editEnabled) m_field->SetEditEnable(false);  // a new field is editable, its caret hidden
    m_field->setSecureEntry(m_rules.password);
    m_field->setTextChangedHandler(m_rules.onChange);
    addChild(m_field);
}

void D_EditBox::setInputMaxLength(int length) {
    m_rules.maxLength = length;
    m_field->setInputMaxLength(length);
}

void D_EditBox::setInputMaxBytes(size_t bytes) {
    m_rules.maxBytes = bytes;
    m_field->setInputMaxBytes(bytes);
}

void D_EditBox::SetNumberOnly(bool digitsOnly) {
    m_rules.digitsOnly = digitsOnly;
    m_field->SetNumberOnly(digitsOnly);
}

void D_EditBox::SetEditEnable(bool enable) {
    m_rules.editEnabled = enable;
    m_field->SetEditEnable(enable);
}

void D_EditBox::setPassword(bool password) {
    m_rules.password = password;
    m_field->setSecureEntry(password);
}

void D_EditBox::SetBackground(const std::string& file) {
    // Takes the old picture out before its reference is replaced; otherwise it would stay a child
    // of the box.
    attachBackground(false);
    std::string name = file;
    m_background = engine::makeRef<D_Scale9Sprite>();
    ShowPicture(*m_background, D_CtrlImgType::File, name);
    m_background->setAnchorPoint({});
    m_background->setContentSize(getContentSize());
    attachBackground(isVisible());
}

void D_EditBox::attachBackground(bool attach) {
    if (!m_background) return;
    if (!attach) {
        m_background->removeFromParent();
    } else if (!m_background->getParent()) {
        addChild(m_background, kBackgroundZOrder);
    }
}

void D_EditBox::SetPadding(int x, int y) {
    m_padding = {x, y};
    // Size and offset both depend on the padding. The field itself stays, unlike in ReSetSize.
    m_field->SetBoxSize(innerSize());
    m_field->setPosition(m_padding);
}

void D_EditBox::SetFontSize(int size) {
    m_field->setFontSize(static_cast<float>(size));
}

void D_EditBox::ReSetSize(engine::Size size) {
    setContentSize(size);
    if (m_background) m_background->setContentSize(size);
    // The colour is not among the rules, so it is read before makeField discards the old field.
    const engine::Color3 color = GetColor();
    // The field keeps its font: a box that is made wider or narrower does not write bigger or smaller.
    makeField(m_field->getFontSize());
    SetColor(color);
}

void D_EditBox::setVisible(bool visible) {
    m_field->setVisible(visible);
    attachBackground(visible);
    D_Control::setVisible(visible);
}
