#include "simulation/FacilityScene.h"
#include "simulation/Mainan.h"
#include "simulation/ManagerAksi.h"
#include "simulation/MesinCapitManager.h"
#include "simulation/RestRoomManager.h"
#include "simulation/ToiletManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace facility_test {
namespace {

// The head slot is farthest from where customers come from, so nobody walks through its volume on
// the way to another slot; units stand to the side of it.
const Vector3 kHead(0, 0, -6);
// Beyond the end of the queue: with the default three slots the last one lies at z = -6 + 2 × 2 =
// -2.
const Vector3 kFrom(0, 0, 6);
// Off to the side, so customers going home don't meet the queue head-on.
const Vector3 kExit(-12, 0, -6);
// Must stay well above half the depth of the trigger volume. That volume reaches 0.75 from the
// head slot, so a customer waiting on the second slot, 2 away, is outside it.
constexpr float kSlotGap = 2.0f;

// Plain pointers into the loaded scene that own nothing. They are of use only as long as that
// scene is, and LoadRoom replaces them all together.
struct Room {
    ManagerFasilitas* manager = nullptr;
    GameObject* object = nullptr;
    // Index 0 is the head of the queue.
    std::vector<GameObject*> slots;
    std::vector<GameObject*> coinSlots;
    std::vector<Unit*> units;
};

// Tests name just the fields they change, and designated initialisers must follow the order of
// declaration, so moving a field here can stop a test from compiling.
struct RoomSetup {
    Kind kind = Kind::Toilet;
    int units = 1;
    int stock = 3;
    int slots = 3;
    int coinSlots = 3;
    Vector3 head = kHead;
};

class Queues : public Facility {
protected:
    Room MakeRoom(Scene& s, const RoomSetup& setup) {
        Room room;
        GameObject& o = s.CreateObject(std::string("Manager ") + KindName(setup.kind));
        o.transform().setPosition(setup.head);
        auto* volume = o.AddComponent<BoxCollider>();
        // A trigger reports who enters without blocking the way, so the head can stand inside it.
        volume->isTrigger = true;
        volume->size = Vector3(1.5f, 2, 1.5f);
        // Raised by half its height, so the volume reaches from the floor to 2 above it.
        volume->center = Vector3(0, 1, 0);
        room.object = &o;
        for (int i = 0; i < setup.slots; ++i)
            room.slots.push_back(
                &cafe_test::Place(s, "Antri", setup.head + Vector3(0, 0, kSlotGap * static_cast<float>(i))));
        // Slots 0.6 apart are easy to tell from one another at the tolerance of 0.001 that the
        // pile checks use.
        for (int i = 0; i < setup.coinSlots; ++i)
            room.coinSlots.push_back(
                &cafe_test::Place(s, "Coin", setup.head + Vector3(-3, 0, 0.6f * static_cast<float>(i))));
        for (int i = 0; i < setup.units; ++i) {
            // Six to the side of the queue, 4 apart. For the default head at z = -6, units 0, 1
            // and 2 stand at z = -8, -4 and 0.
            const Vector3 at = setup.head + Vector3(6, 0, 4.0f * static_cast<float>(i) - 2);
            const std::string name = std::string(KindName(setup.kind)) + " " + std::to_string(i);
            room.units.push_back(&MakeUnit(s, setup.kind, at, setup.stock, name.c_str()));
        }
        // Each manager has a list of its own unit type, so the base pointer in Unit is cast back
        // to that type. The list keeps the order of room.units, on which the checks for the first
        // free unit depend.
        switch (setup.kind) {
        case Kind::Toilet: {
            auto* m = o.AddComponent<ToiletManager>();
            for (Unit* u : room.units)
                m->listUnitToilet.emplace_back(dynamic_cast<UnitToilet*>(u->unit));
            room.manager = m;
            break;
        }
        case Kind::Kasur: {
            auto* m = o.AddComponent<RestRoomManager>();
            for (Unit* u : room.units)
                m->listUnitKasur.emplace_back(dynamic_cast<UnitKasur*>(u->unit));
            room.manager = m;
            break;
        }
        case Kind::MesinCapit: {
            auto* m = o.AddComponent<MesinCapitManager>();
            for (Unit* u : room.units)
                m->listUnitMesinCapit.emplace_back(dynamic_cast<UnitMesinCapit*>(u->unit));
            room.manager = m;
            break;
        }
        }
        // Queue and coin slots belong to the base class, so they are filled in one place for all
        // kinds, after the switch has set the manager.
        for (GameObject* slot : room.slots)
            room.manager->listPosisiAntri.emplace_back(slot);
        for (GameObject* slot : room.coinSlots)
            room.manager->posisiSpawnCoin.emplace_back(slot);
        return room;
    }

    void LoadRoom(const RoomSetup& setup = {}) {
        Load([&](Scene& s) { room = MakeRoom(s, setup); });
        // No coins dropped by chance, so that the piles a test counts come from payments.
        gv->chancePelangganDropCoin = 0;
    }

    // A customer that finished its play, sure to want every facility.
    NpcPelanggan& Walker(Vector3 at = kFrom) {
        NpcPelanggan& npc = cafe_test::MakeCustomer(r().scene(), at);
        npc._posisiKembali = kExit;
        Sure(npc);
        return npc;
    }
    // A chance of 100 always passes the roll, so when such a customer is refused, the reason lies
    // elsewhere: a full queue, say, or a room without units.
    static void Sure(NpcPelanggan& npc) {
        npc.chanceKeToilet = 100;
        npc.chanceKeKasur = 100;
        npc.chanceKeMesinCapit = 100;
    }
    // Offers the customer but does not run the scene, so on return it has a slot and has yet to
    // walk there. If it is refused, the test is marked as failed but goes on.
    NpcPelanggan& Join(Vector3 at = kFrom) {
        NpcPelanggan& npc = Walker(at);
        EXPECT_TRUE(room.manager->IsAvaible(npc));
        return npc;
    }
    static bool HeadingTo(const NpcPelanggan& npc, const GameObject* place) {
        // Looks at where the agent is going, not where it stands, so it is true as soon as the
        // customer is sent. The 0.2 is far below the 2 between slots, so no two slots can be
        // mistaken for each other.
        return cafe_test::FlatDistance(npc._agent->destination(), place->transform().position()) < 0.2f;
    }
    // The tag changes when the customer is sent home, so this can be true while it is still
    // walking.
    static bool Home(const NpcPelanggan& npc) { return npc.gameObject().tag() == "Untagged"; }
    // List and counter are reset together, because the rest of the tests expect them to agree. The
    // customer itself is not told and keeps its destination.
    void ClearQueue(ManagerFasilitas& m) {
        m.listNpc.clear();
        m.jumlahNpc = 0;
    }

    Room room;
};

// The flags say what the cafe owns. Thirds are written as 33, so such a row adds up to 99: 33
// percent of 300 customers gives 99 instead of 100, an error of one that the slack absorbs.
struct ChoiceRow {
    bool toilet, kasur, capit;
    // Expected shares of toilet, bed, claw machine and home, in percent.
    int shares[4];
};

// The rows also fix which kinds are in the draw at all. With beds alone, half the customers still
// go home, because a drawn toilet that the cafe lacks isn't replaced by a bed. With claw machines
// alone, everybody goes home.
TEST_F(Queues, AfterAPlayTheCustomerIsOfferedToTheDrawnKindWhenTheCafeOwnsIt) {
    const ChoiceRow table[] = {
        {true, false, false, {100, 0, 0, 0}}, {true, false, true, {100, 0, 0, 0}},
        {true, true, false, {50, 50, 0, 0}},  {true, true, true, {33, 33, 33, 0}},
        {false, true, false, {0, 50, 0, 50}}, {false, true, true, {0, 33, 33, 33}},
        {false, false, true, {0, 0, 0, 100}},
    };
    constexpr int kCustomers = 300;
    for (const ChoiceRow& row : table) {
        SCOPED_TRACE(testing::Message()
                     << "toilet " << row.toilet << ", beds " << row.kasur << ", claw machines " << row.capit);
        Room rooms[3];
        Mainan* station = nullptr;
        ManagerAksi* aksi = nullptr;
        Load([&](Scene& s) {
            for (Kind kind : {Kind::Toilet, Kind::Kasur, Kind::MesinCapit}) {
                RoomSetup setup;
                setup.kind = kind;
                // The value of the kind serves as the index into rooms and as the position: the
                // heads stand at x = -12, 0 and 12. The kinds must therefore be numbered 0 to 2,
                // in the order of the shares.
                setup.head = Vector3(-12 + 12 * static_cast<float>(static_cast<int>(kind)), 0, -6);
                rooms[static_cast<int>(kind)] = MakeRoom(s, setup);
            }
            station = s.CreateObject("Station").AddComponent<Mainan>();
            gv->allMainan.emplace_back(station);
            aksi = s.CreateObject("ManagerAksi").AddComponent<ManagerAksi>();
            aksi->gameVariable = gv;
            aksi->toiletManager = dynamic_cast<ToiletManager*>(rooms[0].manager);
            aksi->restRoomManager = dynamic_cast<RestRoomManager*>(rooms[1].manager);
            aksi->mesinCapitManager = dynamic_cast<MesinCapitManager*>(rooms[2].manager);
        });
        gv->PunyaToilet = row.toilet;
        gv->PunyaKasur = row.kasur;
        gv->PunyaMesinCapit = row.capit;
        // Compares addresses: the ManagerAksi works on the shared list of stations itself, not on
        // a copy.
        EXPECT_EQ(aksi->listMainan, &gv->allMainan);

        int counts[4] = {0, 0, 0, 0};
        for (int i = 0; i < kCustomers; ++i) {
            NpcPelanggan& npc = StandIn("pelanggan");
            Sure(npc);
            // Raised by hand, which skips the whole play and makes hundreds of customers
            // affordable.
            station->OnselesaiMain.Invoke(&npc);
            // Index 3 stands for home and remains if no queue has taken the customer.
            int where = 3;
            for (int k = 0; k < 3; ++k) {
                if (rooms[k].manager->listNpc.empty()) continue;
                EXPECT_EQ(rooms[k].manager->listNpc[0].get(), &npc);
                where = k;
                // Without this the queue would be full after three customers, and the later ones
                // would go home for that reason instead of by the draw.
                ClearQueue(*rooms[k].manager);
            }
            EXPECT_EQ(Home(npc), where == 3);
            counts[where] += 1;
            Destroy(&npc.gameObject());
        }
        for (int k = 0; k < 4; ++k) {
            // 50 percent of 300 customers is 150, and 33 percent is 99.
            const int expected = row.shares[k] * kCustomers / 100;
            // Whole shares are exact; the drawn ones lie within four standard deviations.
            const int slack = row.shares[k] == 0 || row.shares[k] == 100 ? 0 : 35;
            EXPECT_NEAR(counts[k], expected, slack) << "kind " << k;
        }
    }
}

TEST_F(Queues, EachKindRollsTheCustomersOwnChanceOnceAndARefusedCustomerGoesHome) {
    struct Roll {
        Kind kind;
        int chance;
        int joinsOf200; // expected; drawn chances within four standard deviations
        // For 30 or 70 percent of 200 customers the standard deviation is the root of 200 × 0.3 ×
        // 0.7, about 6.5, so four of them are 26. At 0 and 100 percent nothing is left to chance.
        int slack;
    };
    const Roll table[] = {
        {Kind::Toilet, 0, 0, 0},     {Kind::Toilet, 100, 200, 0},     {Kind::Toilet, 30, 60, 26},
        {Kind::Kasur, 0, 0, 0},      {Kind::Kasur, 100, 200, 0},      {Kind::Kasur, 30, 60, 26},
        {Kind::MesinCapit, 0, 0, 0}, {Kind::MesinCapit, 100, 200, 0}, {Kind::MesinCapit, 70, 140, 26},
    };
    for (const Roll& row : table) {
        SCOPED_TRACE(testing::Message() << KindName(row.kind) << " at " << row.chance);
        RoomSetup setup;
        setup.kind = row.kind;
        ManagerAksi* aksi = nullptr;
        Load([&](Scene& s) {
            room = MakeRoom(s, setup);
            aksi = s.CreateObject("ManagerAksi").AddComponent<ManagerAksi>();
            // The cast gives null for a manager of another kind, so exactly one of these three
            // fields is set.
            aksi->toiletManager = dynamic_cast<ToiletManager*>(room.manager);
            aksi->restRoomManager = dynamic_cast<RestRoomManager*>(room.manager);
            aksi->mesinCapitManager = dynamic_cast<MesinCapitManager*>(room.manager);
        });
        gv->PunyaToilet = row.kind == Kind::Toilet;
        gv->PunyaKasur = row.kind == Kind::Kasur;
        gv->PunyaMesinCapit = row.kind == Kind::MesinCapit;
        int joins = 0;
        for (int i = 0; i < 200; ++i) {
            NpcPelanggan& npc = StandIn("pelanggan");
            // All three chances get the same value, so this test shows how often a kind accepts,
            // not which of the fields it reads.
            npc.chanceKeToilet = static_cast<float>(row.chance);
            npc.chanceKeKasur = row.chance;
            npc.chanceKeMesinCapit = row.chance;
            const bool joined = room.manager->IsAvaible(npc);
            joins += joined;
            EXPECT_EQ(room.manager->listNpc.size(), joined ? 1u : 0u);
            // Each of the 200 customers must meet an empty queue, or a refusal could come from a
            // lack of room instead of the roll.
            ClearQueue(*room.manager);
            Destroy(&npc.gameObject());
        }
        EXPECT_NEAR(joins, row.joinsOf200, row.slack);

        // Through the after-play choice, a refused customer goes home at once.
        if (row.chance == 0 && row.kind != Kind::MesinCapit) {
            // Claw machines are left out: when the cafe owns nothing else, its customers go home
            // anyway, so going home would say nothing about a refusal.
            NpcPelanggan& npc = StandIn("pelanggan");
            aksi->OnselesaiMain(&npc);
            EXPECT_TRUE(Home(npc));
        }
    }
}

TEST_F(Queues, AFullQueueSendsTheNextCustomerHomeWithoutARoll) {
    // Without stock no toilet can be given out, so the three customers stay and the queue remains
    // full.
    LoadRoom({.stock = 0});
    ManagerAksi* aksi = r().scene().CreateObject("ManagerAksi").AddComponent<ManagerAksi>();
    aksi->toiletManager = dynamic_cast<ToiletManager*>(room.manager);
    r().Step();
    gv->PunyaToilet = true;
    for (int i = 0; i < 3; ++i)
        Join();
    ASSERT_EQ(room.manager->jumlahNpc, 3);

    NpcPelanggan& fourth = Walker();
    // The same seed gives the same sequence. If the offer used up a number, the first draw would
    // be the second of the sequence and, over a range of 2^30, almost surely differ from the draw
    // made right after seeding again.
    Random::InitState(99);
    EXPECT_FALSE(room.manager->IsAvaible(fourth));
    const int after = Random::Range(0, 1 << 30);
    Random::InitState(99);
    EXPECT_EQ(after, Random::Range(0, 1 << 30)) << "no number was drawn";

    aksi->OnselesaiMain(&fourth);
    EXPECT_TRUE(Home(fourth));
    EXPECT_EQ(room.manager->listNpc.size(), 3u);
}

struct DispatchRow {
    Kind kind;
    // Whether a line containing "enter" is expected in the log; claw machines are sent customers
    // without one.
    bool enterLine;
};

TEST_F(Queues, TheHeadIsSentToAFreeUnitUnderARouteIdAndPaidForAtThatMoment) {
    for (const DispatchRow& row : {DispatchRow{Kind::Toilet, true}, DispatchRow{Kind::Kasur, true},
                                   DispatchRow{Kind::MesinCapit, false}}) {
        SCOPED_TRACE(KindName(row.kind));
        // Two free units, so that the choice of the first one in the list can be checked.
        LoadRoom({.kind = row.kind, .units = 2});
        Unit& unit = *room.units[0];
        NpcPelanggan& npc = Join();
        EXPECT_TRUE(HeadingTo(npc, room.slots[0]));
        EXPECT_EQ(room.manager->jumlahNpc, 1);

        ASSERT_TRUE(r().RunUntil([&] { return unit.unit->takken; }, 10.0f));
        EXPECT_EQ(r().log().Contains("enter", LogLevel::Info), row.enterLine);
        EXPECT_EQ(unit.unit->idNpc.size(), 8u);
        // The customer's name becomes the route id held by the unit, so the two can be matched
        // when it arrives.
        EXPECT_EQ(npc.gameObject().name(), unit.unit->idNpc);
        EXPECT_TRUE(HeadingTo(npc, unit.spot));
        EXPECT_FALSE(room.units[1]->unit->takken) << "the first free unit of the list";
        EXPECT_TRUE(room.manager->listNpc.empty());
        // The customer leaves the queue when it is sent, not when it arrives, which frees its
        // place at once.
        EXPECT_EQ(room.manager->jumlahNpc, 0);
        // Paid at once, before the customer gets there: a pile of 10 on the first coin slot, and 1
        // experience (counted twice).
        EXPECT_GT(cafe_test::FlatDistance(npc.transform().position(), unit.spot->transform().position()),
                  3.0f);
        const std::vector<Coin3D*> piles = Piles();
        ASSERT_EQ(piles.size(), 1u);
        EXPECT_EQ(piles[0]->ammount, 10);
        EXPECT_LT(cafe_test::FlatDistance(piles[0]->transform().position(),
                                          room.coinSlots[0]->transform().position()),
                  1e-3f);
        // A pile has one source field for each kind of manager, and the one for this kind must
        // point to the manager that was paid.
        const Ref<Component>& source = row.kind == Kind::Toilet  ? piles[0]->toiletManager
                                       : row.kind == Kind::Kasur ? piles[0]->restRoomManager
                                                                 : piles[0]->mesinCapitManager;
        EXPECT_EQ(source.get(), room.manager);
        EXPECT_EQ(room.manager->JumlahSpawn(), 1);
        EXPECT_FLOAT_EQ(level->currentProgress, 2.0f);

        // It walks in, uses the unit, and walks out.
        ASSERT_TRUE(r().RunUntil([&] { return unit.unit->firstEnter; }, 6.0f));
        ASSERT_TRUE(r().RunUntil([&] { return Home(npc); }, 8.0f));
        // A visit uses up one of the three in stock at a toilet; beds and claw machines keep
        // theirs.
        EXPECT_EQ(Stock(*unit.unit), row.kind == Kind::Toilet ? 2 : 3);
    }
}

TEST_F(Queues, PilesGoToTheNextCoinSlotAndStartOverWhenAllAreUsed) {
    // One unit for each customer, so nobody waits for a unit to come free, but one coin slot fewer
    // than there are payments.
    LoadRoom({.units = 3, .coinSlots = 2});
    for (int i = 0; i < 3; ++i)
        Join();
    std::vector<int> counts;
    for (size_t n = 1; n <= 3; ++n) {
        ASSERT_TRUE(r().RunUntil([&] { return Piles().size() == n; }, 15.0f));
        counts.push_back(room.manager->JumlahSpawn());
    }
    // The counter is 1 after the pile on slot 0 and 2 after the pile on slot 1. Then all slots are
    // used, so the third pile goes to slot 0 again and leaves the counter at 0.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 0}));
    int atSlot[2] = {0, 0};
    for (Coin3D* pile : Piles())
        for (int k = 0; k < 2; ++k)
            if (cafe_test::FlatDistance(pile->transform().position(),
                                        room.coinSlots[static_cast<size_t>(k)]->transform().position()) <
                1e-3f)
                atSlot[k] += 1;
    EXPECT_EQ(atSlot[0], 2);
    EXPECT_EQ(atSlot[1], 1);
}

TEST_F(Queues, TheQueueMovesUpTwoSecondsAfterADispatchOneCustomerEveryHalfSecond) {
    LoadRoom();
    NpcPelanggan& first = Join();
    // They all start from the same spot, so each gets a head start of 0.8 s before the next one
    // appears.
    r().Run(0.8f);
    NpcPelanggan& second = Join();
    r().Run(0.8f);
    NpcPelanggan& third = Join();
    EXPECT_TRUE(HeadingTo(second, room.slots[1]));
    EXPECT_TRUE(HeadingTo(third, room.slots[2]));
    Unit& unit = *room.units[0];
    ASSERT_TRUE(r().RunUntil([&] { return unit.unit->takken; }, 10.0f));
    // Taken right after the step in which the unit was reserved; all the times below count from
    // here.
    const double sent = Time::timeAsDouble();
    EXPECT_EQ(first.gameObject().name(), unit.unit->idNpc);
    // Runs up to a moment measured from the dispatch, not for a length of time, so the frames by
    // which one call overshoots don't add up over the next.
    auto at = [&](float seconds) {
        while (Time::timeAsDouble() - sent < seconds)
            r().Step();
    };
    // Just before and just after 2 s for the second customer, then the same around 2.5 s for the
    // third. Both sides are needed to show that the two don't move up together.
    at(1.95f);
    EXPECT_TRUE(HeadingTo(second, room.slots[1]));
    EXPECT_TRUE(HeadingTo(third, room.slots[2]));
    at(2.03f);
    EXPECT_TRUE(HeadingTo(second, room.slots[0]));
    EXPECT_TRUE(HeadingTo(third, room.slots[2]));
    at(2.45f);
    EXPECT_TRUE(HeadingTo(third, room.slots[2]));
    at(2.53f);
    EXPECT_TRUE(HeadingTo(third, room.slots[1]));

    // The new head waits on slot 0 while the only unit is in use, and is sent right after it frees.
    r().Run(3.0f);
    EXPECT_TRUE(HeadingTo(second, room.slots[0]));
    ASSERT_TRUE(r().RunUntil([&] { return !unit.unit->takken; }, 10.0f));
    // The unit is free but the customer has not been sent yet; the search needs up to two more
    // steps to find it.
    EXPECT_TRUE(HeadingTo(second, room.slots[0]));
    r().Step(2);
    EXPECT_TRUE(unit.unit->takken);
    EXPECT_EQ(second.gameObject().name(), unit.unit->idNpc);
    EXPECT_TRUE(HeadingTo(second, unit.spot));
}

TEST_F(Queues, TheHeadWaitsWhileEveryUnitIsEmptyAndGoesToTheOneThePlayerRefills) {
    LoadRoom({.units = 2, .stock = 0});
    NpcPelanggan& npc = Join();
    r().Run(6.0f);
    EXPECT_TRUE(HeadingTo(npc, room.slots[0]));
    EXPECT_FALSE(room.units[0]->unit->takken);
    EXPECT_FALSE(room.units[1]->unit->takken);
    // The manager knows that the head stands in its volume, so all that is missing is a unit with
    // stock.
    EXPECT_TRUE(room.manager->firstEnteer);

    Carry({"Tisu"});
    // The second unit is refilled, so a manager that just took the first of the list would be
    // caught.
    Enter(*player, *room.units[1]);
    ASSERT_TRUE(r().RunUntil([&] { return Stock(*room.units[1]->unit) == 3; }, 1.0f));
    // The head has not moved, so no new entry into the volume can set this off: the search that
    // has been waiting all along must notice the refill.
    r().Step(2);
    EXPECT_TRUE(room.units[1]->unit->takken);
    EXPECT_EQ(npc.gameObject().name(), room.units[1]->unit->idNpc);
    EXPECT_FALSE(room.units[0]->unit->takken);
}

TEST_F(Queues, OneSearchAtATimeNeverSendsACustomerToAUnitReservedForAnother) {
    LoadRoom();
    Unit& unit = *room.units[0];
    // Two customers on their way out walk through the head volume while nobody queues; each entry
    // asks for a search that finds the one toilet free.
    for (int i = 0; i < 2; ++i) {
        GameObject& passer = r().scene().CreateObject("lewat");
        // The tag makes the passer count as a customer for the volume although it never joined the
        // queue.
        passer.setTag("NpcPelanggan");
        Body(passer);
        passer.transform().setPosition(kHead);
        r().Run(0.1f);
        passer.transform().setPosition(kAway);
        r().Run(0.1f);
        Destroy(&passer);
    }
    // Both start close to the head, with b half a unit behind a, so b can reach the volume soon
    // after a has been sent.
    NpcPelanggan& a = Join(kHead + Vector3(0, 0, 3));
    r().Run(0.3f);
    NpcPelanggan& b = Join(kHead + Vector3(0, 0, 3.5f));

    // The first id seen on the reserved toilet. While a is being served, any other id on it means
    // that somebody else was sent there too soon.
    std::string reservedFor;
    bool bSentEarly = false;
    const bool aServed = r().RunUntil(
        [&] {
            if (unit.unit->takken && reservedFor.empty()) reservedFor = unit.unit->idNpc;
            if (unit.unit->takken && unit.unit->idNpc != reservedFor) bSentEarly = true;
            return unit.unit->firstEnter;
        },
        10.0f);
    ASSERT_TRUE(aServed);
    EXPECT_EQ(reservedFor, a.gameObject().name());
    // Keeps watching after a has entered, until it is sent home, since a second search could still
    // give the unit away during its visit.
    ASSERT_TRUE(r().RunUntil(
        [&] {
            if (unit.unit->takken && unit.unit->idNpc != reservedFor) bSentEarly = true;
            return Home(a);
        },
        10.0f));
    EXPECT_FALSE(bSentEarly);
    // A customer is renamed only when it is sent, so the default name shows that b was not.
    EXPECT_EQ(b.gameObject().name(), "NpcPelanggan") << "b keeps waiting";
    // Once the toilet is free again, b gets it.
    ASSERT_TRUE(r().RunUntil([&] { return unit.unit->takken && unit.unit->idNpc != reservedFor; }, 8.0f));
    EXPECT_EQ(b.gameObject().name(), unit.unit->idNpc);
}

TEST_F(Queues, ACustomerGoneFromTheQueueFreesItsSlotAndTheOthersMoveUp) {
    // Nobody can be sent without stock, so the queue changes only through what the test does to
    // it.
    LoadRoom({.stock = 0});
    NpcPelanggan& first = Join();
    r().Run(0.8f);
    NpcPelanggan& second = Join();
    r().Run(0.8f);
    NpcPelanggan& third = Join();
    r().Run(4.0f);

    // The one in the middle goes, so the first must stay where it is while the third moves up.
    Destroy(&second.gameObject());
    r().Step(2);
    ASSERT_EQ(room.manager->listNpc.size(), 2u);
    EXPECT_EQ(room.manager->jumlahNpc, 2);
    EXPECT_TRUE(HeadingTo(first, room.slots[0]));
    r().Run(0.6f);
    EXPECT_TRUE(HeadingTo(third, room.slots[1]));

    // The head sent home by someone else leaves the queue too.
    first.Kembali();
    // The head leaves without being sent to a unit, so the queue has to notice by itself that it
    // is gone.
    r().Step(2);
    ASSERT_EQ(room.manager->listNpc.size(), 1u);
    EXPECT_EQ(room.manager->listNpc[0].get(), &third);
    EXPECT_TRUE(HeadingTo(third, room.slots[0]));
    // The flag must drop when the old head leaves the volume, so that the wait for it further down
    // really sees the third customer come in.
    EXPECT_TRUE(r().RunUntil([&] { return !room.manager->firstEnteer; }, 2.0f)) << "the head walked out";

    // There is room again, at the first slot behind the queue.
    NpcPelanggan& fourth = Join();
    // Only one customer is left in the queue, so the next one gets slot 1, not the slot after the
    // last one ever used.
    EXPECT_TRUE(HeadingTo(fourth, room.slots[1]));
    EXPECT_EQ(room.manager->jumlahNpc, 2);

    // The new head, once on slot 0, is served as soon as a toilet has tissue.
    ASSERT_TRUE(r().RunUntil([&] { return room.manager->firstEnteer; }, 6.0f));
    // Stock returns a reference, so this writes the unit's own count; Check then has the unit look
    // at it again.
    Stock(*room.units[0]->unit) = 3;
    Check(*room.units[0]->unit);
    ASSERT_TRUE(r().RunUntil([&] { return room.units[0]->unit->takken; }, 1.0f));
    EXPECT_EQ(third.gameObject().name(), room.units[0]->unit->idNpc);
}

TEST_F(Queues, ScenesMissingQueueSlotsCoinSlotsOrUnitsAreReportedAndStaySafe) {
    {
        SCOPED_TRACE("one queue slot");
        LoadRoom({.slots = 1});
        EXPECT_TRUE(r().log().Contains("ToiletManager Manager toilet: listPosisiAntri has 1 slots, needs 3",
                                       LogLevel::Error));
        // The limit follows the number of slots that exist, so one customer fills the queue and
        // the next is refused.
        EXPECT_EQ(room.manager->maksNpc, 1);
        Join();
        EXPECT_FALSE(room.manager->IsAvaible(Walker()));
    }
    {
        SCOPED_TRACE("no units");
        LoadRoom({.kind = Kind::Kasur, .units = 0});
        EXPECT_TRUE(r().log().Contains("RestRoomManager Manager bed: no units", LogLevel::Error));
        // This customer is sure to pass the roll, so it is refused because there is no unit to
        // send it to.
        EXPECT_FALSE(room.manager->IsAvaible(Walker()));
    }
    {
        SCOPED_TRACE("no coin slots");
        LoadRoom({.kind = Kind::MesinCapit, .coinSlots = 0});
        EXPECT_TRUE(r().log().Contains("MesinCapitManager Manager claw machine: posisiSpawnCoin is empty",
                                       LogLevel::Error));
        Join();
        ASSERT_TRUE(r().RunUntil([&] { return Piles().size() == 1; }, 10.0f));
        // With no coin slot the pile appears at the manager's own position, and the payment is not
        // lost.
        EXPECT_LT(cafe_test::FlatDistance(Piles()[0]->transform().position(), kHead), 1e-3f);
        EXPECT_EQ(Piles()[0]->ammount, 10);
    }
    {
        SCOPED_TRACE("no managers");
        LoadRoom();
        ManagerAksi* aksi = r().scene().CreateObject("ManagerAksi").AddComponent<ManagerAksi>();
        r().Step();
        EXPECT_TRUE(r().log().Contains("ManagerAksi: no toiletManager", LogLevel::Error));
        // The cafe owns a toilet but the manager for it isn't set. Whichever kind is drawn, the
        // customer must still be sent home and not be left standing.
        gv->PunyaToilet = true;
        NpcPelanggan& npc = Walker();
        aksi->OnselesaiMain(&npc);
        EXPECT_TRUE(Home(npc));
    }
}

} // namespace
} // namespace facility_test
