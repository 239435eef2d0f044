/*
 * Breaks a text into shaped lines once, in the constructor, and afterwards only measures or paints
 * them. Each paragraph gets one reading direction, is shaped whole to learn its width, and is
 * broken and shaped again line by line if it is too wide. Without a font there are no lines, so
 * the methods that loop over or look into the lines never reach the null font.
 */
#include "Engine/Backend/TextLayout.h"

#include <algorithm>
#include <optional>

#include "Engine/Backend/LineBreaks.h"
#include "Engine/Utf8.h"

namespace engine {
namespace {

constexpr float kSmallestFont = 1;
constexpr float kLargestFont = 512;

// The right-to-left and left-to-right marks count as letters of their direction, drawing nothing.
constexpr char32_t kLeftToRightMark = 0x200E, kRightToLeftMark = 0x200F;

// The Arabic block's figures, percent sign, separators and vowel marks are no letters: they take the direction of
// what stands around them, so that "+5%" reads as "+130" does, in Arabic type as in ours.
bool isArabicFigureOrMark(char32_t c) {
    return (c >= 0x0600 && c <= 0x0605) || c == 0x060C || (c >= 0x064B && c <= 0x065F) ||
           (c >= 0x0660 && c <= 0x066C) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06DD) ||
           (c >= 0x06DF && c <= 0x06E4) || (c >= 0x06E7 && c <= 0x06E8) || (c >= 0x06EA && c <= 0x06ED) ||
           (c >= 0x06F0 && c <= 0x06F9);
}

bool isRightToLeftLetter(char32_t c) {
    // The last range stops short of 0xFEFF, the byte order mark, which is no letter.
    return c == kRightToLeftMark || ((c >= 0x0590 && c <= 0x08FF) && !isArabicFigureOrMark(c)) ||
           (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

bool isLeftToRightLetter(char32_t c) {
    return c == kLeftToRightMark || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0x00C0 && c < 0x0590);
}

// Three neighbouring characters open an isolate (left-to-right, right-to-left, or by its first
// letter); a single one closes any of them.
constexpr char32_t kFirstIsolate = 0x2066, kLastIsolate = 0x2068, kIsolateEnd = 0x2069;

// The first letter decides, for all the lines of the paragraph; with `outsideIsolates`, the first letter that no
// isolate holds, so that a name filled into a sentence leaves the sentence its own direction.
std::optional<bool> firstLetterReadsRightToLeft(std::u32string_view paragraph, bool outsideIsolates) {
    int depth = 0;
    for (const char32_t c : paragraph) {
        if (c >= kFirstIsolate && c <= kLastIsolate) {
            ++depth;
        } else if (c == kIsolateEnd) {
            // A stray closing mark must not take the depth below 0, or the letters after it would
            // count as held by an isolate.
            depth = std::max(depth - 1, 0);
        } else if (depth == 0 || !outsideIsolates) {
            if (isRightToLeftLetter(c)) return true;
            if (isLeftToRightLetter(c)) return false;
        }
    }
    return std::nullopt;
}

// An isolated Arabic name followed by "wins" reads left to right, because of the "w". If the name
// stands alone, the first search finds nothing and the second lets the name decide. Figures alone
// read left to right.
bool readsRightToLeft(std::u32string_view paragraph) {
    return firstLetterReadsRightToLeft(paragraph, true)
        .value_or(firstLetterReadsRightToLeft(paragraph, false).value_or(false));
}

}  // namespace

// Empty text asks for no font and keeps a size of zero. The comparison is written so that a font
// size that is not a number also falls to the smallest.
TextLayout::TextLayout(const std::string& text, const std::string& fontName, float fontSize, float wrapWidth)
    : m_font(text.empty() ? nullptr : Font::named(fontName)),
      m_fontSize(fontSize > kSmallestFont ? std::min(fontSize, kLargestFont) : kSmallestFont) {
    if (!m_font) return;
    const std::u32string characters = decodeUtf8(text);
    for (const std::u32string_view paragraph : splitParagraphs(characters)) addParagraph(paragraph, wrapWidth);

    for (const auto& line : m_lines) m_size.width = std::max(m_size.width, std::ceil(line->width));
    m_size.height = m_font->lineHeight(m_fontSize) * lineCount();
}

void TextLayout::addParagraph(std::u32string_view paragraph, float wrapWidth) {
    const bool rightToLeft = readsRightToLeft(paragraph);
    const auto whole = m_font->shape(paragraph, m_fontSize, rightToLeft);
    if (wrapWidth <= 0 || whole->width <= wrapWidth) {
        m_lines.push_back(whole);
        return;
    }
    for (const std::u32string_view line : breakLines(paragraph, whole->advances, wrapWidth, WordBreak::WhenTooWide)) {
        // Shaped anew, since a letter's form and advance can depend on neighbours that the break
        // has taken away. The direction stays the paragraph's, even if this line begins with a
        // word of the other one.
        m_lines.push_back(m_font->shape(line, m_fontSize, rightToLeft));
    }
}

// Only the first line's top and the last line's bottom count. With an ascent of 20, a line height
// of 26 and ink reaching 22 up and 4 down, the result is -2 and 2.
std::pair<float, float> TextLayout::inkInsets() const {
    if (m_lines.empty()) return {0, 0};
    const float ascent = m_font->ascent(m_fontSize), descent = m_font->lineHeight(m_fontSize) - ascent;
    const float above = m_font->inkReach(*m_lines.front(), m_fontSize).first;
    const float below = m_font->inkReach(*m_lines.back(), m_fontSize).second;
    return {ascent - above, descent - below};
}

int TextLayout::margin() const {
    return static_cast<int>(m_fontSize / 4) + 1;
}

Size TextLayout::paintedSize(Size box) const {
    const auto padded = [this](float side) {
        // The side is capped before the cast to int, and the margins come on top: at font size 20
        // the margin is 6, so a side of 100.2 becomes 101 + 12 = 113.
        return static_cast<int>(std::ceil(std::min<float>(side, Image::kMaxSide))) + 2 * margin();
    };
    return {padded(box.width), padded(box.height)};
}

Image TextLayout::paint(Size box, HAlign horizontal, VAlign vertical) const {
    const Size picture = paintedSize(box);
    Image image(static_cast<int>(picture.width), static_cast<int>(picture.height), Color4(kWhite, 0));
    // Counts down from the box's top edge, without the margin. Text taller than the box starts at
    // its top, whatever the alignment.
    float top = std::round(std::max(0.0f, box.height - m_size.height) * leadingShare(vertical));
    for (const auto& line : m_lines) {
        const float baseline = top + m_font->ascent(m_fontSize);
        // The first line is painted even if the box is too low for it. Comparing addresses works
        // because `line` is a reference into m_lines.
        if (baseline > box.height && &line != &m_lines.front()) break;
        const float left = std::round((box.width - line->width) * leadingShare(horizontal));
        m_font->paint(*line, m_fontSize, Point(left + margin(), baseline + margin()), image);
        top += m_font->lineHeight(m_fontSize);
    }
    return image;
}

}  // namespace engine
