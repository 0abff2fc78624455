/*
 * Queues images and texts as instanced quads and draws them with one call per batch. Between
 * begin() and flush(), each add() that has something to show appends Instance records to
 * instances_ and one Piece, which holds their range, bounds and program. flush() has batch() sort
 * the pieces into batches, copies the instances into ordered_ in that order, uploads them and
 * draws batch by batch. Programs come from program(), which builds each at first use. init() must
 * have succeeded first, and the GL context must be current for init(), flush() and destruction.
 */
#include "platform/desktop/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The quad's corners need no vertex data: strip vertices 0 to 3 give (0,0), (1,0), (0,1) and (1,1)
// from the two bits of gl_VertexID. With aRect (10, 20, 100, 50), vertex 3 lands on pixel (110,
// 70). Clip space also has y up, so dividing by the viewport needs no flip. The locations here
// must match the attribute indices that init() enables and flush() points at the instance fields.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aRect;
layout(location = 1) in vec4 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in uvec3 aKind;
layout(location = 4) in float aFill;
layout(location = 5) in uint aPicture;
uniform vec2 uViewport;
out vec2 vLocal;
out vec2 vUv;
out vec4 vColor;
flat out vec2 vSize;
flat out uvec3 vKind;
flat out float vFill;
flat out uint vPicture;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    vec2 pixel = aRect.xy + corner * aRect.zw;
    gl_Position = vec4(pixel / uViewport * 2.0 - 1.0, 0.0, 1.0);
    vLocal = corner;
    vUv = mix(aUv.xy, aUv.zw, corner);
    vColor = aColor;
    vSize = aRect.zw;
    vKind = aKind;
    vFill = aFill;
    vPicture = aPicture;
}
)";

// One program per paint, and per paint with a radial fill, each compiled from this source with
// PAINT (and RADIAL) defined: a software rasterizer runs every branch of a shader for every
// fragment, so a shader that chose its shape per item cost the HUD as much as all shapes together.
// Paints: 0 plain rectangles, 1 text, 2 rounded rectangles, 3 the other sprite shapes, 4 pictures.
const char* kFragmentShader = R"(
in vec2 vLocal;
in vec2 vUv;
in vec4 vColor;
flat in vec2 vSize;
flat in uvec3 vKind;
flat in float vFill;
flat in uint vPicture;
uniform sampler2D uAtlas;
out vec4 fragColor;

// Signed distances: negative inside.
float roundBox(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float edge(vec2 p, vec2 a, vec2 b, vec2 inside) {
    vec2 n = normalize(vec2(b.y - a.y, a.x - b.x));
    if (dot(inside - a, n) > 0.0) n = -n;
    return dot(p - a, n);
}
float cover(float pixelDistance) { return clamp(0.5 - pixelDistance, 0.0, 1.0); }
vec3 hsv(float h, float s, float v) {
    vec3 k = clamp(abs(fract(h + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    return v * mix(vec3(1.0), k, s);
}

void main() {
    vec2 halfSize = vSize * 0.5;
    vec2 p = vLocal * vSize - halfSize;  // pixels from the centre, y up
    float radius = min(halfSize.x, halfSize.y);
    float unit = min(vSize.x, vSize.y);  // pixels per unit of the local square
    vec2 u = vec2(vLocal.x, 1.0 - vLocal.y);  // the shapes below are drawn y down
    float coverage = 1.0;
    float shade = 1.0;
    vec3 paint = vec3(1.0);

#if PAINT == 1
    float field = texture(uAtlas, vUv).r;
    float width = max(fwidth(field) * 0.6, 1e-4);
    coverage = smoothstep(0.5 - width, 0.5 + width, field);
#elif PAINT == 2
    coverage = cover(roundBox(p, halfSize, radius * 0.4));
#elif PAINT == 3
    // Small sprites share a program: their few pixels make the branches cheap.
    uint shape = vKind.x;
    if (shape == 3u) {
        coverage = cover(length(p) - radius);
    } else if (shape == 4u) {
        float t = radius * 0.18;
        coverage = cover(abs(length(p) - (radius - t)) - t);
    } else if (shape == 5u) {
        float d = length(p);
        coverage = cover(d - radius);
        if (d > radius * 0.8) shade = 0.75;
        else if (d > radius * 0.56 && d < radius * 0.64) shade = 0.85;
        if (length((p + vec2(radius * 0.3, -radius * 0.3)) / vec2(1.0, 0.6)) < radius * 0.22) shade = 1.3;
    } else if (shape == 6u) {
        vec2 a = vec2(0.28, 0.12), b = vec2(0.72, 0.12), c = vec2(0.96, 0.38);
        vec2 d = vec2(0.5, 0.92), e = vec2(0.04, 0.38), inside = vec2(0.5, 0.45);
        float dist = max(max(edge(u, a, b, inside), edge(u, b, c, inside)),
                         max(max(edge(u, c, d, inside), edge(u, d, e, inside)), edge(u, e, a, inside)));
        coverage = cover(dist * unit);
        if (u.y < 0.38) shade = abs(u.x - 0.5) < 0.16 ? 1.25 : 1.05;
        else shade = u.x < 0.5 ? 0.9 : 0.7;
    } else {
        vec2 a = vec2(0.5, 0.05), b = vec2(0.95, 0.5), c = vec2(0.05, 0.5), inside = vec2(0.5, 0.35);
        float head = max(max(edge(u, a, b, inside), edge(u, b, c, inside)), edge(u, c, a, inside));
        float shaft = roundBox(u - vec2(0.5, 0.7), vec2(0.17, 0.25), 0.0);
        coverage = cover(min(head, shaft) * unit);
    }
#elif PAINT == 4
    // A light and a dark colour of hues a third or more apart, in one of six patterns.
    uint h = vPicture;
    float hue = float((h >> 3u) & 255u) / 256.0;
    vec3 light = hsv(hue, 0.35 + 0.15 * float((h >> 27u) & 3u), 0.95);
    vec3 dark = hsv(fract(hue + 0.33 + float((h >> 11u) & 63u) / 192.0), 0.8, 0.4);
    float cells = 2.0 + float((h >> 17u) % 6u);
    float angle = float((h >> 22u) & 7u) * 0.392699;
    vec2 dir = vec2(cos(angle), sin(angle));
    // Square units from the centre, turned to the pattern's direction.
    vec2 q = ((vLocal * vSize - halfSize) / unit) * mat2(dir.x, -dir.y, dir.y, dir.x);
    uint pattern = h % 6u;
    float f;            // light where positive, edges smoothed below
    float under = 0.0;  // a soft share of light beneath
    if (pattern == 0u) {
        f = sin(q.x * cells * 6.28318531);
    } else if (pattern == 1u) {
        vec2 w = sin(q * cells * 3.14159265);
        f = w.x * w.y;
    } else if (pattern == 2u) {
        f = sin(length(q) * cells * 6.28318531);
    } else if (pattern == 3u) {
        f = 0.3 - length(fract(q * cells + 0.5) - 0.5);
    } else if (pattern == 4u) {
        vec2 c = abs(fract(q * cells + 0.5) - 0.5);
        f = c.x + c.y - 0.5;
    } else {
        // A disc before a gradient.
        under = clamp(q.x + 0.5, 0.0, 1.0) * 0.6;
        f = 0.3 - length(q - vec2(0.0, 0.15));
    }
    float mixAt = max(under, smoothstep(-1.0, 1.0, f / max(fwidth(f), 1e-4)));
    paint = mix(dark, light, mixAt);
#endif

    uint origin = vKind.z;
#ifdef RADIAL
    // Clockwise turns from the top, then from the origin: bottom, right, top, left.
    float turn = atan(p.x, p.y) / 6.28318531;
    float start = origin == 0u ? 0.5 : origin == 1u ? 0.25 : origin == 3u ? 0.75 : 0.0;
    turn = fract(turn - start - vUv.x + 2.0);
    if (turn > vFill) coverage = 0.0;
#elif PAINT != 1
    if (vKind.y == 1u) {
        float along = origin == 1u ? 1.0 - vLocal.x : vLocal.x;
        coverage *= clamp((vFill - along) * vSize.x + 0.5, 0.0, 1.0);
    }
#endif
    if (coverage <= 0.0) discard;
    fragColor = vec4(min(vColor.rgb * paint * shade, vec3(1.0)), vColor.a * coverage);
}
)";

// Clamps before scaling, so a tint above 1 or below 0 saturates instead of wrapping round the
// byte. 0.5 becomes 127.5 and rounds to 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

// Names still at 0 were not created, as after an init() that failed early. The deletes need the
// context that made them, so destroy the renderer before that context goes.
UiRenderer::~UiRenderer() {
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
    if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
    if (atlasTexture_ != 0) glDeleteTextures(1, &atlasTexture_);
}

// Keeps a pointer to the font, which must outlive the renderer, since add() reads its glyphs for
// each text. On false, error says which paint failed to build or which GL error came up.
bool UiRenderer::init(const Font& font, std::string& error) {
    font_ = &font;
    // Text and plain rectangles are in every HUD; the rest build when first drawn.
    if (!program(kPaintSolid, &error) || !program(kPaintGlyph, &error)) return false;

    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // The atlas is one byte per pixel with no padding between rows. At the default alignment of 4,
    // a width that is not a multiple of 4, say 510, would be read as 512 and each row would slip
    // sideways.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.atlasWidth(), font.atlasHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 font.atlas().data());
    // The texture has one level and no mipmaps. The default minifying filter expects them and
    // would leave the texture incomplete. Linear filtering also gives the glyph shader a smooth
    // field to cut at 0.5.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps samples at the atlas border from blending in texels of the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A divisor of 1 moves each attribute on once per instance, not per vertex, so four corners
    // share one record. The vertex array object remembers this; the pointers differ per batch and
    // are set in flush(). A new attribute in the shader needs this bound raised.
    for (GLuint a = 0; a <= 5; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);

    // Starting sizes to spare the first frames reallocations, not limits: the vectors grow past
    // them.
    instances_.reserve(1024);
    ordered_.reserve(1024);
    pieces_.reserve(256);
    batches_.reserve(64);
    // GL keeps an error flag until it is read, so one check here covers the texture and vertex
    // setup above.
    GLenum glError = glGetError();
    if (glError != GL_NO_ERROR) {
        error = "GL error " + std::to_string(glError) + " setting up the UI";
        return false;
    }
    return true;
}

// Makes one instance and one piece for an image. An empty rectangle or one with no opacity leaves
// nothing behind, so it costs no batch and is not in itemCount().
void UiRenderer::add(const UiImage& image) {
    const Rect& r = image.rect;
    if (r.width <= 0 || r.height <= 0) return;
    float a = image.color.a * image.alpha;
    if (a <= 0) return;
    // This reference holds only until instances_ grows again, so finish filling it before adding
    // another.
    Instance& inst = instances_.emplace_back();
    inst.rect[0] = r.x;
    inst.rect[1] = r.y;
    inst.rect[2] = r.width;
    inst.rect[3] = r.height;
    std::fill(std::begin(inst.uv), std::end(inst.uv), 0.0f);
    // Only glyphs sample the atlas, so an image's uv carries its radial fill's start instead.
    const float start = std::isfinite(image.fillStart) ? image.fillStart - std::floor(image.fillStart) : 0.0f;
    // Both ends of the u range get the same value, so the vertex shader's mix() yields it at each
    // corner. The start is reduced to a fraction of a turn: -0.25 becomes 0.75 and 1.25 becomes
    // 0.25, while infinity and NaN become 0.
    inst.uv[0] = start;
    inst.uv[2] = start;
    inst.color[0] = toByte(image.color.r);
    inst.color[1] = toByte(image.color.g);
    inst.color[2] = toByte(image.color.b);
    inst.color[3] = toByte(a);
    // The +1 leaves number 1 free for glyphs: RoundedRect (1) becomes 2, Circle 3, Gem 6, Picture
    // 8. The fragment shader compares against these numbers, so reordering the Sprite enum means
    // changing its shape tests too.
    inst.shape = image.sprite == Sprite::None ? kPaintSolid
                                              : static_cast<std::uint8_t>(static_cast<int>(image.sprite) + 1);
    // Goes to the shader as a number, where 1 must stay Horizontal. Radial is not tested there,
    // because programOf() picks a separate program for it.
    inst.fill = static_cast<std::uint8_t>(image.fill);
    inst.fillOrigin = static_cast<std::uint8_t>(std::clamp(image.fillOrigin, 0, 3));
    inst.pad = 0;
    inst.fillAmount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    inst.picture = image.picture;
    const std::size_t at = instances_.size() - 1;
    // The rectangle itself serves as the overlap bounds. The last 0 is a placeholder that batch()
    // replaces.
    pieces_.push_back({static_cast<int>(at), 1, programOf(inst), r.x, r.y, r.xMax(), r.yMax(), 0});
}

// Lays the text out as one instance per visible glyph and records them as a single piece. Lines
// break at '\n' and nowhere else, and nothing is clipped, so a long line can run past text.rect.
void UiRenderer::add(const UiText& text) {
    if (font_ == nullptr || !font_->loaded() || text.text.empty() || text.size <= 0) return;
    float a = text.color.a * text.alpha;
    if (a <= 0) return;
    const Font& font = *font_;
    // Font metrics are in pixels at the baked size. With a bake size of 48, a 24 pixel text gives
    // a scale of 0.5.
    const float scale = text.size / font.bakeSize();
    const float lineHeight = font.lineHeight() * scale;
    const std::uint8_t color[4] = {toByte(text.color.r), toByte(text.color.g), toByte(text.color.b),
                                   toByte(a)};

    // Counts line breaks plus one, matching the layout loop below: "a\n" is two lines, the second
    // empty, and it still takes up height when the block is aligned.
    int lines = 1;
    for (char c : text.text)
        lines += c == '\n';
    const float blockHeight = static_cast<float>(lines) * lineHeight;
    // y grows upwards: lay lines out downwards from the block's top.
    float top = text.rect.yMax();
    // With y 100, height 60 and a block of 40, top is 100 + (60 + 40) / 2 = 150, which leaves 10
    // pixels above and 10 below.
    if (text.valign == TextVAlign::Middle) top = text.rect.y + (text.rect.height + blockHeight) * 0.5f;
    if (text.valign == TextVAlign::Bottom) top = text.rect.y + blockHeight;
    float baseline = top - font.ascent() * scale;
    const std::size_t first = instances_.size();

    std::size_t lineStart = 0;
    // The test is <= so that an empty last line is visited as well. After the final line lineStart
    // is size() + 1, which ends the loop.
    while (lineStart <= text.text.size()) {
        std::size_t lineEnd = text.text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = text.text.size();
        std::string_view line = text.text.substr(lineStart, lineEnd - lineStart);
        float penX = text.rect.x;
        if (text.align != TextAlign::Left) {
            // Left-aligned lines need no width, so the extra pass over the characters is left to
            // the other two alignments.
            float width = font.measure(line, text.size);
            penX +=
                text.align == TextAlign::Center ? (text.rect.width - width) * 0.5f : text.rect.width - width;
        }
        // The loop has no step of its own: Font::nextCodepoint moves i past the character it
        // decodes, which can take several bytes.
        for (std::size_t i = 0; i < line.size();) {
            const Font::Glyph& g = font.glyph(Font::nextCodepoint(line, i));
            if (g.visible) {
                // Glyph boxes are y down from the baseline; the atlas's top row goes on top.
                Instance& inst = instances_.emplace_back();
                inst.rect[0] = penX + g.x0 * scale;
                // With a baseline at 100, scale 1, y0 -10 and y1 2, the box starts at 98 and is 12
                // high, so it reaches 110. Its lower edge takes v1 and its upper edge v0, hence
                // the swapped order in uv.
                inst.rect[1] = baseline - g.y1 * scale;
                inst.rect[2] = (g.x1 - g.x0) * scale;
                inst.rect[3] = (g.y1 - g.y0) * scale;
                inst.uv[0] = g.u0;
                inst.uv[1] = g.v1;
                inst.uv[2] = g.u1;
                inst.uv[3] = g.v0;
                std::copy(std::begin(color), std::end(color), inst.color);
                inst.shape = kPaintGlyph;
                inst.fill = 0;
                inst.fillOrigin = 0;
                inst.pad = 0;
                inst.fillAmount = 1;
                inst.picture = 0;
            }
            // Runs for invisible glyphs too; they draw nothing but still take up their width.
            penX += g.advance * scale;
        }
        baseline -= lineHeight;
        lineStart = lineEnd + 1;
    }
    // A text's glyphs never overlap anything between them, so they are placed as one.
    if (instances_.size() == first) return;
    // The bounds are gathered from the glyph boxes and not taken from text.rect, because text that
    // runs past its rectangle must still count as overlapping what lies there. They start inside
    // out so that the first glyph sets all four sides.
    Piece piece{
        static_cast<int>(first), static_cast<int>(instances_.size() - first), kPaintGlyph, 0, 0, 0, 0, 0};
    piece.x0 = piece.y0 = std::numeric_limits<float>::max();
    piece.x1 = piece.y1 = std::numeric_limits<float>::lowest();
    for (std::size_t i = first; i < instances_.size(); ++i) {
        const Instance& g = instances_[i];
        piece.x0 = std::min(piece.x0, g.rect[0]);
        piece.y0 = std::min(piece.y0, g.rect[1]);
        piece.x1 = std::max(piece.x1, g.rect[0] + g.rect[2]);
        piece.y1 = std::max(piece.y1, g.rect[1] + g.rect[3]);
    }
    pieces_.push_back(piece);
}

// Indexes 0 to 4 are the plain paints and 5 to 9 the same with a radial fill: 7 is paint 2 with
// RADIAL defined. A failed build returns null, then and on later calls, but error is written only
// by the call that tried.
UiRenderer::Program* UiRenderer::program(int index, std::string* error) {
    Program& p = programs_[index];
    if (!p.tried) {
        // Set before building, so a shader that fails is not compiled again for each frame that
        // wants it.
        p.tried = true;
        const int paint = index % kPaintCount;
        // GLSL wants #version ahead of other code, so it is put on here with the defines after it,
        // and kFragmentShader must not carry one itself.
        std::string source = "#version 330 core\n#define PAINT " + std::to_string(paint) + "\n";
        if (index >= kPaintCount) source += "#define RADIAL\n";
        source += kFragmentShader;
        std::string failure;
        if (p.shader.build(kVertexShader, source.c_str(), failure)) {
            p.viewportAt = p.shader.uniform("uViewport");
            p.atlasAt = p.shader.uniform("uAtlas");
        } else if (error != nullptr) {
            *error = "UI paint " + std::to_string(index) + ": " + failure;
        }
    }
    return p.shader.id() != 0 ? &p : nullptr;
}

// Shapes 0, 1 and 2 equal their paint numbers, 8 is the picture paint, and 3 to 7 share the shape
// paint. A gem with a radial fill of 0.4 has shape 6, so paint 3 plus 5 gives program 8. A full
// radial fill cuts nothing away and stays with the plain program, where it can join more batches.
int UiRenderer::programOf(const Instance& inst) {
    const bool radial = inst.fill == static_cast<std::uint8_t>(FillMethod::Radial) && inst.fillAmount < 1.0f;
    const int picture = static_cast<int>(Sprite::Picture) + 1;
    const int paint = inst.shape <= kPaintRounded ? inst.shape
                      : inst.shape == picture     ? kPaintPicture
                                                  : kPaintShape;
    return paint + (radial ? kPaintCount : 0);
}

// Groups pieces by program without changing what covers what. Take a panel, its label, a second
// panel elsewhere and its label: the second panel overlaps nothing and joins batch 0, its label
// joins the first label in batch 1, and four pieces take two draws. The work grows with the square
// of the piece count, which is why a text counts as one piece.
void UiRenderer::batch() {
    batches_.clear();
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        Piece& piece = pieces_[i];
        // Every earlier piece it overlaps must stay under it: it goes in the first batch of its
        // program that is drawn no earlier than any of those.
        int after = 0;
        for (std::size_t k = 0; k < i; ++k) {
            const Piece& under = pieces_[k];
            // The comparisons are strict, so pieces that merely share an edge do not hold each
            // other back.
            if (under.x0 < piece.x1 && piece.x0 < under.x1 && under.y0 < piece.y1 && piece.y0 < under.y1)
                after = std::max(after, under.batch);
        }
        // Starting at the batch of the piece beneath is enough, as instances within one batch are
        // drawn in order and the later one lands on top. Starting any earlier could put this piece
        // under something it should cover.
        int join = after;
        while (join < static_cast<int>(batches_.size()) &&
               batches_[static_cast<std::size_t>(join)].program != piece.program)
            ++join;
        if (join == static_cast<int>(batches_.size())) batches_.push_back({piece.program, 0, 0});
        piece.batch = join;
        batches_[static_cast<std::size_t>(join)].count += piece.count;
    }
    // Turns counts into start offsets: 3, 5 and 2 give 0, 3 and 8. Each count is then zeroed to
    // serve as a write position and is back at its total after the copy below.
    int first = 0;
    for (Batch& b : batches_) {
        b.first = first;
        first += b.count;
        b.count = 0;
    }
    ordered_.resize(instances_.size());
    // Walks the pieces in submission order, which is what keeps overlapping pieces of one batch
    // stacked correctly.
    for (const Piece& piece : pieces_) {
        Batch& b = batches_[static_cast<std::size_t>(piece.batch)];
        std::copy_n(instances_.begin() + piece.first, piece.count, ordered_.begin() + b.first + b.count);
        b.count += piece.count;
    }
}

// Draws what was added since begin() and leaves it queued; begin() does the clearing. A viewport
// without area, as a minimised window can have, returns early, since the vertex shader divides by
// it.
int UiRenderer::flush(glm::ivec2 viewport) {
    if (instances_.empty() || viewport.x <= 0 || viewport.y <= 0) return 0;
    batch();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Counted in instances and at least doubled when it grows: needing 1001 with room for 1000
    // gives 2000. It does not shrink.
    if (ordered_.size() > capacity_) capacity_ = std::max(ordered_.size(), capacity_ * 2);
    // Passing null asks for fresh storage, so the driver need not wait for earlier draws that
    // still read the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Instance)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ordered_.size() * sizeof(Instance)),
                    ordered_.data());

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // Stacking comes from draw order alone. Depth testing and culling are left off on return, so a
    // later 3D pass must enable what it needs; blending is switched off again at the end.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends over; destination alpha stays opaque so screenshots are too.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int calls = 0;
    for (const Batch& b : batches_) {
        Program* p = program(b.program);
        // A paint that would not build loses its batches, which are not counted as calls, and the
        // rest of the UI still draws.
        if (p == nullptr) continue;
        glUseProgram(p->shader.id());
        glUniform2f(p->viewportAt, static_cast<float>(viewport.x), static_cast<float>(viewport.y));
        // The location is negative in programs that do not sample the atlas, as only the glyph
        // paint does.
        if (p->atlasAt >= 0) glUniform1i(p->atlasAt, 0);
        // GL 3.3 has no base instance, so the attributes are pointed at the batch's first item.
        const std::size_t base = static_cast<std::size_t>(b.first) * sizeof(Instance);
        // With a buffer bound, GL takes the pointer argument as a byte offset into it.
        auto at = [base](std::size_t field) { return reinterpret_cast<const void*>(base + field); };
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, rect)));
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, uv)));
        // Normalised, so the shader sees bytes 0 to 255 as 0.0 to 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Instance),
                              at(offsetof(Instance, color)));
        // The integer form keeps the numbers exact for the shader's uvec3. One read of three bytes
        // covers shape, fill and fillOrigin, so those fields must stay adjacent and in that order
        // in Instance.
        glVertexAttribIPointer(3, 3, GL_UNSIGNED_BYTE, sizeof(Instance), at(offsetof(Instance, shape)));
        glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, fillAmount)));
        glVertexAttribIPointer(5, 1, GL_UNSIGNED_INT, sizeof(Instance), at(offsetof(Instance, picture)));
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, b.count);
        ++calls;
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return calls;
}

} // namespace engine
