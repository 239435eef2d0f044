// Text in an outline font: shaped, in either direction, wrapped. White until tinted; anchored at its centre.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Node.h"
#include "Engine/TextAlignment.h"
#include "Engine/Texture.h"

namespace engine {

class TextLayout;

// The content size is right as soon as a setter returns; an empty text without dimensions measures (0, 0).
class Label : public Node {
public:
    // An installed font that covers Latin, Turkish and Arabic. Any other name is a font file in the search paths.
    static constexpr const char* kDefaultFont = "Arial";

    explicit Label(std::string text = "", std::string fontName = kDefaultFont, float fontSize = 12,
                   Size dimensions = {}, HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top);
    ~Label() override;

    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return m_text; }
    void setFontName(const std::string& name);
    void setFontSize(float pixels);
    float getFontSize() const { return m_fontSize; }
    // A width above 0 wraps the text and a height above 0 cuts it; a 0 lets that side follow the text.
    void setDimensions(const Size& dimensions);
    void setHorizontalAlignment(HAlign align);
    void setVerticalAlignment(VAlign align);
    int getLineCount() const;

    // The size that a label of this text would have.
    static Size measure(const std::string& text, const std::string& fontName, float fontSize, float wrapWidth = 0);

    // Where the text's picture falls, in the label's coordinates: its box and the room for the strokes that overhang
    // it. `getLayoutRevision` changes whenever the text is laid out again, and so whenever that picture may change.
    Rect getDrawnArea() const;
    // The band from the lowest stroke to the highest, across the label's box, in its coordinates (y up).
    Rect getInkedArea() const;
    uint64_t getLayoutRevision() const { return m_layoutRevision; }

    void draw(Renderer& renderer) override;

private:
    template <class T>
    void relayOut(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        layOut();
    }
    void layOut();
    Size boxSize() const;

    std::string m_text;
    std::string m_fontName;
    float m_fontSize;
    Size m_dimensions;
    HAlign m_horizontal;
    VAlign m_vertical;
    std::unique_ptr<TextLayout> m_layout;
    Ref<Texture> m_texture;  // made when first drawn
    uint64_t m_layoutRevision = 0;
};

}  // namespace engine
