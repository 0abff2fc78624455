/*
 * Tests the coffee and tissue supply points with one set of typed tests. Kopi and Tisu map each
 * kind's own member names, tags and sound onto common names, and SupplyPoints uses them to build a
 * point with a trigger zone, a row of slots and an item template. Two timers matter: the cooldown
 * that makes items while PunyaDapur is on, and the five-second dwell that hands one to whoever
 * stands in the zone. Tests usually call LoadPoint, then Stock to fix the number of items, and
 * then move people with In and Out.
 */
#include "simulation/FacilityScene.h"
#include "simulation/KopiSpawner.h"
#include "simulation/TisuSpawner.h"
#include "staff/KaryawanKopi.h"
#include "staff/KaryawanKopiPickup.h"

#include "platform/UI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace facility_test {
namespace {

// The two kinds of supply point share one design; each test runs on both.
struct Kopi {
    using Spawner = KopiSpawner;
    using Karyawan = KaryawanKopi;
    using Stack = KaryawanKopiPickup;
    static constexpr const char* kItem = "Kopi";
    static constexpr const char* kEmployee = "KaryawanKopi";
    static constexpr const char* kOtherEmployee = "KaryawanTisu";
    // Becomes the expected rise in busy voices at a hand-over to the player: 0 here, 1 for Tisu.
    static constexpr bool kPickupSound = false;
    // These accessors return references to the spawner's own members, so LoadPoint can fill the
    // slots and the template through them.
    static Prefab& Template(Spawner& s) { return s.kopi; }
    static std::vector<Ref<GameObject>>& Slots(Spawner& s) { return s.posisiSpawnKopi; }
    static std::vector<Ref<GameObject>>& List(Spawner& s) { return s.listKopi; }
    static size_t Carried(GameObject& o) { return o.GetComponent<Stack>()->ListItemKopi.size(); }
};

// Has to offer the same names as Kopi, because every typed test compiles against both. The two
// employee tags are swapped, so each kind can check that the other's staff are not served.
struct Tisu {
    using Spawner = TisuSpawner;
    using Karyawan = KaryawanTisu;
    using Stack = KaryawanTisuPickup;
    static constexpr const char* kItem = "Tisu";
    static constexpr const char* kEmployee = "KaryawanTisu";
    static constexpr const char* kOtherEmployee = "KaryawanKopi";
    static constexpr bool kPickupSound = true;
    static Prefab& Template(Spawner& s) { return s.tisu; }
    static std::vector<Ref<GameObject>>& Slots(Spawner& s) { return s.posisiSpawnTisu; }
    static std::vector<Ref<GameObject>>& List(Spawner& s) { return s.listTisu; }
    static size_t Carried(GameObject& o) { return o.GetComponent<Stack>()->ListItemTisu.size(); }
};

const Vector3 kPoint(0, 0, 0);

// Facility does not depend on K, so its members can be named plainly in here. The typed tests need
// this-> because their own base does depend on the type parameter.
template <class K> class SupplyPoints : public Facility {
protected:
    using Spawner = typename K::Spawner;

    void LoadPoint(float cooldown, int capacity = 3, int slots = 4) {
        Load([&](Scene& s) {
            GameObject& o = s.CreateObject("Point");
            o.transform().setPosition(kPoint);
            auto* zone = o.AddComponent<BoxCollider>();
            zone->isTrigger = true;
            // With its centre at height 1 the zone covers -1 to 1 in x and z and 0 to 2 in y. The
            // slots at z 2.5 lie outside it.
            zone->size = Vector3(2, 2, 2);
            zone->center = Vector3(0, 1, 0);
            point = o.AddComponent<Spawner>();
            point->gameVariable = gv;
            point->playerPickup = pickup;
            point->cooldownSpawn = cooldown;
            point->maxJumlahSpawn = capacity;
            // The slots lie on a shelf beside the zone, so the items lying there touch nothing.
            for (int i = 0; i < slots; ++i) {
                GameObject& slot = s.CreateObject("Slot", &o.transform());
                slot.transform().setLocalPosition(Vector3(0.5f * static_cast<float>(i) - 1, 0, 2.5f));
                // Four slots stand at x -1, -0.5, 0 and 0.5, turned by 0, 15, 30 and 45 degrees.
                // Both position and rotation therefore tell which slot an item was laid in.
                slot.transform().setLocalEulerAngles(Vector3(0, 15.0f * static_cast<float>(i), 0));
                K::Slots(*point).emplace_back(&slot);
            }
            indicator = &s.CreateObject("IndicatorSpawn", &o.transform());
            // Starts off, so a test that finds it on knows that the spawner switched it.
            indicator->SetActive(false);
            point->indicatorSpawn = indicator;
            point->imageSpawn = s.CreateObject("ImageSpawn", &o.transform()).AddComponent<Image>();
            point->imageTrigger = s.CreateObject("ImageTrigger", &o.transform()).AddComponent<Image>();
            K::Template(*point) = Prefab{K::kItem, [](Scene& sc) -> GameObject& {
                                             GameObject& item =
                                                 sc.CreateObject(std::string(K::kItem) + "(Clone)");
                                             item.setTag(K::kItem);
                                             item.AddComponent<BoxCollider>()->size = Vector3(0.3f);
                                             // Kinematic, so gravity does not pull the item off
                                             // its slot before the position is compared.
                                             item.AddComponent<Rigidbody>()->isKinematic = true;
                                             return item;
                                         }};
        });
    }
    // Items made with the kitchen on, then the kitchen shut so no more come.
    void Stock(int n) {
        gv->PunyaDapur = true;
        // Waits for exactly n items, so n may not exceed the capacity. Three items at a cooldown
        // of 0.5 s need about 1.5 s of the 20 allowed.
        ASSERT_TRUE(r().RunUntil([&] { return Lying() == static_cast<size_t>(n); }, 20.0f));
        gv->PunyaDapur = false;
    }
    size_t Lying() { return K::List(*point).size(); }
    // Picks the components by tag: "KaryawanKopi" gets the coffee pair, any other tag the tissue
    // pair. The employee starts at kAway, so it counts for nothing until In moves it.
    GameObject& Employee(const char* tag, int capacity) {
        GameObject& o = r().scene().CreateObject("Karyawan");
        o.setTag(tag);
        Body(o);
        o.transform().setPosition(kAway);
        if (std::string(tag) == "KaryawanKopi") {
            o.AddComponent<KaryawanKopi>()->maksPickup = capacity;
            o.AddComponent<KaryawanKopiPickup>();
        } else {
            o.AddComponent<KaryawanTisu>()->maksPickup = capacity;
            o.AddComponent<KaryawanTisuPickup>();
        }
        return o;
    }
    // Looks for the coffee component first and otherwise takes the tissue one for granted, so pass
    // only objects made by Employee.
    static int CurrentPickup(GameObject& o) {
        if (auto* k = o.GetComponent<KaryawanKopi>()) return k->currentPickup;
        return o.GetComponent<KaryawanTisu>()->currentPickup;
    }
    void In(GameObject& o) { o.transform().setPosition(kPoint + Vector3(0, 0, 0.2f)); }
    void Out(GameObject& o) { o.transform().setPosition(kAway); }
    // Joins the items on the stack and those still queued for it, so an item counts from the
    // moment it is handed over. Stacked ones come first, which keeps the order of receipt.
    std::vector<GameObject*> PlayerItems() const {
        std::vector<GameObject*> out;
        for (auto& item : pickup->listItemPickup)
            out.push_back(item.get());
        for (auto& item : pickup->listAntrian)
            out.push_back(item.get());
        return out;
    }

    Spawner* point = nullptr;
    GameObject* indicator = nullptr;
};

using Kinds = ::testing::Types<Kopi, Tisu>;
TYPED_TEST_SUITE(SupplyPoints, Kinds);

TYPED_TEST(SupplyPoints, ItemsAreMadeOnlyWhileTheKitchenIsBuiltAndUpToTheCapacity) {
    this->LoadPoint(1.0f, 3);
    // Three seconds would be enough for three items at this cooldown, so an empty list shows that
    // the kitchen flag holds them back.
    this->r().Run(3.0f);
    EXPECT_EQ(this->Lying(), 0u);
    EXPECT_FALSE(this->indicator->activeSelf());

    this->gv->PunyaDapur = true;
    // The allowed error grows with the number of items, as each may add a frame: the third may
    // come between 2.85 and 3.15 s.
    const double start = Time::timeAsDouble();
    this->r().Run(0.5f);
    EXPECT_TRUE(this->indicator->activeSelf());
    EXPECT_NEAR(this->point->imageSpawn->fillAmount(), 0.5f, 0.05f);
    for (size_t n = 1; n <= 3; ++n) {
        ASSERT_TRUE(this->r().RunUntil([&] { return this->Lying() == n; }, 3.0f));
        // One cooldown per item, and a frame to lay it.
        EXPECT_NEAR(Time::timeAsDouble() - start, static_cast<double>(n), 0.05 * static_cast<double>(n));
        GameObject& item = *TypeParam::List(*this->point).back();
        const Transform& slot = TypeParam::Slots(*this->point)[n - 1]->transform();
        EXPECT_EQ(item.tag(), TypeParam::kItem);
        EXPECT_LT(glm::distance(item.transform().position(), slot.position()), 1e-4f);
        EXPECT_LT(Quat::Angle(item.transform().rotation(), slot.rotation()), 0.1f);
        // The slots are children of the point but the items are not, so the checks above compare
        // world positions and rotations.
        EXPECT_EQ(item.transform().parent(), nullptr);
        EXPECT_EQ(this->point->jumlahSpawn, static_cast<int>(n));
    }
    EXPECT_FALSE(this->indicator->activeSelf());
    this->r().Run(3.0f);
    EXPECT_EQ(this->Lying(), 3u) << "full at its capacity";
    EXPECT_FALSE(this->indicator->activeSelf());
}

TYPED_TEST(SupplyPoints, WithoutCooldownEverySlotFillsOnConsecutiveFrames) {
    this->LoadPoint(0.0f, 3);
    this->gv->PunyaDapur = true;
    for (size_t n = 1; n <= 3; ++n) {
        // A cooldown of zero still makes one item a frame, not all at once: two steps give two
        // items.
        this->r().Step();
        EXPECT_EQ(this->Lying(), n);
    }
    this->r().Step();
    EXPECT_EQ(this->Lying(), 3u);
}

TYPED_TEST(SupplyPoints, ThePlayerGetsTheLastMadeItemOnePerFiveSecondsAndItsSlotIsMadeAgain) {
    this->LoadPoint(0.5f, 3);
    this->Stock(3);
    // Keeps the making order, since the spawner's list shrinks as items are handed over.
    std::vector<GameObject*> made;
    for (auto& item : TypeParam::List(*this->point))
        made.push_back(item.get());

    this->In(*this->player);
    this->r().Run(2.5f);
    EXPECT_NEAR(this->point->imageTrigger->fillAmount(), 0.5f, 0.05f);
    EXPECT_EQ(this->Fx2Clip(), "build");
    EXPECT_TRUE(this->PlayerItems().empty());
    // Counted while the dwell is still running, so the difference after the hand-over is the
    // pickup sound alone.
    const int voices = this->BusyVoices();
    ASSERT_TRUE(this->r().RunUntil([&] { return this->PlayerItems().size() == 1; }, 3.0f));
    EXPECT_EQ(this->PlayerItems()[0], made[2]) << "the last made goes first";
    EXPECT_EQ(this->BusyVoices() - voices, TypeParam::kPickupSound ? 1 : 0) << "\"pickup\" as a one-shot";
    EXPECT_FLOAT_EQ(this->point->imageTrigger->fillAmount(), 0.0f);
    EXPECT_EQ(this->point->jumlahSpawn, 2);
    // The dwell begins again from zero after a hand-over; 5.2 s is one full dwell with a little
    // slack.
    ASSERT_TRUE(this->r().RunUntil([&] { return this->PlayerItems().size() == 2; }, 5.2f));
    EXPECT_EQ(this->PlayerItems()[1], made[1]);
    EXPECT_EQ(TypeParam::List(*this->point).size(), 1u);

    // The freed slots are made again, lowest first.
    this->Out(*this->player);
    this->gv->PunyaDapur = true;
    // One item is left, in slot 0, so the next must go to slot 1 although slot 2 is free too.
    ASSERT_TRUE(this->r().RunUntil([&] { return this->Lying() == 2; }, 1.0f));
    const Transform& slot1 = TypeParam::Slots(*this->point)[1]->transform();
    EXPECT_LT(glm::distance(TypeParam::List(*this->point).back()->transform().position(), slot1.position()),
              1e-4f);
}

TYPED_TEST(SupplyPoints, LeavingKeepsTheDwellButTheItemBeingMadeStartsOver) {
    this->LoadPoint(0.5f, 3);
    this->Stock(1);
    // Raised after stocking, so no second item is finished while the test compares the two timers.
    this->point->cooldownSpawn = 10;
    this->gv->PunyaDapur = true;

    this->In(*this->player);
    this->r().Run(3.0f);
    const float dwell = this->point->currentTimeTrigger;
    EXPECT_NEAR(dwell, 3.0f, 0.05f);
    EXPECT_GT(this->point->currentTime, 2.9f);
    this->Out(*this->player);
    this->r().Run(0.1f);
    EXPECT_LT(this->point->currentTime, 0.15f) << "the making restarted when the player left";
    EXPECT_NEAR(this->point->imageSpawn->fillAmount(), this->point->currentTime / 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(this->point->currentTimeTrigger, dwell);
    EXPECT_NEAR(this->point->imageTrigger->fillAmount(), dwell / 5.0f, 1e-4f);

    // Back in, the rest of the dwell is enough.
    this->In(*this->player);
    const double back = Time::timeAsDouble();
    ASSERT_TRUE(this->r().RunUntil([&] { return this->PlayerItems().size() == 1; }, 5.0f));
    // About 3 s were kept, so the item should come after about 2 s more.
    EXPECT_NEAR(Time::timeAsDouble() - back, 5.0f - dwell, 0.1f);

    // An employee leaving resets nothing.
    this->Out(*this->player);
    GameObject& karyawan = this->Employee(TypeParam::kEmployee, 5);
    this->In(karyawan);
    this->r().Run(1.0f);
    // The player's leaving restarted this timer, so it stands near 1 s of its 10. A higher value
    // 0.1 s later can only mean that the employee's leaving did not reset it.
    const float making = this->point->currentTime;
    this->Out(karyawan);
    this->r().Run(0.1f);
    EXPECT_GT(this->point->currentTime, making);
}

TYPED_TEST(SupplyPoints, AFullPlayerSeesTheBannerAndItsDwellDoesNotAdvance) {
    this->LoadPoint(0.5f, 3);
    this->gv->kapasitasPickup = 1; // room for 2
    this->Carry({"Mie", "Cola"});

    // Nothing lying: the player is not even asked.
    this->In(*this->player);
    this->r().Run(1.0f);
    EXPECT_TRUE(this->notif->pesanSebelumnya.empty());
    this->Out(*this->player);

    this->Stock(2);
    this->In(*this->player);
    // Longer than the five-second dwell, so a player with room would have been given an item by
    // now.
    this->r().Run(6.0f);
    EXPECT_EQ(this->notif->pesanSebelumnya, "not strong enough !");
    EXPECT_FLOAT_EQ(this->point->currentTimeTrigger, 0.0f);
    EXPECT_EQ(this->Lying(), 2u);
    EXPECT_EQ(this->PlayerItems().size(), 2u);
}

TYPED_TEST(SupplyPoints, AnEmployeeOfThePointsKindIsServedWhileItsStackHasRoom) {
    this->LoadPoint(0.5f, 3);
    this->Stock(3);
    GameObject& other = this->Employee(TypeParam::kOtherEmployee, 5);
    GameObject& stranger = this->r().scene().CreateObject("Pelanggan");
    stranger.setTag("NpcPelanggan");
    this->Body(stranger);
    for (GameObject* o : {&other, &stranger})
        this->In(*o);
    // Both stand in the zone for longer than a whole dwell, so either one would have received an
    // item if it counted.
    this->r().Run(6.0f);
    EXPECT_FLOAT_EQ(this->point->currentTimeTrigger, 0.0f) << "nobody else advances the dwell";
    EXPECT_EQ(this->Lying(), 3u);

    GameObject& karyawan = this->Employee(TypeParam::kEmployee, 2);
    this->In(karyawan);
    // Two dwells of 5 s fill the stack of two. The 6 s that follow would be enough for a third
    // item, which has to stay on its slot.
    this->r().Run(10.2f);
    EXPECT_EQ(this->CurrentPickup(karyawan), 2);
    EXPECT_EQ(TypeParam::Carried(karyawan), 2u);
    this->r().Run(6.0f);
    EXPECT_EQ(this->Lying(), 1u) << "a full stack gets no more";
    EXPECT_FLOAT_EQ(this->point->currentTimeTrigger, 0.0f);
    EXPECT_EQ(this->Fx2Clip(), "") << "no dwell sound for staff";
}

TYPED_TEST(SupplyPoints, ThePlayerAndAnEmployeeInTheZoneShareOneDwell) {
    this->LoadPoint(0.5f, 3);
    this->Stock(2);
    GameObject& karyawan = this->Employee(TypeParam::kEmployee, 5);
    this->In(karyawan);
    this->In(*this->player);
    const double start = Time::timeAsDouble();
    ASSERT_TRUE(this->r().RunUntil([&] { return this->Lying() == 1; }, 5.0f));
    // Each of the two advances the same timer, so the 5 s pass in 2.5 s.
    EXPECT_NEAR(Time::timeAsDouble() - start, 2.5, 0.1);
    // One dwell gives one item, whoever gets it; the test leaves open which of the two that is.
    EXPECT_EQ(this->PlayerItems().size() + static_cast<size_t>(this->CurrentPickup(karyawan)), 1u);
}

TYPED_TEST(SupplyPoints, ACapacityAboveTheSlotsIsReportedAndHeldToTheSlots) {
    this->LoadPoint(0.0f, 6, 4);
    EXPECT_TRUE(this->r().log().Contains("maxJumlahSpawn 6 is above its 4 slots", LogLevel::Error));
    this->gv->PunyaDapur = true;
    // Without a cooldown eight frames would be enough for the six items asked for, so the slots
    // are what stops it at four.
    this->r().Step(8);
    EXPECT_EQ(this->Lying(), 4u);
}

} // namespace
} // namespace facility_test
