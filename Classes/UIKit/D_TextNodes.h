// The nodes that draw a label's text, with an outline: in an outline font or in a bitmap font.
#pragma once

#include <string>
#include <string_view>

#include "Engine/BitmapLabel.h"
#include "Engine/Label.h"

class D_TextBorder {
public:
    void setBorderColor(engine::Color3 color) { m_borderColor = color; }
    void setBorderWidth(float width) { m_borderWidth = width; }
    void setBorderVisible(bool visible) { m_borderVisible = visible; }
    bool isBorderVisible() const { return m_borderVisible; }

protected:
    // Draws the text eight times around its place, then once on top. Black text loses its outline.
    void visitOutlined(engine::Node& text, bool hasText, engine::Renderer& renderer);

private:
    engine::Color3 m_borderColor;
    float m_borderWidth = 0;
    bool m_borderVisible = false;
};

class D_CustomLabelTTF : public engine::Label, public D_TextBorder {
public:
    using Label::Label;

    void visit(engine::Renderer& renderer) override;
};

class D_LabelBMFont : public engine::BitmapLabel, public D_TextBorder {
public:
    // In Arabic, each line in the order in which it is drawn from the left; otherwise unchanged.
    static std::u32string createLabelStr(std::u32string_view text);

    void setMultiLine(bool multiLine);
    void updateLabel() override;
    void visit(engine::Renderer& renderer) override;

private:
    bool m_multiLine = true;
};
