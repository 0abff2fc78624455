/*
 * Messages wait in a queue, and Update starts one ShowBanner coroutine whenever no banner is up. A
 * banner holds its place for 3 + 1 + 0.5 = 4.5 s, after which the next message can follow. A
 * message equal to the last one queued has to pass a limiter made of two flags and a 10 s timer.
 */
#include "core/NotifikasiSistem.h"

#include "platform/Tween.h"

using namespace engine;

namespace {

// The getter supplies the start value, so the bar runs from whatever it shows now to `end`.
TweenHandle Fill(Image& image, float end, float duration) {
    Image* target = &image;
    return Tween::To(
        target, [target] { return target->fillAmount(); }, [target](float f) { target->setFillAmount(f); },
        end, duration);
}

} // namespace

void NotifikasiSistem::Awake() {
    RegisterSingleton(this);
    Method("Wait", [this] { Wait(); });
}

void NotifikasiSistem::Update() {
    if (!showingNotifikasi && !_antrianNotifikasi.empty()) {
        // Set before the coroutine starts, so the next frame cannot open a second banner over this
        // one.
        showingNotifikasi = true;
        StartCoroutine(ShowBanner());
    }
}

void NotifikasiSistem::ShowNotifikasi(std::string_view isiNotif) {
    if (isiNotif == pesanSebelumnya) {
        if (repeatPesan) {
            repeatPesan = false;
            _antrianNotifikasi.emplace_back(isiNotif);
        } else if (!hitungMundur) {
            // The first repeat only starts the timer; repeats during the countdown are dropped,
            // and the first one after it is queued.
            hitungMundur = true;
            Invoke("Wait", 10.0f);
        }
        return;
    }
    pesanSebelumnya = isiNotif;
    _antrianNotifikasi.emplace_back(isiNotif);
}

void NotifikasiSistem::Wait() {
    repeatPesan = true;
    hitungMundur = false;
}

Routine NotifikasiSistem::ShowBanner() {
    if (panelNotifikasi) panelNotifikasi->SetActive(true);
    if (imageNotifikasi) {
        imageNotifikasi->setFillAmount(0);
        Fill(*imageNotifikasi, 1.0f, 1.0f);
    }
    // The queue must not be empty here; Update checks that before starting the coroutine.
    std::string pesan = std::move(_antrianNotifikasi.front());
    _antrianNotifikasi.pop_front();
    if (textNotifikasi) textNotifikasi->text = std::move(pesan);
    co_await WaitForSeconds(3.0f);

    if (imageNotifikasi) Fill(*imageNotifikasi, 0.0f, 1.0f);
    co_await WaitForSeconds(1.0f);

    if (panelNotifikasi) panelNotifikasi->SetActive(false);
    co_await WaitForSeconds(0.5f);

    showingNotifikasi = false;
}
