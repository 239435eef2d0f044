/*
 * Draws a text in a bitmap font, scaled so that it stands nine tenths as high as the control. The
 * scale is measured in the constructor and again in ResetSize; a later text or font keeps the
 * scale it finds.
 */
#include "UIKit/D_LabelBMP.h"

#include "Engine/BitmapLabel.h"

namespace {

constexpr float kShareOfHeight = 0.9f;

}  // namespace

D_LabelBMP::D_LabelBMP(int width, int height, const std::string& fontFile)
    : D_Control(D_CtrlType::LabelBMP, width, height), m_label(engine::make<engine::BitmapLabel>()) {
    m_label->setFontFile(fontFile);
    // A sample to measure: fitHeight leaves the scale alone while the text has no height.
    m_label->setString("t");
    m_label->setLineWidth(static_cast<float>(width));
    m_label->setAlignment(engine::HAlign::Center);
    m_label->setAnchorPoint({});
    fitHeight();
    addChild(m_label);
}

void D_LabelBMP::SetText(const std::string& text) {
    m_label->setString(text);
}

const std::string& D_LabelBMP::GetText() const {
    return m_label->getString();
}

void D_LabelBMP::setFntFile(const std::string& file) {
    m_label->setFontFile(file);
}

const std::string& D_LabelBMP::getFntFile() const {
    return m_label->getFontFile();
}

void D_LabelBMP::ResetSize(int width, int height) {
    D_Control::ResetSize(width, height);
    fitHeight();
}

void D_LabelBMP::fitHeight() {
    const float textHeight = m_label->getContentSize().height;
    if (textHeight > 0) m_label->setScale(kShareOfHeight * getContentSize().height / textHeight);
}
