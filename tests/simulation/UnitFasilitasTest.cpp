/*
 * Drives toilet, bed and claw machine units through a headless scene and checks how they are used,
 * run empty and get refilled. Tests load a scene with LoadUnit or Load, act on it through the
 * helpers inherited from Facility, then step the runner and compare the state with game time. The
 * pointers belong to the scene loaded last, so loops over kinds load again for each row. Where a
 * test needs the empty state, it sets the stock and then runs a stock check, directly or by
 * waiting for the delayed one.
 */
#include "simulation/FacilityScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace facility_test {
namespace {

// One frame of slack either way on timings counted in frames of 1/60 s.
constexpr float kFrameSlack = 1.5f / 60.0f;
// The save test builds its units in this order and pairs units[i] with kKinds[i], so the order
// must stay the same for both.
const Kind kKinds[] = {Kind::Toilet, Kind::Kasur, Kind::MesinCapit};

class Units : public Facility {
protected:
    // Replaces the scene with one that holds a single unit and points u at it. Customers and units
    // taken from the scene before must not be used after this call.
    void LoadUnit(Kind kind, int stock = 3, bool withSave = false) {
        Load([&](Scene& s) { u = &MakeUnit(s, kind, Vector3(4, 0, 0), stock); }, withSave);
    }
    // Steps until `seconds` of game time have passed since `from`.
    void RunTo(double from, float seconds) {
        // The small tolerance avoids an additional frame when the summed frame times land a hair
        // under the target. Time is measured from `from`, so several calls with the same start do
        // not add up their overshoot.
        while (Time::timeAsDouble() - from < seconds - 1e-6)
            r().Step();
    }
    static float Yaw(const Transform& t) {
        // Adding 360 first brings small negative angles into range, and anything above 359.5 reads
        // as 0. A shut door at -0.1 becomes 359.9 and then 0, so it compares as shut and not as a
        // full turn away.
        float y = std::fmod(t.localEulerAngles().y + 360.0f, 360.0f);
        return y > 359.5f ? 0.0f : y;
    }
    // Compares whole world rotations, so a tilt counts too, unlike Yaw, which reads only the local
    // y angle.
    static float Turn(const Transform& a, const Transform& b) {
        return Quat::Angle(a.rotation(), b.rotation());
    }

    // Null until LoadUnit runs. The save test calls Load itself and reaches its units through the
    // inherited list instead.
    Unit* u = nullptr;
};

// Expected times in seconds, with two different starting points. For the bed the stock falls at
// 6.25 + 5 = 11.25 s after arrival, which is also when the unit becomes free.
struct UseTiming {
    Kind kind;
    float homeAfter;      // from arrival to Kembali
    float stockAfterHome; // from Kembali to the stock falling
    float freeAfter;      // from arrival to takken clearing
};

TEST_F(Units, EachUseSendsTheCustomerHomeTakesOneItemAndFreesTheUnitAtItsMoment) {
    const UseTiming table[] = {
        {Kind::Toilet, 5.5f, 0.0f, 8.5f},
        {Kind::Kasur, 6.25f, 5.0f, 11.25f},
        {Kind::MesinCapit, 6.25f, 5.0f, 11.25f},
    };
    for (const UseTiming& row : table) {
        SCOPED_TRACE(KindName(row.kind));
        // Two items let one use leave the unit stocked, so the end of the test can demand that it
        // is available again without any restock request.
        LoadUnit(row.kind, 2);
        NpcPelanggan& npc = Use(*u, "abcd1234");
        const double arrived = Time::timeAsDouble();
        EXPECT_TRUE(u->unit->takken);
        EXPECT_FALSE(u->unit->IsAvaible());

        // The tag changing to Untagged marks the send-off. RunUntil stops on that frame, so the
        // time read after it can serve as the start for the stock timing.
        ASSERT_TRUE(r().RunUntil([&] { return npc.gameObject().tag() == "Untagged"; }, 15.0f));
        EXPECT_NEAR(Time::timeAsDouble() - arrived, row.homeAfter, kFrameSlack);
        const double home = Time::timeAsDouble();
        // Zero means the stock falls in the same frame as the send-off, so it is read without
        // stepping. For the other kinds it must still be 2 here, which shows that the send-off
        // alone takes nothing.
        if (row.stockAfterHome == 0) {
            EXPECT_EQ(Stock(*u->unit), 1) << "taken as the customer is sent home";
        } else {
            EXPECT_EQ(Stock(*u->unit), 2);
            ASSERT_TRUE(r().RunUntil([&] { return Stock(*u->unit) == 1; }, 10.0f));
            EXPECT_NEAR(Time::timeAsDouble() - home, row.stockAfterHome, kFrameSlack);
        }

        // The toilet frees itself 8.5 - 5.5 = 3 s after the send-off, the other two when their
        // stock falls.
        ASSERT_TRUE(r().RunUntil([&] { return !u->unit->takken; }, 10.0f));
        EXPECT_NEAR(Time::timeAsDouble() - arrived, row.freeAfter, kFrameSlack);
        EXPECT_FALSE(u->unit->firstEnter);
        EXPECT_TRUE(u->unit->IsAvaible());
        EXPECT_FALSE(Empty(*u->unit));
        EXPECT_TRUE(runners->antrianTisu.empty());
    }
}

TEST_F(Units, TheToiletDoorOpensAndShutsAroundTheCustomerSittingOnTheSeat) {
    LoadUnit(Kind::Toilet);
    auto* toilet = dynamic_cast<UnitToilet*>(u->unit);
    NpcPelanggan& npc = Use(*u, "abcd1234");
    const double t0 = Time::timeAsDouble();
    const Transform& door = toilet->pintuToilet->transform();
    // Checkpoints in seconds from t0, each close to the edge of a door move: 1.05 and 2.55 lie
    // just after a move has ended, 4.45 and 5.47 just before the next one starts.
    struct Moment {
        float at;
        float doorYaw;
        bool seated;
    };
    // Door moves are 1 s each: open at 0, shut at 1.5, open at 4.5, shut at 5.5.
    const Moment moments[] = {
        {1.05f, 90, false}, {2.55f, 0, true}, {4.45f, 0, true}, {5.47f, 90, false}, {6.55f, 0, false}};
    for (const Moment& m : moments) {
        // RunTo only moves forward, so the checkpoints have to be listed in ascending order.
        RunTo(t0, m.at);
        SCOPED_TRACE(m.at);
        EXPECT_NEAR(Yaw(door), m.doorYaw, 0.5f);
        EXPECT_EQ(npc._animator->GetBool("duduk"), m.seated);
        // The turn is compared only at 2.55 and 4.45, while the customer sits; the other
        // checkpoints say nothing about its heading.
        if (m.seated) {
            EXPECT_LT(Turn(npc.transform(), toilet->wc->transform()), 0.5f) << "turned as the seat";
        }
    }
}

TEST_F(Units, TheBedLaysAndTheClawMachineStandsTheCustomerOnItsSpotWithTheInUseMarker) {
    // What the animator must hold once the customer is in place: the bed sets duduk and a Speed of
    // 3, the claw machine leaves duduk off with a Speed of 0.
    struct Pose {
        Kind kind;
        float speed;
        bool duduk;
    };
    for (const Pose& row : {Pose{Kind::Kasur, 3.0f, true}, Pose{Kind::MesinCapit, 0.0f, false}}) {
        SCOPED_TRACE(KindName(row.kind));
        LoadUnit(row.kind);
        NpcPelanggan& npc = Use(*u, "abcd1234");
        const double t0 = Time::timeAsDouble();
        // The marker must be off at 0.2 s and on at 0.8 s, which brackets the moment of placing
        // without fixing it to a frame.
        RunTo(t0, 0.2f);
        EXPECT_FALSE(u->inUse->activeSelf());
        RunTo(t0, 0.8f);
        // The tolerance is tight enough that the customer has to be put on the spot, not merely
        // walk up to it.
        EXPECT_LT(glm::distance(npc.transform().position(), u->spot->transform().position()), 1e-3f);
        EXPECT_FLOAT_EQ(npc._animator->GetFloat("Speed"), row.speed);
        EXPECT_EQ(npc._animator->GetBool("duduk"), row.duduk);
        EXPECT_LT(Turn(npc.transform(), u->spot->transform()), 0.5f);
        EXPECT_TRUE(u->inUse->activeSelf());
        // The 7 s limit leaves room for the 6.25 s after which both kinds send the customer home.
        // The marker has to be off on that very frame.
        ASSERT_TRUE(r().RunUntil([&] { return npc.gameObject().tag() == "Untagged"; }, 7.0f));
        EXPECT_FALSE(u->inUse->activeSelf());
    }
}

TEST_F(Units, OnlyTheReservedNameStartsAUseAndOnlyOnce) {
    LoadUnit(Kind::Toilet);
    // Reserves the unit for one name; a use begins when the customer of that name gets inside.
    u->unit->Setup("abcd1234");
    // Other names never start it, whatever their tag.
    for (const char* tag : {"NpcPelanggan", "Player", "KaryawanTisu"}) {
        NpcPelanggan& other = StandIn("zzzz9999", u->inside());
        other.gameObject().setTag(tag);
        r().Run(0.1f);
        EXPECT_FALSE(u->unit->firstEnter) << tag;
        Destroy(&other.gameObject());
        r().Step();
    }
    // The reserved name without a customer on it is no use either.
    GameObject& prop = r().scene().CreateObject("abcd1234");
    Body(prop);
    // The prop has the reserved name and the right place, and lacks only the NpcPelanggan
    // component that the customer below has.
    prop.transform().setPosition(u->inside());
    r().Run(0.1f);
    EXPECT_FALSE(u->unit->firstEnter);
    Destroy(&prop);

    NpcPelanggan& npc = StandIn("abcd1234", u->inside());
    r().Run(0.1f);
    ASSERT_TRUE(u->unit->firstEnter);
    ASSERT_TRUE(r().RunUntil([&] { return !u->unit->takken; }, 10.0f));
    // Walking through again after the use serves nobody.
    npc.transform().setPosition(kAway);
    r().Run(0.1f);
    npc.transform().setPosition(u->inside());
    r().Run(0.1f);
    EXPECT_FALSE(u->unit->firstEnter);
    // The default stock of 3 less the one use; a second use would have left 1.
    EXPECT_EQ(Stock(*u->unit), 2);
}

TEST_F(Units, AUnitIsAvailableOnlyWhenBuiltFreeAndStocked) {
    struct Case {
        const char* name;
        // Applied after the load with no frame stepped before the check, so IsAvaible has to
        // answer from the current state.
        std::function<void(Unit&)> make;
        bool available;
    };
    // The first case is the baseline, and the others each break one condition, so a failure points
    // at the condition that was ignored.
    const Case cases[] = {
        {"free and stocked", [](Unit&) {}, true},
        {"reserved", [](Unit& x) { x.unit->Setup("abcd1234"); }, false},
        {"stock 0", [](Unit& x) { Stock(*x.unit) = 0; }, false},
        {"not built", [](Unit& x) { x.object->SetActive(false); }, false},
    };
    for (Kind kind : kKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(KindName(kind)) + ": " + c.name);
            LoadUnit(kind);
            c.make(*u);
            EXPECT_EQ(u->unit->IsAvaible(), c.available);
        }
    }
}

struct EmptyCase {
    Kind kind;
    bool runnerHired;
    // Camera visits queued by one stock check at 0: "unit" is the unit's spot, "point" the supply point.
    std::vector<std::string> visits;
};

TEST_F(Units, AStockCheckAtZeroShowsTheMarkersRequestsARestockAndGuidesThePlayer) {
    // The order within visits counts: the toilet queues its own spot first, the other two the
    // supply point. With a runner hired the toilet queues nothing, while the bed and the claw
    // machine still show the supply point.
    const EmptyCase table[] = {
        {Kind::Toilet, false, {"unit", "point"}},     {Kind::Toilet, true, {}},
        {Kind::Kasur, false, {"point", "unit"}},      {Kind::Kasur, true, {"point"}},
        {Kind::MesinCapit, false, {"point", "unit"}}, {Kind::MesinCapit, true, {"point"}},
    };
    for (const EmptyCase& row : table) {
        SCOPED_TRACE(std::string(KindName(row.kind)) + (row.runnerHired ? ", runner hired" : ", no runner"));
        LoadUnit(row.kind);
        // Has to be set before the first check, because the expected camera visits depend on it.
        gv->KaryawanTisu = row.runnerHired;
        GameObject* point = row.kind == Kind::Toilet  ? camera->tempatTisu.get()
                            : row.kind == Kind::Kasur ? camera->tempatBantal.get()
                                                      : camera->tempatBoneka.get();
        // Built anew on each call, so the third check can remove the supply point from its own
        // copy.
        auto expected = [&] {
            std::vector<GameObject*> v;
            for (const std::string& w : row.visits)
                v.push_back(w == "unit" ? u->spot : point);
            return v;
        };

        Stock(*u->unit) = 0;
        Check(*u->unit);
        EXPECT_TRUE(Empty(*u->unit));
        EXPECT_TRUE(u->marker->activeSelf());
        EXPECT_TRUE(u->unit->indikatorTriggerPlayer->activeSelf());
        // The item object is optional; where a unit has one, it is shown only while there is
        // stock.
        if (u->item) {
            EXPECT_FALSE(u->item->activeSelf());
        }
        // The unit keeps the id of its latest request. The same id is queued in antrianId at the
        // index the unit has in antrianTisu, so the two lists must stay aligned.
        const std::string first = u->unit->karyawanId;
        EXPECT_EQ(first.size(), 8u);
        ASSERT_EQ(runners->antrianTisu.size(), 1u);
        EXPECT_EQ(runners->antrianTisu[0].get(), u->object);
        EXPECT_EQ(runners->antrianId[0], first);
        EXPECT_TRUE(r().log().Contains("add antrian", LogLevel::Info));
        EXPECT_EQ(Visits(), expected());

        // The scene's delayed check, 2 s on, raises a second request whose id replaces the first.
        camera->antrianGantiKamera.clear();
        // The current target is cleared along with the queue, so that the next comparison sees
        // only what the next check adds.
        camera->currentTransform = nullptr;
        DelayCheck(*u->unit);
        // 1.9 s and then 0.15 s more bracket the 2 s delay: one request before it, two just after.
        r().Run(1.9f);
        EXPECT_EQ(runners->antrianTisu.size(), 1u);
        r().Run(0.15f);
        ASSERT_EQ(runners->antrianTisu.size(), 2u);
        EXPECT_NE(u->unit->karyawanId, first);
        EXPECT_EQ(runners->antrianId[1], u->unit->karyawanId);
        EXPECT_EQ(Visits(), expected()) << "the supply point is shown the second time too";

        // From the third time the supply point is no longer shown.
        camera->antrianGantiKamera.clear();
        camera->currentTransform = nullptr;
        Check(*u->unit);
        // For a toilet without a runner, unit and point shrink to the unit alone; for a bed with a
        // runner, nothing is left.
        std::vector<GameObject*> third = expected();
        std::erase(third, point);
        EXPECT_EQ(Visits(), third);

        Stock(*u->unit) = 2;
        Check(*u->unit);
        EXPECT_FALSE(Empty(*u->unit));
        EXPECT_FALSE(u->marker->activeSelf());
        EXPECT_FALSE(u->unit->indikatorTriggerPlayer->activeSelf());
        if (u->item) {
            EXPECT_TRUE(u->item->activeSelf());
        }
        // The check at stock 2 neither adds nor withdraws a request. The three come from the first
        // check, the delayed one and the third.
        EXPECT_EQ(runners->antrianTisu.size(), 3u);
    }
}

TEST_F(Units, ThePlayerRefillsOnlyAnEmptyUnitWithOneItemOfItsTagUnderAnyName) {
    for (Kind kind : kKinds) {
        SCOPED_TRACE(KindName(kind));
        LoadUnit(kind, 1);
        const std::string tag = ItemTag(kind);
        player->setName("anybody");
        // A foreign item lies first and two matching ones follow, which shows both that the tag
        // decides and that a single item is taken.
        Carry({"Kopi", tag, tag});

        // Stocked: the player's items stay with it.
        Enter(*player, *u);
        r().Run(0.5f);
        EXPECT_EQ(Carried(), (std::vector<std::string>{"Kopi", tag, tag}));
        EXPECT_EQ(Stock(*u->unit), 1);
        // Leaving and stepping a frame ends the first contact, so the Enter below counts as a new
        // one.
        Leave(*player);
        r().Step();

        Stock(*u->unit) = 0;
        Check(*u->unit);
        Enter(*player, *u);
        r().Run(0.1f);
        EXPECT_EQ(Stock(*u->unit), 3) << "a refill sets 3, not 3 more";
        EXPECT_FALSE(Empty(*u->unit));
        EXPECT_FALSE(u->marker->activeSelf());
        EXPECT_FALSE(u->unit->indikatorTriggerPlayer->activeSelf());
        if (u->item) {
            EXPECT_TRUE(u->item->activeSelf());
        }
        // The refill is already done; the longer wait gives a wrongly taken second item time to
        // show.
        r().Run(0.5f);
        EXPECT_EQ(Carried(), (std::vector<std::string>{"Kopi", tag})) << "exactly one item taken";
    }
}

TEST_F(Units, AnEmptyUnitTakesNothingFromAPlayerWithoutItsItem) {
    for (Kind kind : kKinds) {
        SCOPED_TRACE(KindName(kind));
        LoadUnit(kind, 0);
        Check(*u->unit);
        // The player carries the items of the two other kinds, so for the bed those of the toilet
        // and the claw machine.
        std::vector<std::string> others;
        for (Kind k : kKinds)
            if (k != kind) others.push_back(ItemTag(k));
        Carry(others);
        Enter(*player, *u);
        r().Run(0.5f);
        EXPECT_TRUE(Empty(*u->unit));
        EXPECT_EQ(Stock(*u->unit), 0);
        EXPECT_EQ(Carried(), others);
    }
}

TEST_F(Units, ASupplyRunnerDeliversOnlyUnderTheLatestRequestIdAndOnlyToAnEmptyUnit) {
    for (Kind kind : kKinds) {
        SCOPED_TRACE(KindName(kind));
        LoadUnit(kind, 0);
        Check(*u->unit);
        const std::string older = u->unit->karyawanId;
        // A second check at stock 0 raises another request, whose id replaces the first, so
        // `older` is outdated before any runner arrives.
        Check(*u->unit);
        const std::string latest = u->unit->karyawanId;
        const std::string tag = ItemTag(kind);

        GameObject& stale = Runner(older, {tag});
        Enter(stale, *u);
        r().Run(0.3f);
        EXPECT_TRUE(Empty(*u->unit)) << "the id of an older request delivers nothing";
        EXPECT_EQ(stale.GetComponent<KaryawanTisuPickup>()->ListItemTisu.size(), 1u);
        // Moved out so that the runner with the latest id is the only one at the unit.
        Leave(stale);

        GameObject& runner = Runner(latest, {"Kopi", tag, tag});
        Enter(runner, *u);
        r().Run(0.3f);
        EXPECT_FALSE(Empty(*u->unit));
        EXPECT_EQ(Stock(*u->unit), 3);
        // The stock goes to 3 for one item. A second matching item stays on the stack although the
        // runner is still inside, so count and list both fall from 3 to 2.
        EXPECT_EQ(runner.GetComponent<KaryawanTisu>()->currentPickup, 2) << "one item, while it stays";
        EXPECT_EQ(runner.GetComponent<KaryawanTisuPickup>()->ListItemTisu.size(), 2u);
    }
}

TEST_F(Units, AUnitSavedEmptyIsEmptyAfterTheLoadSoThePlayerCanRefillIt) {
    // This first scene exists to write the save. `units` grows with each MakeUnit, so its size
    // spaces the units 4 apart.
    Load(
        [&](Scene& s) {
            for (Kind kind : kKinds)
                MakeUnit(s, kind, Vector3(4.0f * static_cast<float>(units.size()), 0, 4), 3);
        },
        true);
    for (auto& unit : units)
        Stock(*unit->unit) = 0;
    saveGame->Save();

    Load(
        [&](Scene& s) {
            for (Kind kind : kKinds)
                MakeUnit(s, kind, Vector3(4.0f * static_cast<float>(units.size()), 0, 4), 3);
        },
        true);
    for (auto& unit : units) {
        // The second scene is built with a stock of 3, so a 0 here can come only from the save.
        EXPECT_EQ(Stock(*unit->unit), 0) << unit->object->name();
        EXPECT_FALSE(unit->unit->IsAvaible());
    }
    // The stock is 0 right after the load, but the markers and requests are expected once the 2 s
    // delayed check has run, one request for each unit.
    r().Run(2.1f);
    EXPECT_EQ(runners->antrianTisu.size(), 3u);
    for (size_t i = 0; i < units.size(); ++i) {
        Unit& unit = *units[i];
        SCOPED_TRACE(unit.object->name());
        EXPECT_TRUE(Empty(*unit.unit));
        EXPECT_TRUE(unit.marker->activeSelf());
        Carry({ItemTag(kKinds[i])});
        Enter(*player, unit);
        r().Run(0.1f);
        EXPECT_EQ(Stock(*unit.unit), 3);
        EXPECT_TRUE(unit.unit->IsAvaible());
        // The player leaves before going to the next unit, so it touches one at a time.
        Leave(*player);
        r().Step();
    }
}

TEST_F(Units, AStockedUnitStartsWithoutTheEmptyState) {
    LoadUnit(Kind::Kasur, 2);
    // Runs past the 2 s delayed check, which must raise nothing when there is stock.
    r().Run(2.5f);
    EXPECT_FALSE(Empty(*u->unit));
    EXPECT_TRUE(runners->antrianTisu.empty());
    EXPECT_FALSE(u->marker->activeSelf());
}

} // namespace
} // namespace facility_test
