/*
 * Load builds the floor, the services, the player and then the test's own part of the scene, and
 * runs one frame. MakeUnit creates one of three unit classes and records its parts under common
 * names in a Unit, so one test body can run over each Kind. Stock, Empty, Check and DelayCheck
 * hide the differently named members of those classes behind a UnitFasilitas reference. After
 * loading, StandIn and Use bring customers to a unit, Carry and Runner bring supplies, and Enter
 * and Leave move somebody in or out. The camera service is switched off on purpose, which lets
 * Visits read what was queued for it.
 */
#pragma once
// A small café for the facility and supply-point tests: a walkable floor, the services the units,
// queues and supply points call, the player with its carried stack, and builders for toilets, beds,
// claw machines, their queues, supply runners and customers.
#include "simulation/CafeTestScene.h"

#include "core/AudioManager.h"
#include "core/ChangeCamera.h"
#include "core/Coin3D.h"
#include "core/LevelSistem.h"
#include "core/NotifikasiSistem.h"
#include "core/PlayerPickup.h"
#include "core/SaveGame.h"
#include "simulation/NpcPelanggan.h"
#include "simulation/UnitKasur.h"
#include "simulation/UnitMesinCapit.h"
#include "simulation/UnitToilet.h"
#include "staff/KaryawanTisu.h"
#include "staff/KaryawanTisuPickup.h"
#include "staff/ManagerKaryawanTisu.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace facility_test {

using namespace engine;

// Resting place for whoever is not taking part. Units should be built well clear of it, since
// their volumes reach 1.5 units from the centre and would catch everyone parked here.
inline const Vector3 kAway(-15, 0, -15);

// The parts every unit kind has, whatever its class calls them.
struct Unit {
    UnitFasilitas* unit = nullptr;
    GameObject* object = nullptr;
    GameObject* spot = nullptr;   // where the manager sends the customer
    GameObject* marker = nullptr; // the "empty" marker
    GameObject* item = nullptr;   // the item shown while stocked (none at a toilet)
    GameObject* inUse = nullptr;  // shown while a customer lies or plays (none at a toilet)
    // The offset of 0.3 along z keeps the point inside the unit's volume, which reaches 1.5 that
    // way.
    Vector3 inside() const { return object->transform().position() + Vector3(0, 0, 0.3f); }
};

// A new kind needs a case in KindName, ItemTag and MakeUnit, and a branch in Stock, Empty, Check
// and DelayCheck.
enum class Kind { Toilet, Kasur, MesinCapit };

// The switch has no default, so compilers that check enum switches can point out a kind without a
// case. The empty string after it is reached only by a value outside the enum.
inline const char* KindName(Kind k) {
    switch (k) {
    case Kind::Toilet:
        return "toilet";
    case Kind::Kasur:
        return "bed";
    case Kind::MesinCapit:
        return "claw machine";
    }
    return "";
}

// Gives the tag to pass to Item, Carry or Runner for goods that belong to this kind of unit.
inline const char* ItemTag(Kind k) {
    switch (k) {
    case Kind::Toilet:
        return "Tisu";
    case Kind::Kasur:
        return "Bantal";
    case Kind::MesinCapit:
        return "Boneka";
    }
    return "";
}

// Returns a reference, so a test can set the count as well as read it. The last cast is to a
// reference: a unit of some fourth class throws std::bad_cast instead of yielding a null pointer.
inline int& Stock(UnitFasilitas& u) {
    if (auto* t = dynamic_cast<UnitToilet*>(&u)) return t->jumlahTisu;
    if (auto* k = dynamic_cast<UnitKasur*>(&u)) return k->jumlahBantal;
    return dynamic_cast<UnitMesinCapit&>(u).jumlahBoneka;
}

// Reads the unit's own flag and does not work it out from the count, so a test can compare the
// two, for example after writing to Stock.
inline bool Empty(UnitFasilitas& u) {
    if (auto* t = dynamic_cast<UnitToilet*>(&u)) return t->tisuHabis;
    if (auto* k = dynamic_cast<UnitKasur*>(&u)) return k->bantalHabis;
    return dynamic_cast<UnitMesinCapit&>(u).bonekaHabis;
}

// Returning the call's result is legal here only because the called methods return void too; it
// ends the function without an else chain.
inline void Check(UnitFasilitas& u) {
    if (auto* t = dynamic_cast<UnitToilet*>(&u)) return t->CekTisu();
    if (auto* k = dynamic_cast<UnitKasur*>(&u)) return k->CekBantal();
    dynamic_cast<UnitMesinCapit&>(u).CekBoneka();
}

// Same choice of class as Check, but through the units' delayed variant, so the effect has to be
// awaited by running frames.
inline void DelayCheck(UnitFasilitas& u) {
    if (auto* t = dynamic_cast<UnitToilet*>(&u)) return t->DelayCekTisu();
    if (auto* k = dynamic_cast<UnitKasur*>(&u)) return k->DelayCekBantal();
    dynamic_cast<UnitMesinCapit&>(u).DelayCekBoneka();
}

// Fixture around one scene, rebuilt by each Load. The builders used inside Load take a Scene,
// while Item, Runner and StandIn reach the running scene through r() and so work only after it.
class Facility : public ::testing::Test {
protected:
    // Builds the services and the player, then the rest of the scene, and runs the first frame.
    void Load(const std::function<void(Scene&)>& rest, bool withSave = false) {
        runner.reset(); // one World at a time
        runner = std::make_unique<HeadlessRunner>(seed);
        // The folder belongs to the fixture and not to the runner, so saved data carries over from
        // one Load to the next within a test.
        SaveLibrary::current().setFolder(folder.path());
        // The records point into the scene that has just been destroyed, so they are dropped
        // before a new one fills the list.
        units.clear();
        saveGame = nullptr;
        runner->Load([this, rest, withSave](Scene& s) {
            s.SetExecutionOrder<SaveGame>(SaveGame::kExecutionOrder);
            s.SetExecutionOrder<ManagerKaryawanTisu>(ManagerKaryawanTisu::kExecutionOrder);
            // The floor goes in before anything that might walk on it.
            cafe_test::AddFloor(s);
            if (withSave) saveGame = s.CreateObject("SaveGame").AddComponent<SaveGame>();
            services.Build(s);
            // A second name for the same component, so tests can write gv without going through
            // services.
            gv = services.gameVariable;
            notif = s.CreateObject("NotifikasiSistem").AddComponent<NotifikasiSistem>();
            GameObject& sound = s.CreateObject("AudioManager");
            audio = sound.AddComponent<AudioManager>();
            fx2 = s.CreateObject("Fx2").AddComponent<AudioSource>();
            audio->audioSourceFx2 = fx2;
            audio->listFx = {Clip("build", 0.1f), Clip("pickup", 0.1f), Clip("notif", 0.1f)};
            level = s.CreateObject("LevelSistem").AddComponent<LevelSistem>();
            camera = s.CreateObject("ChangeCamera").AddComponent<ChangeCamera>();
            // Kept from showing its visits, so the queued places can be read.
            camera->setEnabled(false);
            // Pairs each camera field with the name of the place made for it. std::pair turns the
            // literals into plain pointers, so names of different length still share one type. The
            // three places share one position, so tell them apart by object or name, not by where
            // they are.
            for (auto [field, name] : {std::pair{&camera->tempatTisu, "TempatTisu"},
                                       std::pair{&camera->tempatBantal, "TempatBantal"},
                                       std::pair{&camera->tempatBoneka, "TempatBoneka"}})
                *field = &cafe_test::Place(s, name, Vector3(-8, 0, 8));
            runners = s.CreateObject("ManagerKaryawanTisu").AddComponent<ManagerKaryawanTisu>();

            player = &s.CreateObject("Player");
            player->setTag("Player");
            Body(*player);
            // Away from the units, so a unit does not see the player during the first frame.
            player->transform().setPosition(kAway);
            pickup = player->AddComponent<PlayerPickup>();
            pickup->backpack = &s.CreateObject("Backpack", &player->transform());
            pickup->gameVariable = gv;
            pickup->notifikasiSistem = notif;
            pickup->audioManager = audio;
            // Last in the builder, so the test can already rely on the services, camera, runners
            // and player.
            rest(s);
        });
        runner->Step();
    }

    // A tenth of a second becomes ten silent samples at a rate of 100.
    static AudioClipPtr Clip(const char* name, float seconds) {
        return AudioClip::Create(name, std::vector<float>(static_cast<size_t>(seconds * 100), 0.0f), 100);
    }
    static void Body(GameObject& o) {
        auto* body = o.AddComponent<CapsuleCollider>();
        body->radius = 0.3f;
        body->height = 1.8f;
        body->center = Vector3(0, 0.9f, 0);
    }
    // The position is relative to the parent, so a unit's parts keep their arrangement wherever
    // the unit is placed. Activity is set last, once the object is complete.
    static GameObject& Child(Scene& s, const char* name, GameObject& parent, Vector3 local,
                             bool active = true) {
        GameObject& o = s.CreateObject(name, &parent.transform());
        o.transform().setLocalPosition(local);
        o.SetActive(active);
        return o;
    }

    // A unit with its trigger volume (3 x 2 x 3), spots, markers and stock.
    Unit& MakeUnit(Scene& s, Kind kind, Vector3 at, int stock = 3, const char* name = nullptr) {
        // Allocated on its own, so the reference returned at the end stays valid when more units
        // are added.
        auto u = std::make_unique<Unit>();
        // Without a name the unit is called after its kind, so two units of one kind need explicit
        // names if a test is to find them by name.
        GameObject& o = s.CreateObject(name ? name : KindName(kind));
        o.transform().setPosition(at);
        auto* volume = o.AddComponent<BoxCollider>();
        volume->isTrigger = true;
        volume->size = Vector3(3, 2, 3);
        volume->center = Vector3(0, 1, 0);
        u->object = &o;
        GameObject& trigger = Child(s, "IndikatorTriggerPlayer", o, Vector3(0, 0, -1.2f), false);
        // Starts hidden even when stock is 0, so whether the marker shows is up to the unit's own
        // check.
        u->marker = &Child(s, "IndikatorHabis", o, Vector3(0, 2, 0), false);
        switch (kind) {
        case Kind::Toilet: {
            auto* t = o.AddComponent<UnitToilet>();
            t->jumlahTisu = stock;
            t->indikatorTisuHabis = u->marker;
            // The spot is the door side, at z -1, while the bowl lies opposite at z 1. A customer
            // is sent to the first and ends up at the second, so the two must not be swapped.
            u->spot = &Child(s, "PosisiPintu", o, Vector3(0, 0, -1));
            t->posisiPintu = u->spot;
            t->wc = &Child(s, "Wc", o, Vector3(0, 0, 1));
            // Turned by 180, so that someone seated there looks back at the door.
            t->wc->transform().setLocalEulerAngles(Vector3(0, 180, 0));
            t->pintuToilet = &Child(s, "PintuToilet", o, Vector3(0.5f, 0, -0.5f));
            t->rotateY = 90;
            u->unit = t;
            break;
        }
        case Kind::Kasur: {
            auto* k = o.AddComponent<UnitKasur>();
            k->jumlahBantal = stock;
            k->indikatorBantalHabis = u->marker;
            // Raised half a unit, because the customer lies on the bed and not on the floor.
            u->spot = &Child(s, "PosisiTidur", o, Vector3(0, 0.5f, 0.5f));
            // A turn that differs from the default, so a customer who did not take over the spot's
            // rotation would show it.
            u->spot->transform().setLocalEulerAngles(Vector3(0, 90, 0));
            k->posisiTidur = u->spot;
            u->item = &Child(s, "Bantal", o, Vector3(0, 0.6f, 1));
            k->bantal = u->item;
            u->inUse = &Child(s, "IndikatorTidur", o, Vector3(0, 2.5f, 0), false);
            k->indikatorTidur = u->inUse;
            u->unit = k;
            break;
        }
        case Kind::MesinCapit: {
            auto* m = o.AddComponent<UnitMesinCapit>();
            m->jumlahBoneka = stock;
            m->indikatorBonekaHabis = u->marker;
            u->spot = &Child(s, "PosisiMain", o, Vector3(0, 0, -1));
            m->posisiMain = u->spot;
            u->item = &Child(s, "Boneka", o, Vector3(0, 1, 0));
            m->boneka = u->item;
            u->inUse = &Child(s, "IndikatorMain", o, Vector3(0, 2.5f, 0), false);
            // The claw machine's field has the same name as the bed's, so its in-use marker
            // belongs here although the child object is called IndikatorMain.
            m->indikatorTidur = u->inUse;
            u->unit = m;
            break;
        }
        }
        // A member of the base class, so one assignment after the switch covers all kinds. It
        // relies on the chosen case having set unit.
        u->unit->indikatorTriggerPlayer = &trigger;
        // Taken before the move, after which u is empty.
        Unit* raw = u.get();
        units.push_back(std::move(u));
        return *raw;
    }

    // A carried item as a supply point makes it.
    GameObject& Item(const std::string& tag) {
        // Needs a loaded scene. The item lies at the resting place until something picks it up,
        // and its tag is what marks it as tissue, pillow or doll.
        GameObject& o = r().scene().CreateObject(tag);
        o.setTag(tag);
        o.AddComponent<BoxCollider>()->size = Vector3(0.3f);
        o.AddComponent<Rigidbody>();
        o.transform().setPosition(kAway);
        return o;
    }
    // The player carries these, placed on its stack.
    void Carry(const std::vector<std::string>& tags) {
        for (const std::string& t : tags)
            pickup->Pickup(Item(t));
        // One frame for each item and one over, so three tags take four frames. An empty list
        // still runs one.
        r().Step(static_cast<int>(tags.size()) + 1);
    }
    // Tags in the order of the pickup list. Entries whose object is gone are skipped, so the
    // result can be shorter than the list.
    std::vector<std::string> Carried() const {
        std::vector<std::string> tags;
        for (auto& item : pickup->listItemPickup)
            if (item) tags.push_back(item->tag());
        return tags;
    }

    // A supply runner under the given name, with a stack holding these items.
    GameObject& Runner(const std::string& name, const std::vector<std::string>& tags, Vector3 at = kAway) {
        GameObject& o = r().scene().CreateObject(name);
        o.setTag("KaryawanTisu");
        Body(o);
        o.transform().setPosition(at);
        o.AddComponent<KaryawanTisu>();
        // The items are handed over before this runner has lived through a frame, so Pickup has to
        // work straight after AddComponent. Nothing is stepped here, and a test that needs the
        // items settled runs frames itself.
        auto* stack = o.AddComponent<KaryawanTisuPickup>();
        for (const std::string& t : tags)
            stack->Pickup(Item(t));
        return o;
    }

    // A customer without an agent, for the units' own sequences, named after its route id.
    NpcPelanggan& StandIn(const std::string& id, Vector3 at = kAway) {
        // Having no agent, it stays where the test puts it. It also carries a solid capsule in
        // place of the small trigger volume of CustomerTemplate.
        GameObject& o = r().scene().CreateObject(id);
        o.setTag("NpcPelanggan");
        Body(o);
        o.AddComponent<Animator>();
        o.transform().setPosition(at);
        return *o.AddComponent<NpcPelanggan>();
    }

    // Reserves the unit for a stand-in customer and puts it in the volume; steps until the use starts.
    NpcPelanggan& Use(Unit& u, const std::string& id) {
        // The reservation and the customer's name use the same id. Setup comes first, so the unit
        // already expects that id when somebody enters.
        u.unit->Setup(id);
        NpcPelanggan& npc = StandIn(id);
        npc.transform().setPosition(u.inside());
        // EXPECT and not ASSERT, because fatal assertions cannot be used in a function that
        // returns a value. If the use does not start within 0.5 the failure is noted and the test
        // goes on.
        EXPECT_TRUE(r().RunUntil([&] { return u.unit->firstEnter; }, 0.5f));
        return npc;
    }

    // Enter and Leave only change the position. The unit can react in a later frame, so step
    // before checking the result.
    void Enter(GameObject& o, const Unit& u) { o.transform().setPosition(u.inside()); }
    void Leave(GameObject& o) { o.transform().setPosition(kAway); }

    // The places queued for camera visits; the service is kept from showing them, so they pile up.
    std::vector<GameObject*> Visits() const {
        // Copies the queue without taking anything from it, so repeated calls are harmless. An
        // empty entry comes out as a null pointer, which keeps the positions in the queue intact.
        std::vector<GameObject*> out;
        for (auto& p : camera->antrianGantiKamera)
            out.push_back(p.get());
        return out;
    }
    int BusyVoices() const { return AudioManager::kFxVoices - audio->idleFxVoices(); }
    std::string Fx2Clip() const { return fx2->isPlaying() && fx2->clip() ? fx2->clip()->name() : ""; }
    // Searches the scene afresh on each call; the pointers belong to the scene and should not be
    // kept across frames in which coins may go.
    std::vector<Coin3D*> Piles() const { return r().scene().FindObjectsOfType<Coin3D>(); }
    // Hands out a non-const runner although the method is const, since constness does not pass
    // through unique_ptr. Const helpers such as Piles depend on that.
    HeadlessRunner& r() const { return *runner; }

    // Takes effect at the next Load, not on a runner that already exists.
    uint64_t seed = 7;
    TempFolder folder;
    std::unique_ptr<HeadlessRunner> runner;
    cafe_test::Services services;
    SaveGame* saveGame = nullptr;
    GameVariable* gv = nullptr;
    NotifikasiSistem* notif = nullptr;
    AudioManager* audio = nullptr;
    AudioSource* fx2 = nullptr;
    LevelSistem* level = nullptr;
    ChangeCamera* camera = nullptr;
    ManagerKaryawanTisu* runners = nullptr;
    GameObject* player = nullptr;
    PlayerPickup* pickup = nullptr;
    std::vector<std::unique_ptr<Unit>> units;
};

} // namespace facility_test
