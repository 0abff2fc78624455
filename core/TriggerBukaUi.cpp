#include "core/TriggerBukaUi.h"

using namespace engine;

TriggerBukaUi::TriggerBukaUi() {
    Method("Wait", [this] { Wait(); });
}

void TriggerBukaUi::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player") || firstEnter) return;
    firstEnter = true;
    // Never cancelled: a quick leave and return finds the panel opened by the first entry's call.
    Invoke("Wait", 1.0f);
}

void TriggerBukaUi::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("Player")) firstEnter = false;
}

void TriggerBukaUi::Wait() {
    if (!firstEnter) return;
    BukaUi();
    if (panelUi) panelUi->SetActive(true);
}
