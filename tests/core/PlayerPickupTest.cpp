/*
 * Checks how a player stacks items on a backpack and hands them out again. Pickup puts an item in
 * the waiting list listAntrian, and each frame moves one from there to listItemPickup, raising
 * jumlahPickup and the stack height posisiY. Handing out and the bin look only at placed items, so
 * the tests step a frame per item before they ask for one. The Carrying fixture builds the player,
 * its backpack and the components PlayerPickup is wired to.
 */
#include "core/PlayerPickup.h"
#include "core/AudioManager.h"
#include "core/GameVariable.h"
#include "core/NotifikasiSistem.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kBackpackY = 0.1f;

class Carrying : public ::testing::Test {
protected:
    void SetUp() override {
        r.Load([this](Scene& s) {
            gv = s.CreateObject("GameVariable").AddComponent<GameVariable>();
            notif = s.CreateObject("NotifikasiSistem").AddComponent<NotifikasiSistem>();
            audio = s.CreateObject("AudioManager").AddComponent<AudioManager>();
            GameObject& p = s.CreateObject("Player");
            p.setTag("Player");
            animator = p.AddComponent<Animator>();
            pickup = p.AddComponent<PlayerPickup>();
            GameObject& body = s.CreateObject("Body", &p.transform());
            body.transform().setLocalPosition(Vector3(0, 1, -0.3f));
            GameObject& backpack = s.CreateObject("Backpack", &body.transform());
            // The stack height starts from this local y, not from 0, though the items become
            // children of the backpack. The first item therefore rests at 0.1 + 0.3 = 0.4 in the
            // backpack's frame.
            backpack.transform().setLocalPosition(Vector3(0, kBackpackY, 0));
            pickup->backpack = &backpack;
            pickup->gameVariable = gv;
            pickup->notifikasiSistem = notif;
            pickup->audioManager = audio;
        });
        r.Step();
    }
    // An item lying in the world, as supply points and trash make them.
    GameObject& Item(const std::string& tag) {
        GameObject& o = r.scene().CreateObject(tag);
        o.setTag(tag);
        o.AddComponent<BoxCollider>()->isTrigger = true;
        o.AddComponent<Rigidbody>();
        // The position and the 45 degree turn are there to be undone, so a test can tell that
        // taking the item in resets its rotation.
        o.transform().setPosition(Vector3(3, 0, 2));
        o.transform().setEulerAngles(Vector3(0, 45, 0));
        return o;
    }
    // Takes items in as a supply point does: asks for room first.
    bool Give(const std::string& tag) {
        // CekFull answers true when there is room, despite its name, and queues the banner when
        // there is none. A refused item is never created.
        if (!pickup->CekFull()) return false;
        pickup->Pickup(Item(tag));
        return true;
    }
    // Lists the placed items from the bottom of the stack to the top; waiting ones are left out.
    std::vector<std::string> Tags() const {
        std::vector<std::string> tags;
        for (auto& item : pickup->listItemPickup)
            tags.push_back(item->tag());
        return tags;
    }
    float LocalY(const Ref<GameObject>& item) const { return item->transform().localPosition().y; }

    HeadlessRunner r;
    GameVariable* gv = nullptr;
    NotifikasiSistem* notif = nullptr;
    AudioManager* audio = nullptr;
    Animator* animator = nullptr;
    PlayerPickup* pickup = nullptr;
};

TEST_F(Carrying, TheTenthItemIsTakenAndTheEleventhRefusedWithTheBanner) {
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(Give("Kopi")) << i;
        // The capacity check goes by the placed count, so each item needs its frame before the
        // next request. Without the step the count would stay 0 and the limit would not be met.
        r.Step();
    }
    EXPECT_EQ(gv->jumlahPickup, 10);
    EXPECT_TRUE(notif->_antrianNotifikasi.empty());
    EXPECT_FALSE(Give("Kopi"));
    EXPECT_EQ(pickup->listAntrian.size(), 0u);
    ASSERT_EQ(notif->_antrianNotifikasi.size(), 1u);
    EXPECT_EQ(notif->_antrianNotifikasi.front(), "not strong enough !");
    // The capacity is twice the strength setting; the strength boost adds nothing.
    gv->buffStrength = true;
    EXPECT_FALSE(pickup->CekFull());
    // Twice 6 is 12, which leaves room above the 10 items held.
    gv->kapasitasPickup = 6;
    EXPECT_TRUE(pickup->CekFull());
}

TEST_F(Carrying, ItemsArePlacedOnePerFrameEachThreeTenthsAboveTheLast) {
    GameObject& first = Item("Kopi");
    GameObject& second = Item("Cola");
    GameObject& third = Item("Mie");
    for (GameObject* item : {&first, &second, &third})
        pickup->Pickup(*item);
    // Taken in: out of physics, on the backpack, unrotated, but not yet counted.
    EXPECT_FALSE(first.GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(first.GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(first.transform().parent(), &pickup->backpack->transform());
    EXPECT_LT(Quat::Angle(first.transform().rotation(), Quat::Identity()), 1e-3f);
    EXPECT_EQ(gv->jumlahPickup, 0);
    EXPECT_EQ(pickup->listAntrian.size(), 3u);

    r.Step();
    EXPECT_EQ(gv->jumlahPickup, 1);
    EXPECT_FALSE(animator->GetBool("Carrying")); // set before this frame's placement
    r.Step();
    EXPECT_TRUE(animator->GetBool("Carrying"));
    r.Step();
    EXPECT_EQ(gv->jumlahPickup, 3);
    EXPECT_TRUE(pickup->listAntrian.empty());
    // Counting happens at placement, but the items take time to travel to their places; the
    // heights are final only after this.
    r.Run(0.6f);
    // The first ends at the anchor's own height + 0.3, in the anchor's frame.
    EXPECT_NEAR(first.transform().localPosition().y, kBackpackY + 0.3f, 1e-5f);
    EXPECT_NEAR(second.transform().localPosition().y, kBackpackY + 0.6f, 1e-5f);
    EXPECT_NEAR(third.transform().localPosition().y, kBackpackY + 0.9f, 1e-5f);
    EXPECT_NEAR(pickup->posisiY, kBackpackY + 0.9f, 1e-5f);
    EXPECT_EQ(Tags(), (std::vector<std::string>{"Kopi", "Cola", "Mie"}));
}

// Handing out empties the whole stack: the lowest item with the tag is destroyed, the count drops
// to 0 and the others return to the waiting list in their old order. They are then placed again
// one per frame, so Cola moves down to 0.4 and the second Kopi to 0.7.
TEST_F(Carrying, HandingOutByTagTakesTheLowestAndRestacksFromTheBottom) {
    for (const char* tag : {"Kopi", "Cola", "Kopi"})
        Give(tag);
    r.Step(3);
    r.Run(0.6f);
    // Ref handles outlive the items they name: the one to a destroyed item tests false, which a
    // raw pointer could not show.
    Ref<GameObject> bottom = pickup->listItemPickup[0];
    Ref<GameObject> cola = pickup->listItemPickup[1];
    Ref<GameObject> top = pickup->listItemPickup[2];

    // A tag that is not in the stack returns false and leaves the stack and the count as they
    // were.
    EXPECT_FALSE(pickup->CekItem("Tisu"));
    EXPECT_EQ(gv->jumlahPickup, 3);
    ASSERT_TRUE(pickup->CekItem("Kopi"));
    EXPECT_FALSE(bottom);
    EXPECT_EQ(gv->jumlahPickup, 0);
    EXPECT_TRUE(pickup->listItemPickup.empty());
    EXPECT_EQ(pickup->listAntrian.size(), 2u);
    // While the rest go round again the count is low, so room may be given above the capacity.
    r.Step();
    EXPECT_FALSE(animator->GetBool("Carrying"));
    EXPECT_EQ(gv->jumlahPickup, 1);
    r.Step();
    EXPECT_EQ(gv->jumlahPickup, 2);
    r.Run(0.6f);
    EXPECT_EQ(Tags(), (std::vector<std::string>{"Cola", "Kopi"}));
    EXPECT_NEAR(LocalY(cola), kBackpackY + 0.3f, 1e-5f);
    EXPECT_NEAR(LocalY(top), kBackpackY + 0.6f, 1e-5f);
}

TEST_F(Carrying, ItemsStillWaitingAreNotHandedOut) {
    Give("Kopi");
    // No frame has run since Give, so the item is still in the waiting list and is not found.
    EXPECT_FALSE(pickup->CekItem("Kopi"));
    r.Step();
    EXPECT_TRUE(pickup->CekItem("Kopi"));
}

TEST_F(Carrying, TheBinTakesTheTopItemWhateverItIs) {
    Give("Sampah");
    Give("Kopi");
    r.Step(2);
    // The top item leaves the list and the count at once and the height falls by 0.3, from 0.7 to
    // 0.4. The object itself is returned alive, for the caller to dispose of.
    GameObject* handed = pickup->RemoveSampah();
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->tag(), "Kopi");
    EXPECT_TRUE(handed->alive()); // the bin moves and destroys it
    EXPECT_EQ(gv->jumlahPickup, 1);
    EXPECT_NEAR(pickup->posisiY, kBackpackY + 0.3f, 1e-5f);
    EXPECT_EQ(Tags(), (std::vector<std::string>{"Sampah"}));
    ASSERT_NE(pickup->RemoveSampah(), nullptr);
    r.Step();
    EXPECT_FALSE(animator->GetBool("Carrying"));
}

// With nothing placed the count must not fall below 0 nor the height below the anchor, or later
// items would be stacked too low.
TEST_F(Carrying, AnEmptyStackGivesTheBinNothing) {
    EXPECT_EQ(pickup->RemoveSampah(), nullptr);
    EXPECT_EQ(gv->jumlahPickup, 0);
    EXPECT_NEAR(pickup->posisiY, kBackpackY, 1e-6f);
    // A taken-in item not yet placed is not on top either.
    Give("Sampah");
    EXPECT_EQ(pickup->RemoveSampah(), nullptr);
    // The refused removal left the waiting item in its queue, so this frame still places it.
    r.Step();
    EXPECT_EQ(gv->jumlahPickup, 1);
}

} // namespace
