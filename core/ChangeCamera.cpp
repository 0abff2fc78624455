/*
 * Runs camera visits one at a time from a queue. Change adds a place, Update starts the next visit
 * when none is showing, and the delayed Wait hands the view back, so queued places follow one
 * another. The ShowTempat methods feed the queue through saved counters.
 */
#include "core/ChangeCamera.h"

#include "core/AudioManager.h"
#include "core/SaveCheck.h"

using namespace engine;

namespace {
constexpr float kLamaKunjungan = 2.0f;
constexpr float kTinggiPanah = 4.0f;
constexpr int kBatasTempat = 2;
} // namespace

ChangeCamera::ChangeCamera() {
    // Registers the name that Invoke and CancelInvoke use below.
    Method("Wait", [this] { Wait(); });
}

void ChangeCamera::Awake() {
    if (Instace && Instace.get() != this) {
        Destroy(&gameObject());
        return;
    }
    Instace = this;
}

void ChangeCamera::Change(Transform& objekTransform) {
    GameObject* place = &objekTransform.gameObject();
    // Compares only with the place queued last, even if its visit is long over. A, A queues one
    // visit, while A, B, A queues three.
    if (currentTransform && currentTransform.get() == place) return;
    antrianGantiKamera.emplace_back(place);
    currentTransform = place;
}

void ChangeCamera::Update() {
    if (changeCamera) {
        // The place went away while it was shown: the visit ends now rather than staring at nothing.
        if (!dikunjungi_) {
            // The pending call must go first, or it would cut the next visit short.
            CancelInvoke("Wait");
            Wait();
        }
        return;
    }
    // Places destroyed while they waited are skipped.
    while (!antrianGantiKamera.empty() && !antrianGantiKamera.front())
        antrianGantiKamera.pop_front();
    if (antrianGantiKamera.empty()) return;

    GameObject& place = *antrianGantiKamera.front();
    if (audioManager) audioManager->PlayFx("notif");
    changeCamera = true;
    if (camera1) camera1->SetActive(false);
    if (camera2) camera2->SetActive(true);
    if (visitCamera) visitCamera->setFollow(&place.transform());
    if (pointerArrow) {
        // The arrow takes x and z from the place but a fixed height, whatever the place's own y.
        const Vector3 at = place.transform().position();
        scene().Instantiate(pointerArrow, Vector3(at.x, kTinggiPanah, at.z), Quaternion(1, 0, 0, 0));
    }
    // Remembered before the queue lets go of its entry, so Update can notice if the place is
    // destroyed.
    dikunjungi_ = &place;
    antrianGantiKamera.pop_front();
    Invoke("Wait", kLamaKunjungan);
}

void ChangeCamera::Wait() {
    if (camera1) camera1->SetActive(true);
    if (camera2) camera2->SetActive(false);
    changeCamera = false;
    dikunjungi_ = nullptr;
}

void ChangeCamera::OnDisable() {
    // A visit cut short by the service going away still hands the view back.
    if (!changeCamera) return;
    CancelInvoke("Wait");
    Wait();
}

void ChangeCamera::ShowTempat(int& jumlah, const Ref<GameObject>& tempat) {
    // With a limit of 2, counts 0 and 1 pass and become 1 and 2; the third call stops here. The
    // count rises even if tempat is empty or Change drops a repeat.
    if (jumlah > kBatasTempat - 1) return;
    ++jumlah;
    if (tempat) Change(tempat->transform());
}

void ChangeCamera::ShowTempatKopi() {
    ShowTempat(jumlahTempatKopi, tempatKopi);
}
void ChangeCamera::ShowTempatCola() {
    ShowTempat(jumlahTempatCola, tempatCola);
}
void ChangeCamera::ShowTempatMie() {
    ShowTempat(jumlahTempatMie, tempatMie);
}
void ChangeCamera::ShowTempatTisu() {
    ShowTempat(jumlahTempatTisu, tempatTisu);
}
void ChangeCamera::ShowTempatBantal() {
    ShowTempat(jumlahTempatBantal, tempatBantal);
}
void ChangeCamera::ShowTempatBoneka() {
    ShowTempat(jumlahTempatBoneka, tempatBoneka);
}

void ChangeCamera::ShowPelangganCola(Transform& transform1) {
    // Reads the supply point's counter without raising it, so customers are shown until
    // ShowTempatCola has been counted twice.
    if (jumlahTempatCola <= kBatasTempat - 1) Change(transform1);
}

void ChangeCamera::ShowPelangganMie(Transform& transform1) {
    if (jumlahTempatMie <= kBatasTempat - 1) Change(transform1);
}

void ChangeCamera::describeSave(SaveFields& save) {
    struct Counter {
        const char* name;
        int* value;
    };
    const Counter counters[] = {
        {"jumlahTempatKopi", &jumlahTempatKopi},     {"jumlahTempatTisu", &jumlahTempatTisu},
        {"jumlahTempatBantal", &jumlahTempatBantal}, {"jumlahTempatCola", &jumlahTempatCola},
        {"jumlahTempatMie", &jumlahTempatMie},       {"jumlahTempatBoneka", &jumlahTempatBoneka},
    };
    for (const Counter& c : counters) {
        save.field(c.name, *c.value);
        // Keeps a loaded counter within 0 to 2, the range ShowTempat works in.
        SaveCheck::Clamp(save, "ChangeCamera", c.name, *c.value, 0, kBatasTempat);
    }
}
