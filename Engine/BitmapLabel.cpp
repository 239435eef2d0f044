/*
 * Lays out text in a bitmap font as a list of placed glyphs, which drawing then only walks
 * through. Any change to text, font, wrapping or alignment runs updateLabel, which wraps the text
 * by inserting newlines and hands it to showLines to set the content size and place the glyphs.
 * The unwrapped text is kept, so each layout starts afresh from it.
 */
#include "Engine/BitmapLabel.h"

#include <algorithm>
#include <numeric>

#include "Engine/Backend/BitmapFont.h"
#include "Engine/Backend/LineBreaks.h"
#include "Engine/Renderer.h"
#include "Engine/Utf8.h"

namespace engine {
namespace {

// Kerning is added to the left character of a pair: with advances of 10 and 9 and a kerning of -2,
// the result is 8 and 9. A character that the font lacks takes no width.
std::vector<float> advancesOf(const BitmapFont& font, std::u32string_view line) {
    std::vector<float> advances(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        const BitmapFont::Glyph* glyph = font.find(line[i]);
        if (glyph) advances[i] = glyph->advance + (i + 1 < line.size() ? font.kerning(line[i], line[i + 1]) : 0);
    }
    return advances;
}

float sum(const std::vector<float>& advances) {
    return std::accumulate(advances.begin(), advances.end(), 0.0f);
}

}  // namespace

BitmapLabel::BitmapLabel() {
    setAnchorPoint(kCenterAnchor);
}

BitmapLabel* BitmapLabel::fromFile(const std::string& text, const std::string& fontFile, float lineWidth,
                                   HAlign align) {
    auto* label = make<BitmapLabel>();
    label->m_text = text;
    label->m_lineWidth = lineWidth;
    label->m_align = align;
    // The fields above are set directly, so that the text is laid out just once, here, with all of
    // them in place.
    return label->setFontFile(fontFile) ? label : nullptr;
}

bool BitmapLabel::setFontFile(const std::string& file) {
    auto font = BitmapFont::load(file);
    // Returning before m_font is touched leaves the label as it was when the new font does not
    // load.
    if (!font) return false;
    m_font = std::move(font);
    m_fontFile = file;
    updateLabel();
    return true;
}

void BitmapLabel::setString(const std::string& text) {
    m_text = text;
    updateLabel();
}

void BitmapLabel::setLineWidth(float width) {
    m_lineWidth = width;
    updateLabel();
}

void BitmapLabel::setAlignment(HAlign align) {
    m_align = align;
    updateLabel();
}

void BitmapLabel::setBreakAnywhere(bool anywhere) {
    m_breakAnywhere = anywhere;
    updateLabel();
}

void BitmapLabel::setScale(float scale) {
    // The scale must be set first, as wrapped() reads it back. Without a line width the scale has
    // no bearing on the layout.
    Node::setScale(scale);
    if (m_lineWidth > 0) updateLabel();
}

void BitmapLabel::setScaleX(float scale) {
    Node::setScaleX(scale);
    if (m_lineWidth > 0) updateLabel();
}

void BitmapLabel::updateLabel() {
    showLines(wrapped(decodeUtf8(m_text)), m_align);
}

std::u32string BitmapLabel::wrapped(std::u32string_view text) const {
    if (!m_font || m_lineWidth <= 0 || getScaleX() == 0) return std::u32string(text);
    // The line width is meant after scaling: 200 at a scale of 2 wraps at 100 of the label's own
    // units. A mirrored label has a negative scale, hence the absolute value; zero was turned away
    // above, as it cannot divide.
    const float width = m_lineWidth / std::abs(getScaleX());
    const WordBreak words = m_breakAnywhere ? WordBreak::Anywhere : WordBreak::Never;

    std::u32string result;
    for (const std::u32string_view paragraph : splitParagraphs(text)) {
        for (const std::u32string_view line : breakLines(paragraph, advancesOf(*m_font, paragraph), width, words)) {
            result.append(line).push_back(U'\n');
        }
    }
    // Drops the newline after the last line, which would show as an empty line. There is one to
    // drop even for empty text, since both splits yield at least one piece.
    result.pop_back();
    return result;
}

void BitmapLabel::showLines(std::u32string_view text, HAlign align) {
    m_glyphs.clear();
    ++m_layoutRevision;
    if (!m_font || text.empty()) return Node::setContentSize({});

    const std::vector<std::u32string_view> lines = splitParagraphs(text);
    Size size(0, m_font->lineHeight * lines.size());
    for (const std::u32string_view line : lines) size.width = std::max(size.width, sum(advancesOf(*m_font, line)));
    Node::setContentSize(size);

    // Heights count from the bottom here, glyph offsets from the line's top. With two lines of 20,
    // the second has its top at 20, and a glyph 12 high with an offset of 3 gets its lower corner
    // at 5.
    float top = size.height;
    for (const std::u32string_view line : lines) {
        const std::vector<float> advances = advancesOf(*m_font, line);
        float pen = (size.width - sum(advances)) * leadingShare(align);
        // The pen moves in the loop's own step, so a space or other glyph without texels is
        // skipped but still takes its width.
        for (size_t i = 0; i < line.size(); pen += advances[i++]) {
            const BitmapFont::Glyph* glyph = m_font->find(line[i]);
            if (!glyph || glyph->texels.isEmpty()) continue;
            const Point corner(pen + glyph->offset.x, top - glyph->offset.y - glyph->texels.size.height);
            m_glyphs.push_back({{corner, glyph->texels.size}, glyph->texels});
        }
        top -= m_font->lineHeight;
    }
}

Rect BitmapLabel::getDrawnArea() const {
    if (m_glyphs.empty()) return {};
    // Starts from a real glyph, as starting from zero would stretch the area to the label's
    // origin. Offsets may carry glyphs outside the content size, so that cannot serve instead.
    Point low = m_glyphs.front().area.origin;
    Point high = low;
    for (const PlacedGlyph& glyph : m_glyphs) {
        low = {std::min(low.x, glyph.area.minX()), std::min(low.y, glyph.area.minY())};
        high = {std::max(high.x, glyph.area.maxX()), std::max(high.y, glyph.area.maxY())};
    }
    return {low, Size(high.x - low.x, high.y - low.y)};
}

void BitmapLabel::draw(Renderer& renderer) {
    if (!renderer.drawsPixels()) return;
    for (const PlacedGlyph& glyph : m_glyphs) {
        // showLines places glyphs only when there is a font, so m_font is set here. Blending and
        // colour are read at each draw and need no new layout.
        renderer.drawQuad({.texture = m_font->texture, .blend = getBlendFunc()}, glyph.area, glyph.texels,
                          vertexColor());
    }
}

}  // namespace engine
