#include "platform/desktop/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Beyond Latin-1: punctuation and symbols the game's texts use.
constexpr std::array<std::uint32_t, 12> kExtraCodepoints = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D,
                                                            0x2022, 0x2026, 0x20AC, 0x2191, 0x2193, 0x2713};
constexpr int kPadding = 5;
constexpr unsigned char kOnEdge = 128;
constexpr int kAtlasWidth = 1024;

struct Bitmap {
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0, xoff = 0, yoff = 0;
};

} // namespace

std::string Font::findSystemFont() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path usual = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (fs::is_regular_file(usual, ec)) return usual.string();
    std::string anyTtf;
    fs::recursive_directory_iterator it("/usr/share/fonts", fs::directory_options::skip_permission_denied,
                                        ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.filename() == "DejaVuSans.ttf") return p.string();
        if (anyTtf.empty() && p.extension() == ".ttf") anyTtf = p.string();
    }
    return anyTtf;
}

bool Font::load(const std::string& path) {
    error_.clear();
    glyphs_.clear();
    extraCodepoints_.clear();
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info{};
    if (data.empty() ||
        stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) == 0) {
        error_ = "cannot read font " + path;
        return false;
    }
    // Sizes are em sizes, as UI font sizes are.
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, bakeSize_);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    ascent_ = static_cast<float>(ascent) * scale;
    lineHeight_ = static_cast<float>(ascent - descent + lineGap) * scale;

    std::vector<std::uint32_t> wanted;
    for (std::uint32_t c = 32; c < 256; ++c)
        if (c < 127 || c >= 160) wanted.push_back(c);
    wanted.insert(wanted.end(), kExtraCodepoints.begin(), kExtraCodepoints.end());

    std::fill(std::begin(latin_), std::end(latin_), -1);
    std::vector<Bitmap> bitmaps;
    for (std::uint32_t c : wanted) {
        int index = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
        if (index == 0 && c != ' ') continue;
        Glyph g;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
        g.advance = static_cast<float>(advance) * scale;
        Bitmap b;
        unsigned char* sdf =
            stbtt_GetGlyphSDF(&info, scale, index, kPadding, kOnEdge, static_cast<float>(kOnEdge) / kPadding,
                              &b.width, &b.height, &b.xoff, &b.yoff);
        if (sdf != nullptr) {
            b.pixels.assign(sdf,
                            sdf + static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
            stbtt_FreeSDF(sdf, nullptr);
            g.visible = true;
        }
        if (c < 256) {
            latin_[c] = static_cast<int>(glyphs_.size());
        } else {
            extraCodepoints_.push_back(c);
        }
        glyphs_.push_back(g);
        bitmaps.push_back(std::move(b));
    }
    if (latin_['?'] < 0) {
        error_ = "font " + path + " has no '?' glyph";
        glyphs_.clear();
        return false;
    }
    fallback_ = latin_['?'];

    // Shelf packing, rows left to right, one pixel apart so filtering never bleeds.
    struct Place {
        int x = 0, y = 0;
    };
    std::vector<Place> places(bitmaps.size());
    int x = 1, y = 1, rowHeight = 0;
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        const Bitmap& b = bitmaps[i];
        if (b.pixels.empty()) continue;
        if (x + b.width + 1 > kAtlasWidth) {
            x = 1;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        places[i] = {x, y};
        x += b.width + 1;
        rowHeight = std::max(rowHeight, b.height);
    }
    atlasWidth_ = kAtlasWidth;
    atlasHeight_ = 64;
    while (atlasHeight_ < y + rowHeight + 1)
        atlasHeight_ *= 2;
    atlas_.assign(static_cast<std::size_t>(atlasWidth_) * static_cast<std::size_t>(atlasHeight_), 0);

    const float w = static_cast<float>(atlasWidth_), h = static_cast<float>(atlasHeight_);
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        const Bitmap& b = bitmaps[i];
        if (b.pixels.empty()) continue;
        for (int row = 0; row < b.height; ++row) {
            std::copy_n(b.pixels.begin() + static_cast<std::ptrdiff_t>(row) * b.width, b.width,
                        atlas_.begin() + static_cast<std::ptrdiff_t>(places[i].y + row) * atlasWidth_ +
                            places[i].x);
        }
        Glyph& g = glyphs_[i];
        g.x0 = static_cast<float>(b.xoff);
        g.y0 = static_cast<float>(b.yoff);
        g.x1 = static_cast<float>(b.xoff + b.width);
        g.y1 = static_cast<float>(b.yoff + b.height);
        g.u0 = static_cast<float>(places[i].x) / w;
        g.v0 = static_cast<float>(places[i].y) / h;
        g.u1 = static_cast<float>(places[i].x + b.width) / w;
        g.v1 = static_cast<float>(places[i].y + b.height) / h;
    }
    return true;
}

const Font::Glyph& Font::glyph(std::uint32_t codepoint) const {
    if (codepoint < 256) {
        int slot = latin_[codepoint];
        return glyphs_[static_cast<std::size_t>(slot >= 0 ? slot : fallback_)];
    }
    auto it = std::lower_bound(extraCodepoints_.begin(), extraCodepoints_.end(), codepoint);
    if (it == extraCodepoints_.end() || *it != codepoint) return glyphs_[static_cast<std::size_t>(fallback_)];
    // Extra glyphs were appended after the Latin-1 ones, in sorted order.
    std::size_t firstExtra = glyphs_.size() - extraCodepoints_.size();
    return glyphs_[firstExtra + static_cast<std::size_t>(it - extraCodepoints_.begin())];
}

float Font::measure(std::string_view text, float pixelSize) const {
    if (!loaded()) return 0;
    float widest = 0, line = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t c = nextCodepoint(text, i);
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        line += glyph(c).advance;
    }
    return std::max(widest, line) * pixelSize / bakeSize_;
}

std::uint32_t Font::nextCodepoint(std::string_view text, std::size_t& i) {
    constexpr std::uint32_t kReplacement = 0xFFFD;
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    std::uint8_t lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = 0;
    std::uint32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
        c = (c << 6) | (byte(i++) & 0x3F);
    }
    return c;
}

} // namespace engine
