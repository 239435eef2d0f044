/*
 * Parses a font description line by line into tables and keeps one shared font per file name. On a
 * cache miss load() calls readFont(), which tells records apart by their first word and picks
 * values out by key. A missing key quietly reads as zero, so only the page, line height, glyph
 * table and texture decide whether a font is usable.
 */
#include "Engine/Backend/BitmapFont.h"

#include <sstream>

#include "Engine/Backend/DataFiles.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/TextureCache.h"

namespace engine {
namespace {

// The value in a line such as `page id=0 file="gold digits.png"`; empty when the key is missing.
std::string_view field(std::string_view line, const std::string& key) {
    // The space and the equals sign make the key match whole: "x" finds ` x=12` but not `
    // xoffset=3`.
    const size_t at = line.find(' ' + key + '=');
    if (at == std::string_view::npos) return {};
    line.remove_prefix(at + key.size() + 2);
    // The \r ends a value too, as getline leaves it on lines that end in \r\n.
    if (!line.starts_with('"')) return line.substr(0, line.find_first_of(" \r"));
    line.remove_prefix(1);
    return line.substr(0, line.find('"'));
}

float number(std::string_view line, const std::string& key) {
    return numbersIn<1>(field(line, key))[0];
}

char32_t character(std::string_view line, const std::string& key) {
    // By way of int, as turning a negative float straight into an unsigned type is undefined: -1
    // becomes 0xFFFFFFFF.
    return static_cast<char32_t>(static_cast<int>(number(line, key)));
}

BitmapFont::Glyph readGlyph(std::string_view line) {
    return {{number(line, "x"), number(line, "y"), number(line, "width"), number(line, "height")},
            {number(line, "xoffset"), number(line, "yoffset")},
            number(line, "xadvance")};
}

std::shared_ptr<const BitmapFont> readFont(const std::string& file) {
    auto font = std::make_shared<BitmapFont>();
    std::string page;
    std::istringstream lines(FileUtils::instance().read(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // The space after each word keeps out lines such as `chars count=95`.
        if (line.starts_with("common ")) {
            font->lineHeight = number(line, "lineHeight");
        } else if (line.starts_with("page ")) {
            page = field(line, "file");
        } else if (line.starts_with("char ")) {
            font->glyphs[character(line, "id")] = readGlyph(line);
        } else if (line.starts_with("kerning ")) {
            font->kernings[{character(line, "first"), character(line, "second")}] = number(line, "amount");
        }
    }
    // An unreadable file arrives here as empty text and fails this test.
    if (page.empty() || font->lineHeight <= 0 || font->glyphs.empty()) {
        reportMissing("font", file);
        return nullptr;
    }
    font->texture = TextureCache::instance().load(besideFile(file, page));
    return font->texture ? font : nullptr;
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
    static auto* fonts = new std::unordered_map<std::string, std::shared_ptr<const BitmapFont>>;
    auto& font = (*fonts)[file];
    // A failed load leaves a null entry, so the next call reads the file again.
    if (!font) font = readFont(file);
    return font;
}

const BitmapFont::Glyph* BitmapFont::find(char32_t character) const {
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

// Order matters: an amount for A then V does not apply to V then A.
float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings.find({first, second});
    return found == kernings.end() ? 0 : found->second;
}

}  // namespace engine
