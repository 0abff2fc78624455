#pragma once
// The floating "+amount" over a collected pile: pops in, faces the camera, then goes.
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/UI.h"

class AnimasiCoin : public engine::Component {
public:
    engine::Ref<engine::Text> textAmount;
    engine::Ref<engine::SceneCamera> mainCamera;

    void Start() override;
    void LateUpdate() override;

    void Setup(float amount);
};
