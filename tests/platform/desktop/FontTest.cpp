#include "platform/desktop/Font.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>
#include <stb_truetype.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

TEST(FontTest, DecodesUtf8) {
    struct Case {
        std::string_view text;
        std::vector<std::uint32_t> codepoints;
    };
    const Case cases[] = {
        {"Ab", {'A', 'b'}},
        {"caf\xC3\xA9", {'c', 'a', 'f', 0xE9}},
        {"\xE2\x82\xAC"
         "5",
         {0x20AC, '5'}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\x80x", {0xFFFD, 'x'}}, // stray continuation byte
        {"\xE2\x82", {0xFFFD}},   // cut short at the end
        {"\xC3(", {0xFFFD, '('}}, // lead byte without its continuation
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> got;
        for (std::size_t i = 0; i < c.text.size();)
            got.push_back(Font::nextCodepoint(c.text, i));
        EXPECT_EQ(got, c.codepoints) << testing::PrintToString(std::string(c.text));
    }
}

// Loads of one file share a bake, until the file changes on disk or goes.
TEST(FontTest, BakesAFileAgainOnceItChanges) {
    namespace fs = std::filesystem;
    const fs::path regular = Font::findSystemFont();
    const fs::path bold = regular.parent_path() / "DejaVuSans-Bold.ttf";
    if (!fs::is_regular_file(bold)) GTEST_SKIP() << "no bold font beside " << regular;
    TempFolder folder;
    const fs::path file = folder / "font.ttf";
    fs::copy_file(regular, file);

    Font first, again;
    ASSERT_TRUE(first.load(file.string())) << first.error();
    ASSERT_TRUE(again.load(file.string())) << again.error();
    EXPECT_EQ(again.atlas(), first.atlas());
    EXPECT_FLOAT_EQ(again.measure("WWW", 20), first.measure("WWW", 20));

    fs::copy_file(bold, file, fs::copy_options::overwrite_existing);
    Font changed;
    ASSERT_TRUE(changed.load(file.string())) << changed.error();
    EXPECT_GT(changed.measure("WWW", 20), first.measure("WWW", 20)); // bold strokes are wider
    EXPECT_NE(changed.atlas(), first.atlas());

    fs::remove(file);
    Font gone;
    EXPECT_FALSE(gone.load(file.string()));
    EXPECT_FALSE(gone.loaded());
    EXPECT_NE(gone.error().find("font.ttf"), std::string::npos) << gone.error();
}

class LoadedFontTest : public testing::Test {
protected:
    void SetUp() override {
        std::string path = Font::findSystemFont();
        ASSERT_FALSE(path.empty()) << "no font installed";
        ASSERT_TRUE(font.load(path)) << font.error();
    }
    Font font;
};

TEST_F(LoadedFontTest, MeasuresLinesAtAnySize) {
    float abc = font.measure("abc", 20);
    EXPECT_GT(abc, 20);
    EXPECT_LT(abc, 60);
    EXPECT_FLOAT_EQ(font.measure("abc", 40), abc * 2);
    EXPECT_FLOAT_EQ(font.measure("ab\nabc\na", 20), abc);
    EXPECT_GT(font.measure("WWW", 20), font.measure("iii", 20));
    EXPECT_FLOAT_EQ(font.measure("", 20), 0);
}

TEST_F(LoadedFontTest, BakesGlyphsIntoTheAtlas) {
    const Font::Glyph& a = font.glyph('A');
    ASSERT_TRUE(a.visible);
    EXPECT_LT(a.y0, 0); // above the baseline
    EXPECT_GT(a.advance, 0);
    EXPECT_FALSE(font.glyph(' ').visible);
    EXPECT_GT(font.glyph(' ').advance, 0);
    EXPECT_TRUE(font.glyph(0x20AC).visible);
    // Not baked: shown as '?'.
    EXPECT_EQ(&font.glyph(0x4E2D), &font.glyph('?'));

    // The glyph's box in the atlas holds the outline: inside the field crosses the 0.5 edge.
    int x0 = static_cast<int>(a.u0 * font.atlasWidth()), x1 = static_cast<int>(a.u1 * font.atlasWidth());
    int y0 = static_cast<int>(a.v0 * font.atlasHeight()), y1 = static_cast<int>(a.v1 * font.atlasHeight());
    int inside = 0, outside = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            std::uint8_t v = font.atlas()[static_cast<std::size_t>(y * font.atlasWidth() + x)];
            (v >= 128 ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 20);
    EXPECT_GT(outside, inside);
    EXPECT_EQ(font.atlas()[0], 0); // the atlas border stays empty
}

// The atlas's field against stb's exact one, computed from the curves pixel by pixel: same boxes,
// and the same values to within a fraction of a pixel's distance.
TEST_F(LoadedFontTest, AtlasFieldsMatchTheExactDistanceToTheOutline) {
    std::ifstream in(Font::findSystemFont(), std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info{};
    ASSERT_NE(stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)), 0);
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, font.bakeSize());
    const float perPixel = static_cast<float>(Font::kFieldOnEdge) / Font::kFieldPadding;
    // Straight and curved strokes, holes, thin parts, an accent, a symbol from beyond Latin-1.
    const std::uint32_t codepoints[] = {'A', 'g', '@', 'O', 'i', '%', 0xE9, 0x20AC};
    for (std::uint32_t c : codepoints) {
        SCOPED_TRACE(c);
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* exact = stbtt_GetCodepointSDF(&info, scale, static_cast<int>(c), Font::kFieldPadding,
                                                     Font::kFieldOnEdge, perPixel, &w, &h, &xoff, &yoff);
        ASSERT_NE(exact, nullptr);
        const Font::Glyph& g = font.glyph(c);
        ASSERT_TRUE(g.visible);
        EXPECT_EQ(g.x0, xoff);
        EXPECT_EQ(g.y0, yoff);
        ASSERT_EQ(g.x1 - g.x0, w);
        ASSERT_EQ(g.y1 - g.y0, h);
        const int left = static_cast<int>(std::lround(g.u0 * font.atlasWidth()));
        const int top = static_cast<int>(std::lround(g.v0 * font.atlasHeight()));
        int worst = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int ours =
                    font.atlas()[static_cast<std::size_t>((top + y) * font.atlasWidth() + left + x)];
                const int theirs = exact[y * w + x];
                worst = std::max(worst, std::abs(ours - theirs));
            }
        }
        stbtt_FreeSDF(exact, nullptr);
        // A pixel on the wrong side of the outline would be two distances off.
        EXPECT_LE(worst, perPixel / 16) << "levels apart at worst";
    }
}

} // namespace
} // namespace engine
