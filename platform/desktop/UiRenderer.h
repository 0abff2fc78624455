#pragma once
// The 2D pass: rectangles, procedural sprites and text in screen pixels with the UI's convention
// (origin bottom-left, y up), drawn in submission order with alpha blending, all in one instanced
// draw call.
#include "platform/desktop/Font.h"
#include "platform/desktop/ShaderProgram.h"
#include "platform/ui/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Pictures the UI can show, drawn from code rather than image files.
enum class Sprite : std::uint8_t { None, RoundedRect, Circle, Ring, Coin, Gem, Arrow };

enum class FillMethod : std::uint8_t { None, Horizontal, Radial };

struct UiImage {
    Rect rect;
    glm::vec4 color{1};
    Sprite sprite = Sprite::None;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    // Horizontal: 0 from the left, 1 from the right. Radial, clockwise: 0 from the bottom,
    // 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float alpha = 1; // canvas-group alpha, multiplies color.a
};

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextVAlign : std::uint8_t { Top, Middle, Bottom };

struct UiText {
    Rect rect;
    std::string_view text; // UTF-8; '\n' breaks lines
    float size = 24;       // em size in pixels
    glm::vec4 color{1};
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Middle;
    float alpha = 1;
};

class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Needs the GL context current; uploads the font's atlas.
    bool init(const Font& font, std::string& error);

    void begin() { instances_.clear(); }
    void add(const UiImage& image);
    void add(const UiText& text);
    // Issues the frame's UI; returns how many draw calls were made.
    int flush(glm::ivec2 viewport);
    int itemCount() const { return static_cast<int>(instances_.size()); }

private:
    struct Instance {
        float rect[4];
        float uv[4];
        std::uint8_t color[4];
        std::uint8_t shape;
        std::uint8_t fill;
        std::uint8_t fillOrigin;
        std::uint8_t pad;
        float fillAmount;
    };

    const Font* font_ = nullptr;
    ShaderProgram program_;
    GLint viewportAt_ = -1, atlasAt_ = -1;
    GLuint vao_ = 0, vbo_ = 0, atlasTexture_ = 0;
    std::size_t capacity_ = 0;
    std::vector<Instance> instances_;
};

} // namespace engine
