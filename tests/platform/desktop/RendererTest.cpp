/*
 * Draws known scenes through the renderer into an offscreen window, reads the pixels back and
 * compares them with colours computed from the same lighting numbers. One window and one renderer
 * serve all the fixture's tests, so each test begins its own frame and reads it back after
 * endFrame. Places in the world are found by asking the renderer to project them, which ties its
 * CPU projection to what the GPU drew. Besides pixels, the tests check draw-call counts, so
 * batching can't get worse unnoticed, and that a warmed-up frame makes no allocations. The sprite
 * table test needs no GL and stands outside the fixture.
 */
#include "platform/desktop/Renderer.h"
#include "platform/desktop/Screenshot.h"
#include "platform/desktop/SpriteTable.h"
#include "platform/desktop/Window.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

constexpr glm::ivec2 kSize(640, 360);
// The two add up to 1, so a face pointing straight up shows exactly its own colour and can be
// compared without further arithmetic.
constexpr float kAmbient = 0.4f, kLight = 0.6f;

// Light straight down: upward faces get ambient + light, side faces ambient only.
SceneLighting lighting() {
    SceneLighting l;
    l.direction = {0, -1, 0};
    l.color = glm::vec3(kLight);
    l.ambient = glm::vec3(kAmbient);
    return l;
}

// Seven up and seven back, looking at the origin, so the view tilts down by 45 degrees. Faces
// towards -z and +y are the ones seen, and the colour checks below sample those.
Camera camera() {
    Camera c;
    c.position = {0, 7, -7};
    c.rotation = glm::quatLookAtLH(glm::normalize(-c.position), glm::vec3(0, 1, 0));
    return c;
}

glm::mat4 at(glm::vec3 p) {
    return glm::translate(glm::mat4(1), p);
}

glm::ivec3 to255(glm::vec3 c) {
    // Rounds to the nearest step, as in 0.8 * 255 = 204; clamping first keeps a colour lit beyond
    // 1 at 255.
    return glm::ivec3(glm::round(glm::clamp(c, 0.0f, 1.0f) * 255.0f));
}

// A read-back frame, rows top first as in the PNG.
class Image {
public:
    // Holds only a pointer to the pixels, four bytes each, so the buffer has to outlive the Image.
    Image(glm::ivec2 size, const std::uint8_t* data) : size_(size), data_(data) {}
    glm::ivec3 at(int x, int y) const {
        // Rows follow each other without padding: at width 640, pixel (2, 1) starts at byte (640 +
        // 2) * 4 = 2568. Coordinates are not checked, so callers keep them inside the frame.
        const std::uint8_t* p = data_ + (static_cast<std::size_t>(y) * size_.x + x) * 4;
        return {p[0], p[1], p[2]};
    }
    glm::ivec3 at(glm::vec2 pixel) const { return at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)); }
    // A screen point with the UI's origin, bottom-left.
    glm::ivec3 atScreen(glm::vec2 p) const { return at(glm::vec2(p.x, static_cast<float>(size_.y) - p.y)); }
    // Counts the pixels whose darkest channel reaches minChannel; x1 and y1 are excluded, and an
    // empty range gives 0. Going by the darkest channel picks out white and grey, while a strong
    // red with little green and blue is not counted however bright it looks.
    int count(int x0, int y0, int x1, int y1, int minChannel) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                glm::ivec3 c = at(x, y);
                n += std::min({c.r, c.g, c.b}) >= minChannel;
            }
        return n;
    }

private:
    glm::ivec2 size_;
    const std::uint8_t* data_;
};

// Each channel has to be within the tolerance by itself; a large error in one is not averaged away
// by the other two.
MATCHER_P2(NearColor, expected, tolerance, "") {
    glm::ivec3 d = glm::abs(arg - expected);
    *result_listener << "is (" << arg.r << ", " << arg.g << ", " << arg.b << ")";
    return d.r <= tolerance && d.g <= tolerance && d.b <= tolerance;
}

// The window and renderer are static because they are opened once for the whole suite. A failure
// while opening them is kept as text and reported by SetUp in each test.
class RendererTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Tests render without a display server.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window_ = std::make_unique<Window>();
        WindowConfig config;
        config.width = kSize.x;
        config.height = kSize.y;
        config.targetFrameRate = 0;
        if (!window_->open(config)) {
            // Leaves renderer_ null. The fatal check in SetUp then skips the test bodies, which
            // dereference it without looking.
            failure_ = window_->error();
            return;
        }
        renderer_ = std::make_unique<Renderer>();
        if (!renderer_->init()) failure_ = renderer_->error();
    }
    static void TearDownTestSuite() {
        // The renderer goes first, while the window it draws into still exists.
        renderer_.reset();
        window_.reset();
    }
    void SetUp() override { ASSERT_TRUE(failure_.empty()) << failure_; }

    static std::unique_ptr<Window> window_;
    static std::unique_ptr<Renderer> renderer_;
    static std::string failure_;
};
std::unique_ptr<Window> RendererTest::window_;
std::unique_ptr<Renderer> RendererTest::renderer_;
std::string RendererTest::failure_;

const glm::vec3 kFloor(0.2f, 0.6f, 0.2f), kBox(0.8f, 0.1f, 0.1f), kGlass(0.1f, 0.2f, 0.9f);
const glm::vec4 kClear(0.1f, 0.1f, 0.15f, 1);

// One sprite or fill to draw, with the points that must come out bright (inside) and dark
// (outside). Points are chosen away from edges, where smoothing would give values in between.
struct SpriteCase {
    const char* name;
    Sprite sprite;
    FillMethod fill;
    float amount;
    int origin;
    std::vector<glm::vec2> inside, outside; // fractions of the cell, y down
};

// UI rectangles are y up; the fixture is easier to read laid out from the top.
Rect fromTop(float x, float y, float w, float h) {
    // Flips the top edge to a bottom edge: fromTop(20, 20, 100, 40) on the 360-high frame gives y
    // = 360 - 20 - 40 = 300.
    return {x, static_cast<float>(kSize.y) - y - h, w, h};
}

const std::vector<SpriteCase>& spriteCases() {
    // Built once and kept, so drawScene can ask for it each frame without allocating, which
    // WarmFramesAllocateNothing relies on. The fill rows also fix the meaning of origin: for
    // horizontal fills 0 starts at the left and 1 at the right; for radial fills 0 is the bottom,
    // 1 the right and 2 the top, and the fill runs clockwise from there.
    static const std::vector<SpriteCase> cases = {
        {"circle",
         Sprite::Circle,
         FillMethod::None,
         1,
         0,
         {{0.5f, 0.5f}, {0.9f, 0.5f}},
         {{0.05f, 0.05f}, {0.9f, 0.9f}}},
        {"ring",
         Sprite::Ring,
         FillMethod::None,
         1,
         0,
         {{0.5f, 0.08f}, {0.92f, 0.5f}},
         {{0.5f, 0.5f}, {0.05f, 0.05f}}},
        {"coin",
         Sprite::Coin,
         FillMethod::None,
         1,
         0,
         {{0.5f, 0.5f}, {0.5f, 0.9f}},
         {{0.05f, 0.05f}, {0.95f, 0.95f}}},
        {"gem",
         Sprite::Gem,
         FillMethod::None,
         1,
         0,
         {{0.5f, 0.45f}, {0.5f, 0.85f}},
         {{0.05f, 0.05f}, {0.1f, 0.8f}}},
        {"arrow",
         Sprite::Arrow,
         FillMethod::None,
         1,
         0,
         {{0.5f, 0.3f}, {0.5f, 0.9f}},
         {{0.1f, 0.9f}, {0.9f, 0.1f}}},
        {"rounded",
         Sprite::RoundedRect,
         FillMethod::None,
         1,
         0,
         {{0.5f, 0.5f}, {0.03f, 0.5f}},
         {{0.01f, 0.01f}}},
        {"from left", Sprite::None, FillMethod::Horizontal, 0.5f, 0, {{0.25f, 0.5f}}, {{0.75f, 0.5f}}},
        {"from right", Sprite::None, FillMethod::Horizontal, 0.5f, 1, {{0.75f, 0.5f}}, {{0.25f, 0.5f}}},
        {"radial from top",
         Sprite::Circle,
         FillMethod::Radial,
         0.25f,
         2,
         {{0.7f, 0.3f}},
         {{0.3f, 0.3f}, {0.3f, 0.7f}, {0.7f, 0.7f}}},
        {"radial from bottom",
         Sprite::Circle,
         FillMethod::Radial,
         0.25f,
         0,
         {{0.3f, 0.7f}},
         {{0.3f, 0.3f}, {0.7f, 0.3f}, {0.7f, 0.7f}}},
        {"radial from right",
         Sprite::Circle,
         FillMethod::Radial,
         0.5f,
         1,
         {{0.7f, 0.7f}, {0.3f, 0.7f}},
         {{0.3f, 0.3f}, {0.7f, 0.3f}}},
        {"empty fill", Sprite::None, FillMethod::Horizontal, 0, 0, {}, {{0.5f, 0.5f}, {0.02f, 0.5f}}},
    };
    return cases;
}

// Cells from the top-left of the sprite panel.
glm::vec2 spriteCell(std::size_t i) {
    // Four cells to a row, 70 pixels apart: index 5 lands at (430, 90). With cells of 60 this
    // leaves gaps of 10, and the twelve cases end at (630, 220), inside the black panel drawn
    // under them.
    return {360.0f + 70.0f * static_cast<float>(i % 4), 20.0f + 70.0f * static_cast<float>(i / 4)};
}
constexpr float kCell = 60;

const Rect kTextRect = fromTop(30, 290, 300, 50), kCentredRect = fromTop(360, 290, 260, 50);
const char* kText = "Kopi 123";
const char* kCentred = "Mie";

// Shared by the drawing test and the allocation test. The order of the UI calls matters, since a
// later one paints over an earlier one: each black backing has to come before the sprites or text
// on it.
void drawScene(Renderer& r) {
    r.beginFrame(kSize, camera(), lighting(), kClear);
    r.draw(MeshKind::Plane, glm::mat4(1), glm::vec4(kFloor, 1));
    r.draw(MeshKind::Box, at({0, 0.5f, 0}), glm::vec4(kBox, 1));
    // Half transparent and standing on the floor, so its top can be checked as an even mix of its
    // colour and the floor's.
    r.draw(MeshKind::Box, at({-3, 0.5f, 0}), glm::vec4(kGlass, 0.5f));

    r.drawImage({fromTop(20, 20, 100, 40), {0, 0, 1, 1}});
    // Covers only the right half of the blue rectangle, so one row of pixels holds both plain blue
    // and the blended colour.
    r.drawImage({.rect = fromTop(70, 20, 50, 40), .color = {1, 1, 1, 1}, .alpha = 0.5f});

    // The points outside a sprite are expected to be nearly black, which holds only with this
    // panel behind the cells.
    r.drawImage({fromTop(350, 10, 290, 220), {0, 0, 0, 1}});
    const auto& cases = spriteCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        glm::vec2 cell = spriteCell(i);
        r.drawImage({fromTop(cell.x, cell.y, kCell, kCell),
                     {1, 1, 1, 1},
                     cases[i].sprite,
                     cases[i].fill,
                     cases[i].amount,
                     cases[i].origin});
    }

    r.drawImage({fromTop(20, 285, 620, 60), {0, 0, 0, 1}});
    r.drawText({.rect = kTextRect, .text = kText, .size = 32});
    r.drawText({.rect = kCentredRect, .text = kCentred, .size = 32, .align = TextAlign::Center});
    r.endFrame();
}

TEST_F(RendererTest, DrawsMeshesAndUiWhereTheyBelong) {
    Renderer& r = *renderer_;
    drawScene(r);
    // Mesa tolerates some misuse that other drivers reject; the GL must have nothing to report.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(r.stats().meshItems, 3);
    // Plane, opaque boxes, see-through boxes; one UI draw per paint: plain and rounded rectangles,
    // the other sprites, the radial fills and text (the panel under the sprites keeps nothing
    // apart).
    EXPECT_EQ(r.stats().uiDrawCalls, 5);
    EXPECT_EQ(r.stats().drawCalls, 3 + 5);

    std::vector<std::uint8_t> frame;
    Screenshot::read(kSize, frame);
    // The frame makes a round trip through a PNG file and must come back byte for byte. The
    // samples below are then taken from the loaded copy, so they also show that the file is the
    // right way up.
    const std::string png = (std::filesystem::path(testing::TempDir()) / "renderer_test.png").string();
    ASSERT_TRUE(Screenshot::writePng(png, kSize, frame));
    int w = 0, h = 0, n = 0;
    // Asking for four channels gives the same layout as the frame that was read back, which the
    // byte comparison needs. The pointer frees the pixels at the end of the test, after the last
    // use of img.
    std::unique_ptr<stbi_uc, void (*)(void*)> loaded(stbi_load(png.c_str(), &w, &h, &n, 4), stbi_image_free);
    ASSERT_TRUE(loaded) << stbi_failure_reason();
    ASSERT_EQ(glm::ivec2(w, h), kSize);
    ASSERT_TRUE(std::equal(frame.begin(), frame.end(), loaded.get()));
    Image img(kSize, loaded.get());

    // No camera is passed, so the projection depends on what the renderer holds after drawScene;
    // another beginFrame before these checks could move the points.
    auto pixel = [&](glm::vec3 world) { return r.worldToScreen(world).pixel; };
    // Projected places match what the GPU drew, lit by the face's normal.
    EXPECT_THAT(img.atScreen(pixel({-1.5f, 0, 3})), NearColor(to255(kFloor), 4));
    EXPECT_THAT(img.atScreen(pixel({0, 1, 0})), NearColor(to255(kBox), 4));                   // top face, lit
    EXPECT_THAT(img.atScreen(pixel({0, 0.5f, -0.5f})), NearColor(to255(kBox * kAmbient), 4)); // front face
    // The top gets full light, so the red channel is 0.1 * 0.5 + 0.2 * 0.5 = 0.15, about 38.
    // Blending a second face of the box over the same pixel would leave less of the floor and miss
    // the tolerance.
    EXPECT_THAT(img.atScreen(pixel({-3, 1, 0})), NearColor(to255(kGlass * 0.5f + kFloor * 0.5f), 5));

    EXPECT_THAT(img.at(45, 40), NearColor(glm::ivec3(0, 0, 255), 1));
    EXPECT_THAT(img.at(100, 40), NearColor(glm::ivec3(128, 128, 255), 2)); // half-alpha white over blue

    const auto& cases = spriteCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Turns a fraction of the cell into a frame pixel. For "from left", case 6, the cell
        // starts at (500, 90), so (0.25, 0.5) reads pixel (515, 120).
        auto cellPixel = [&](glm::vec2 f) { return img.at(spriteCell(i) + f * kCell); };
        for (glm::vec2 f : cases[i].inside) {
            glm::ivec3 c = cellPixel(f);
            // The sum of the three channels goes up to 765. A limit of 300 lets coloured sprites
            // such as the coin pass as well as white ones.
            EXPECT_GT(c.r + c.g + c.b, 300) << "inside at " << f.x << "," << f.y;
        }
        for (glm::vec2 f : cases[i].outside) {
            glm::ivec3 c = cellPixel(f);
            EXPECT_LT(c.r + c.g + c.b, 30) << "outside at " << f.x << "," << f.y;
        }
    }

    // Text: bright pixels over its measured width, none beyond it.
    auto textBox = [&](const Rect& rect, const char* text, TextAlign align) {
        float width = r.measureText(text, 32);
        float left = rect.x;
        if (align == TextAlign::Center) left += (rect.width - width) / 2;
        int x0 = static_cast<int>(left), x1 = static_cast<int>(left + width);
        // Back from y up to rows counted from the top: kTextRect spans y 20 to 70, which is rows
        // 290 to 340.
        int y0 = kSize.y - static_cast<int>(rect.yMax()), y1 = kSize.y - static_cast<int>(rect.y);
        EXPECT_GT(img.count(x0, y0, x1, y1, 200), 40) << text;
        // Three pixels beyond the measured width are left out for soft glyph edges and the cut to
        // whole pixels. The lower limit of 60 makes even a faint stray pixel count here.
        EXPECT_EQ(img.count(x1 + 3, y0, static_cast<int>(rect.x + rect.width), y1, 60), 0) << text;
        // For left-aligned text x0 is the rectangle's own left edge, so this range is empty and
        // passes; it does its work for the centred text.
        EXPECT_EQ(img.count(static_cast<int>(rect.x), y0, x0 - 3, y1, 60), 0) << text;
    };
    textBox(kTextRect, kText, TextAlign::Left);
    textBox(kCentredRect, kCentred, TextAlign::Center);
}

TEST_F(RendererTest, BatchesEachMeshKindIntoOneDrawWithEveryInstancePlaced) {
    Renderer& r = *renderer_;
    const glm::vec3 sphereColor(0.9f, 0.8f, 0.1f);
    r.beginFrame(kSize, camera(), lighting(), kClear);
    // Boxes and spheres are submitted in turn, so drawing them in two calls requires grouping by
    // kind and not just joining neighbours.
    for (int i = 0; i < 5; ++i) {
        float x = -4.0f + 2.0f * static_cast<float>(i);
        r.draw(MeshKind::Box, at({x, 0.5f, 0}), glm::vec4(kBox, 1));
        r.draw(MeshKind::Sphere, at({x, 0.5f, 3}), glm::vec4(sphereColor, 1));
    }
    r.draw(MeshKind::Cylinder, at({0, 1, -3}), glm::vec4(kFloor, 1));
    r.drawText({.rect = {10, 10, 200, 30}, .text = "x"});
    r.endFrame();
    EXPECT_EQ(r.stats().meshItems, 11);
    // One call each for the boxes, the spheres, the cylinder and the text.
    EXPECT_EQ(r.stats().drawCalls, 4);

    std::vector<std::uint8_t> frame;
    Screenshot::read(kSize, frame);
    Image img(kSize, frame.data());
    const glm::vec3 toCamera = glm::normalize(camera().position);
    for (int i = 0; i < 5; ++i) {
        float x = -4.0f + 2.0f * static_cast<float>(i);
        SCOPED_TRACE(x);
        EXPECT_THAT(img.atScreen(r.worldToScreen({x, 1, 0}).pixel), NearColor(to255(kBox), 4));
        // The sphere's point facing the camera: its normal is half up.
        glm::vec3 facing = glm::vec3(x, 0.5f, 3) + toCamera * 0.5f;
        // The light falls straight down, so the share that counts is the normal's y, about 0.707:
        // 0.4 + 0.6 * 0.707 = 0.82. The wider tolerance below allows for the shading changing
        // across a curved, faceted surface.
        float lit = kAmbient + kLight * toCamera.y;
        EXPECT_THAT(img.atScreen(r.worldToScreen(facing).pixel), NearColor(to255(sphereColor * lit), 8));
    }
    EXPECT_THAT(img.atScreen(r.worldToScreen({0, 2, -3}).pixel), NearColor(to255(kFloor), 4)); // cylinder top
    // Nothing is drawn at the right edge halfway down, so the clear colour must show there.
    EXPECT_THAT(img.at(kSize.x - 1, kSize.y / 2), NearColor(to255(glm::vec3(kClear)), 1));
}

// Labels on panels side by side draw as one batch of panels and one of text; a rectangle over a
// text still hides it, and a text over that rectangle still shows.
TEST_F(RendererTest, UiBatchesByPaintWithoutReorderingWhatOverlaps) {
    Renderer& r = *renderer_;
    const glm::vec4 grey(0.3f, 0.3f, 0.35f, 1), red(0.9f, 0.1f, 0.1f, 1);
    r.beginFrame(kSize, camera(), lighting(), {0, 0, 0, 1});
    // Panels are 90 wide and 100 apart, so none touches the next and their labels can be moved
    // past other panels without changing the picture.
    for (int i = 0; i < 6; ++i) {
        const Rect panel = fromTop(20.0f + 100.0f * static_cast<float>(i), 20, 90, 50);
        r.drawImage({panel, grey, Sprite::RoundedRect});
        r.drawText({.rect = panel, .text = "W", .size = 32, .align = TextAlign::Center});
    }
    const Rect hidden = fromTop(20, 150, 200, 50), shown = fromTop(300, 150, 200, 50);
    r.drawText({.rect = hidden, .text = "MMM", .size = 32});
    // Spans x 10 to 530, over the hidden text and under the place of the shown one. Plain and
    // rounded rectangles share a paint, so only the overlap stops this one from joining the
    // panels; if it did, the hidden text would come out on top.
    r.drawImage({fromTop(10, 140, 520, 70), red});
    r.drawText({.rect = shown, .text = "MMM", .size = 32});
    r.endFrame();
    EXPECT_EQ(r.stats().uiDrawCalls, 4)
        << "panels, the labels and the hidden text, the rectangle, the shown text";

    std::vector<std::uint8_t> frame;
    Screenshot::read(kSize, frame);
    Image img(kSize, frame.data());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const int x = 20 + 100 * i;
        EXPECT_GT(img.count(x, 20, x + 90, 70, 200), 30) << "label over its panel";
        // The panel's darkest channel is about 76, so it passes 70 but not 200. Taking the white
        // label pixels away leaves the grey ones, out of 90 * 50 = 4500 in the panel.
        EXPECT_GT(img.count(x, 20, x + 90, 70, 70) - img.count(x, 20, x + 90, 70, 200), 1000) << "panel";
    }
    auto whiteIn = [&](int x0, int y0, int x1, int y1) { return img.count(x0, y0, x1, y1, 200); };
    EXPECT_EQ(whiteIn(20, 150, 220, 200), 0);
    EXPECT_GT(whiteIn(300, 150, 500, 200), 100);
    // A point between the two texts, where only the rectangle is drawn.
    EXPECT_THAT(img.at(250, 175), NearColor(to255(glm::vec3(red)), 1));
}

TEST(SpriteTableTest, KnownIdsKeepTheirShapesAndOthersGetPicturesOfTheirOwn) {
    struct Case {
        const char* id;
        Sprite sprite;
    };
    const Case known[] = {{"panel", Sprite::RoundedRect},
                          {"tab selected", Sprite::RoundedRect},
                          {"badge", Sprite::Circle},
                          {"coin", Sprite::Coin},
                          {"gem", Sprite::Gem},
                          {"bar", Sprite::None},
                          {"", Sprite::None}};
    for (const Case& c : known) {
        EXPECT_EQ(SpriteTable::Find(c.id).sprite, c.sprite) << '"' << c.id << '"';
        // Known ids draw as shapes and carry picture number 0.
        EXPECT_EQ(SpriteTable::Find(c.id).picture, 0u) << '"' << c.id << '"';
    }
    // Close pairs on purpose: one id that begins with another, and two that differ only in the
    // case of a letter.
    const char* pictures[] = {"screen 0", "screen 1", "screen 10", "Screen 0", "poster", "x"};
    for (const char* a : pictures) {
        EXPECT_EQ(SpriteTable::Find(a).sprite, Sprite::Picture) << a;
        // The second lookup goes through a fresh string with the same characters, so the number
        // has to come from the text.
        EXPECT_EQ(SpriteTable::Find(a).picture, SpriteTable::Find(std::string(a)).picture) << a;
        for (const char* b : pictures) {
            // Compares pointers, which is enough here because both loops walk the same array.
            if (a != b) {
                EXPECT_NE(SpriteTable::Find(a).picture, SpriteTable::Find(b).picture) << a << " / " << b;
            }
        }
    }
}

// Station screen pictures: each id its own picture, every time; none a flat colour.
TEST_F(RendererTest, PictureIdsDrawDistinctPatterns) {
    Renderer& r = *renderer_;
    constexpr int kCount = 8, kSide = 64;
    // Eight cells to a row, 72 pixels apart: cell 9 is the second of the lower row, at (82, 82).
    // The last column ends at 578, inside the 640-wide frame.
    auto cell = [](int i) {
        return glm::ivec2(10 + (kSide + 8) * (i % kCount), 10 + (kSide + 8) * (i / kCount));
    };
    auto draw = [&](int i, const std::string& id) {
        const SpriteTable::Entry e = SpriteTable::Find(id);
        const glm::ivec2 at = cell(i);
        r.drawImage({.rect = fromTop(static_cast<float>(at.x), static_cast<float>(at.y), kSide, kSide),
                     .color = {e.tint.r, e.tint.g, e.tint.b, 1},
                     .sprite = e.sprite,
                     .picture = e.picture});
    };
    r.beginFrame(kSize, camera(), lighting(), {0, 0, 0, 1});
    for (int i = 0; i < kCount; ++i)
        draw(i, "screen " + std::to_string(i));
    for (int i = 0; i < kCount; ++i)
        draw(kCount + i, "screen " + std::to_string(i)); // the same ids again, a row lower
    r.endFrame();

    std::vector<std::uint8_t> frame;
    Screenshot::read(kSize, frame);
    Image img(kSize, frame.data());
    // Copies one cell row by row from its top left, so the same index in two copies is the same
    // place in both pictures.
    auto pixels = [&](int i) {
        std::vector<glm::ivec3> out;
        const glm::ivec2 at = cell(i);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                out.push_back(img.at(at.x + x, at.y + y));
        return out;
    };
    // The share of pixels, from 0 to 1, whose most different channel is off by more than apart.
    // With apart at 0 a single changed step counts. Both lists must be equally long, as they are
    // indexed together.
    auto share = [](const std::vector<glm::ivec3>& a, const std::vector<glm::ivec3>& b, int apart) {
        int n = 0;
        for (std::size_t k = 0; k < a.size(); ++k) {
            const glm::ivec3 d = glm::abs(a[k] - b[k]);
            n += std::max({d.r, d.g, d.b}) > apart;
        }
        return static_cast<float>(n) / static_cast<float>(a.size());
    };
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE("screen " + std::to_string(i));
        const auto picture = pixels(i);
        EXPECT_EQ(share(picture, pixels(kCount + i), 0), 0.0f) << "drawn the same the second time";
        // Row 32, column 32: 4096 / 2 + 32 = 2080. Adding half a row moves the index from the left
        // edge to the middle.
        const glm::ivec3 centre = picture[picture.size() / 2 + kSide / 2];
        const std::vector<glm::ivec3> flat(picture.size(), centre);
        EXPECT_GT(share(picture, flat, 60), 0.15f) << "a pattern, not one colour";
        // Compares only with earlier pictures, so each pair is looked at once.
        for (int j = 0; j < i; ++j)
            EXPECT_GT(share(picture, pixels(j), 60), 0.3f) << "apart from screen " << j;
    }
}

TEST_F(RendererTest, WarmFramesAllocateNothing) {
    Renderer& r = *renderer_;
    // The first frames may allocate while buffers grow and text is prepared. Counting starts after
    // them, and the counted frames draw the same scene, so nothing new has to be made room for.
    for (int i = 0; i < 3; ++i)
        drawScene(r);
    AllocationCounter::start();
    for (int i = 0; i < 3; ++i)
        drawScene(r);
    // Only drawScene runs between start and stop, so an allocation added to that helper or to the
    // functions it calls fails this test as surely as one in the renderer.
    EXPECT_EQ(AllocationCounter::stop(), 0);
}

} // namespace
} // namespace engine
