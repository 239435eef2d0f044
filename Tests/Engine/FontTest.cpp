#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Engine/Backend/Font.h"
#include "Engine/Label.h"

namespace engine {
namespace {

// Pieces of ink the eye reads apart: pixels at least half covered, joined through their sides or corners.
int inkPieces(const Image& image) {
    const int width = image.width(), height = image.height();
    std::vector<bool> seen(static_cast<size_t>(width * height));
    const auto inked = [&](int x, int y) { return image.bytes()[(y * width + x) * 4 + 3] >= 128; };
    int pieces = 0;
    for (int start = 0; start < width * height; ++start) {
        if (seen[start] || !inked(start % width, start / width)) continue;
        ++pieces;
        std::vector<int> open{start};
        seen[start] = true;
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = at % width + dx, y = at / width + dy;
                    if (x < 0 || y < 0 || x >= width || y >= height || seen[y * width + x] || !inked(x, y)) continue;
                    seen[y * width + x] = true;
                    open.push_back(y * width + x);
                }
            }
        }
    }
    return pieces;
}

int piecesOf(const std::u32string& text, float size) {
    Font* const font = Font::named(Label::kDefaultFont);
    const auto line = font->shape(text, size, true);
    Image image(static_cast<int>(line->width) + 8, static_cast<int>(font->lineHeight(size) * 2));
    font->paint(*line, size, Point(4, font->lineHeight(size)), image);
    return inkPieces(image);
}

struct DottedPair {
    char32_t dotted, plain;
    int dots;          // over the plain letter: two or three dots may run into one piece at the smallest sizes
    bool joinsOnward;  // joins the letter after it too, not only the one before
};

// Letters told apart only by their dots, at every size the game writes in.
TEST(FontTest, EveryArabicLetterKeepsItsDotsApartAtTheSmallestSizes) {
    const DottedPair pairs[] = {
        {U'\u0638', U'\u0637', 1, true},   // zah, tah
        {U'\u0636', U'\u0635', 1, true},   // dad, sad
        {U'\u062E', U'\u062D', 1, true},   // khah, hah
        {U'\u063A', U'\u0639', 1, true},   // ghain, ain
        {U'\u0630', U'\u062F', 1, false},  // thal, dal
        {U'\u0632', U'\u0631', 1, false},  // zain, reh
        {U'\u0634', U'\u0633', 3, true},   // sheen, seen
        {U'\u064A', U'\u0649', 2, true},   // yeh, alef maksura
        {U'\u0629', U'\u0647', 2, false},  // teh marbuta, heh
    };
    constexpr char32_t kTatweel = U'\u0640';
    for (const float size : {10.f, 12.f, 14.f, 16.f}) {
        for (const DottedPair& pair : pairs) {
            // Alone, and joined to the letter before it, to both and to the one after, where the letter joins so.
            std::vector<std::pair<std::u32string, std::u32string>> forms = {
                {{pair.dotted}, {pair.plain}},
                {{kTatweel, pair.dotted}, {kTatweel, pair.plain}},
            };
            if (pair.joinsOnward) {
                forms.push_back({{pair.dotted, kTatweel}, {pair.plain, kTatweel}});
                forms.push_back({{kTatweel, pair.dotted, kTatweel}, {kTatweel, pair.plain, kTatweel}});
            }
            for (const auto& [dotted, plain] : forms) {
                const int more = piecesOf(dotted, size) - piecesOf(plain, size);
                EXPECT_TRUE(more >= 1 && more <= pair.dots)
                    << "letter U+" << std::hex << static_cast<unsigned>(pair.dotted) << std::dec << " in a form of "
                    << dotted.size() << " at " << size << " px: " << more << " pieces more than its plain twin";
            }
        }
    }
}

// The Arabic face stands in only for Arabic letters, and at the main face's height.
TEST(FontTest, ArabicLinesKeepTheirSizeBesideLatinOnes) {
    Font* const font = Font::named(Label::kDefaultFont);
    const auto latin = font->shape(U"Shards", 16, false);
    const auto arabic = font->shape(U"\u0634\u0638\u0627\u064A\u0627", 16, true);
    const auto [latinAbove, latinBelow] = font->inkReach(*latin, 16);
    const auto [arabicAbove, arabicBelow] = font->inkReach(*arabic, 16);
    EXPECT_NEAR(arabicAbove, latinAbove, 4);
    EXPECT_LT(arabicBelow, 8);
    EXPECT_GT(arabic->width, 20);
    EXPECT_LT(arabic->width, 60);

    // The figures inside an Arabic line keep the main face's, as Latin lines have them.
    const auto mixed = font->shape(U"\u0634\u0638\u0627\u064A\u0627 25", 16, true);
    const auto figures = font->shape(U"25", 16, false);
    ASSERT_FALSE(figures->glyphs.empty());
    std::set<FT_FaceRec_*> faces;
    for (const ShapedLine::Glyph& glyph : mixed->glyphs) faces.insert(glyph.face);
    EXPECT_EQ(faces.size(), 2U) << "the letters and the figures, each in its face";
    EXPECT_TRUE(faces.contains(figures->glyphs.front().face));
}

// A line's Arabic words and the spaces between them are shaped together, in the Arabic face: each run of a face is
// shaped afresh, at nearly the cost of a whole line.
TEST(FontTest, ArabicWordsAreShapedTogetherWithTheSpacesBetweenThem) {
    Font* const font = Font::named(Label::kDefaultFont);
    const auto words =
        font->shape(U"\u0634\u0638\u0627\u064A\u0627 \u0627\u0644\u0623\u0628\u0637\u0627\u0644", 16, true);
    std::set<FT_FaceRec_*> faces;
    for (const ShapedLine::Glyph& glyph : words->glyphs) faces.insert(glyph.face);
    EXPECT_EQ(faces.size(), 1U) << "the space between the words in a face of its own";
}

// Where the Arabic face is not installed, the main face still writes every Arabic letter, joined, as it always could.
TEST(FontTest, TheMainFaceAloneStillWritesArabic) {
    Font* const main = Font::named("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf");
    ASSERT_NE(main, Font::named(Label::kDefaultFont)) << "the main face, loaded without the Arabic one";
    const auto line = main->shape(U"\u0634\u0638\u0627\u064A\u0627", 16, true);
    ASSERT_FALSE(line->glyphs.empty());
    for (const ShapedLine::Glyph& glyph : line->glyphs) EXPECT_NE(glyph.index, 0U) << "a letter the face lacks";
    EXPECT_GT(line->width, 20);
    Image image(static_cast<int>(line->width) + 8, static_cast<int>(main->lineHeight(16) * 2));
    main->paint(*line, 16, Point(4, main->lineHeight(16)), image);
    EXPECT_GT(inkPieces(image), 0);
}

}  // namespace
}  // namespace engine
