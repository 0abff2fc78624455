#include "core/LowerLevel.h"

#include "core/AktifasiKasir.h"

using namespace engine;

void LowerLevel::Awake() {
    aktifasiKasir = GetComponent<AktifasiKasir>();
    if (aktifasiKasir) aktifasiKasir->OnAktifAction += Delegate<>(this, &LowerLevel::OnAktifAction);
}

void LowerLevel::OnDestroy() {
    if (aktifasiKasir) aktifasiKasir->OnAktifAction -= Delegate<>(this, &LowerLevel::OnAktifAction);
}

void LowerLevel::OnAktifAction() {
    if (lowerLevel) lowerLevel->SetActive(false);
    Debug::Log("nonaktif");
}
