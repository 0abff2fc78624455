#pragma once
// Walks the player's character: joystick or named axes (per axis), a bounded turn toward the
// input direction and a fixed speed along the world's x and z axes.
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/UI.h"

#include <string_view>

class GameVariable;

class PlayerController : public engine::Component {
public:
    engine::Ref<GameVariable> gameVariable;
    engine::Ref<engine::Joystick> variableJoystick;
    float rotationSpeed = 700;
    engine::Ref<engine::CharacterController> characterController;
    engine::Vector3 moveDirection{0};
    engine::Ref<engine::Animator> animator;

    void Start() override;
    void Update() override;

    // The joystick's value unless it is exactly 0, else the named axis.
    float GetInputValue(float joystickValue, std::string_view axisName) const;

private:
    void MovePlayer();
};
