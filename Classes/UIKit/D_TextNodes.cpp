#include "UIKit/D_TextNodes.h"

#include <algorithm>

#include "App/Globals.h"
#include "Engine/Renderer.h"
#include "Engine/Utf8.h"

namespace {

constexpr engine::Point kOutlineShifts[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};
constexpr char32_t kFirstArabic = 0x0600;
constexpr char32_t kLastArabic = 0x076D;

bool readsLeftToRight(char32_t c) {
    return c != U' ' && c != U'(' && c != U')' && (c < kFirstArabic || c > kLastArabic);
}

char32_t mirrored(char32_t c) {
    if (c == U'(') return U')';
    return c == U')' ? U'(' : c;
}

void reorderLine(std::u32string::iterator begin, std::u32string::iterator end) {
    std::reverse(begin, end);
    std::transform(begin, end, begin, mirrored);
    while (begin != end) {
        const auto runBegin = std::find_if(begin, end, readsLeftToRight);
        begin = std::find_if_not(runBegin, end, readsLeftToRight);
        std::reverse(runBegin, begin);
    }
}

engine::HAlign opposite(engine::HAlign align) {
    if (align == engine::HAlign::Center) return align;
    return align == engine::HAlign::Left ? engine::HAlign::Right : engine::HAlign::Left;
}

}  // namespace

void D_TextBorder::visitOutlined(engine::Node& text, bool hasText, engine::Renderer& renderer) {
    const engine::Color3 color = text.getColor();
    if (color == engine::kBlack) m_borderVisible = false;
    if (m_borderVisible && hasText && renderer.drawsPixels()) {
        const engine::Point place = text.getPosition();
        text.setColor(m_borderColor);
        for (const engine::Point shift : kOutlineShifts) {
            text.setPosition(place + shift * m_borderWidth);
            text.Node::visit(renderer);
        }
        text.setPosition(place);
        text.setColor(color);
    }
    text.Node::visit(renderer);
}

void D_CustomLabelTTF::visit(engine::Renderer& renderer) {
    visitOutlined(*this, !getString().empty(), renderer);
}

std::u32string D_LabelBMFont::createLabelStr(std::u32string_view text) {
    std::u32string ordered(text);
    if (!IsArial()) return ordered;
    for (auto line = ordered.begin(); line != ordered.end();) {
        const auto end = std::find(line, ordered.end(), U'\n');
        reorderLine(line, end);
        line = end == ordered.end() ? end : end + 1;
    }
    return ordered;
}

void D_LabelBMFont::setMultiLine(bool multiLine) {
    m_multiLine = multiLine;
    updateLabel();
}

void D_LabelBMFont::updateLabel() {
    std::u32string text = engine::decodeUtf8(getString());
    if (m_multiLine && getLineWidth() > 0) text = wrapped(text);
    showLines(createLabelStr(text), IsArial() ? opposite(getAlignment()) : getAlignment());
}

void D_LabelBMFont::visit(engine::Renderer& renderer) {
    visitOutlined(*this, !getString().empty(), renderer);
}
