#include "platform/desktop/UiRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::uint8_t kShapeSolid = 0;
constexpr std::uint8_t kShapeGlyph = 1;
// Sprites follow, in the order of the Sprite enum.

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aRect;
layout(location = 1) in vec4 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in uvec3 aKind;
layout(location = 4) in float aFill;
uniform vec2 uViewport;
out vec2 vLocal;
out vec2 vUv;
out vec4 vColor;
flat out vec2 vSize;
flat out uvec3 vKind;
flat out float vFill;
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
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec2 vLocal;
in vec2 vUv;
in vec4 vColor;
flat in vec2 vSize;
flat in uvec3 vKind;
flat in float vFill;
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

void main() {
    // Sampled and differentiated before branching, where derivatives are still defined.
    float field = texture(uAtlas, vUv).r;
    float width = max(fwidth(field) * 0.6, 1e-4);

    vec2 halfSize = vSize * 0.5;
    vec2 p = vLocal * vSize - halfSize;  // pixels from the centre, y up
    float radius = min(halfSize.x, halfSize.y);
    float unit = min(vSize.x, vSize.y);  // pixels per unit of the local square
    vec2 u = vec2(vLocal.x, 1.0 - vLocal.y);  // the shapes below are drawn y down
    float coverage = 1.0;
    float shade = 1.0;

    uint shape = vKind.x;
    if (shape == 1u) {
        coverage = smoothstep(0.5 - width, 0.5 + width, field);
    } else if (shape == 2u) {
        coverage = cover(roundBox(p, halfSize, radius * 0.4));
    } else if (shape == 3u) {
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
    } else if (shape == 7u) {
        vec2 a = vec2(0.5, 0.05), b = vec2(0.95, 0.5), c = vec2(0.05, 0.5), inside = vec2(0.5, 0.35);
        float head = max(max(edge(u, a, b, inside), edge(u, b, c, inside)), edge(u, c, a, inside));
        float shaft = roundBox(u - vec2(0.5, 0.7), vec2(0.17, 0.25), 0.0);
        coverage = cover(min(head, shaft) * unit);
    }

    uint fill = vKind.y;
    uint origin = vKind.z;
    if (fill == 1u) {
        float along = origin == 1u ? 1.0 - vLocal.x : vLocal.x;
        coverage *= clamp((vFill - along) * vSize.x + 0.5, 0.0, 1.0);
    } else if (fill == 2u && vFill < 1.0) {
        // Clockwise turns from the top, then from the origin: bottom, right, top, left.
        float turn = atan(p.x, p.y) / 6.28318531;
        float start = origin == 0u ? 0.5 : origin == 1u ? 0.25 : origin == 3u ? 0.75 : 0.0;
        turn = fract(turn - start + 2.0);
        if (turn > vFill) coverage = 0.0;
    }
    if (coverage <= 0.0) discard;
    fragColor = vec4(min(vColor.rgb * shade, vec3(1.0)), vColor.a * coverage);
}
)";

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

UiRenderer::~UiRenderer() {
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
    if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
    if (atlasTexture_ != 0) glDeleteTextures(1, &atlasTexture_);
}

bool UiRenderer::init(const Font& font, std::string& error) {
    font_ = &font;
    if (!program_.build(kVertexShader, kFragmentShader, error)) return false;
    viewportAt_ = program_.uniform("uViewport");
    atlasAt_ = program_.uniform("uAtlas");

    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.atlasWidth(), font.atlasHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 font.atlas().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    for (GLuint a = 0; a <= 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    auto at = [](std::size_t field) { return reinterpret_cast<const void*>(field); };
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, rect)));
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Instance), at(offsetof(Instance, color)));
    glVertexAttribIPointer(3, 3, GL_UNSIGNED_BYTE, sizeof(Instance), at(offsetof(Instance, shape)));
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, fillAmount)));
    glBindVertexArray(0);

    instances_.reserve(1024);
    GLenum glError = glGetError();
    if (glError != GL_NO_ERROR) {
        error = "GL error " + std::to_string(glError) + " setting up the UI";
        return false;
    }
    return true;
}

void UiRenderer::add(const UiImage& image) {
    const Rect& r = image.rect;
    if (r.width <= 0 || r.height <= 0) return;
    float a = image.color.a * image.alpha;
    if (a <= 0) return;
    Instance& inst = instances_.emplace_back();
    inst.rect[0] = r.x;
    inst.rect[1] = r.y;
    inst.rect[2] = r.width;
    inst.rect[3] = r.height;
    std::fill(std::begin(inst.uv), std::end(inst.uv), 0.0f);
    inst.color[0] = toByte(image.color.r);
    inst.color[1] = toByte(image.color.g);
    inst.color[2] = toByte(image.color.b);
    inst.color[3] = toByte(a);
    inst.shape = image.sprite == Sprite::None ? kShapeSolid
                                              : static_cast<std::uint8_t>(static_cast<int>(image.sprite) + 1);
    inst.fill = static_cast<std::uint8_t>(image.fill);
    inst.fillOrigin = static_cast<std::uint8_t>(std::clamp(image.fillOrigin, 0, 3));
    inst.pad = 0;
    inst.fillAmount = std::clamp(image.fillAmount, 0.0f, 1.0f);
}

void UiRenderer::add(const UiText& text) {
    if (font_ == nullptr || !font_->loaded() || text.text.empty() || text.size <= 0) return;
    float a = text.color.a * text.alpha;
    if (a <= 0) return;
    const Font& font = *font_;
    const float scale = text.size / font.bakeSize();
    const float lineHeight = font.lineHeight() * scale;
    const std::uint8_t color[4] = {toByte(text.color.r), toByte(text.color.g), toByte(text.color.b),
                                   toByte(a)};

    int lines = 1;
    for (char c : text.text)
        lines += c == '\n';
    const float blockHeight = static_cast<float>(lines) * lineHeight;
    // y grows upwards: lay lines out downwards from the block's top.
    float top = text.rect.yMax();
    if (text.valign == TextVAlign::Middle) top = text.rect.y + (text.rect.height + blockHeight) * 0.5f;
    if (text.valign == TextVAlign::Bottom) top = text.rect.y + blockHeight;
    float baseline = top - font.ascent() * scale;

    std::size_t lineStart = 0;
    while (lineStart <= text.text.size()) {
        std::size_t lineEnd = text.text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = text.text.size();
        std::string_view line = text.text.substr(lineStart, lineEnd - lineStart);
        float penX = text.rect.x;
        if (text.align != TextAlign::Left) {
            float width = font.measure(line, text.size);
            penX +=
                text.align == TextAlign::Center ? (text.rect.width - width) * 0.5f : text.rect.width - width;
        }
        for (std::size_t i = 0; i < line.size();) {
            const Font::Glyph& g = font.glyph(Font::nextCodepoint(line, i));
            if (g.visible) {
                // Glyph boxes are y down from the baseline; the atlas's top row goes on top.
                Instance& inst = instances_.emplace_back();
                inst.rect[0] = penX + g.x0 * scale;
                inst.rect[1] = baseline - g.y1 * scale;
                inst.rect[2] = (g.x1 - g.x0) * scale;
                inst.rect[3] = (g.y1 - g.y0) * scale;
                inst.uv[0] = g.u0;
                inst.uv[1] = g.v1;
                inst.uv[2] = g.u1;
                inst.uv[3] = g.v0;
                std::copy(std::begin(color), std::end(color), inst.color);
                inst.shape = kShapeGlyph;
                inst.fill = 0;
                inst.fillOrigin = 0;
                inst.pad = 0;
                inst.fillAmount = 1;
            }
            penX += g.advance * scale;
        }
        baseline -= lineHeight;
        lineStart = lineEnd + 1;
    }
}

int UiRenderer::flush(glm::ivec2 viewport) {
    if (instances_.empty() || viewport.x <= 0 || viewport.y <= 0) return 0;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (instances_.size() > capacity_) capacity_ = std::max(instances_.size(), capacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Instance)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                    instances_.data());

    glUseProgram(program_.id());
    glUniform2f(viewportAt_, static_cast<float>(viewport.x), static_cast<float>(viewport.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glUniform1i(atlasAt_, 0);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends over; destination alpha stays opaque so screenshots are too.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances_.size()));
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return 1;
}

} // namespace engine
