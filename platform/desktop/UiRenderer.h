#pragma once
// The 2D pass: rectangles, procedural sprites and text in screen pixels with the UI's convention
// (origin bottom-left, y up), alpha blended as if drawn in submission order. Each kind of paint
// (text, plain rectangles, rounded rectangles, the small sprite shapes, pictures; each of these
// also with a radial fill) has a small program of its own; items are gathered into one instanced
// draw per paint wherever that reorders nothing that overlaps.
#include "platform/desktop/Font.h"
#include "platform/desktop/ShaderProgram.h"
#include "platform/ui/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Pictures the UI can show, drawn from code rather than image files. Picture is a pattern made up
// from UiImage::picture.
enum class Sprite : std::uint8_t { None, RoundedRect, Circle, Ring, Coin, Gem, Arrow, Picture };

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
    // Radial: clockwise turns added to the origin.
    float fillStart = 0;
    float alpha = 1; // canvas-group alpha, multiplies color.a
    // For Sprite::Picture: which picture. Its bits choose the pattern (stripes, checks, rings,
    // dots, diamonds, a disc on a gradient), its colours, scale and direction.
    std::uint32_t picture = 0;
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

    void begin() {
        instances_.clear();
        pieces_.clear();
    }
    void add(const UiImage& image);
    void add(const UiText& text);
    // Issues the frame's UI; returns how many draw calls were made.
    int flush(glm::ivec2 viewport);
    int itemCount() const { return static_cast<int>(instances_.size()); }

private:
    // What a fragment program paints. Instances name their shape: 0 plain, 1 glyph, then the
    // sprites in the order of the Sprite enum.
    static constexpr int kPaintSolid = 0, kPaintGlyph = 1, kPaintRounded = 2, kPaintShape = 3,
                         kPaintPicture = 4;
    static constexpr int kPaintCount = 5;
    struct Program {
        ShaderProgram shader;
        GLint viewportAt = -1, atlasAt = -1;
        bool tried = false;
    };
    // What one add() made: an image, or a text's glyphs.
    struct Piece {
        int first, count; // instances
        int program;
        float x0, y0, x1, y1;
        int batch;
    };
    // Instances of one program drawn together, in submission order.
    struct Batch {
        int program;
        int first, count;
    };
    struct Instance {
        float rect[4];
        float uv[4];
        std::uint8_t color[4];
        std::uint8_t shape;
        std::uint8_t fill;
        std::uint8_t fillOrigin;
        std::uint8_t pad;
        float fillAmount;
        std::uint32_t picture;
    };

    static int programOf(const Instance& inst);
    // Built on first use; null when it would not build.
    Program* program(int index, std::string* error = nullptr);
    void batch();

    const Font* font_ = nullptr;
    Program programs_[kPaintCount * 2]; // plain, then with a radial fill
    GLuint vao_ = 0, vbo_ = 0, atlasTexture_ = 0;
    std::size_t capacity_ = 0;
    std::vector<Instance> instances_;
    std::vector<Piece> pieces_;
    std::vector<Instance> ordered_; // instances_ batch by batch
    std::vector<Batch> batches_;
};

} // namespace engine
