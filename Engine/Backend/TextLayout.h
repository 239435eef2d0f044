// A text broken into shaped lines, ready to be measured or painted.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Backend/Font.h"
#include "Engine/TextAlignment.h"

namespace engine {

class TextLayout {
public:
    // A wrap width of 0 breaks at newlines only.
    TextLayout(const std::string& text, const std::string& fontName, float fontSize, float wrapWidth);

    Size size() const { return m_size; }
    // How far the strokes keep inside the lines' box: from its top edge down to the highest stroke, and from its bottom
    // edge up to the lowest; below 0 where they reach out of it, as marks over Arabic letters may.
    std::pair<float, float> inkInsets() const;
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    // Room on each side of the painted box for the strokes that overhang it.
    int margin() const;
    // The size of the picture that `paint` makes for this box.
    Size paintedSize(Size box) const;
    // White on transparent. Lines that begin below the box are left out.
    Image paint(Size box, HAlign horizontal, VAlign vertical) const;

private:
    void addParagraph(std::u32string_view paragraph, float wrapWidth);

    Font* m_font;
    float m_fontSize;
    std::vector<std::shared_ptr<const ShapedLine>> m_lines;
    Size m_size;
};

}  // namespace engine
