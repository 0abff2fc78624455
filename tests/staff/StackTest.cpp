/*
 * Checks the two carrying stacks through what they show after whole frames: how many items their
 * owner counts, which items are listed and in what order, and how high each one hangs. A pickup
 * and its placing are separate moments, so the tests read the state straight after Pickup, then
 * step frames and read it again. The barista's stack gives up items by tag from the bottom, the
 * cleaner's from the top. Build has to run first in a test, since it sets the pointers the checks
 * go through.
 */
#include "EmployeeScene.h"

#include "simulation/ItemSampah.h"
#include "staff/KaryawanBersihBersih.h"
#include "staff/KaryawanKopi.h"
#include "staff/KaryawanKopiPickup.h"
#include "staff/KaryawanSampahPickup.h"

#include "platform/Physics.h"

#include <string>
#include <vector>

namespace staff_test {
namespace {

class Stacks : public StaffScene {
protected:
    // Each owner gets its own "Back" child as backpack. Setting posisiY to 1 gives the barista's
    // stack a known base, so with 0.3 per item the first hangs at 1.3, the second at 1.6 and the
    // third at 1.9.
    void Build() {
        Load([&](Scene& s) {
            GameObject& b = Figure(s, "KaryawanKopi", Vector3(0, 0, 0));
            barista = b.AddComponent<KaryawanKopi>();
            kopiStack = b.AddComponent<KaryawanKopiPickup>();
            kopiStack->backpack = &s.CreateObject("Back", &b.transform());
            kopiStack->posisiY = 1;
            GameObject& c = Figure(s, "KaryawanBersihBersih", Vector3(4, 0, 0));
            cleaner = c.AddComponent<KaryawanBersihBersih>();
            sampahStack = c.AddComponent<KaryawanSampahPickup>();
            sampahStack->backpack = &s.CreateObject("Back", &c.transform());
        });
    }
    // Made at floor height and away from both figures, so a height of 1.3 or more can come only
    // from being placed on the stack. The Rigidbody is there for Pickup to remove.
    GameObject& Item(const std::string& tag, bool trash = false) {
        GameObject& o = r->scene().CreateObject(tag);
        o.setTag(tag);
        o.transform().setPosition(Vector3(2, 0, 3));
        o.AddComponent<BoxCollider>();
        o.AddComponent<Rigidbody>();
        if (trash) o.AddComponent<ItemSampah>();
        return o;
    }
    // A destroyed item that is still listed shows as "-", which fails the comparison readably
    // instead of dereferencing a null Ref.
    std::vector<std::string> Tags() const {
        std::vector<std::string> tags;
        for (auto& item : kopiStack->ListItemKopi)
            tags.push_back(item ? item->tag() : "-");
        return tags;
    }
    // Local height is the height above the backpack, because Pickup makes the backpack the item's
    // parent.
    static float Y(const Ref<GameObject>& item) { return item->transform().localPosition().y; }

    KaryawanKopi* barista = nullptr;
    KaryawanKopiPickup* kopiStack = nullptr;
    KaryawanBersihBersih* cleaner = nullptr;
    KaryawanSampahPickup* sampahStack = nullptr;
};

TEST_F(Stacks, ItemsAreCountedAtHandOverAndPlacedOnePerFrameEachHigherThanTheLast) {
    Build();
    std::vector<GameObject*> items = {&Item("Kopi"), &Item("Cola"), &Item("Mie")};
    for (GameObject* item : items)
        kopiStack->Pickup(*item);
    EXPECT_EQ(barista->currentPickup, 3) << "counted before placing";
    EXPECT_TRUE(kopiStack->ListItemKopi.empty());
    EXPECT_FALSE(kopiStack->IsItem("Kopi")) << "not found before it is placed";
    EXPECT_EQ(items[0]->GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(items[0]->transform().parent(), &kopiStack->backpack->transform());
    // One frame places one item, so the list grows 1, 2, 3 while the count has stood at 3 since
    // the handover.
    for (size_t placed = 1; placed <= 3; ++placed) {
        r->Step();
        EXPECT_EQ(kopiStack->ListItemKopi.size(), placed);
    }
    r->Run(0.6f);
    EXPECT_EQ(Tags(), (std::vector<std::string>{"Kopi", "Cola", "Mie"}));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(Y(kopiStack->ListItemKopi[i]), 1.0f + 0.3f * static_cast<float>(i + 1), 1e-4f);
    EXPECT_TRUE(kopiStack->IsItem("Mie"));
}

TEST_F(Stacks, TakingByTagTakesTheBottomOneAndRestacksTheRestFromTheBase) {
    Build();
    for (const char* tag : {"Kopi", "Cola", "Kopi"})
        kopiStack->Pickup(Item(tag));
    r->Run(0.6f);
    // Held as a Ref, not a raw pointer, so that the check after the frame can see that the object
    // is gone.
    const Ref<GameObject> bottom = kopiStack->ListItemKopi[0];
    ASSERT_TRUE(kopiStack->CekItem("Kopi"));
    EXPECT_EQ(barista->currentPickup, 2) << "0, then counted again as each is handed back";
    r->Step(); // the destroyed item goes at frame end
    EXPECT_FALSE(bottom);
    r->Step();
    r->Run(0.6f);
    EXPECT_EQ(Tags(), (std::vector<std::string>{"Cola", "Kopi"}));
    EXPECT_NEAR(Y(kopiStack->ListItemKopi[0]), 1.3f, 1e-4f);
    EXPECT_NEAR(Y(kopiStack->ListItemKopi[1]), 1.6f, 1e-4f);
    // A tag that is not on the stack leaves the count alone.
    EXPECT_FALSE(kopiStack->CekItem("Mie"));
    EXPECT_EQ(barista->currentPickup, 2);

    kopiStack->RemoveSemua();
    EXPECT_EQ(barista->currentPickup, 0);
    kopiStack->Pickup(Item("Cola"));
    r->Run(0.6f);
    ASSERT_EQ(kopiStack->ListItemKopi.size(), 1u);
    EXPECT_NEAR(Y(kopiStack->ListItemKopi[0]), 1.3f, 1e-4f) << "back at the base";
}

TEST_F(Stacks, CountAndListStayTogetherAndAnEmptyStackGivesNothing) {
    Build();
    // Items still waiting to be placed go with a restack or an emptying.
    kopiStack->Pickup(Item("Kopi"));
    r->Step();
    kopiStack->Pickup(Item("Cola"));
    kopiStack->Pickup(Item("Mie"));
    ASSERT_TRUE(kopiStack->CekItem("Kopi"));
    r->Step(4);
    EXPECT_EQ(Tags(), (std::vector<std::string>{"Cola", "Mie"}));
    EXPECT_EQ(barista->currentPickup, 2);
    kopiStack->Pickup(Item("Kopi"));
    kopiStack->RemoveSemua();
    r->Step(3);
    EXPECT_TRUE(kopiStack->ListItemKopi.empty());
    EXPECT_EQ(barista->currentPickup, 0);

    // Removing from an empty stack must take neither the count below zero nor the height below its
    // base.
    kopiStack->RemoveKopi();
    EXPECT_EQ(barista->currentPickup, 0);
    EXPECT_NEAR(kopiStack->posisiY, 1.0f, 1e-5f);

    // The cleaner's count runs ahead of its list: nothing unplaced is handed to the bin.
    cleaner->currentPickup = 1;
    sampahStack->Pickup(Item("Sampah", true));
    EXPECT_EQ(sampahStack->RemoveSampah(), nullptr);
    EXPECT_EQ(cleaner->currentPickup, 1);
    r->Step();
    EXPECT_NE(sampahStack->RemoveSampah(), nullptr);
    EXPECT_EQ(cleaner->currentPickup, 0);
    EXPECT_EQ(sampahStack->RemoveSampah(), nullptr);
    EXPECT_EQ(cleaner->currentPickup, 0);
}

TEST_F(Stacks, TheCleanerListsOnlyTrashAndUnloadsFromTheTop) {
    Build();
    std::vector<GameObject*> trash;
    for (int i = 0; i < 3; ++i) {
        trash.push_back(&Item("Sampah", true));
        cleaner->currentPickup += 1;
        sampahStack->Pickup(*trash.back());
        EXPECT_TRUE(cleaner->animator->GetBool("Carrying"));
    }
    // The count stays at 3 with this fourth item: the first unload below brings it to 2.
    sampahStack->Pickup(Item("Kopi")); // rides along, unlisted
    r->Step(5);
    EXPECT_EQ(sampahStack->ListItemSampah.size(), 3u);
    EXPECT_NEAR(sampahStack->posisiY, 1.2f, 1e-5f);
    // Unloading runs opposite to loading: the item loaded last, at index 2, comes first and leaves
    // a count of 2. Carrying has to stay true until the last item is gone.
    for (int i = 2; i >= 0; --i) {
        EXPECT_TRUE(cleaner->animator->GetBool("Carrying"));
        EXPECT_EQ(sampahStack->RemoveSampah(), trash[static_cast<size_t>(i)]);
        EXPECT_EQ(cleaner->currentPickup, i);
    }
    EXPECT_FALSE(cleaner->animator->GetBool("Carrying"));
    EXPECT_EQ(sampahStack->CurrentPickup(), 0);
}

} // namespace
} // namespace staff_test
