/*
 * Runs a café cashier in a headless scene, from a customer entering its volume to the coin pile,
 * the reserved station and the queue moving up. The fixture's Load builds a fresh scene and steps
 * it once; a test then starts the spawner or places a customer by hand, teleports the player and
 * runs simulated time until a condition holds. Cashier, spawner, desk and stations share one
 * GameVariable, whose allMainan lists the free stations and whose dikasir tells that the player is
 * at the desk. Pointers taken from one Load must not be used after the next, since the old scene
 * goes with its runner.
 */
#include "simulation/TriggerNpcKasir.h"
#include "simulation/CafeTestScene.h"
#include "simulation/MejaKasirTrigger.h"
#include "simulation/NpcSpawner.h"

#include "platform/Headless.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace engine;
using namespace cafe_test;

namespace {

// The head slot stands in the cashier's volume (2 x 2 around the origin), the others behind it.
Vector3 QueueSlot(int i) {
    // Slot 1 is at z = -2.5 and the volume ends at z = -1, so a customer waiting there stands 1.5
    // units outside it and has to be moved up before it can be served.
    return Vector3(0, 0, -2.5f * static_cast<float>(i));
}
// Slots lie at x = 4, 5.5, 7 and 8.5. The spacing of 1.5 is far wider than the 0.05 tolerance in
// SlotOf, so a pile matches one slot at most.
Vector3 CoinSlot(int i) {
    return Vector3(4.0f + 1.5f * static_cast<float>(i), 0, 3);
}
const Vector3 kDesk(0, 0, 6);
// Outside the cashier's and the desk's volumes and far from the coin slots: a player parked here
// neither opens the desk gate nor picks up piles, which would change the counts.
const Vector3 kAway(-10, 0, 8);

// The defaults give one active station and no employee, so a service waits until the player is at
// the desk. With karyawanKasir set, services go through while the player stays away. Designated
// initialisers must name the fields in the order declared here.
struct CashierSetup {
    int stations = 1;
    bool stationsActive = true;
    int coinSlots = 4;
    bool karyawanKasir = false;
    int spawnInterval = 5;
};

// The capsule is 1.8 high with its centre at 0.9, so the object's position is the point under its
// feet and can be set straight to a floor position.
GameObject& Walker(Scene& s, const std::string& name, const std::string& tag, Vector3 at) {
    GameObject& o = Place(s, name, at);
    o.setTag(tag);
    auto* body = o.AddComponent<CapsuleCollider>();
    body->radius = 0.3f;
    body->height = 1.8f;
    body->center = Vector3(0, 0.9f, 0);
    return o;
}

// A cashier with its queue of three slots, its coin slots, the desk and the player away from it,
// and stations to the right whose third part is where customers are sent.
class Cashier : public ::testing::Test {
protected:
    void Load(const CashierSetup& setup = {}) {
        // The old scene is destroyed before the new one is built; assigning the new runner alone
        // would construct it while the old one still lived. The lists are cleared after that,
        // because the old stations point into parts.
        r.reset();
        r = std::make_unique<HeadlessRunner>();
        stations.clear();
        parts.clear();
        r->Load([this, setup](Scene& s) {
            AddFloor(s);
            services.Build(s);
            gv = services.gameVariable;
            gv->MejaKasirAktif = true;
            gv->KaryawanKasir = setup.karyawanKasir;
            for (int i = 0; i < setup.stations; ++i) {
                // Stations stand in a row at x = 12, four units apart: the first at z = -8, the
                // seventh at z = 16.
                const Vector3 at(12, 0, -8.0f + 4.0f * static_cast<float>(i));
                GameObject& o = Place(s, "Mainan" + std::to_string(i), at);
                o.setTag("Mainan");
                // Reaches the spot customers are sent to.
                auto* seat = o.AddComponent<BoxCollider>();
                seat->isTrigger = true;
                // Covers x from 10 to 14; the third part, 1.5 to the left of the station, is at
                // 10.5 and so inside.
                seat->size = Vector3(4, 2, 2);
                seat->center = Vector3(0, 1, 0);
                Mainan* m = o.AddComponent<Mainan>();
                // Each station earns a different amount, so the amount on a pile tells which
                // station was given: 12 means the third.
                m->keuntungan = 10 + i;
                // The station keeps a pointer to this list. A deque leaves its elements in place
                // when it grows at the end; a vector could move them and leave earlier stations
                // with dangling pointers.
                auto& list = parts.emplace_back();
                for (int k = 0; k < 3; ++k)
                    list.emplace_back(
                        &Place(s, "Part" + std::to_string(k), at - Vector3(k == 2 ? 1.5f : 0, 0, 0)));
                m->komponen = &list;
                gv->allMainan.emplace_back(m);
                stations.push_back(m);
                // An inactive station still stays in allMainan, so the cashier has to tell active
                // from free.
                if (!setup.stationsActive) o.SetActive(false);
            }

            spawner = s.CreateObject("NpcSpawner").AddComponent<NpcSpawner>();
            spawner->gameVariable = gv;
            spawner->objektifMisi = services.objektifMisi;
            spawner->spawnInterval = setup.spawnInterval;
            // As many customers as queue slots; once three are there the queue is full, which the
            // allocation test waits for.
            spawner->maxNpc = 3;
            spawner->templateNpc = CustomerTemplate();
            spawner->firstSpawnPoint = &Place(s, "FirstSpawnPoint", Vector3(0, 0, -9));
            spawner->posisiSpawn = spawner->firstSpawnPoint;
            spawner->posisiEnd = &Place(s, "PosisiEnd", Vector3(-15, 0, -15));
            for (int i = 0; i < 3; ++i)
                spawner->posisiAntri.emplace_back(&Place(s, "Antri" + std::to_string(i), QueueSlot(i)));

            GameObject& kasir = Place(s, "TriggerNpcKasir", Vector3(0));
            auto* volume = kasir.AddComponent<BoxCollider>();
            volume->isTrigger = true;
            volume->size = Vector3(2, 2, 2);
            volume->center = Vector3(0, 1, 0);
            cashier = kasir.AddComponent<TriggerNpcKasir>();
            cashier->gameVariable = gv;
            cashier->npcSpawner = spawner;
            for (int i = 0; i < setup.coinSlots; ++i)
                cashier->posisiSpawnCoin.emplace_back(&Place(s, "Coin" + std::to_string(i), CoinSlot(i)));

            GameObject& meja = Place(s, "MejaKasir", kDesk);
            auto* deskVolume = meja.AddComponent<BoxCollider>();
            deskVolume->isTrigger = true;
            deskVolume->size = Vector3(2, 2, 2);
            deskVolume->center = Vector3(0, 1, 0);
            desk = meja.AddComponent<MejaKasirTrigger>();
            desk->gameVariable = gv;

            player = &Walker(s, "Player", "Player", kAway);
        });
        r->Step();
    }

    void StartSpawning() { spawner->SpawnPertama(); }
    void PlayerAt(Vector3 p) { player->transform().setPosition(p); }
    std::vector<Coin3D*> Piles() { return r->scene().FindObjectsOfType<Coin3D>(); }
    // Null while the queue is shorter than that, so conditions polled every frame can ask for a
    // customer that has not spawned yet.
    NpcPelanggan* Queued(size_t i) {
        return i < spawner->listNpcPelanggan.size() ? spawner->listNpcPelanggan[i].get() : nullptr;
    }
    // Compares the agent's destination, not its position, so an order to walk can be checked as
    // soon as it is given.
    static bool HeadingTo(const NpcPelanggan& c, Vector3 p) {
        return FlatDistance(c._agent->destination(), p) < 0.05f;
    }
    bool InList(const Mainan* m) {
        return std::find(gv->allMainan.begin(), gv->allMainan.end(), m) != gv->allMainan.end();
    }
    // Gives -1 for a pile that lies on none of the slots, so a misplaced pile shows up as a wrong
    // value in a comparison.
    int SlotOf(const Coin3D& pile) {
        for (int i = 0; i < static_cast<int>(cashier->posisiSpawnCoin.size()); ++i)
            if (FlatDistance(pile.transform().position(), CoinSlot(i)) < 0.05f) return i;
        return -1;
    }
    // Runs until a new pile lies; returns it (null after maxSeconds).
    Coin3D* RunUntilNewPile(std::set<const Coin3D*>& seen, float maxSeconds) {
        Coin3D* made = nullptr;
        r->RunUntil(
            [&] {
                // The caller keeps seen from call to call. If two new piles appear together, the
                // last one found is returned and the other stays unseen, to be returned by the
                // next call.
                for (Coin3D* p : Piles())
                    if (!seen.count(p)) made = p;
                return made != nullptr;
            },
            maxSeconds);
        if (made) seen.insert(made);
        return made;
    }
    // Load tags stations "Mainan"; a reservation shows as the tag changed to "Untagged".
    bool Reserved(const Mainan& m) { return m.gameObject().tag() == "Untagged"; }

    // Owns the scene. The raw pointers below refer to objects inside it and are set again by every
    // Load.
    std::unique_ptr<HeadlessRunner> r;
    Services services;
    GameVariable* gv = nullptr;
    NpcSpawner* spawner = nullptr;
    TriggerNpcKasir* cashier = nullptr;
    MejaKasirTrigger* desk = nullptr;
    GameObject* player = nullptr;
    std::vector<Mainan*> stations;
    std::deque<std::vector<Ref<GameObject>>> parts;
};

TEST_F(Cashier, TakesTheSharedStationListAndIsTheSingleInstance) {
    Load({.stations = 2});
    EXPECT_EQ(TriggerNpcKasir::Instance.get(), cashier);
    // Compares addresses: the cashier works on the very list the stations are taken from and
    // returned to, not on a copy.
    EXPECT_EQ(cashier->listMainan, &gv->allMainan);
    EXPECT_EQ(cashier->coinSpawner.get(), services.coinSpawner);
    EXPECT_EQ(cashier->idCreator.get(), services.idCreator);

    // Held through a Ref, which turns null when its object is destroyed; that is how the test sees
    // that the duplicate is gone.
    Ref<GameObject> second = &r->scene().CreateObject("Kasir2");
    second->AddComponent<TriggerNpcKasir>();
    r->Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(TriggerNpcKasir::Instance.get(), cashier);
}

// Opens the gates one at a time: an active station, someone at the desk, the customer awake, not
// smoking, and a station still free. No employee is set, so the desk gate really depends on the
// player.
TEST_F(Cashier, ServesThroughItsWaitsInOrderThenPaysReservesSendsAndMovesTheQueue) {
    Load({.stationsActive = false});
    Mainan& station = *stations[0];
    StartSpawning();
    ASSERT_TRUE(r->RunUntil([&] { return cashier->firstEnter; }, 10));
    NpcPelanggan& served = *cashier->npcPelanggan;
    EXPECT_EQ(&served, Queued(0));
    EXPECT_FALSE(cashier->exit);
    // Both are set before the first gate opens, so that they are already in force when the service
    // gets to them.
    served.tidur = true;
    served.rokok = true;

    // Each gate holds the service until it opens; nothing is paid before the last one.
    r->Run(2);
    EXPECT_TRUE(Piles().empty()) << "no active station";
    station.gameObject().SetActive(true);
    r->Run(1);
    EXPECT_TRUE(Piles().empty()) << "nobody at the desk";
    PlayerAt(kDesk);
    r->Run(1);
    EXPECT_TRUE(gv->dikasir);
    EXPECT_TRUE(Piles().empty()) << "asleep";
    // Past the desk, the player may go.
    PlayerAt(kAway);
    r->Run(0.5f);
    EXPECT_FALSE(gv->dikasir);
    served.tidur = false;
    r->Run(1);
    EXPECT_TRUE(Piles().empty()) << "smoking";
    // Someone else's customer took the only station meanwhile.
    station.OnTakken.Invoke(&station);
    ASSERT_TRUE(gv->allMainan.empty());
    served.rokok = false;
    r->Run(1);
    EXPECT_TRUE(Piles().empty()) << "no free station";

    // The station comes back: the pile of its income lies at once, on the first coin slot.
    station.keuntungan = 37;
    station.OnFinish.Invoke(&station);
    std::set<const Coin3D*> seen;
    // The limit of a thirtieth of a second is what checks "at once"; a payment that came later
    // would leave the pointer null.
    Coin3D* pile = RunUntilNewPile(seen, 2.0f / 60.0f);
    ASSERT_NE(pile, nullptr);
    const double paidAt = Time::timeAsDouble();
    EXPECT_EQ(pile->ammount, 37);
    EXPECT_EQ(SlotOf(*pile), 0);
    EXPECT_EQ(pile->triggerNpcKasir.get(), cashier);
    EXPECT_EQ(cashier->JumlahSpawn(), 1);

    // One second later: reserved under a fresh route id, and the customer sent under that name.
    r->Run(static_cast<float>(paidAt + 0.97 - Time::timeAsDouble()));
    EXPECT_FALSE(Reserved(station));
    EXPECT_FALSE(served.takkenMainan);
    EXPECT_EQ(served.gameObject().name(), "NpcPelanggan");
    r->Run(0.06f);
    EXPECT_TRUE(Reserved(station));
    ASSERT_EQ(station.idNpc.size(), 8u);
    EXPECT_FALSE(InList(&station));
    EXPECT_TRUE(served.takkenMainan);
    EXPECT_EQ(served.gameObject().name(), station.idNpc);
    EXPECT_TRUE(HeadingTo(served, (*station.komponen)[2]->transform().position()));

    // The queue moves up once the served customer has left the volume.
    NpcPelanggan* next = Queued(1);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(HeadingTo(*next, QueueSlot(1)));
    ASSERT_TRUE(r->RunUntil([&] { return cashier->exit; }, 3));
    EXPECT_FALSE(cashier->firstEnter);
    // The queue is looked at one step after exit is seen, which leaves a frame for the move.
    r->Step();
    EXPECT_EQ(Queued(0), next);
    EXPECT_TRUE(HeadingTo(*next, QueueSlot(0)));
    EXPECT_EQ(spawner->currentNpc, static_cast<int>(spawner->listNpcPelanggan.size()));
    // The served one walks on to its station, which knows it by the route id and seats it.
    ASSERT_TRUE(r->RunUntil([&] { return served.dimainan; }, 8));
    EXPECT_EQ(station.npcPelanggan.get(), &served);
}

TEST_F(Cashier, PilesGoToTheCoinSlotsInTurnAndStartAgainAtTheFirst) {
    // Seven stations for seven services, since none comes back during the test. The employee does
    // the serving and the player stays away, so no pile is collected and the count changes by
    // payments alone.
    Load({.stations = 7, .karyawanKasir = true, .spawnInterval = 2});
    StartSpawning();
    std::set<const Coin3D*> seen;
    std::vector<int> slots;
    for (int i = 0; i < 7; ++i) {
        Coin3D* pile = RunUntilNewPile(seen, 15);
        ASSERT_NE(pile, nullptr) << i;
        slots.push_back(SlotOf(*pile));
    }
    // The first four piles fill slots 0 to 3. The fifth goes back to slot 0 and so does the sixth,
    // as with a count that restarts at 0 without including the fifth; the sixth and seventh then
    // bring it to 2.
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 0, 0, 1}));
    EXPECT_EQ(cashier->JumlahSpawn(), 2);
    // Each customer paid the income of the station it was given, in list order.
    std::vector<int> amounts;
    for (Coin3D* pile : Piles())
        amounts.push_back(pile->ammount);
    // Sorted because the order in which the scene returns its piles says nothing about the order
    // of payment.
    std::sort(amounts.begin(), amounts.end());
    EXPECT_EQ(amounts, (std::vector<int>{10, 11, 12, 13, 14, 15, 16}));
}

TEST_F(Cashier, APileCollectedFreesItsPlaceInTheCount) {
    Load({.stations = 3, .karyawanKasir = true, .spawnInterval = 2});
    StartSpawning();
    std::set<const Coin3D*> seen;
    Coin3D* first = RunUntilNewPile(seen, 15);
    ASSERT_NE(RunUntilNewPile(seen, 15), nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cashier->JumlahSpawn(), 2);

    Ref<Coin3D> taken = first;
    PlayerAt(CoinSlot(0));
    ASSERT_TRUE(r->RunUntil([&] { return !taken; }, 2));
    EXPECT_EQ(cashier->JumlahSpawn(), 1);
    PlayerAt(kAway);
    // The slot follows from the count, not from which places are empty: two piles less one leaves
    // 1, so the third goes to slot 1 although slot 0 is free.
    Coin3D* third = RunUntilNewPile(seen, 15);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(SlotOf(*third), 1) << "onto the slot that still holds the second pile";
}

TEST_F(Cashier, TheQueueMovesUpOnlyOnceTheServedCustomerHasLeftTheVolume) {
    Load({.stations = 2, .karyawanKasir = true, .spawnInterval = 1});
    StartSpawning();
    // The second round repeats the check with the customer who moved up, so state left over from
    // the first service would show.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Waits for a second customer as well; without one there would be nobody to see kept back.
        ASSERT_TRUE(r->RunUntil([&] { return Queued(0) && Queued(0)->takkenMainan && Queued(1); }, 15));
        NpcPelanggan& served = *Queued(0);
        NpcPelanggan& next = *Queued(1);
        // Held inside the volume on its way to the station.
        served._agent->isStopped = true;
        r->Run(3);
        EXPECT_FALSE(cashier->exit);
        EXPECT_TRUE(cashier->firstEnter);
        EXPECT_EQ(Queued(0), &served);
        EXPECT_TRUE(HeadingTo(next, QueueSlot(1)));
        // Lets the agent walk on to the destination it already had; no new order is given.
        served._agent->isStopped = false;
        ASSERT_TRUE(r->RunUntil([&] { return cashier->exit; }, 3));
        r->Step();
        EXPECT_EQ(Queued(0), &next);
        EXPECT_TRUE(HeadingTo(next, QueueSlot(0)));
    }
}

TEST_F(Cashier, GivesTheFirstActiveStationAndKeepsTheFreeListSortedActiveFirst) {
    Load({.stations = 3, .karyawanKasir = true});
    Mainan* s0 = stations[0];
    Mainan* s1 = stations[1];
    Mainan* s2 = stations[2];
    s0->gameObject().SetActive(false);
    s1->keuntungan = 55;
    StartSpawning();
    std::set<const Coin3D*> seen;
    Coin3D* pile = RunUntilNewPile(seen, 10);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->ammount, 55);
    // Longer than the second between payment and reservation, so the station has left the free
    // list by the next check.
    r->Run(1.1f);
    EXPECT_TRUE(Reserved(*s1));
    EXPECT_EQ(gv->allMainan, (std::vector<Ref<Mainan>>{s2, s0}));

    // A free station comes back at the end and the list is sorted again.
    s1->OnFinish.Invoke(s1);
    // Appending gives s2, s0, s1; with s0 inactive, sorting active first makes that s2, s1, s0.
    EXPECT_EQ(gv->allMainan, (std::vector<Ref<Mainan>>{s2, s1, s0}));
    // A station turning active sorts it forward, keeping the order among the active ones.
    s0->gameObject().SetActive(true);
    s2->gameObject().SetActive(false);
    s0->OnAktif.Invoke();
    EXPECT_EQ(gv->allMainan, (std::vector<Ref<Mainan>>{s1, s0, s2}));
    s2->gameObject().SetActive(true);
    // Now all three are active, so the sort has nothing to move: stations of equal state keep
    // their order, and s2 does not regain its earlier place.
    cashier->UrutkanMainanBerdasarkanAktif();
    EXPECT_EQ(gv->allMainan, (std::vector<Ref<Mainan>>{s1, s0, s2}));
}

TEST_F(Cashier, OnlyACustomerWithoutAStationEnteringStartsAService) {
    // Who walks into the idle cashier -> whether it is served.
    struct Case {
        const char* who;
        const char* tag;
        bool takkenMainan;
        bool served;
    };
    const Case cases[] = {
        {"a queuing customer", "NpcPelanggan", false, true},
        {"a customer on its way to a station", "NpcPelanggan", true, false},
        {"a customer on its way out", "Untagged", false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.who);
        // The spawner is not started here, so the customer placed by hand is the only one that can
        // enter.
        Load({.karyawanKasir = true});
        NpcPelanggan& c = MakeCustomer(r->scene(), Vector3(-4, 0, 0.5f));
        c.gameObject().setTag(k.tag);
        c.takkenMainan = k.takkenMainan;
        r->Step();
        c._agent->SetDestination(Vector3(4, 0, 0.5f));
        ASSERT_TRUE(r->RunUntil([&] { return c.transform().position().x > 3.5f; }, 5));
        // Covers the second between payment and reservation, so both results are settled when they
        // are checked.
        r->Run(1.5f);
        EXPECT_EQ(Piles().size(), k.served ? 1u : 0u);
        EXPECT_EQ(Reserved(*stations[0]), k.served);
    }
}

TEST_F(Cashier, AnotherCustomerPassingThroughChangesNothingInTheService) {
    // With nobody at the desk the first service stays open, which gives the other customer time to
    // cross the volume in the middle of it.
    Load();
    StartSpawning();
    ASSERT_TRUE(r->RunUntil([&] { return cashier->firstEnter; }, 10));
    NpcPelanggan& served = *cashier->npcPelanggan;
    NpcPelanggan& passer = MakeCustomer(r->scene(), Vector3(-4, 0, 0.6f));
    r->Step();
    passer._agent->SetDestination(Vector3(4, 0, 0.6f));
    ASSERT_TRUE(r->RunUntil([&] { return passer.transform().position().x > 3.5f; }, 5));
    EXPECT_TRUE(cashier->firstEnter);
    EXPECT_FALSE(cashier->exit);
    EXPECT_EQ(cashier->npcPelanggan.get(), &served);

    PlayerAt(kDesk);
    r->Run(1.5f);
    EXPECT_EQ(Piles().size(), 1u);
    EXPECT_TRUE(served.takkenMainan);
    EXPECT_EQ(served.gameObject().name(), stations[0]->idNpc);
    EXPECT_EQ(passer.gameObject().name(), "NpcPelanggan");
}

TEST_F(Cashier, ACustomerDestroyedMidServiceEndsItAndTheNextOneIsServed) {
    // When the customer goes -> whether its station was reserved by then.
    struct Case {
        const char* when;
        bool deskTaken;
        // Polled every frame until true; it picks the moment at which the customer is destroyed.
        std::function<bool(NpcPelanggan&)> reached;
        bool reserved;
    };
    const std::vector<Case> cases = {
        {"waiting for someone at the desk", false, [](NpcPelanggan&) { return true; }, false},
        {"in the second after paying", true, [this](NpcPelanggan&) { return !Piles().empty(); }, false},
        {"walking out to its station", true,
         [](NpcPelanggan& c) {
             if (!c.takkenMainan) return false;
             // Stops the customer as soon as it is sent, so that it is destroyed inside the volume
             // and never gets to walk out.
             c._agent->isStopped = true;
             return true;
         },
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.when);
        Load({.stations = 2});
        StartSpawning();
        ASSERT_TRUE(r->RunUntil([&] { return cashier->firstEnter && Queued(1); }, 15));
        NpcPelanggan& served = *cashier->npcPelanggan;
        NpcPelanggan& next = *Queued(1);
        if (k.deskTaken) PlayerAt(kDesk);
        ASSERT_TRUE(r->RunUntil([&] { return k.reached(served); }, 3));
        // Zero in the first case and one in the others; later checks compare with this number
        // instead of a fixed one.
        const size_t piles = Piles().size();
        Destroy(&served.gameObject());
        // Closes the desk gate, so the next customer cannot pay during the two seconds that must
        // bring no new pile.
        PlayerAt(kAway);
        r->Step();
        EXPECT_FALSE(cashier->firstEnter);
        EXPECT_EQ(Queued(0), &next);
        EXPECT_TRUE(HeadingTo(next, QueueSlot(0)));
        EXPECT_EQ(Reserved(*stations[0]), k.reserved);
        // A station reserved before its customer went stays out of the free list; that is why two
        // stations are loaded, leaving one for the next customer.
        EXPECT_EQ(InList(stations[0]), !k.reserved);
        r->Run(2);
        EXPECT_EQ(Piles().size(), piles) << "nothing more paid for the one that went";

        // The next customer steps into the volume and is served as usual.
        PlayerAt(kDesk);
        ASSERT_TRUE(r->RunUntil([&] { return next.takkenMainan; }, 6));
        EXPECT_EQ(cashier->npcPelanggan.get(), &next);
        EXPECT_EQ(Piles().size(), piles + 1);
    }
}

TEST_F(Cashier, AFullQueueWaitingAtTheCashierAllocatesNothingPerFrame) {
    Load({.stations = 2, .stationsActive = false, .spawnInterval = 1});
    StartSpawning();
    ASSERT_TRUE(r->RunUntil([&] { return cashier->firstEnter && spawner->currentNpc == 3; }, 15));
    // Waiting for an active station (sorting every frame), then for someone at the desk.
    for (int phase = 0; phase < 2; ++phase) {
        SCOPED_TRACE(phase);
        if (phase == 1) stations[0]->gameObject().SetActive(true);
        // Three seconds to settle, so that one-off allocations after the change of phase are over
        // before counting starts.
        r->Run(3);
        AllocationCounter::start();
        r->Run(2);
        // Counting ends before Piles is called, as that builds a vector of its own.
        EXPECT_EQ(AllocationCounter::stop(), 0);
        EXPECT_TRUE(Piles().empty());
    }
}

TEST_F(Cashier, WithoutCoinSlotsItSaysSoAndPaysAtItsOwnPlace) {
    Load({.coinSlots = 0, .karyawanKasir = true});
    // The error is there right after Load, before any customer has come to pay.
    EXPECT_TRUE(r->log().Contains("posisiSpawnCoin", LogLevel::Error));
    StartSpawning();
    std::set<const Coin3D*> seen;
    Coin3D* pile = RunUntilNewPile(seen, 10);
    ASSERT_NE(pile, nullptr);
    EXPECT_LT(FlatDistance(pile->transform().position(), cashier->transform().position()), 0.05f);
}

TEST_F(Cashier, TheDeskSaysWhetherThePlayerStandsAtIt) {
    Load();
    NpcPelanggan& c = MakeCustomer(r->scene(), kDesk + Vector3(0.5f, 0, 0));
    r->Run(0.5f);
    EXPECT_FALSE(gv->dikasir) << "a customer at the desk is not the player";
    PlayerAt(kDesk);
    r->Step();
    EXPECT_TRUE(gv->dikasir);
    r->Run(1);
    EXPECT_TRUE(gv->dikasir);
    // Another visitor vanishing from the volume must not clear the flag while the player is still
    // in it.
    Destroy(&c.gameObject());
    r->Step();
    EXPECT_TRUE(gv->dikasir);
    PlayerAt(kAway);
    r->Step();
    EXPECT_FALSE(gv->dikasir);
}

} // namespace
