#pragma once
// A floor zone that opens a HUD panel once the player has stood in it for a second. The panel
// closes through its own controls, never by leaving.
#include "platform/Engine.h"
#include "platform/Physics.h"

class TriggerBukaUi : public engine::Component {
public:
    engine::Ref<engine::GameObject> panelUi;
    bool firstEnter = false;
    engine::Event<> BukaUi;

    TriggerBukaUi();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Wait();
};
