/*
 * Drives a player by joystick and keys in a headless scene and checks, frame by frame, where it
 * goes, which way it faces and what the animator is told. The Walking fixture loads the scene,
 * keeps raw pointers to its components and steps frames of 1/60 s. A test sets the input first and
 * steps afterwards, since input shows only in the frames that follow. The expected values rest on
 * a walking speed of 6 units a second, which is 0.1 a frame.
 */
#include "core/PlayerController.h"
#include "core/GameVariable.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;
const Vector2 kPress{400, 300};

// The player on an open floor, the joystick anywhere on the screen (100 pixels of travel).
class Walking : public ::testing::Test {
protected:
    void SetUp() override {
        r.Load([this](Scene& s) {
            EventSystem::Create(s);
            joystick = s.CreateObject("Joystick").AddComponent<Joystick>();
            gv = s.CreateObject("GameVariable").AddComponent<GameVariable>();
            GameObject& p = s.CreateObject("Player");
            p.setTag("Player");
            p.AddComponent<CharacterController>();
            animator = p.AddComponent<Animator>();
            controller = p.AddComponent<PlayerController>();
            controller->gameVariable = gv;
            controller->variableJoystick = joystick;
            player = &p;
        });
        r.Step(1, kDt);
    }
    // Holds the joystick pushed by (x, y) of its travel; takes two frames (press, then drag).
    void Push(float x, float y) {
        r.input().SetPointer(kPress, true);
        r.Step(1, kDt);
        // The drag is set but not stepped, so it shows in the caller's next Step. A push of (0.2,
        // 0) puts the pointer 20 pixels right of the press.
        r.input().SetPointer(kPress + Vector2(x, y) * joystick->radius, true);
    }
    void Hold(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys)
            r.input().SetKey(k, true);
    }
    Vector3 Position() const { return player->transform().position(); }
    float AngleTo(float yaw) const {
        return Quat::Angle(player->transform().rotation(), Quat::Euler(0, yaw, 0));
    }

    HeadlessRunner r;
    // These point into the scene loaded last; running SetUp again replaces them together.
    Joystick* joystick = nullptr;
    GameVariable* gv = nullptr;
    Animator* animator = nullptr;
    PlayerController* controller = nullptr;
    GameObject* player = nullptr;
};

struct InputCase {
    const char* name;
    Vector2 joystick; // (0, 0): not touched
    std::initializer_list<KeyCode> keys;
    Vector3 direction; // of the walk, unit length or zero
};

// The two axes are combined and then scaled to unit length: up 1 with right 1 gives 0.7071 each,
// and right 1 with -0.3 is divided by 1.044, giving (0.9578, -0.2873).
const InputCase kInputCases[] = {
    {"idle", {0, 0}, {}, {0, 0, 0}},
    {"small push walks at full speed", {0.2f, 0}, {}, {1, 0, 0}},
    {"keys when the joystick is idle", {0, 0}, {KeyCode::UpArrow}, {0, 0, 1}},
    {"two keys", {0, 0}, {KeyCode::LeftArrow, KeyCode::S}, {-0.70710678f, 0, -0.70710678f}},
    {"joystick up, axis right", {0, 1}, {KeyCode::RightArrow}, {0.70710678f, 0, 0.70710678f}},
    {"joystick wins its own axis", {-0.5f, 0}, {KeyCode::RightArrow}, {-1, 0, 0}},
    // The axis has ramped up to 1 by the time of the measured frame; the joystick gives -0.3.
    {"joystick wins vertically too",
     {0, -0.3f},
     {KeyCode::UpArrow, KeyCode::D},
     {0.9578263f, 0, -0.2873479f}},
};

TEST_F(Walking, EachAxisFallsBackToItsNamedAxisOnlyWhenTheJoystickIsZeroThere) {
    for (const InputCase& c : kInputCases) {
        // Input goes first because SetUp steps a frame, in which a key left over from the previous
        // case would already move the new player.
        r.input().ReleaseAll();
        SetUp();
        Hold(c.keys);
        if (c.joystick != Vector2(0, 0)) Push(c.joystick.x, c.joystick.y);
        // Twenty frames let the key axis ramp up and the turn finish: at 700 degrees a second a
        // frame turns 11.67 degrees, so the 135 degrees of the two-key case take 12 frames.
        r.Step(20, kDt);
        const Vector3 before = Position();
        r.Step(1, kDt);
        const Vector3 step = Position() - before;
        const Vector3 expected = c.direction * 6.0f * kDt;
        EXPECT_NEAR(step.x, expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(step.z, expected.z, 1e-4f) << c.name;
        EXPECT_EQ(step.y, 0.0f) << c.name;
        const bool moving = glm::length(c.direction) > 0;
        EXPECT_EQ(animator->GetFloat("Speed"), moving ? 6.0f : 0.0f) << c.name;
        if (moving) {
            EXPECT_NEAR(controller->moveDirection.x, c.direction.x * 6.0f, 1e-4f) << c.name;
            EXPECT_NEAR(controller->moveDirection.z, c.direction.z * 6.0f, 1e-4f) << c.name;
            // Facing the walk after the turn.
            EXPECT_NEAR(glm::dot(player->transform().forward(), c.direction), 1.0f, 1e-4f) << c.name;
        } else {
            EXPECT_LT(AngleTo(0), 1e-3f) << c.name;
        }
    }
}

// Seven frames turn 7 * 11.67 = 81.7 degrees, leaving 8.3; the eighth covers the rest and stops at
// -90 without overshooting.
TEST_F(Walking, TurnsAtMostSevenHundredDegreesASecondWhileAlreadyMoving) {
    Hold({KeyCode::LeftArrow});
    r.Step(7, kDt); // 81.7 degrees of the 90
    EXPECT_GT(AngleTo(-90), 5.0f);
    EXPECT_LT(Position().x, 0.0f); // it walks left while still turning
    r.Step(1, kDt);
    EXPECT_LT(AngleTo(-90), 1e-3f);
}

TEST_F(Walking, PlaybackSpeedKeepsItsLastMovingValueWhileStanding) {
    EXPECT_EQ(animator->speed, 1.0f);
    Hold({KeyCode::UpArrow});
    r.Step(5, kDt);
    EXPECT_EQ(animator->speed, 2.0f);
    r.input().SetKey(KeyCode::UpArrow, false);
    r.Step(30, kDt);
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_EQ(animator->speed, 2.0f);
}

// Any nonzero axis raises the animator's Speed to 1, while a push this small is below what turns
// or moves the player. The result lies between standing (0) and walking (6).
TEST_F(Walking, ANegligiblePushCountsAsInputButNeitherTurnsNorMoves) {
    r.input().SetPointer(Vector2(1, 1), true);
    r.Step(1, kDt);
    r.input().SetPointer(Vector2(1.0005f, 1), true); // 5e-6 of the travel
    r.Step(3, kDt);
    ASSERT_GT(joystick->Horizontal(), 0.0f);
    EXPECT_EQ(animator->GetFloat("Speed"), 1.0f);
    EXPECT_EQ(Position(), Vector3(0));
    EXPECT_LT(AngleTo(0), 1e-3f);
}

TEST_F(Walking, SpeedIsTwiceTheBaseWhateverTheUpgradeOrBoost) {
    gv->moveSpeedPlayer = 10;
    gv->buffSpeed = true;
    Hold({KeyCode::RightArrow});
    r.Step(10, kDt);
    EXPECT_FLOAT_EQ(controller->moveDirection.x, 6.0f);
    // The base is read again while walking, so 4 gives 8 one frame later; the playback speed stays
    // at 2.
    gv->moveSpeedDasar = 4;
    r.Step(1, kDt);
    EXPECT_FLOAT_EQ(controller->moveDirection.x, 8.0f);
    EXPECT_FLOAT_EQ(animator->speed, 2.0f);
}

} // namespace
