#pragma once
// The café's rolling gate. The first opening in the life of a save is shown by its own camera.
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Save.h"
#include "platform/Tween.h"

#include <string_view>

class Tralis : public engine::Component, public engine::Saveable {
public:
    static constexpr float openDuration = 5.0f;
    static constexpr float openScaleY = 0.1515488f;
    static constexpr float openLocalY = 2.3327f;
    // Above every other camera of the rig while the shot runs; 0 gives the view back.
    static constexpr int shotPriority = 20;

    engine::Ref<engine::VirtualCamera> gateCamera;
    bool firstOpen = false;

    Tralis();

    void OpenTralis();

    std::string_view saveName() const override { return "Tralis"; }
    void describeSave(engine::SaveFields& save) override;

private:
    // Ends the first opening's camera shot.
    void ChangeCamera();
};
