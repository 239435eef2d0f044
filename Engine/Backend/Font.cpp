/*
 * Loads font faces with FreeType, shapes lines of text with Raqm and paints them into the alpha of
 * an image. `shape` turns text into placed glyphs and remembers the result; `inkReach` and `paint`
 * then take that line, and need the size it was shaped at. The size is state of the face, so each
 * of the three selects it before touching glyphs. A glyph carries the face that shaped it, since
 * one line may mix the main face and the Arabic one, which the main font owns.
 */
#include "Engine/Backend/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <raqm.h>

#include <algorithm>
#include <string>

#include "Engine/FileUtils.h"
#include "Engine/Label.h"
#include "Engine/Log.h"

namespace engine {
namespace {

// FreeType and Raqm measure in 64ths of a pixel: an advance of 672 is 10.5 pixels.
constexpr float kUnitsPerPixel = 64;
constexpr size_t kMostRememberedLines = 4096;

// Each covers Latin, Turkish, Cyrillic and Arabic. The first is about as wide as the font that layouts ask for.
constexpr const char* kDefaultFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// Its letters' dots stay apart from their strokes at the smallest sizes, where the main face's merge into them.
constexpr const char* kArabicFontFile = "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf";
// Its size beside the main face's. Its letters then stand nearly as tall as the main face's and its long tails dip
// only a little further, while the dots keep a clear pixel apart from the strokes down to 10 px.
constexpr float kArabicScale = 0.9f;

FT_Library library() {
    static FT_Library instance = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return instance;
}

// Clips the glyph to the image: with `left` at -3 it starts from column 3, and with `left` at 95
// in an image 100 wide it stops before column 5. Only the fourth byte of each pixel, its alpha, is
// changed.
void blit(const FT_Bitmap& bitmap, int left, int top, Image& image) {
    const int firstColumn = std::max(0, -left);
    const int endColumn = std::min(static_cast<int>(bitmap.width), image.width() - left);
    const int endRow = std::min(static_cast<int>(bitmap.rows), image.height() - top);
    uint8_t* const pixels = image.bytes().data();
    for (int row = std::max(0, -top); row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            uint8_t& alpha = pixels[((top + row) * image.width() + left + column) * 4 + 3];
            // Added, not blended: joined letters share their edge pixels.
            alpha = std::min<int>(kOpaque, alpha + bitmap.buffer[row * bitmap.pitch + column]);
        }
    }
}

}  // namespace

// FreeType reads from `m_bytes` for as long as the face lives and makes no copy, so the font must
// keep them unchanged. An unreadable file becomes empty bytes, which FreeType refuses, and the
// result is null.
std::unique_ptr<Font> Font::load(const std::string& file) {
    auto font = std::make_unique<Font>();
    font->m_bytes = FileUtils::instance().read(file).value_or("");
    const auto* bytes = reinterpret_cast<const FT_Byte*>(font->m_bytes.data());
    if (FT_New_Memory_Face(library(), bytes, static_cast<FT_Long>(font->m_bytes.size()), 0, &font->m_face) != 0) {
        return nullptr;
    }
    if (FT_IS_SCALABLE(font->m_face)) return font;
    FT_Done_Face(font->m_face);
    return nullptr;
}

// The search runs once and its outcome is kept, failure included: without any of the files every
// call gives null, but it is reported a single time. The font is never destroyed, so the pointer
// stays good.
Font* Font::installedDefault() {
    static Font* const font = []() -> Font* {
        for (const char* file : kDefaultFontFiles) {
            if (auto loaded = load(file)) {
                loaded->attachArabicFace(load(kArabicFontFile));
                return loaded.release();
            }
        }
        reportMissing("font", kDefaultFontFiles[0]);
        return nullptr;
    }();
    return font;
}

Font* Font::named(const std::string& name) {
    if (name == Label::kDefaultFont) return installedDefault();

    static auto* fonts = new std::map<std::string, std::unique_ptr<Font>>;
    // A failed load leaves a null entry, so the file is not tried again, though each call reports
    // it and falls back to the default, which may itself be null.
    const auto [entry, isNew] = fonts->try_emplace(name);
    if (isNew) entry->second = load(name);
    if (entry->second) return entry->second.get();
    reportMissing("font", name);
    return installedDefault();
}

bool Font::drawnByArabicFace(char32_t code) {
    return (code >= 0x0600 && code <= 0x06FF) || (code >= 0x0750 && code <= 0x077F) ||
           (code >= 0x08A0 && code <= 0x08FF) || (code >= 0xFB50 && code <= 0xFDFF) ||
           (code >= 0xFE70 && code <= 0xFEFF);
}

void Font::attachArabicFace(std::unique_ptr<Font> arabic) {
    // Without it the main face draws Arabic too, as it always could, only with dots that merge at small sizes.
    if (!arabic) {
        log(std::string("Arabic is written in the main face: no ") + kArabicFontFile);
        return;
    }
    m_arabic = std::move(arabic);
}

float Font::ascent(float size) const {
    return std::round(size * m_face->ascender / m_face->units_per_EM);
}

// The descender is negative below the baseline, so subtracting it adds: at size 20, with 1900 and
// -480 of 2048 units, 23.2 rounds up to 24.
float Font::lineHeight(float size) const {
    return std::ceil(size * (m_face->ascender - m_face->descender) / m_face->units_per_EM);
}

// At size 20 the main face gets 1280 units and the Arabic one 1152. An unchanged size returns
// early, so an Arabic face attached after a size was selected would stay unsized until the next
// change.
void Font::selectSize(float size) {
    if (std::exchange(m_selectedSize, size) == size) return;
    FT_Set_Char_Size(m_face, 0, std::lround(size * kUnitsPerPixel), 0, 0);
    if (m_arabic) FT_Set_Char_Size(m_arabic->m_face, 0, std::lround(size * kArabicScale * kUnitsPerPixel), 0, 0);
}

std::shared_ptr<const ShapedLine> Font::shape(std::u32string_view text, float size, bool rightToLeft) {
    // The memory is emptied whole when full; callers that still hold a line keep it alive through
    // their shared pointer.
    if (m_shaped.size() >= kMostRememberedLines) m_shaped.clear();
    auto& line = m_shaped[{size, rightToLeft, std::u32string(text)}];
    if (!line) {
        selectSize(size);
        line = std::make_shared<ShapedLine>(shapeAnew(text, rightToLeft));
    }
    return line;
}

// Gives each Arabic run to the Arabic face and leaves the rest alone; false only when Raqm refuses
// a range. `end` moves only past Arabic signs, so for letter, space, letter, space, Latin the run
// is the first three, and the trailing space stays with the main face.
bool Font::setArabicRuns(raqm_t* shaper, const std::vector<uint32_t>& codes) const {
    if (!m_arabic) return true;
    // A sign the Arabic face lacks stays with the main face, as every sign did before.
    const auto drawnThere = [this](uint32_t code) {
        return drawnByArabicFace(code) && FT_Get_Char_Index(m_arabic->m_face, code) != 0;
    };
    // The spaces between Arabic words go with them: each run of a face costs its shaping afresh, much as a whole line.
    const auto spaceBetweenWords = [](uint32_t code) {
        return code == U' ' || code == 0x00A0 || code == 0x200C || code == 0x200D;
    };
    for (size_t start = 0; start < codes.size();) {
        if (!drawnThere(codes[start])) {
            ++start;
            continue;
        }
        size_t end = start;
        for (size_t next = start; next < codes.size();) {
            if (drawnThere(codes[next])) {
                end = ++next;
            } else if (spaceBetweenWords(codes[next])) {
                ++next;
            } else {
                break;
            }
        }
        if (!raqm_set_freetype_face_range(shaper, m_arabic->m_face, start, end - start)) return false;
        start = end;
    }
    return true;
}

ShapedLine Font::shapeAnew(std::u32string_view text, bool rightToLeft) {
    ShapedLine line{.advances = std::vector<float>(text.size())};
    if (text.empty()) return line;

    std::vector<uint32_t> codes(text.begin(), text.end());
    // Control characters such as tabs become spaces one for one, so positions in `codes` still
    // match those in `text`.
    std::ranges::replace_if(
        codes, [](uint32_t code) { return code < U' '; }, U' ');
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    // The order matters: the main face is set for the whole text first, and the Arabic runs then
    // replace it in their ranges. If any step fails, the line comes back with no glyphs and zero
    // width.
    const bool shaped = raqm_set_text(shaper.get(), codes.data(), codes.size()) &&
                        raqm_set_freetype_face(shaper.get(), m_face) && setArabicRuns(shaper.get(), codes) &&
                        raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING) &&
                        raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR) &&
                        raqm_layout(shaper.get());
    if (!shaped) return line;

    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    // Glyphs come in the order seen, left to right even in right-to-left text, so the width so far
    // is the pen's position.
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        const float advance = glyph.x_advance / kUnitsPerPixel;
        line.glyphs.push_back(
            {glyph.index, Point(line.width, 0) + Point(glyph.x_offset, glyph.y_offset) / kUnitsPerPixel, glyph.ftface});
        // The cluster is the index of the character a glyph came from. Several glyphs of one
        // character add up, while a ligature puts its whole advance on one character and leaves
        // its others at 0.
        if (glyph.cluster < text.size()) line.advances[glyph.cluster] += advance;
        line.width += advance;
    }
    return line;
}

// Loads glyphs with the same flags as `paint`, so the hinted heights agree with what is drawn. A
// glyph whose top is 10 above the baseline and whose height is 12 reaches 2 below; neither result
// drops under 0.
std::pair<float, float> Font::inkReach(const ShapedLine& line, float size) {
    selectSize(size);
    float above = 0, below = 0;
    for (const ShapedLine::Glyph& glyph : line.glyphs) {
        FT_FaceRec_* const face = glyph.face ? glyph.face : m_face;
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) continue;
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        const float top = static_cast<float>(metrics.horiBearingY) / kUnitsPerPixel + glyph.place.y;
        above = std::max(above, top);
        below = std::max(below, static_cast<float>(metrics.height) / kUnitsPerPixel - top);
    }
    return {above, below};
}

void Font::paint(const ShapedLine& line, float size, Point baseline, Image& image) {
    selectSize(size);
    for (const ShapedLine::Glyph& glyph : line.glyphs) {
        const float x = baseline.x + glyph.place.x;
        // Glyphs run left to right, so the rest lie further out still. The margin of one size
        // keeps a glyph that starts past the edge but reaches back over it.
        if (x > image.width() + size) break;
        // Hinted vertically only, and placed between pixels horizontally: crisp, yet evenly spaced.
        FT_FaceRec_* const face = glyph.face ? glyph.face : m_face;
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        // The fraction of x goes into the outline before it is rendered, and the whole part into
        // the bitmap's column: x = 12.25 shifts it by 16 units and places it from column 12.
        FT_Outline_Translate(&slot->outline, std::lround((x - std::floor(x)) * kUnitsPerPixel), 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
        // Image rows count downwards while `place.y` and `bitmap_top` count upwards, so both are
        // subtracted: baseline 30, place 2 and top 10 give row 18.
        blit(slot->bitmap, static_cast<int>(std::floor(x)) + slot->bitmap_left,
             static_cast<int>(std::lround(baseline.y - glyph.place.y)) - slot->bitmap_top, image);
    }
}

}  // namespace engine
