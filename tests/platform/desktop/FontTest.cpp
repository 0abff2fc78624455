#include "platform/desktop/Font.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace engine
