#pragma once
// A coin pile lying in the café. The player walking over it sends it to the chest and on into the
// wallet through the credit path; a thief takes it for nothing. Its amount is saved.
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Save.h"

#include <string_view>

class AudioManager;
class ICoinSource;
class PlayerPickup;

class Coin3D : public engine::Component, public engine::Saveable {
public:
    int ammount = 0;
    bool firstEnter = false;
    engine::Ref<PlayerPickup> player;
    // The source that laid the pile, at most one; their concrete classes reach the pile through
    // ICoinSource, so these hold the source's component.
    engine::Ref<engine::Component> triggerNpcKasir;
    engine::Ref<engine::Component> toiletManager;
    engine::Ref<engine::Component> restRoomManager;
    engine::Ref<engine::Component> mesinCapitManager;
    engine::Ref<AudioManager> audioManager;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Setup(int amount, const engine::Vector3& position);
    void SetupDikasir(int amount, const engine::Transform& slot, ICoinSource& source);
    void SetupDiToilet(int amount, const engine::Transform& slot, ICoinSource& source);
    void SetupDiKasur(int amount, const engine::Transform& slot, ICoinSource& source);
    void SetupDiMesinCapit(int amount, const engine::Transform& slot, ICoinSource& source);
    void DiambilMaling();

    std::string_view saveName() const override { return "Coin3D"; }
    void describeSave(engine::SaveFields& save) override;

private:
    void FindServices();
    void SetupAtSlot(int amount, const engine::Transform& slot, ICoinSource& source,
                     engine::Ref<engine::Component>& field);
    void TakenByPlayer();
    void FlightLanded();
};
