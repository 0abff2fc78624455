#pragma once
// One advert offer standing in the café: a logo bobbing over a fill bar. A player standing on it
// first dwells, then fills the bar, and then takes it: its advert is asked for (or, for the
// investor, the investor panel opens) and the offer goes. Leaving keeps the gathered times.
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/UI.h"

#include <string>

class IklanController;

class TriggerIklan : public engine::Component {
public:
    std::string hadiah;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> logoHadiah;
    engine::Ref<engine::Image> imageFillProgress;
    float waktuTriggerPlayer = 0.5f;
    float waktuTriggerMulaiIklan = 2;
    float increaseYPos = 0.3f;
    float currentWaktuTriggerPlayer = 0;
    float currentWaktuTriggerMulaiIklan = 0;
    bool putarIklan = false;
    engine::Ref<IklanController> iklanController;

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;

    void StopTween();
};
