#pragma once
// A TrueType font baked once into a signed-distance atlas, so one bake serves every text size.
// Atlas texels hold kFieldOnEdge on the outline, rising by kFieldOnEdge / kFieldPadding per pixel
// (at bakeSize()) inside and falling as much outside; each glyph's box has kFieldPadding pixels
// of margin.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font {
public:
    struct Glyph {
        // Quad relative to the pen on the baseline, y down, in pixels at bakeSize().
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Atlas texture coordinates.
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float advance = 0;
        bool visible = false;
    };

    static constexpr int kFieldPadding = 5;
    static constexpr int kFieldOnEdge = 128;

    // DejaVu Sans from its usual place, else the first DejaVuSans.ttf under /usr/share/fonts;
    // empty when none is installed.
    static std::string findSystemFont();

    // Reads and bakes the font, or takes the process's earlier bake of the same file (unchanged
    // since); false with error() on failure.
    bool load(const std::string& path);
    bool loaded() const { return !glyphs_.empty(); }
    const std::string& error() const { return error_; }

    float bakeSize() const { return bakeSize_; }
    // Baseline to top of the tallest glyphs, and line spacing, in pixels at bakeSize().
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }

    // Glyph for a code point; characters outside the baked set show as '?'.
    const Glyph& glyph(std::uint32_t codepoint) const;
    // Width of the widest line of text at an em size in pixels.
    float measure(std::string_view text, float pixelSize) const;

    int atlasWidth() const { return atlasWidth_; }
    int atlasHeight() const { return atlasHeight_; }
    const std::vector<std::uint8_t>& atlas() const { return atlas_; }

    // Decodes one UTF-8 code point at i and advances i; malformed bytes read as U+FFFD.
    static std::uint32_t nextCodepoint(std::string_view text, std::size_t& i);

private:
    bool bake(const std::string& path);

    std::vector<std::uint8_t> atlas_;
    std::vector<Glyph> glyphs_;
    std::vector<std::uint32_t> extraCodepoints_; // sorted; their glyphs follow the Latin-1 ones
    int latin_[256] = {};                        // code point -> glyph slot, -1 when not baked
    int fallback_ = 0;
    float bakeSize_ = 36; // em size
    float ascent_ = 0;
    float lineHeight_ = 0;
    int atlasWidth_ = 0;
    int atlasHeight_ = 0;
    std::string error_;
};

} // namespace engine
