/*
 * Turns a TrueType file into one atlas of signed distance fields with the metrics to lay out text
 * from it. load() hands out an earlier bake from a process-wide list or calls bake(), which
 * flattens each glyph's outline to segments, computes its field, packs the fields in rows and
 * records quads and texture coordinates. Glyphs are stored Latin-1 first and extras after, in
 * ascending order, and glyph() depends on that layout. measure() decodes UTF-8 with
 * nextCodepoint() and sums advances at bake size, scaling only the result.
 */
#include "platform/desktop/Font.h"

#include <glm/glm.hpp>
#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine {

namespace {

// Beyond Latin-1: punctuation and symbols the game's texts use.
constexpr std::array<std::uint32_t, 12> kExtraCodepoints = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D,
                                                            0x2022, 0x2026, 0x20AC, 0x2191, 0x2193, 0x2713};
constexpr int kPadding = Font::kFieldPadding;
constexpr float kOnEdge = Font::kFieldOnEdge;
constexpr int kAtlasWidth = 1024;

// One glyph's field before packing. xoff and yoff place its top-left pixel relative to the pen on
// the baseline, y down; pixels stays empty for a glyph with nothing to draw, such as a space.
struct Bitmap {
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0, xoff = 0, yoff = 0;
};

// Direction matters: distanceField() counts a segment running down as +1 and one running up as -1.
struct Segment {
    glm::vec2 a, b;
};

// Outline flattened to line segments in bitmap pixels (y down), fine enough that the field is off
// by far less than one of its 256 steps.
void flatten(const stbtt_vertex* v, int count, float scale, std::vector<Segment>& out) {
    constexpr float kTolerance = 0.02f; // pixels
    out.clear();
    // Font outlines have y up and bitmaps y down, hence the sign change.
    auto at = [scale](float x, float y) { return glm::vec2(x * scale, -y * scale); };
    glm::vec2 pen(0), start(0);
    // Adds the missing edge when a contour ends away from its start. An open contour would leave
    // rows with an unmatched crossing and fill them to the right edge.
    auto close = [&] {
        if (pen != start) out.push_back({pen, start});
    };
    for (int i = 0; i < count; ++i) {
        const stbtt_vertex& e = v[i];
        const glm::vec2 to = at(e.x, e.y);
        if (e.type == STBTT_vmove) {
            close();
            pen = start = to;
            continue;
        }
        if (e.type == STBTT_vline) {
            out.push_back({pen, to});
        } else {
            const glm::vec2 c0 = at(e.cx, e.cy);
            const bool cubic = e.type == STBTT_vcubic;
            const glm::vec2 c1 = cubic ? at(e.cx1, e.cy1) : c0;
            // The chord's distance from the curve shrinks with the square of the pieces.
            const float bend =
                cubic ? 0.75f * std::max(glm::length(pen - 2.0f * c0 + c1), glm::length(c0 - 2.0f * c1 + to))
                      : 0.25f * glm::length(pen - 2.0f * c0 + to);
            // bend is an eighth of the largest second derivative, which bounds how far the curve
            // strays from its chord. A bend of 0.3 pixels gives 15, whose root 3.87 rounds up to 4
            // pieces; a straight curve gives 0 and is raised to 1.
            const int pieces = std::clamp(static_cast<int>(std::ceil(std::sqrt(bend / kTolerance))), 1, 64);
            glm::vec2 from = pen;
            for (int k = 1; k <= pieces; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(pieces), u = 1 - t;
                const glm::vec2 p =
                    cubic ? u * u * u * pen + 3 * u * u * t * c0 + 3 * u * t * t * c1 + t * t * t * to
                          : u * u * pen + 2 * u * t * c0 + t * t * to;
                out.push_back({from, p});
                from = p;
            }
        }
        pen = to;
    }
    close();
}

// The glyph's signed distance at each pixel centre, encoded as onEdge plus perPixel per pixel
// inside (minus outside): nearest segments within reach of the padding, inside by the nonzero
// winding rule along each row.
void distanceField(const std::vector<Segment>& segments, Bitmap& b, int padding, float onEdge, float perPixel,
                   std::vector<float>& nearest, std::vector<std::pair<float, int>>& crossings) {
    const int w = b.width, h = b.height;
    // Farther than the padding, the field is clamped anyway.
    const float reach = static_cast<float>(padding), reach2 = reach * reach;
    // Holds squared distances, so the root is taken once per pixel at the end. Starting at reach2
    // caps the distance at the padding.
    nearest.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), reach2);
    // The centre of pixel (0, 0) in outline coordinates. Subtracting it puts pixel centres on
    // whole numbers, so the loops below can use x and y directly as positions.
    const glm::vec2 origin(static_cast<float>(b.xoff) + 0.5f, static_cast<float>(b.yoff) + 0.5f);
    for (const Segment& s : segments) {
        const float ax = s.a.x - origin.x, ay = s.a.y - origin.y;
        const float dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
        const float length2 = dx * dx + dy * dy;
        // A segment of zero length gets t = 0 and is measured as a point, without dividing by
        // zero.
        const float inverse = length2 > 0 ? 1 / length2 : 0;
        const float left = std::min(ax, ax + dx), right = std::max(ax, ax + dx);
        const float top = std::min(ay, ay + dy), bottom = std::max(ay, ay + dy);
        const int y0 = std::max(0, static_cast<int>(std::ceil(top - reach)));
        const int y1 = std::min(h - 1, static_cast<int>(std::floor(bottom + reach)));
        for (int y = y0; y <= y1; ++y) {
            const float py = static_cast<float>(y) - ay;
            // Only pixels of the row within reach of the segment's box can come closer than reach.
            const float gap = std::max({top - static_cast<float>(y), static_cast<float>(y) - bottom, 0.0f});
            // Pythagoras gives how far sideways the reach still extends on this row: with a reach
            // of 5 and a row 3 above the box, it is 4 pixels.
            const float spread = std::sqrt(std::max(reach2 - gap * gap, 0.0f));
            const int x0 = std::max(0, static_cast<int>(std::ceil(left - spread)));
            const int x1 = std::min(w - 1, static_cast<int>(std::floor(right + spread)));
            float* row = nearest.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
            for (int x = x0; x <= x1; ++x) {
                const float px = static_cast<float>(x) - ax;
                // The nearest point on the line, held between the segment's ends.
                const float t = std::clamp((px * dx + py * dy) * inverse, 0.0f, 1.0f);
                const float qx = px - t * dx, qy = py - t * dy;
                row[x] = std::min(row[x], qx * qx + qy * qy);
            }
        }
    }
    b.pixels.resize(nearest.size());
    for (int y = 0; y < h; ++y) {
        // Crossings are found in outline coordinates, not in the shifted ones used for the
        // distances.
        const float cy = origin.y + static_cast<float>(y);
        crossings.clear();
        for (const Segment& s : segments) {
            // Half-open in y, so a row through a shared end point counts it once.
            if ((s.a.y <= cy) == (s.b.y <= cy)) continue;
            // The ends lie on different sides of the row, so the divisor is never zero. From (0,
            // 0) to (4, 2), a row at 0.5 is crossed at x = 1.
            const float x = s.a.x + (cy - s.a.y) / (s.b.y - s.a.y) * (s.b.x - s.a.x);
            crossings.emplace_back(x, s.b.y > s.a.y ? 1 : -1);
        }
        std::sort(crossings.begin(), crossings.end());
        // next and winding carry on from pixel to pixel, which works because the crossings are
        // sorted by x. In an O the outer edge gives 1 and the opposite inner edge brings it back
        // to 0, so the hole counts as outside.
        std::size_t next = 0;
        int winding = 0;
        for (int x = 0; x < w; ++x) {
            const float cx = origin.x + static_cast<float>(x);
            while (next < crossings.size() && crossings[next].first < cx)
                winding += crossings[next++].second;
            const std::size_t i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
            const float distance = std::sqrt(nearest[i]);
            // If onEdge were 128 and perPixel 16, a pixel 2 inside the edge would get 160 and one
            // 2 outside 96.
            const float v = onEdge + perPixel * (winding != 0 ? distance : -distance);
            b.pixels[i] = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
        }
    }
}

} // namespace

std::string Font::findSystemFont() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path usual = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (fs::is_regular_file(usual, ec)) return usual.string();
    std::string anyTtf;
    // With the error code, a missing directory skips the loop instead of throwing, and an error
    // midway ends the walk with the best file found so far.
    fs::recursive_directory_iterator it("/usr/share/fonts", fs::directory_options::skip_permission_denied,
                                        ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.filename() == "DejaVuSans.ttf") return p.string();
        // The first other .ttf is only a reserve; the walk goes on in case the preferred name
        // turns up. With neither, the result is an empty string.
        if (anyTtf.empty() && p.extension() == ".ttf") anyTtf = p.string();
    }
    return anyTtf;
}

bool Font::load(const std::string& path) {
    // Every renderer of the process wants the same font, and a bake takes a while: each file's
    // bake is kept and handed out again while the file keeps its size and time.
    struct Baked {
        std::string path;
        std::uintmax_t bytes;
        std::filesystem::file_time_type written;
        Font font;
    };
    // Shared by all Font objects and by threads that load at the same time, so the list is touched
    // only under the mutex.
    static std::mutex mutex;
    static std::vector<Baked> baked;
    std::error_code sizeError, timeError;
    // Size and time are read before the bake. If the file changes in between, the entry carries
    // the old stamp and the next load bakes afresh.
    const std::uintmax_t bytes = std::filesystem::file_size(path, sizeError);
    const auto written = std::filesystem::last_write_time(path, timeError);
    const bool known = !sizeError && !timeError;
    if (known) {
        std::lock_guard lock(mutex);
        for (const Baked& b : baked) {
            // Metrics and atlas are in pixels of the bake size, so a bake at another size cannot
            // stand in.
            if (b.path == path && b.bytes == bytes && b.written == written && b.font.bakeSize_ == bakeSize_) {
                *this = b.font;
                return true;
            }
        }
    }
    // Runs without the lock, so a slow bake does not hold up other loads. Two threads may then
    // bake the same file, and the later one replaces the other's entry. Failures are not kept.
    if (!bake(path)) return false;
    if (known) {
        std::lock_guard lock(mutex);
        // Drops the entry with an outdated stamp too, so the list holds at most one bake per path
        // and size.
        std::erase_if(baked, [&](const Baked& b) { return b.path == path && b.font.bakeSize_ == bakeSize_; });
        baked.push_back({path, bytes, written, *this});
    }
    return true;
}

bool Font::bake(const std::string& path) {
    error_.clear();
    glyphs_.clear();
    extraCodepoints_.clear();
    std::vector<unsigned char> data;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (in) {
        // The stream was opened at its end, so tellg() is the file size; its failure value of -1
        // becomes 0 and leads to the error below.
        data.resize(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!in) data.clear();
    }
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
    // descent is negative below the baseline, so subtracting it adds height: 1900, -500 and a gap
    // of 0 make 2400 font units.
    lineHeight_ = static_cast<float>(ascent - descent + lineGap) * scale;

    std::vector<std::uint32_t> wanted;
    // Skips the control codes 127 to 159.
    for (std::uint32_t c = 32; c < 256; ++c)
        if (c < 127 || c >= 160) wanted.push_back(c);
    wanted.insert(wanted.end(), kExtraCodepoints.begin(), kExtraCodepoints.end());

    std::fill(std::begin(latin_), std::end(latin_), -1);
    std::vector<Bitmap> bitmaps;
    std::vector<Segment> segments;
    std::vector<float> nearest;
    std::vector<std::pair<float, int>> crossings;
    for (std::uint32_t c : wanted) {
        int index = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
        // Index 0 is the font's missing-glyph box. Such characters are left out and fall back to
        // '?', but the space keeps an entry for its advance.
        if (index == 0 && c != ' ') continue;
        Glyph g;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
        g.advance = static_cast<float>(advance) * scale;
        Bitmap b;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
        stbtt_vertex* shape = nullptr;
        const int vertices = x0 < x1 && y0 < y1 ? stbtt_GetGlyphShape(&info, index, &shape) : 0;
        if (vertices > 0) {
            b.xoff = x0 - kPadding;
            b.yoff = y0 - kPadding;
            b.width = x1 - x0 + 2 * kPadding;
            b.height = y1 - y0 + 2 * kPadding;
            flatten(shape, vertices, scale, segments);
            // With this slope the field falls from the edge value to 0 exactly at the padding's
            // distance outside the outline.
            distanceField(segments, b, kPadding, kOnEdge, static_cast<float>(kOnEdge) / kPadding, nearest,
                          crossings);
            g.visible = true;
        }
        stbtt_FreeShape(&info, shape);
        if (c < 256) {
            latin_[c] = static_cast<int>(glyphs_.size());
        } else {
            extraCodepoints_.push_back(c);
        }
        // glyphs_ and bitmaps grow together, so one index serves both when the atlas is filled.
        glyphs_.push_back(g);
        bitmaps.push_back(std::move(b));
    }
    // glyph() returns '?' for whatever is missing, so a font without it cannot be used.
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
        // At x = 1000 a glyph 30 wide would need 1031 of the 1024 columns, so it starts a new row
        // below the tallest glyph of this one.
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
    // Doubles until the last row and its gap fit: a need of 262 rows goes from 64 through 128 and
    // 256 to 512.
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
        // The quad covers the padding as well, so it is larger than the visible shape; it is in
        // bake pixels relative to the pen.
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

// Needs a successful load, since even the fallback indexes glyphs_; measure() checks this first.
const Font::Glyph& Font::glyph(std::uint32_t codepoint) const {
    if (codepoint < 256) {
        int slot = latin_[codepoint];
        return glyphs_[static_cast<std::size_t>(slot >= 0 ? slot : fallback_)];
    }
    auto it = std::lower_bound(extraCodepoints_.begin(), extraCodepoints_.end(), codepoint);
    if (it == extraCodepoints_.end() || *it != codepoint) return glyphs_[static_cast<std::size_t>(fallback_)];
    // Extra glyphs were appended after the Latin-1 ones, in sorted order.
    std::size_t firstExtra = glyphs_.size() - extraCodepoints_.size();
    // With 191 Latin-1 glyphs and 3 extras, the extras begin at index 191.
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
    // The last line has no newline after it, so it is compared here. A width of 100 baked at 40
    // becomes 50 at a pixel size of 20.
    return std::max(widest, line) * pixelSize / bakeSize_;
}

// i must be inside the text. It moves on by at least one byte, so a caller's loop ends even on
// malformed input.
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
        // The offending byte is not consumed and is read as a lead next time: C3 41 yields the
        // replacement and then 'A'.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC, the euro
        // sign.
        c = (c << 6) | (byte(i++) & 0x3F);
    }
    return c;
}

} // namespace engine
