#include "core/LowerLevel.h"

#include "core/AktifasiKasir.h"

using namespace engine;

void LowerLevel::Awake() {
    aktifasiKasir = GetComponent<AktifasiKasir>();
    if (!aktifasiKasir) return;
    aktifasiKasir->OnAktifAction += Delegate<>(this, &LowerLevel::OnAktifAction);
    // A purchase made during play replaces the lower object at once, not only from the next start.
    const Ref<LowerLevel> self(this);
    aktifasiKasir->onFirstAktif.AddListener([self] {
        if (self) self->OnAktifAction();
    });
}

void LowerLevel::OnDestroy() {
    if (aktifasiKasir) aktifasiKasir->OnAktifAction -= Delegate<>(this, &LowerLevel::OnAktifAction);
}

void LowerLevel::OnAktifAction() {
    if (lowerLevel) lowerLevel->SetActive(false);
    Debug::Log("nonaktif");
}
