// An outline font: shapes lines of text and paints them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Image.h"

struct FT_FaceRec_;
struct _raqm;

namespace engine {

struct ShapedLine {
    struct Glyph {
        unsigned index;
        Point place;                  // from the left end of the baseline
        FT_FaceRec_* face = nullptr;  // Arabic letters come from a face of their own
    };

    std::vector<Glyph> glyphs;    // left to right
    std::vector<float> advances;  // one for each character, in reading order
    float width = 0;
};

class Font {
public:
    // A font that cannot be loaded is reported, and the default one stands in. Null when that is missing too.
    static Font* named(const std::string& name);

    float ascent(float size) const;
    float lineHeight(float size) const;
    std::shared_ptr<const ShapedLine> shape(std::u32string_view text, float size, bool rightToLeft);
    // How far the line's strokes reach above and below its baseline, in pixels; marks over Arabic letters may rise
    // above the face's ascent.
    std::pair<float, float> inkReach(const ShapedLine& line, float size);
    // Writes the line's coverage into the alpha of a white image. `baseline` counts from the image's top-left corner.
    void paint(const ShapedLine& line, float size, Point baseline, Image& image);

private:
    static std::unique_ptr<Font> load(const std::string& file);
    static Font* installedDefault();

    void selectSize(float size);
    // Letters whose dots the main face draws too small to read at the smallest sizes, and the face drawing them
    // instead.
    static bool drawnByArabicFace(char32_t code);
    void attachArabicFace(std::unique_ptr<Font> arabic);
    bool setArabicRuns(_raqm* shaper, const std::vector<uint32_t>& codes) const;
    ShapedLine shapeAnew(std::u32string_view text, bool rightToLeft);

    std::string m_bytes;  // FreeType reads from them for as long as the face lives
    FT_FaceRec_* m_face = nullptr;
    float m_selectedSize = 0;
    std::unique_ptr<Font> m_arabic;
    std::map<std::tuple<float, bool, std::u32string>, std::shared_ptr<const ShapedLine>> m_shaped;
};

}  // namespace engine
