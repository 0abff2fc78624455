/*
 * Checks how SDL key, mouse, touch and window events become the input state that the game polls.
 * Small builders make the events by hand, so no window is needed, and the fixture passes them
 * through an InputMapper into an InputState one frame at a time. Both objects keep their state
 * between frames, so the steps within a test depend on their order: a key pressed in one call
 * stays down until a later call releases it.
 */
#include "platform/desktop/InputMapper.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

SDL_Event keyEvent(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// x and y are window coordinates from the top-left corner, as SDL reports them. `which` names the
// device; the touch test passes SDL_TOUCH_MOUSEID to mark a press that SDL made out of a touch.
SDL_Event mouseButton(int x, int y, bool down, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top-left corner, and not
// as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Feeds one frame's events and samples them the way the frame loop does.
class InputMapperTest : public testing::Test {
protected:
    // With window and drawable the same size there is no scaling, and only y is flipped.
    void SetUp() override { mapper.setSizes({800, 600}, {800, 600}); }
    void Frame(std::initializer_list<SDL_Event> events) {
        // The order matters: BeginFrame opens the frame and can bring in a release held back from
        // the last one, the events follow, and Sample then works out what the game reads.
        mapper.BeginFrame(input);
        for (const SDL_Event& e : events)
            mapper.Handle(e, input);
        input.Sample(1.0f / 60.0f);
    }
    InputMapper mapper;
    InputState input;
};

TEST_F(InputMapperTest, KeysMapByPlace) {
    struct Case {
        SDL_Scancode code;
        KeyCode key;
    };
    // Scancodes name a key's place on the keyboard, whatever letter the layout prints there. Both
    // Enter keys give Return, and keys without a use, such as Q and F4, give None.
    const Case cases[] = {
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},
        {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
        {SDL_SCANCODE_W, KeyCode::W},
        {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_S, KeyCode::S},
        {SDL_SCANCODE_D, KeyCode::D},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_F3, KeyCode::F3},
        {SDL_SCANCODE_F11, KeyCode::F11},
        {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
        {SDL_SCANCODE_Q, KeyCode::None},
        {SDL_SCANCODE_F4, KeyCode::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputMapper::KeyFor(c.code), c.key) << SDL_GetScancodeName(c.code);
}

TEST_F(InputMapperTest, HeldKeysDriveTheNamedAxes) {
    // A letter and an arrow drive the two axes together, D to the right and the up arrow upwards.
    Frame({keyEvent(SDL_SCANCODE_D, true), keyEvent(SDL_SCANCODE_UP, true)});
    EXPECT_EQ(input.axisRaw("Horizontal"), 1.0f);
    EXPECT_EQ(input.axisRaw("Vertical"), 1.0f);
    // Auto-repeat neither presses again nor lets go.
    Frame({keyEvent(SDL_SCANCODE_D, true, true)});
    EXPECT_TRUE(input.key(KeyCode::D));
    EXPECT_FALSE(input.keyDown(KeyCode::D));
    // One key goes up and the opposite one down in the same frame, so the raw axis jumps from 1 to
    // -1 with no frame at 0 between.
    Frame({keyEvent(SDL_SCANCODE_D, false), keyEvent(SDL_SCANCODE_A, true)});
    EXPECT_EQ(input.axisRaw("Horizontal"), -1.0f);
    Frame({keyEvent(SDL_SCANCODE_A, false), keyEvent(SDL_SCANCODE_UP, false)});
    EXPECT_EQ(input.axisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(input.axisRaw("Vertical"), 0.0f);
}

TEST_F(InputMapperTest, ATapWithinOneFrameStillGoesDownThenUp) {
    // A game that polls once per frame would miss a key that is already up again. The press
    // therefore shows in this frame, the release in the next one, which has no events of its own,
    // and by the third the key is at rest.
    Frame({keyEvent(SDL_SCANCODE_ESCAPE, true), keyEvent(SDL_SCANCODE_ESCAPE, false)});
    EXPECT_TRUE(input.keyDown(KeyCode::Escape));
    Frame({});
    EXPECT_TRUE(input.keyUp(KeyCode::Escape));
    Frame({});
    EXPECT_FALSE(input.key(KeyCode::Escape));

    Frame({mouseButton(100, 100, true), mouseButton(100, 100, false)});
    EXPECT_TRUE(input.pointerDown());
    Frame({});
    EXPECT_TRUE(input.pointerUp());
    Frame({});
    EXPECT_FALSE(input.pointerHeld());
}

TEST_F(InputMapperTest, PointerIsInFramebufferPixelsFromTheBottomLeft) {
    struct Case {
        const char* name;
        glm::ivec2 window, drawable;
        glm::ivec2 at;
        Vector2 pointer;
    };
    // Each point is scaled by drawable over window, then y is flipped. On the high-density screen
    // (100, 150) doubles to (200, 300) and y becomes 1200 - 300 = 900. With uneven scale x is 500
    // * 1.5 = 750 and y is 1000 - 100 * 2 = 800.
    const Case cases[] = {
        {"same size", {800, 600}, {800, 600}, {0, 0}, {0, 600}},
        {"bottom right", {800, 600}, {800, 600}, {800, 600}, {800, 0}},
        {"high-density screen", {800, 600}, {1600, 1200}, {100, 150}, {200, 900}},
        {"uneven scale", {1000, 500}, {1500, 1000}, {500, 100}, {750, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mapper.setSizes(c.window, c.drawable);
        Frame({mouseMotion(c.at.x, c.at.y)});
        EXPECT_EQ(input.pointer(), c.pointer);
        // Moving the mouse places the pointer but doesn't press it.
        EXPECT_FALSE(input.pointerHeld());
    }
    mapper.setSizes({800, 600}, {1600, 1200});
    Frame({finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f)});
    // Fractions are taken of the drawable: 0.25 * 1600 = 400 across, and (1 - 0.75) * 1200 = 300
    // up.
    EXPECT_EQ(input.pointer(), Vector2(400, 300));
    EXPECT_TRUE(input.pointerDown());
}

TEST_F(InputMapperTest, DragMovesTheHeldPointerUntilRelease) {
    Frame({mouseButton(100, 500, true)});
    EXPECT_TRUE(input.pointerDown());
    Frame({mouseMotion(150, 500), mouseMotion(180, 480)});
    EXPECT_TRUE(input.pointerHeld());
    // The last of the two motions in the frame counts: x is 180 and y is 600 - 480 = 120.
    EXPECT_EQ(input.pointer(), Vector2(180, 120));
    Frame({mouseButton(180, 480, false)});
    EXPECT_TRUE(input.pointerUp());
    // Only the left button drives the pointer.
    SDL_Event right = mouseButton(10, 10, true);
    right.button.button = SDL_BUTTON_RIGHT;
    Frame({right});
    EXPECT_FALSE(input.pointerHeld());
}

TEST_F(InputMapperTest, TouchCountsOnceAndFollowsItsFirstFinger) {
    // SDL also reports a touch as a mouse press from its touch device: that copy is dropped.
    Frame({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), mouseButton(400, 300, true, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(input.pointerDown());
    // The first finger is still down, so neither the press nor the movement of another one may
    // take over the pointer.
    Frame({finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f), finger(SDL_FINGERMOTION, 2, 0.9f, 0.1f)});
    EXPECT_EQ(input.pointer(), Vector2(400, 300)) << "a second finger moves nothing";
    Frame({finger(SDL_FINGERMOTION, 1, 0.75f, 0.5f)});
    EXPECT_EQ(input.pointer(), Vector2(600, 300));
    // Neither the second finger lifting nor the mouse copy of a release may end the hold; that is
    // left to the first finger.
    Frame({finger(SDL_FINGERUP, 2, 0.9f, 0.1f), mouseButton(400, 300, false, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(input.pointerHeld());
    Frame({finger(SDL_FINGERUP, 1, 0.75f, 0.5f)});
    EXPECT_TRUE(input.pointerUp());
}

TEST_F(InputMapperTest, FullscreenKeyAndLostFocus) {
    // Handle is called directly here because Frame() drops the action it returns.
    mapper.BeginFrame(input);
    EXPECT_EQ(mapper.Handle(keyEvent(SDL_SCANCODE_F11, true), input), InputMapper::Action::ToggleFullscreen);
    EXPECT_EQ(mapper.Handle(keyEvent(SDL_SCANCODE_F11, false), input), InputMapper::Action::None);
    // F3 is a key the game can read, but it asks nothing of the window.
    EXPECT_EQ(mapper.Handle(keyEvent(SDL_SCANCODE_F3, true), input), InputMapper::Action::None);

    // Keys and the pointer held when another window takes the focus would never see their release.
    Frame({keyEvent(SDL_SCANCODE_RIGHT, true), mouseButton(10, 10, true)});
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Losing the focus lets go of the key and the pointer at once, with no release event for
    // either.
    Frame({lost});
    EXPECT_FALSE(input.key(KeyCode::RightArrow));
    EXPECT_FALSE(input.pointerHeld());
}

} // namespace
} // namespace engine
