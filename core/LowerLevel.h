#pragma once
// Hides a further object when the build zone beside it is found bought at start.
#include "platform/Engine.h"

class AktifasiKasir;

class LowerLevel : public engine::Component {
public:
    engine::Ref<engine::GameObject> lowerLevel;
    engine::Ref<AktifasiKasir> aktifasiKasir;

    void Awake() override;
    void OnDestroy() override;

    // The zone is found bought at start. Public for a zone restored while this object is still
    // waiting for its creation, before it has subscribed.
    void OnAktifAction();
};
