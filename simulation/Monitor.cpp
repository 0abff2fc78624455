#include "simulation/Monitor.h"

#include "simulation/Mainan.h"

using namespace engine;

void Monitor::Start() {
    mainan = GetComponentInParent<Mainan>();
    if (mainan) {
        mainan->OnMain += Delegate<>(this, &Monitor::OnMain);
        mainan->OnKotor += Delegate<GameObject*>(this, &Monitor::OnKotor);
    } else {
        Debug::LogError("Monitor {}: no Mainan on the screen or above it", gameObject().name());
    }
    if (listGambar.empty()) Debug::LogError("Monitor {}: listGambar is empty", gameObject().name());
    if (image) image->color = Color(0, 0, 0, 1);
}

void Monitor::OnDestroy() {
    if (!mainan) return;
    mainan->OnMain -= Delegate<>(this, &Monitor::OnMain);
    mainan->OnKotor -= Delegate<GameObject*>(this, &Monitor::OnKotor);
}

void Monitor::OnMain() {
    monitorNyala = true;
    if (!gameObject().activeInHierarchy()) return;
    // One slideshow at a time, even when a play starts before the last one has seen it is off.
    StopCoroutine(slideshow_);
    slideshow_ = StartCoroutine(HidupkanMonitor());
}

Routine Monitor::HidupkanMonitor() {
    if (imageObj) imageObj->SetActive(true);
    if (image) image->color = Color(1, 1, 1, 1);
    while (monitorNyala) {
        // Without pictures the screen stays lit on what it shows.
        if (image && !listGambar.empty())
            image->sprite =
                listGambar[static_cast<size_t>(Random::Range(0, static_cast<int>(listGambar.size())))];
        co_await WaitForSeconds(waktuGantiGambar);
    }
}

void Monitor::OnKotor(GameObject*) {
    monitorNyala = false;
    if (imageObj) imageObj->SetActive(false);
}
