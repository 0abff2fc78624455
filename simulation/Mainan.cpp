/*
 * Runs a station's cycle from reservation to clean. SetupMainan() stores the name of the expected
 * customer, OnTriggerEnter() matches it and starts the MulaiBermain() coroutine, which plays out
 * the visit and then leaves trash and, except at an arcade, turned parts. OnTriggerStay() does the
 * cleaning, guided by two flags: kotor while trash lies here, then brantakan while the parts need
 * turning back. An arcade finishes in SampahHabis(), the other types in SelesaikanBrantakan().
 * firstEnter keeps a second visit from starting while the coroutine is still running.
 */
#include "simulation/Mainan.h"

#include "core/AudioManager.h"
#include "core/LevelSistem.h"
#include "core/ObjektifMisi.h"
#include "simulation/ItemSampah.h"
#include "simulation/LevelMainan.h"
#include "simulation/NpcPelanggan.h"
#include "simulation/TrashSpawner.h"

#include <algorithm>

using namespace engine;

void Mainan::Start() {
    audioManager = AudioManager::Instance;
    objektifMisi = ObjektifMisi::Instance;
    levelSistem = LevelSistem::Instance;
    trashSpawner = TrashSpawner::Instance;
    levelMainan = GetComponent<LevelMainan>();
    // A LevelMainan may already have pointed komponen at the list of its current entry; that one
    // is kept.
    if (!komponen) komponen = &komponenScene_;
    CekKomponen(*komponen, "komponen");
    // Room for a mess of every part, made once rather than at the first mess.
    posisiAwal_.reserve(komponen->size());
    rotationTweens.reserve(komponen->size());
    if (!boxCollider) Debug::LogError("Mainan {}: no boxCollider for the trash", gameObject().name());
    OnAktif.Invoke();
}

// These tweens are made with SetAutoKill(false), so they do not go away by themselves when
// complete.
void Mainan::OnDestroy() {
    for (TweenHandle& t : rotationTweens)
        t.Kill();
}

// Pads the caller's own list with one shared empty child, made at the first need. The vector
// object stays the same, so a komponen pointer to it remains good.
void Mainan::CekKomponen(std::vector<Ref<GameObject>>& parts, std::string_view what) {
    if (parts.size() >= kMinKomponen) return;
    Debug::LogError("Mainan {}: {} has {} parts, needs {}", gameObject().name(), what, parts.size(),
                    kMinKomponen);
    if (!komponenCadangan_) komponenCadangan_ = &scene().CreateObject("komponen", &transform());
    while (parts.size() < kMinKomponen)
        parts.emplace_back(komponenCadangan_);
}

GameObject* Mainan::Komponen(size_t i) const {
    if (!komponen || i >= komponen->size()) return nullptr;
    return (*komponen)[i].get();
}

void Mainan::Tampil(const Ref<GameObject>& bar, bool on) {
    if (bar) bar->SetActive(on);
}

void Mainan::Isi(const Ref<Image>& fill, float amount) {
    if (fill) fill->setFillAmount(amount);
}

void Mainan::SetupMainan(const std::string& randomId) {
    gameObject().setTag("Untagged");
    idNpc = randomId;
    OnTakken.Invoke(this);
}

void Mainan::OnTriggerEnter(Collider& other) {
    const GameObject& obj = other.gameObject();
    // Served only while reserved for exactly this name.
    if (idNpc.empty() || obj.name() != idNpc) return;
    NpcPelanggan* npc = obj.GetComponent<NpcPelanggan>();
    if (!npc) return;
    if (firstEnter) {
        // The last play still counts as running (an arcade freed early): this one starts when it ends.
        if (npc != npcPelanggan.get()) menunggu_ = npc;
        return;
    }
    Datang(*npc);
}

void Mainan::Datang(NpcPelanggan& npc) {
    firstEnter = true;
    npcPelanggan = &npc;
    StartCoroutine(MulaiBermain(&npc));
}

// Takes the Ref by value, because the customer may vanish during a wait; the steps that use it
// test it again, and without a customer the station still runs through to the mess.
Routine Mainan::MulaiBermain(Ref<NpcPelanggan> npc) {
    co_await WaitForSeconds(1.0f);
    if (npc) {
        const int level = levelMainan ? levelMainan->currentLevel : 1;
        co_await npc->StartCoroutine(npc->SampeDiMainan(thisTipeMainan, level));
    }
    OnMain.Invoke();
    if (npc && posisiDuduk) {
        npc->transform().setRotation(posisiDuduk->transform().rotation());
        Tween::Move(npc->transform(), posisiDuduk->transform().position(), 1.0f);
    }

    // Needs, in this order; a customer that is gone has none.
    if (npc) npc->IsTidur();
    co_await WaitUntil([npc] { return !npc || !npc->tidur; });
    if (npc) npc->IsRokok();
    co_await WaitUntil([npc] { return !npc || !npc->rokok; });
    if (npc) npc->IsPesanKopi();
    co_await WaitUntil([npc] { return !npc || !npc->pesanKopi; });
    co_await WaitUntil([npc] { return !npc || !npc->pesanCola; });
    if (npc) npc->IsPesanMie();
    co_await WaitUntil([npc] { return !npc || !npc->pesanMie; });

    Tampil(progressMain, true);
    // Counts down, so the bar empties: 3 s left of 10 shows 0.3. A waktuBermain of zero skips the
    // loop and with it the division.
    currentTimeBermain = waktuBermain;
    while (currentTimeBermain > 0) {
        currentTimeBermain -= Time::deltaTime();
        Isi(valueProgressMain, currentTimeBermain / waktuBermain);
        co_await NextFrame();
    }

    Tampil(progressMain, false);
    // The reservation is used up: walking through again serves nobody.
    idNpc.clear();
    OnselesaiMain.Invoke(npc.get());
    selesaiMain.Invoke();
    gameObject().setTag("Mainan");
    rewind = false;
    // Set before Brantakin(), which waits a frame: with brantakan alone set, OnTriggerStay() could
    // start on the parts before the trash is down.
    kotor = true;

    if (pcZero && !firstPlay) {
        firstPlay = true;
        if (objektifMisi) objektifMisi->ShowObjektif(0);
    }
    if (thisTipeMainan != TipeMainan::Arcade) {
        brantakan = true;
        co_await StartCoroutine(Brantakin());
    }
    if (levelSistem) levelSistem->IncreaseProgress(1);
    co_await StartCoroutine(SpawnSampah());
    // No trash came (no spawner or templates): nothing to pick up, so the station goes on.
    if (listSampah.empty()) SampahHabis(false);
    OnKotor.Invoke(&gameObject());

    co_await WaitForSeconds(2.0f);
    firstEnter = false;
    // A customer who came during the last round is served only if the reservation still bears its
    // name. menunggu_ is emptied first, so nobody is taken up twice.
    const Ref<NpcPelanggan> next = menunggu_;
    menunggu_ = nullptr;
    if (next && !idNpc.empty() && next->gameObject().name() == idNpc) Datang(*next);
}

Routine Mainan::Brantakin() {
    Tampil(progressBrantakan, true);
    Isi(valueProgressBrantakan, 0);
    currentTimeBrantakan = 0;
    for (TweenHandle& t : rotationTweens)
        t.Kill();
    rotationTweens.clear();
    posisiAwal_.clear();
    if (komponen) {
        for (const Ref<GameObject>& part : *komponen) {
            if (!part || part->name() == "meja") continue;
            const int x = Random::Range(0, 360);
            const int y = Random::Range(0, 360);
            const int z = Random::Range(0, 360);
            posisiAwal_.push_back({part, part->transform().localRotation()});
            // SetAutoKill(false) keeps the finished tween alive for PlayBackwards() in
            // OnTriggerStay().
            rotationTweens.push_back(
                Tween::Rotate(part->transform(),
                              Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)),
                              1.0f)
                    .SetEase(Ease::Linear)
                    .SetAutoKill(false));
        }
    }
    co_await NextFrame();
}

Routine Mainan::SpawnSampah() {
    Tampil(progressKotor, true);
    Isi(valueProgressKotor, 1);
    // The upper bound is excluded, so this asks for 2 to 4 items.
    const int n = Random::Range(2, 5);
    listSampah.clear();
    if (trashSpawner && boxCollider) listSampah = trashSpawner->SpawnTrash(*boxCollider, n);
    // The total is what was really placed, not n, so the bar divides by the right count: 4 placed
    // and 1 taken shows 0.75.
    totalProgressKotor = static_cast<float>(listSampah.size());
    // Both take methods of ItemSampah need this link back to the station and do nothing without
    // it.
    for (const Ref<GameObject>& item : listSampah)
        if (ItemSampah* sampah = item ? item->GetComponent<ItemSampah>() : nullptr) sampah->mainan = this;
    co_await NextFrame();
}

void Mainan::OnTriggerStay(Collider& other) {
    const GameObject& obj = other.gameObject();
    if (kotor) {
        // The trash comes first: nothing else happens while it lies here.
        if (!obj.CompareTag("Player")) return;
        if (currentWaktuPickupSampah < waktuPickupSampah) {
            currentWaktuPickupSampah += Time::deltaTime();
            return;
        }
        // The list can still be empty between the end of play and SpawnSampah().
        if (listSampah.empty() || !listSampah.front()) return;
        if (ItemSampah* item = listSampah.front()->GetComponent<ItemSampah>()) {
            item->DiambilPlayer();
            // Also reset when the player had no room, so the next try comes a full interval later.
            currentWaktuPickupSampah = 0;
        }
        return;
    }
    if (!brantakan) return;
    const bool player = obj.CompareTag("Player");
    if (!player && !obj.CompareTag("KaryawanBersihBersih")) return;
    // The turn back starts at the first touch and runs on its own clock; rewind stops it from
    // being started again on each call.
    if (!rewind) {
        rewind = true;
        for (TweenHandle& t : rotationTweens)
            t.PlayBackwards();
    }
    if (currentTimeBrantakan < waktuBersihin) {
        if (player && audioManager) audioManager->PlayFx2("build");
        // Player and cleaner add to the same time, and it is kept when they leave.
        currentTimeBrantakan += Time::deltaTime();
        Isi(valueProgressBrantakan, currentTimeBrantakan / waktuBersihin);
        return;
    }
    if (player && audioManager) {
        audioManager->StopFx2();
        audioManager->PlayFx("build jadi");
    }
    SelesaikanBrantakan();
}

void Mainan::KurangiSampah(GameObject* item, bool player) {
    // A call that comes after the last item is gone must not run SampahHabis() again.
    if (listSampah.empty()) return;
    const auto it = std::find(listSampah.begin(), listSampah.end(), item);
    if (it != listSampah.end()) listSampah.erase(it);
    if (totalProgressKotor > 0)
        Isi(valueProgressKotor, static_cast<float>(listSampah.size()) / totalProgressKotor);
    if (!listSampah.empty()) return;
    SampahHabis(player);
}

void Mainan::SampahHabis(bool player) {
    // Clearing kotor opens the way to the parts in OnTriggerStay(); for types other than an
    // arcade, OnFinish waits for that work.
    kotor = false;
    selesaiDibersihin.Invoke();
    Tampil(progressKotor, false);
    if (thisTipeMainan != TipeMainan::Arcade) return;
    OnFinish.Invoke(this);
    if (!player) return;
    if (audioManager) {
        audioManager->StopFx2();
        audioManager->PlayFx("build jadi");
    }
    Partikel();
}

void Mainan::SelesaikanBrantakan() {
    OnSelesaiDibersihin.Invoke(&gameObject());
    OnFinish.Invoke(this);
    brantakan = false;
    Tampil(progressBrantakan, false);
    for (TweenHandle& t : rotationTweens)
        t.Kill();
    rotationTweens.clear();
    // Undone early, the turn back may not have reached the start: the parts end where they were.
    for (const PosisiAwal& p : posisiAwal_)
        if (p.part) p.part->transform().setLocalRotation(p.rotation);
    posisiAwal_.clear();
    Partikel();
    if (pcZero && !firstClean) {
        firstClean = true;
        if (objektifMisi) {
            objektifMisi->CompletedObjektif(3);
            objektifMisi->ShowObjektif(2);
        }
    }
}

void Mainan::Partikel() {
    if (!fxBrantakan) return;
    const GameObject* first = Komponen(0);
    const Vector3 at = first ? first->transform().position() : transform().position();
    Instantiate(fxBrantakan, at, Quat::Identity());
}

void Mainan::describeSave(SaveFields& save) {
    // Both flags are saved, so the objectives tied to the first play and the first cleaning come
    // up once, not once per run.
    save.field("firstPlay", firstPlay);
    save.field("firstClean", firstClean);
}
