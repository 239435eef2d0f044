// The glyphs of a ".fnt" file in the text format, with one page.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/Texture.h"

namespace engine {

struct BitmapFont {
    struct Glyph {
        Rect texels;
        Point offset;  // from the pen at the top of the line, y down
        float advance;
    };

    // Shared for the rest of the run. Null for a missing or damaged font, which is reported.
    static std::shared_ptr<const BitmapFont> load(const std::string& file);

    // Null for a character that the font lacks.
    const Glyph* find(char32_t character) const;
    float kerning(char32_t first, char32_t second) const;

    Ref<Texture> texture;
    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace engine
