/*
 * Each frame reads the input, turns the character and moves it. The input is reduced to a
 * direction of length 1 or 0, so how far the stick is pushed does not change the speed. Without
 * gameVariable the character still turns but does not move.
 */
#include "core/PlayerController.h"

#include "core/GameVariable.h"

#include <cmath>

using namespace engine;

void PlayerController::Start() {
    animator = GetComponent<Animator>();
    characterController = GetComponent<CharacterController>();
}

void PlayerController::Update() {
    MovePlayer();
}

float PlayerController::GetInputValue(float joystickValue, std::string_view axisName) const {
    return joystickValue != 0.0f ? joystickValue : Input::GetAxis(axisName);
}

void PlayerController::MovePlayer() {
    const float h = GetInputValue(variableJoystick ? variableJoystick->Horizontal() : 0.0f, "Horizontal");
    const float v = GetInputValue(variableJoystick ? variableJoystick->Vertical() : 0.0f, "Vertical");
    if (animator) animator->SetFloat("Speed", (h == 0.0f && v == 0.0f) ? 0.0f : 1.0f);

    // Any input that is not negligible walks at full speed.
    Vector3 d(h, 0.0f, v);
    // Input (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8); near-zero input becomes zero instead
    // of being divided by almost nothing.
    const float length = glm::length(d);
    d = length > 0.00001f ? d / length : Vector3(0.0f);
    // Leaving before the turn keeps the last facing while the player stands still.
    if (glm::length(d) < 0.1f) return;

    // The angle is measured from +z: direction (1, 0, 0) gives 90 degrees, a turn of about 0.13 s
    // at 700 degrees per second.
    const Quaternion target = Quat::Euler(0.0f, std::atan2(d.x, d.z) * Mathf::Rad2Deg, 0.0f);
    transform().setRotation(
        Quat::RotateTowards(transform().rotation(), target, rotationSpeed * Time::deltaTime()));

    if (!gameVariable) return;
    const float dasar = gameVariable->moveSpeedDasar;
    const float s = 2.0f * dasar;
    if (animator) {
        animator->SetFloat("Speed", s);
        animator->speed = s / dasar;
    }
    moveDirection = d * s;
    if (characterController) characterController->Move(moveDirection * Time::deltaTime());
}
