/*
 * Draws a box and, above it, a mark, as two sprites, and shows the mark only while checked.
 * Picture names and the mark's size are kept as values, so a new picture or size replaces or lays
 * out the sprites again.
 */
#include "UIKit/D_CheckBox.h"

#include "Engine/Sprite.h"
#include "UIKit/Pictures.h"

namespace {

constexpr int kBoxZOrder = -1;
constexpr int kFillerZOrder = 0;

}  // namespace

D_CheckBox::D_CheckBox(int width, int height) : D_Control(D_CtrlType::CheckBox, width, height) {}

void D_CheckBox::SetChecked(bool checked) {
    m_checked = checked;
    if (m_fillerSprite) m_fillerSprite->setVisible(checked);
}

void D_CheckBox::SetFiller(D_CtrlImgType kind, const std::string& name, int width, int height) {
    if (name.empty()) return;
    m_filler = D_ImageValue{kind, name};
    m_fillerSize = {width, height};
    replaceSprite(m_fillerSprite, m_filler, kFillerZOrder);
    // The sprite is new and knows nothing of the state, so the mark is shown or hidden here again.
    m_fillerSprite->setVisible(m_checked);
}

void D_CheckBox::SetBackground(D_CtrlImgType kind, const std::string& name) {
    if (name.empty()) return;
    m_box = D_ImageValue{kind, name};
    replaceSprite(m_boxSprite, m_box, kBoxZOrder);
}

void D_CheckBox::replaceSprite(engine::Sprite*& slot, D_ImageValue image, int zOrder) {
    Discard(slot);
    slot = engine::make<engine::Sprite>();
    ShowPicture(*slot, image.kind, image.name);
    addChild(slot, zOrder);
    layOut();
}

void D_CheckBox::layOut() {
    const auto place = [this](engine::Sprite* sprite, engine::Size size) {
        // Either picture may not have been set yet.
        if (!sprite) return;
        ScaleToSize(*sprite, sprite->getContentSize(), size);
        sprite->setPosition(getContentSize().center());
    };
    place(m_boxSprite, getContentSize());
    place(m_fillerSprite, m_fillerSize);
}

void D_CheckBox::ResetSize(int width, int height) {
    D_Control::ResetSize(width, height);
    layOut();
}

bool D_CheckBox::onTouchBegan(const engine::Touch& touch) {
    if (!isVisible() || !m_bTouchEnable || !IsTouchInRectEx(touch)) return false;
    // The flip comes at touch-down. m_bPressed stays false, so the inherited onTouchEnded returns
    // early and no click follows.
    SetChecked(!m_checked);
    return true;
}
