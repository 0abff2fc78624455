/*
 * Follows the supply runner from a unit running empty to the refill, for toilets, beds and claw
 * machines. Each kind needs its own item, fetched from its own supply point unless the runner
 * already carries it. One test goes through the dispatcher, while the others hand the request to
 * the runner directly with AntarPesanan, after RunOut has given the unit the id that the call
 * needs. The runner's destination, stack and availability are then checked as simulated time
 * passes.
 */
#include "staff/StaffScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace staff_test {
namespace {

using facility_test::Kind;

const Vector3 kHome(0, 0, -8);
const std::map<std::string, Vector3> kPoints{
    {"Tisu", Vector3(-8, 0, -4)}, {"Bantal", Vector3(-8, 0, 0)}, {"Boneka", Vector3(-8, 0, 4)}};
const std::map<Kind, Vector3> kUnits{
    {Kind::Toilet, Vector3(7, 0, -5)}, {Kind::Kasur, Vector3(7, 0, 0)}, {Kind::MesinCapit, Vector3(7, 0, 5)}};

class Runner : public Staff {
protected:
    // gtest calls this before each test, and the loops call it again to give every case a new
    // scene. Anything taken from the scene, such as a unit reference, has to be fetched after that
    // call.
    void SetUp() override {
        LoadStaff([this](Scene& s) {
            for (const auto& [tag, at] : kPoints)
                tempat[tag] = &SupplyPoint<TisuSpawner>(s, tag, at);
            for (const auto& [kind, at] : kUnits)
                unit[kind] = &MakeUnit(s, kind, at, 3);
            runner = &Employee<KaryawanTisu, KaryawanTisuPickup>(s, "KaryawanTisu", kHome);
            runner->tempatTisu = tempat["Tisu"];
            runner->tempatBantal = tempat["Bantal"];
            runner->tempatBoneka = tempat["Boneka"];
            runner->managerKaryawanTisu = runners;
        });
        stack = runner->GetComponent<KaryawanTisuPickup>();
    }

    // The unit runs out and asks for a refill, as its last use leaves it.
    void RunOut(Kind kind) {
        facility_test::Stock(*unit[kind]->unit) = 0;
        facility_test::Check(*unit[kind]->unit);
    }
    // Where the runner stands to refill a unit of the kind.
    Vector3 Spot(Kind kind) {
        // The spot differs by kind: the toilet's wc, the bed's sleeping position, or the claw
        // machine's own object. The casts are to references, so a unit of the wrong type throws
        // instead of yielding null.
        const facility_test::Unit& u = *unit[kind];
        switch (kind) {
        case Kind::Toilet:
            return dynamic_cast<UnitToilet&>(*u.unit).wc->transform().position();
        case Kind::Kasur:
            return dynamic_cast<UnitKasur&>(*u.unit).posisiTidur->transform().position();
        case Kind::MesinCapit:
            return u.object->transform().position();
        }
        return {};
    }
    std::vector<std::string> Carried() const {
        std::vector<std::string> tags;
        // Empty entries are skipped, so the result holds just the items present, in list order.
        for (auto& item : stack->ListItemTisu)
            if (item) tags.push_back(item->tag());
        return tags;
    }
    Animator& Anim() const { return *runner->GetComponent<Animator>(); }

    KaryawanTisu* runner = nullptr;
    KaryawanTisuPickup* stack = nullptr;
    std::map<std::string, GameObject*> tempat;
    std::map<Kind, facility_test::Unit*> unit;
};

TEST_F(Runner, RefillsEachKindOfUnitFromItsOwnSupplyPointEndToEnd) {
    struct Case {
        Kind kind;
        const char* tag;
    };
    const Case cases[] = {{Kind::Toilet, "Tisu"}, {Kind::Kasur, "Bantal"}, {Kind::MesinCapit, "Boneka"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(facility_test::KindName(k.kind));
        SetUp();
        // Has to happen before RunOut, since the request is handed out within that call and the
        // runner must already be listed.
        gv->allKaryawanTisu.emplace_back(runner);
        UnitFasilitas& u = *unit[k.kind]->unit;
        // The unit asks its dispatcher, which hands the request out at once.
        RunOut(k.kind);
        ASSERT_TRUE(facility_test::Empty(u));
        ASSERT_FALSE(u.karyawanId.empty());
        EXPECT_TRUE(runners->antrianTisu.empty());
        EXPECT_FALSE(runner->tersedia);
        EXPECT_EQ(runner->gameObject().name(), u.karyawanId);
        EXPECT_EQ(runner->karyawanId, u.karyawanId);
        EXPECT_LT(Near(Destination(*runner), kPoints.at(k.tag)), 0.01f) << "its kind's supply point";
        EXPECT_EQ(Anim().GetFloat("Speed"), 1.0f);
        EXPECT_FALSE(Anim().GetBool("Carrying"));

        // Five items make a full stack, and only then does the runner leave the supply point.
        ASSERT_TRUE(r().RunUntil([&] { return runner->currentPickup == 5; }, 20.0f));
        r().Step(2);
        EXPECT_LT(Near(Destination(*runner), Spot(k.kind)), 0.01f) << "then the unit's refill spot";
        EXPECT_TRUE(Anim().GetBool("Carrying"));
        EXPECT_EQ(Anim().GetFloat("Speed"), 1.0f);

        ASSERT_TRUE(r().RunUntil([&] { return runner->tersedia; }, 20.0f));
        EXPECT_EQ(Anim().GetFloat("Speed"), 0.0f);
        // The runner is free on arrival, before the item has changed hands, so the refill gets its
        // own short wait.
        ASSERT_TRUE(r().RunUntil([&] { return !facility_test::Empty(u); }, 2.0f))
            << "the unit takes its item";
        EXPECT_EQ(facility_test::Stock(u), UnitFasilitas::kStokPenuh);
        r().Step(6);
        // One item restores the unit's whole stock, leaving four of the five fetched.
        EXPECT_EQ(Carried(), std::vector<std::string>(4, k.tag));
        // It stays at the unit until its next job.
        r().Run(2.0f);
        EXPECT_LT(Near(runner->transform().position(), Spot(k.kind)), 0.3f);
    }
}

TEST_F(Runner, FetchesOnlyWhatItLacksAndThrowsAwayAFullStackOfTheWrongKind) {
    struct Case {
        const char* name;
        Kind kind;
        std::vector<std::string> carried;
        bool trip;
        std::vector<std::string> left; // after the refill
    };
    // The expected stacks follow from a capacity of five and one item used per refill. Three
    // pillows serve the bed without a trip and leave two. Two pillows leave room for three
    // tissues, of which one is used, giving two of each. Five dolls leave no room, so they go,
    // five tissues are fetched and four remain.
    const std::vector<Case> cases = {
        {"the kind already carried",
         Kind::Kasur,
         {"Bantal", "Bantal", "Bantal"},
         false,
         {"Bantal", "Bantal"}},
        {"a part stack of another kind is topped up",
         Kind::Toilet,
         {"Bantal", "Bantal"},
         true,
         {"Bantal", "Bantal", "Tisu", "Tisu"}},
        {"a full stack of another kind is thrown away",
         Kind::Toilet,
         {"Boneka", "Boneka", "Boneka", "Boneka", "Boneka"},
         true,
         {"Tisu", "Tisu", "Tisu", "Tisu"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        Give(*stack, k.carried);
        RunOut(k.kind);
        UnitFasilitas& u = *unit[k.kind]->unit;
        // The runner is not in allKaryawanTisu here, so the dispatcher has not given it the job
        // and the call is made by hand.
        runner->AntarPesanan(*unit[k.kind]->object, u.karyawanId);
        if (k.trip) {
            EXPECT_LT(Near(Destination(*runner), kPoints.at("Tisu")), 0.01f);
            // No frame has run since the call, so the discarding must happen inside AntarPesanan
            // itself.
            if (k.carried.size() == 5) {
                EXPECT_TRUE(Carried().empty()) << "destroyed before the trip";
            }
        } else {
            EXPECT_LT(Near(Destination(*runner), Spot(k.kind)), 0.01f) << "straight to the unit";
        }
        ASSERT_TRUE(r().RunUntil([&] { return runner->tersedia; }, 30.0f));
        EXPECT_FALSE(facility_test::Empty(u));
        EXPECT_LT(Near(runner->transform().position(), Spot(k.kind)), 0.3f) << "free where it delivered";
        r().Step(6);
        EXPECT_EQ(Carried(), k.left);
    }
}

TEST_F(Runner, AUnitRefilledOrGoneMeanwhileFreesItOnTheSpotOnlyWhileOthersWait) {
    struct Case {
        const char* name;
        bool destroyed;
        bool othersWaiting;
    };
    const Case cases[] = {{"refilled, others waiting", false, true},
                          {"refilled, none waiting", false, false},
                          {"destroyed, none waiting", true, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        // With the right item already in its stack the runner skips the supply point and is on its
        // way to the machine when the need ends.
        Give(*stack, {"Boneka"});
        RunOut(Kind::MesinCapit);
        facility_test::Unit& u = *unit[Kind::MesinCapit];
        // This flag decides what the runner does once its job is void. When set, it becomes free
        // where it is and keeps its old destination; when clear, it walks home and stays busy
        // until it gets there.
        runners->mencariKaryawanYangKosong = k.othersWaiting;
        runner->AntarPesanan(*u.object, u.unit->karyawanId);
        r().Run(0.5f);
        if (k.destroyed) {
            Destroy(u.object);
        } else {
            // The player brings a doll first.
            Carry({"Boneka"});
            Enter(*player, u);
            ASSERT_TRUE(r().RunUntil([&] { return !facility_test::Empty(*u.unit); }, 1.0f));
            Leave(*player);
        }
        r().Step(2);
        if (k.othersWaiting) {
            EXPECT_TRUE(runner->tersedia) << "free at once";
            EXPECT_LT(Near(Destination(*runner), kUnits.at(Kind::MesinCapit)), 0.01f) << "still heading on";
        } else {
            EXPECT_FALSE(runner->tersedia) << "busy until home";
            EXPECT_LT(Near(Destination(*runner), kHome), 0.01f);
            ASSERT_TRUE(r().RunUntil([&] { return runner->tersedia; }, 20.0f));
            EXPECT_LT(Near(runner->transform().position(), kHome), 0.2f);
            EXPECT_EQ(Anim().GetFloat("Speed"), 0.0f);
        }
        EXPECT_EQ(runner->currentPickup, 1) << "keeps its stack";
    }
}

TEST_F(Runner, TakesNoJobWhileBusyAndNoneWhileNotHired) {
    RunOut(Kind::Toilet);
    RunOut(Kind::Kasur);
    runner->AntarPesanan(*unit[Kind::Toilet]->object, unit[Kind::Toilet]->unit->karyawanId);
    const std::string first = runner->gameObject().name();
    // A second request during a job must change nothing: the name, the id and the destination all
    // still belong to the toilet's request.
    runner->AntarPesanan(*unit[Kind::Kasur]->object, unit[Kind::Kasur]->unit->karyawanId);
    EXPECT_EQ(runner->gameObject().name(), first);
    EXPECT_EQ(runner->karyawanId, first);
    EXPECT_LT(Near(Destination(*runner), kPoints.at("Tisu")), 0.01f);
    EXPECT_FALSE(runner->IsAvailable());
    // Setting the flag by hand rules out the running job as the reason, so the refusal below comes
    // from the inactive object alone.
    runner->tersedia = true;
    runner->gameObject().SetActive(false);
    EXPECT_FALSE(runner->IsAvailable());
}

} // namespace
} // namespace staff_test
