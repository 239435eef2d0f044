// Text in a bitmap font (a ".fnt" file in the text format, with one page). Anchored at its centre.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Node.h"
#include "Engine/TextAlignment.h"

namespace engine {

struct BitmapFont;

// As wide as its longest line and a line height high for each line. Characters that the font lacks are left out.
class BitmapLabel : public Node {
public:
    // Shows nothing until it has a font.
    BitmapLabel();
    // Autoreleased; null for a missing or damaged font, which is reported.
    static BitmapLabel* fromFile(const std::string& text, const std::string& fontFile, float lineWidth = 0,
                                 HAlign align = HAlign::Left);

    // On false the old font stays.
    bool setFontFile(const std::string& file);
    const std::string& getFontFile() const { return m_fontFile; }
    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    // Lines wrap at this width, measured in the parent (after scaling); 0 does not wrap.
    void setLineWidth(float width);
    float getLineWidth() const { return m_lineWidth; }
    void setAlignment(HAlign align);
    HAlign getAlignment() const { return m_align; }
    // Allows a break between any two characters, not only at spaces.
    void setBreakAnywhere(bool anywhere);

    // What the glyphs cover, in the label's coordinates; `getLayoutRevision` changes whenever they are placed again.
    Rect getDrawnArea() const;
    uint64_t getLayoutRevision() const { return m_layoutRevision; }

    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void draw(Renderer& renderer) override;

    // Lays the text out again; every setter calls it. An override builds on `wrapped` and `showLines`.
    virtual void updateLabel();

protected:
    // The text with newlines where it passes the line width, and no spaces at the ends of those lines.
    std::u32string wrapped(std::u32string_view text) const;
    // Places the characters left to right as they stand, and sets the content size.
    void showLines(std::u32string_view text, HAlign align);

private:
    struct PlacedGlyph {
        Rect area;
        Rect texels;
    };

    std::shared_ptr<const BitmapFont> m_font;
    std::string m_fontFile;
    std::string m_text;
    float m_lineWidth = 0;
    HAlign m_align = HAlign::Left;
    bool m_breakAnywhere = false;
    std::vector<PlacedGlyph> m_glyphs;
    uint64_t m_layoutRevision = 0;
};

}  // namespace engine
