/*
 * Load builds a fresh headless scene in a fixed order: services first, then the player wired to
 * them, then whatever the test's own builder adds, and last one frame. The builder calls
 * MakeStation, which wires a Mainan to its parts, bars, seat and trash area and keeps a Station
 * record that the test reads later. Once Load has returned, Customer and Cleaner add people to the
 * running scene, and Serve and PlayThrough take a station through a visit. The raw pointers in the
 * fixture and in the Station records point into the current scene, so a further Load makes them
 * stale until they are set again.
 */
#pragma once
// A small café for the station tests: the services a station and the trash call, the player with
// its carried stack, stations with their parts, bars and trash area, customers and cleaners.
#include "core/AktifasiKasir.h"
#include "core/AudioManager.h"
#include "core/CoinSpawner.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "core/NotifikasiSistem.h"
#include "core/ObjektifMisi.h"
#include "core/PlayerPickup.h"
#include "core/SaveGame.h"
#include "simulation/ItemSampah.h"
#include "simulation/LevelMainan.h"
#include "simulation/Mainan.h"
#include "simulation/NpcPelanggan.h"
#include "simulation/TrashSpawner.h"
#include "simulation/TriggerUpgradeMainan.h"

#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace station_test {

using namespace engine;

inline const Vector3 kOutside(30, 0, 0);

struct StationSetup {
    std::string name = "PC";
    Mainan::TipeMainan type = Mainan::TipeMainan::Pc;
    bool pcZero = false;
    // Given to setPosition rather than setLocalPosition, so it is a world position even when a
    // parent is set.
    Vector3 at{0, 0, 0};
    // The station's parts, used as its komponen list when it has no level table.
    std::vector<std::string> parts = {"kursi", "meja", "layar"};
    // PlayThrough waits at most 20 for the trash, so a play time close to that or longer would
    // fail there.
    float waktuBermain = 10;
    GameObject* parent = nullptr;
};

// One station, its parts, bars, seat and trash area. Parts are children of the station.
struct Station {
    // The scene owns the objects behind these raw pointers; the record only looks at them.
    Mainan* mainan = nullptr;
    GameObject* object = nullptr;
    std::vector<GameObject*> parts;
    // Gains one entry each time the station's fxBrantakan prefab is instantiated, oldest first, so
    // its size tells how many bursts were made.
    std::vector<Ref<GameObject>> bursts;
    // Half a unit along z from the centre, well within the 1.5 the volume reaches: a station at
    // (0, 0, 0) gives (0, 0, 0.5). The station's rotation is not taken into account.
    Vector3 inside() const { return object->transform().position() + Vector3(0, 0, 0.5f); }
};

// Fixture that owns one running scene at a time. A test calls Load before it uses r(), a service
// pointer or one of the people helpers, and may call Load again to start over with the same save
// folder.
class Cafe : public ::testing::Test {
protected:
    // Builds the services and the player, then the rest of the scene, and runs the first frame.
    void Load(const std::function<void(Scene&)>& rest, bool withSave = false) {
        // make_unique would build the new runner before the assignment destroyed the old one, so
        // without this reset two runners would exist side by side for a moment.
        runner.reset();
        runner = std::make_unique<HeadlessRunner>(seed);
        // Set before the scene is built, so a SaveGame in it works in this test's own folder. The
        // folder lives as long as the fixture, so a second Load in the same test finds what the
        // first one saved.
        SaveLibrary::current().setFolder(folder.path());
        stations.clear();
        // Only a load with withSave sets this again. The other service pointers are overwritten by
        // each load and need no reset.
        saveGame = nullptr;
        runner->Load([this, rest, withSave](Scene& s) {
            // Each order value comes from the class itself, so a change to a class's constant
            // reaches this scene without an edit here.
            s.SetExecutionOrder<SaveGame>(SaveGame::kExecutionOrder);
            s.SetExecutionOrder<ObjektifMisi>(ObjektifMisi::kExecutionOrder);
            s.SetExecutionOrder<LevelMainan>(LevelMainan::kExecutionOrder);
            s.SetExecutionOrder<TrashSpawner>(TrashSpawner::kExecutionOrder);
            if (withSave) saveGame = s.CreateObject("SaveGame").AddComponent<SaveGame>();
            gv = s.CreateObject("GameVariable").AddComponent<GameVariable>();
            notif = s.CreateObject("NotifikasiSistem").AddComponent<NotifikasiSistem>();
            GameObject& sound = s.CreateObject("AudioManager");
            audio = sound.AddComponent<AudioManager>();
            fx2 = s.CreateObject("Fx2").AddComponent<AudioSource>();
            audio->audioSourceFx2 = fx2;
            // The clips are silent and differ in name and length, so Fx2Clip can tell them apart
            // by name.
            audio->listFx = {Clip("build", 0.1f), Clip("build jadi", 1.0f), Clip("pickup", 0.1f),
                             Clip("buang sampah", 0.5f)};
            coins = s.CreateObject("CoinSpawner").AddComponent<CoinSpawner>();
            coins->gameVariable = gv;
            level = s.CreateObject("LevelSistem").AddComponent<LevelSistem>();
            misi = s.CreateObject("ObjektifMisi").AddComponent<ObjektifMisi>();
            // listObjektif and isi are given the same length, five, so one index fits both.
            misi->listObjektif = std::make_shared<std::vector<bool>>(5, false);
            misi->isi.resize(5);
            // SaveGame is created before ObjektifMisi, so the link can be made only here.
            if (saveGame) saveGame->objektifMisi = misi;
            GameObject& spawner = s.CreateObject("TrashSpawner");
            trash = spawner.AddComponent<TrashSpawner>();
            trash->trashListTemplate = {TrashTemplate()};

            // The player comes after the services because its pickup is handed pointers to three
            // of them.
            player = &s.CreateObject("Player");
            player->setTag("Player");
            Body(*player);
            // Parked away from the stations, so the first frame does not already find the player
            // inside one.
            player->transform().setPosition(kOutside);
            pickup = player->AddComponent<PlayerPickup>();
            // As a child of the player, the stack's anchor moves along whenever a test repositions
            // the player.
            pickup->backpack = &s.CreateObject("Backpack", &player->transform());
            pickup->gameVariable = gv;
            pickup->notifikasiSistem = notif;
            pickup->audioManager = audio;
            // Runs last, so the test's builder can already use gv, pickup, trash and the other
            // members.
            rest(s);
        });
        // A test therefore sees the scene after its components have had a first frame, not as the
        // builder left it.
        runner->Step();
    }

    // At 100 samples a second, 0.1 seconds gives 10 samples and 1.0 gives 100. The cast cuts off
    // fractions, so a length under 0.01 would give an empty clip.
    static AudioClipPtr Clip(const char* name, float seconds) {
        return AudioClip::Create(name, std::vector<float>(static_cast<size_t>(seconds * 100), 0.0f), 100);
    }
    // The centre lies at half the height, so the capsule stands on the object's origin: it spans y
    // 0 to 1.8 for an object placed on the floor.
    static void Body(GameObject& o) {
        auto* body = o.AddComponent<CapsuleCollider>();
        body->radius = 0.3f;
        body->height = 1.8f;
        body->center = Vector3(0, 0.9f, 0);
    }
    // The function inside the prefab runs for each instantiation, so every piece of trash is an
    // object of its own with fresh components.
    static Prefab TrashTemplate() {
        return Prefab{"Sampah", [](Scene& s) -> GameObject& {
                          GameObject& o = s.CreateObject("Sampah(Clone)");
                          o.setTag("Sampah");
                          o.AddComponent<BoxCollider>()->size = Vector3(0.3f);
                          o.AddComponent<Rigidbody>();
                          o.AddComponent<ItemSampah>();
                          return o;
                      }};
    }

    // A station object with its volume, parts, bars, seat and trash area. Its komponen list is one
    // of the test's own unless a level table is to give it (ownKomponen false).
    Station& MakeStation(Scene& s, const StationSetup& setup, bool ownKomponen = true) {
        // Held by pointer because the address is handed out: the returned reference and the burst
        // prefab's capture must survive later growth of the stations vector.
        auto st = std::make_unique<Station>();
        GameObject& o = s.CreateObject(setup.name, setup.parent ? &setup.parent->transform() : nullptr);
        o.setTag("Mainan");
        o.transform().setPosition(setup.at);
        auto* volume = o.AddComponent<BoxCollider>();
        volume->isTrigger = true;
        // With its centre one unit up, the volume spans y 0 to 2 and 1.5 units to each side in x
        // and z.
        volume->size = Vector3(3, 2, 3);
        volume->center = Vector3(0, 1, 0);
        Mainan* m = o.AddComponent<Mainan>();
        m->thisTipeMainan = setup.type;
        m->pcZero = setup.pcZero;
        m->waktuBermain = setup.waktuBermain;
        for (size_t i = 0; i < setup.parts.size(); ++i) {
            GameObject& part = s.CreateObject(setup.parts[i], &o.transform());
            // Each part gets its own place and turn, so a part put back in the wrong pose can be
            // noticed. Part 0 sits at x -1 with yaw 0, part 2 at x 1 with yaw 60; a long list
            // simply runs on along x.
            part.transform().setLocalPosition(Vector3(static_cast<float>(i) - 1.0f, 0.5f, -1));
            part.transform().setLocalEulerAngles(Vector3(0, 30.0f * static_cast<float>(i), 0));
            st->parts.push_back(&part);
        }
        // With ownKomponen false the parts still exist and are recorded in the Station, but
        // komponen is left for a level table to supply.
        if (ownKomponen) {
            // komponen is a raw pointer to the list. Each list sits in its own allocation, so
            // adding another station does not move the lists that earlier stations point to.
            ownParts.push_back(std::make_unique<std::vector<Ref<GameObject>>>());
            for (GameObject* p : st->parts)
                ownParts.back()->emplace_back(p);
            m->komponen = ownParts.back().get();
        }
        // Makes a bar and its fill image, and writes both into the station's own fields through
        // the reference parameters. The bar starts inactive, so showing it is left to the station.
        auto bar = [&](const char* name, Ref<GameObject>& obj, Ref<Image>& fill) {
            GameObject& b = s.CreateObject(name, &o.transform());
            b.SetActive(false);
            obj = &b;
            fill = s.CreateObject("Fill", &b.transform()).AddComponent<Image>();
        };
        bar("ProgressMain", m->progressMain, m->valueProgressMain);
        bar("ProgressKotor", m->progressKotor, m->valueProgressKotor);
        bar("ProgressBrantakan", m->progressBrantakan, m->valueProgressBrantakan);
        GameObject& seat = s.CreateObject("PosisiDuduk", &o.transform());
        // One unit in front of the centre and turned by 180, so the seat faces back towards the
        // station.
        seat.transform().setLocalPosition(Vector3(0, 0, 1));
        seat.transform().setLocalEulerAngles(Vector3(0, 180, 0));
        m->posisiDuduk = &seat;
        GameObject& area = s.CreateObject("AreaSampah", &o.transform());
        auto* box = area.AddComponent<BoxCollider>();
        // A flat 2 by 2 area with no height. The box is disabled, so it serves to describe the
        // area rather than to be bumped into.
        box->size = Vector3(2, 0, 2);
        box->setEnabled(false);
        m->boxCollider = box;
        Station* raw = st.get();
        // Captures the record's address, not the unique_ptr, so moving that pointer into stations
        // below leaves the capture valid.
        m->fxBrantakan = Prefab{"FxBrantakan", [raw](Scene& sc) -> GameObject& {
                                    GameObject& fx = sc.CreateObject("FxBrantakan(Clone)");
                                    raw->bursts.emplace_back(&fx);
                                    return fx;
                                }};
        st->mainan = m;
        st->object = &o;
        stations.push_back(std::move(st));
        return *raw;
    }

    // A customer under the route id it was sent with.
    NpcPelanggan& Customer(const std::string& id, Vector3 at = kOutside) {
        // The object's name is the id, which must equal the one passed to SetupMainan for the
        // station to meet the customer it was reserved for.
        GameObject& o = runner->scene().CreateObject(id);
        o.setTag("NpcPelanggan");
        Body(o);
        o.AddComponent<Animator>();
        // The position is set before NpcPelanggan is added, so that component starts out in the
        // right place.
        o.transform().setPosition(at);
        return *o.AddComponent<NpcPelanggan>();
    }
    GameObject& Cleaner(Vector3 at = kOutside) {
        GameObject& o = runner->scene().CreateObject("Cleaner");
        o.setTag("KaryawanBersihBersih");
        Body(o);
        o.transform().setPosition(at);
        return o;
    }
    // Reserves the station and walks a customer of that id into it; steps until the play time runs.
    NpcPelanggan& Serve(Station& st, const std::string& id) {
        // Reserved first, so the station already knows the id when the customer turns up in its
        // volume. The frames that follow are run by the caller.
        st.mainan->SetupMainan(id);
        NpcPelanggan& npc = Customer(id);
        npc.transform().setPosition(st.inside());
        return npc;
    }
    // Serves a customer and runs to the end of its play, when the trash lies.
    void PlayThrough(Station& st, const std::string& id) {
        Serve(st, id);
        // A fatal assertion leaves only this helper, which is why it returns void; the calling
        // test goes on unless it checks for the failure itself.
        ASSERT_TRUE(r().RunUntil([&] { return !st.mainan->listSampah.empty(); }, 20.0f));
        // One frame more, so the test looks at the scene after the frame in which the trash
        // appeared.
        r().Step();
    }
    // Counts voices in use as the total less the idle ones; a result of 0 means that no pooled
    // effect is sounding.
    int BusyVoices() const { return AudioManager::kFxVoices - audio->idleFxVoices(); }
    // The clip pointer is tested before its name is read. An empty result stands both for a silent
    // source and for one without a clip.
    std::string Fx2Clip() const { return fx2->isPlaying() && fx2->clip() ? fx2->clip()->name() : ""; }
    HeadlessRunner& r() { return *runner; }

    // Read when Load makes the runner, so a test that wants another seed must set it before that
    // call.
    uint64_t seed = 7;
    // Declared before runner and so destroyed after it: the folder outlasts the scene that writes
    // to it.
    TempFolder folder;
    std::unique_ptr<HeadlessRunner> runner;
    SaveGame* saveGame = nullptr;
    GameVariable* gv = nullptr;
    NotifikasiSistem* notif = nullptr;
    AudioManager* audio = nullptr;
    AudioSource* fx2 = nullptr;
    CoinSpawner* coins = nullptr;
    LevelSistem* level = nullptr;
    ObjektifMisi* misi = nullptr;
    TrashSpawner* trash = nullptr;
    GameObject* player = nullptr;
    PlayerPickup* pickup = nullptr;
    std::vector<std::unique_ptr<Station>> stations;
    // Keeps the komponen lists that stations point to. Load does not empty it, so lists from an
    // earlier scene stay until the fixture ends.
    std::vector<std::unique_ptr<std::vector<Ref<GameObject>>>> ownParts;
};

} // namespace station_test
