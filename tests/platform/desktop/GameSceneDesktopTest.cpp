// The game scene in the desktop backend, rendered offscreen: what the player sees, and input from
// the window reaching the game.
#include "GameWindowTest.h"
#include "SyntheticMouse.h"
#include "core/Coin3D.h"
#include "core/GameVariable.h"
#include "core/PlayerController.h"
#include "platform/TempFolder.h"
#include "platform/desktop/CharacterPose.h"
#include "platform/desktop/DesktopRunner.h"
#include "scenes/SceneList.h"
#include "support/AllocationCounter.h"

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Render.h"
#include "platform/Save.h"
#include "platform/Settings.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

// The capture test expects the PNG at exactly this size, and the joystick test takes its press
// point from it: half the width and 0.3 of the height give (480, 162).
constexpr glm::ivec2 kSize(960, 540);

// Channels stay in the 0 to 1 scale that Lit expects; Lit does the scaling to 255 itself. Alpha is
// dropped.
glm::vec3 rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

class GameSceneDesktop : public GameWindowTest {
protected:
    void SetUp() override {
        OpenGame(kSize);
        // A failed ASSERT inside OpenGame returns from OpenGame alone, so without this check the
        // lookups below would run on a scene that may not be loaded.
        if (HasFatalFailure()) return;
        player = FindObjectOfType<PlayerController>();
        ASSERT_NE(player, nullptr);
        floor = runner.scene()->Find("Floor");
        ASSERT_NE(floor, nullptr);
        // The screenshot test dereferences this component without a check of its own.
        ASSERT_NE(floor->GetComponent<Visual>(), nullptr);
    }
    UISystem& ui() { return scene().GetSystem<UISystem>(); }
    // Through the engine's own camera projection, not the renderer's.
    std::optional<Vector2> Projected(Vector3 world) {
        const CameraBrain* brain = scene().FindSystem<CameraBrain>();
        // ASSERT_NE can't be used in a function that returns a value, so the failure is recorded
        // here and the empty result ends the call.
        EXPECT_NE(brain, nullptr);
        if (!brain) return std::nullopt;
        const Vector3 p = brain->WorldToScreenPoint(world);
        // z is the depth in front of the camera. At zero or below, x and y name no place on the
        // screen.
        if (p.z <= 0) return std::nullopt;
        return Vector2(p.x, p.y);
    }
    // Takes a part from its own space to the world. A figure's parts go through the pose its
    // Animator gives them, so a walking player is looked for where its stride puts it; other
    // visuals use the part's rest matrix.
    static glm::mat4 PartMatrix(const Visual& v, const VisualPart& p) {
        const glm::mat4 world = SceneView::WorldMatrix(v.transform());
        if (!v.isFigure()) return world * CharacterPose::RestMatrix(p);
        return world * CharacterPose::Of(v, v.gameObject().GetComponent<Animator>()).PartMatrix(p);
    }
    // Where a part lands on screen: the bounds of its box's projected corners (everything when a
    // corner is behind the camera).
    Rect ScreenBounds(const Visual& v, const VisualPart& p) {
        const glm::mat4 m = PartMatrix(v, p);
        const glm::vec3 h = SceneView::HalfExtent(p.kind);
        // The bounds start inside out, so the first projected corner sets both of them.
        Vector2 lo(1e9f), hi(-1e9f);
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i pick the signs of x, y and z: i = 5 is binary 101 and gives
            // (+h.x, -h.y, +h.z).
            const glm::vec3 corner((i & 1 ? 1 : -1) * h.x, (i & 2 ? 1 : -1) * h.y, (i & 4 ? 1 : -1) * h.z);
            const std::optional<Vector2> s = Projected(glm::vec3(m * glm::vec4(corner, 1)));
            // Too large a rectangle is the cautious answer: OnlyFloorAt then turns the spot down
            // instead of sampling a pixel that the part might cover.
            if (!s) return Rect(-1e9f, -1e9f, 2e9f, 2e9f);
            lo = glm::min(lo, *s);
            hi = glm::max(hi, *s);
        }
        return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    }
    // Nothing but the floor is drawn at this pixel (or within a few pixels of it).
    bool OnlyFloorAt(Vector2 pixel) {
        // A 6 by 6 square around the pixel: (100, 50) gives 97 to 103 across and 47 to 53 up. The
        // comparisons below are strict, so rectangles that merely touch don't overlap.
        const Rect near(pixel.x - 3, pixel.y - 3, 6, 6);
        const auto overlaps = [&](const Rect& r) {
            return r.xMin() < near.xMax() && r.xMax() > near.xMin() && r.yMin() < near.yMax() &&
                   r.yMax() > near.yMin();
        };
        for (const Visual* v : scene().GetSystem<VisualSystem>().visuals()) {
            // The floor lies under every candidate spot, so it would rule them all out if it were
            // tested too.
            if (&v->gameObject() == floor) continue;
            for (const VisualPart& p : v->parts)
                if (overlaps(ScreenBounds(*v, p))) return false;
        }
        // The layout is brought up to date before the screen rectangles are read. Elements that
        // are hidden, fully transparent or without a graphic cover nothing.
        ui().Layout();
        for (const UISystem::Element& e : ui().elements())
            if (e.graphic && e.visible && e.alpha > 0 && overlaps(e.screenRect)) return false;
        return true;
    }
    // Falls back to the parent when the child is missing: the failure is already recorded, and the
    // caller still gets a valid reference to go on with.
    GameObject& Named(GameObject& under, const char* name) {
        Transform* t = under.transform().Find(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? t->gameObject() : under;
    }
    // The pixel at the middle of the player's body, and the colours its faces can show there.
    Vector2 PlayerBodyPixel() {
        const Visual& v = *player->GetComponent<Visual>();
        for (const VisualPart& p : v.parts)
            if (p.role == PartRole::Body) {
                // The fourth column of the matrix is its translation, which is where the part's
                // own origin, the middle of its box, ends up in the world.
                const std::optional<Vector2> s = Projected(glm::vec3(PartMatrix(v, p)[3]));
                EXPECT_TRUE(s.has_value());
                return s.value_or(Vector2(0));
            }
        ADD_FAILURE() << "the player has no body";
        return Vector2(0);
    }
    // Which face of the body the camera sees depends on how the player is turned, so all six face
    // normals are turned with the player and lit. A match with one of them, within 3 of 255 on the
    // worst channel, is enough.
    bool LooksLikeTheShirt(glm::ivec3 pixel) {
        const Visual& v = *player->GetComponent<Visual>();
        const Quaternion turn = player->transform().rotation();
        for (const VisualPart& p : v.parts) {
            if (p.role != PartRole::Body) continue;
            for (glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)})
                for (float side : {-1.0f, 1.0f})
                    if (ColourDistance(pixel, Lit(rgb(p.color), turn * (axis * side), runner.lighting())) <=
                        3)
                        return true;
        }
        return false;
    }
    // Only queues the event. The game sees it once a later Frame() steps the runner.
    void PushKey(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on an error, so just 1 passes.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void PushMouse(Uint32 type, Vector2 screen) {
        SDL_Event e = SyntheticMouse(runner, type, screen);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Near-white pixels, with every channel above 200. The gold of the coin icon, (255, 204, 38),
    // fails on blue and so never counts as text.
    int BrightPixels(const Rect& r) {
        return image.count(r, [](glm::ivec3 c) { return c.r > 200 && c.g > 200 && c.b > 200; });
    }

    // Found by SetUp in the loaded scene and not owned here.
    PlayerController* player = nullptr;
    GameObject* floor = nullptr;
};

TEST_F(GameSceneDesktop, ScreenshotShowsTheFloorThePlayerAndTheMoneyCounterWhereTheyBelong) {
    const std::string png = (folder / "frame.png").string();
    ASSERT_TRUE(runner.Capture(png));
    FrameImage shot;
    ASSERT_TRUE(shot.load(png));
    ASSERT_EQ(shot.size(), kSize);
    // No Frame() runs between SetUp and the capture, so `image` still holds the picture read back
    // after OpenGame's last step, and the two can be compared byte for byte.
    EXPECT_EQ(shot.rgba(), image.rgba()) << "the file holds the frame as drawn";
    EXPECT_GT(shot.distinctColours(), 50) << "not blank";

    // Floor: the first spot of a grid over it where nothing else is drawn.
    const Visual& floorLook = *floor->GetComponent<Visual>();
    const VisualPart& slab = floorLook.parts.front();
    // Half the slab's thickness above the object's position. This holds while the floor is neither
    // scaled nor tilted and the slab is centred on it.
    const float top = floor->transform().position().y + slab.size.y * 0.5f;
    const glm::ivec3 floorColour = Lit(rgb(slab.color), {0, 1, 0}, runner.lighting());
    int checked = 0;
    // The grid has 11 rows of 14 spots, z from -8 to 7 and x from -10 to 9.5. Both loops stop once
    // three spots have been checked.
    for (float z = -8; z <= 8 && checked < 3; z += 1.5f)
        for (float x = -10; x <= 10 && checked < 3; x += 1.5f) {
            const std::optional<Vector2> p = Projected({x, top, z});
            // FrameImage::at clamps a point outside the picture to its edge, so spots out of view
            // must be skipped here. OnlyFloorAt comes last because it walks through all visuals
            // and UI elements.
            if (!p || !shot.contains(*p - Vector2(4)) || !shot.contains(*p + Vector2(4)) || !OnlyFloorAt(*p))
                continue;
            EXPECT_LE(ColourDistance(shot.at(*p), floorColour), 3) << "floor at " << x << ", " << z;
            ++checked;
        }
    EXPECT_EQ(checked, 3) << "floor spots in view with nothing on them";

    // The player's shirt where the camera puts its body.
    EXPECT_TRUE(LooksLikeTheShirt(shot.at(PlayerBodyPixel())));

    // The money counter: its coin icon, and its amount as light text.
    GameVariable& wallet = *GameVariable::Instance;
    ASSERT_TRUE(wallet.textCoin);
    // The amount and the icon sit side by side on the counter's back.
    ASSERT_NE(wallet.textCoin->transform().parent(), nullptr);
    GameObject& counter = wallet.textCoin->transform().parent()->gameObject();
    const Rect icon = LaidOutRectOf(Named(counter, "Icon"));
    EXPECT_TRUE(shot.contains(icon.center()));
    // y counts up from the bottom, so this asks for the top quarter: above 405 of 540.
    EXPECT_GT(icon.center().y, kSize.y * 0.75f) << "top of the screen";
    // The interface is not lit by the scene, so the colour is compared as it stands and not
    // through Lit.
    EXPECT_LE(ColourDistance(shot.at(icon.center()), glm::ivec3(255, 204, 38)), 2) << "gold coin";
    EXPECT_GT(BrightPixels(LaidOutRectOf(wallet.textCoin->gameObject())), 20);
}

TEST_F(GameSceneDesktop, ArrowAndLetterKeysWalkThePlayerOnScreen) {
    struct Case {
        SDL_Scancode key;
        Vector3 direction;
    };
    const Case cases[] = {{SDL_SCANCODE_RIGHT, {1, 0, 0}}, {SDL_SCANCODE_W, {0, 0, 1}}};
    // Panels the game opens over the café would cover the player; this test looks at the café.
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (!c->worldSpace()) c->gameObject().SetActive(false);
    // The second case starts wherever the first one left the player, so each measures from its own
    // start and lets its key go before the next begins.
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.key));
        const Vector3 start = player->transform().position();
        PushKey(c.key, true);
        Frame(20);
        const Vector3 moved = player->transform().position() - start;
        EXPECT_GT(glm::dot(moved, c.direction), 1.0f);
        // Taking away the part of the move along the expected direction leaves the sideways drift.
        // For the right arrow, a move of (1.5, 0, 0.02) leaves (0, 0, 0.02), whose length 0.02
        // passes.
        EXPECT_LT(glm::length(moved - c.direction * glm::dot(moved, c.direction)), 0.05f);
        // Read while the key is still down.
        EXPECT_EQ(player->GetComponent<Animator>()->GetFloat("Speed"), 6.0f);
        PushKey(c.key, false);
        // The named axes ease back to rest over a third of a second.
        Frame(30);
        const Vector3 stopped = player->transform().position();
        Frame(5);
        // The 30 frames make half a second, longer than the easing, so the position can be
        // compared exactly.
        EXPECT_EQ(player->transform().position(), stopped);
        // Drawn where it went: the camera follows, so compare with the projection, not the start.
        const Vector2 pixel = PlayerBodyPixel();
        EXPECT_TRUE(LooksLikeTheShirt(image.at(pixel)));
    }
}

TEST_F(GameSceneDesktop, AJoystickDraggedOnEmptyScreenWalksThePlayer) {
    const Vector2 press(kSize.x * 0.5f, kSize.y * 0.3f);
    // A press on a control would go to that control and not start the joystick.
    ASSERT_EQ(ui().Raycast(press), nullptr) << "empty screen";
    Joystick* joystick = FindObjectOfType<Joystick>();
    ASSERT_NE(joystick, nullptr);
    const Vector3 start = player->transform().position();
    PushMouse(SDL_MOUSEMOTION, press);
    PushMouse(SDL_MOUSEBUTTONDOWN, press);
    // The press gets a frame of its own before the drag, so the stick is centred on the press
    // point. A drag of one full radius to the right then reads as 1.
    Frame();
    const Vector2 drag = press + Vector2(joystick->radiusPixels(), 0);
    PushMouse(SDL_MOUSEMOTION, drag);
    Frame(20);
    EXPECT_TRUE(joystick->isHeld());
    EXPECT_NEAR(joystick->Horizontal(), 1.0f, 1e-3f);
    EXPECT_GT(player->transform().position().x - start.x, 1.0f);
    EXPECT_EQ(runner.uiView().stats().joysticks, 1);
    // The knob shows at the drag, over the scene.
    const glm::ivec3 knob = image.at(drag);
    PushMouse(SDL_MOUSEBUTTONUP, drag);
    Frame(2);
    EXPECT_FALSE(joystick->isHeld());
    // The same pixel with and without the knob. Summed over the three channels, out of 765, it
    // must be more than 60 brighter while the knob is there.
    EXPECT_GT(knob.r + knob.g + knob.b, image.at(drag).r + image.at(drag).g + image.at(drag).b + 60);
    const float x = player->transform().position().x;
    Frame(5);
    // Unlike the keys, the stick needs no easing time: two frames after the release the player
    // stands still.
    EXPECT_EQ(player->transform().position().x, x) << "stops on release";
}

TEST_F(GameSceneDesktop, CollectingAPileRaisesTheDrawnCounterWithSoundPlaying) {
    GameVariable& wallet = *GameVariable::Instance;
    // Measured once and used for both counts, so they cover the same pixels.
    const Rect amount = LaidOutRectOf(wallet.textCoin->gameObject());
    const int before = BrightPixels(amount);
    std::vector<Coin3D*> piles = FindObjectsOfType<Coin3D>();
    ASSERT_FALSE(piles.empty());
    player->transform().setPosition(piles.front()->transform().position());
    // Waits at most 240 steps, 4 seconds of game time, and stops at the first coin. The wallet
    // starts at zero here because the save folder is the test's own.
    for (int i = 0; i < 240 && wallet.coin == 0; ++i)
        Frame();
    EXPECT_GT(wallet.coin, 0.0f);
    // One more step, so that the counter drawn shows the raised amount.
    Frame();
    EXPECT_GT(BrightPixels(amount), before) << wallet.textCoin->text;
    // The game's sound (its music at least) reaches the sound device.
    float peak = 0;
    // Sound may take some frames to come through, so the peak is polled, and a single one above
    // zero settles it.
    for (int i = 0; i < 100 && peak == 0; ++i) {
        Frame();
        peak = runner.TakeAudioPeak();
    }
    EXPECT_GT(peak, 0.0f);
}

TEST_F(GameSceneDesktop, WarmFramesDrawWithoutAllocating) {
    Renderer& r = runner.renderer();
    SceneView view;
    UiView uiView;
    const auto draw = [&] {
        const Camera camera = SceneView::CameraOf(scene());
        r.beginFrame(runner.viewport(), camera, runner.lighting(), {0, 0, 0, 1});
        view.Submit(scene(), r, camera, runner.viewport());
        uiView.Submit(scene(), r);
        r.endFrame();
    };
    // Five steps with the key down leave the player walking. The draws below then repeat that one
    // state, since nothing steps the game between them.
    PushKey(SDL_SCANCODE_RIGHT, true);
    Frame(5);
    for (int i = 0; i < 3; ++i)
        draw();
    // Counting starts after three warm-up draws, in which buffers may still grow to the size this
    // scene needs.
    AllocationCounter::start();
    for (int i = 0; i < 5; ++i)
        draw();
    EXPECT_EQ(AllocationCounter::stop(), 0);
    // An empty frame would allocate nothing either, so these two checks make sure that the scene
    // and the texts were really submitted.
    EXPECT_GT(view.stats().parts, 10);
    EXPECT_GT(uiView.stats().texts, 1);
    EXPECT_LE(r.stats().drawCalls - r.stats().uiDrawCalls, 3 * kMeshKindCount)
        << "one batch per mesh kind and pass (opaque, outline, see-through)";
    EXPECT_LE(r.stats().uiDrawCalls, 8) << "the HUD gathered by paint";
}

} // namespace
} // namespace engine
