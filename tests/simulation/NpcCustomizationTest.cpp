/*
 * Builds characters whose body parts have a known number of candidate meshes, lets them pick their
 * looks and reads back which mesh each slot shows. The meshes carry their index in their colour,
 * so Character and WhichMesh form a pair: one writes the number, the other recovers it. The tests
 * use this to count how often meshes and empty slots come up, to compare looks between seeds and
 * to check that a badly set up part is reported without stopping the others.
 */
#include "simulation/NpcCustomization.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Render.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Mesh k of a part is one box whose red channel is k / 10, so a shown mesh tells which it was.
PartMesh Mesh(int k) {
    VisualPart p;
    p.color = Color(static_cast<float>(k) / 10.0f, 0, 0);
    return {p};
}

// Gives -1 for a slot that shows nothing. Rounding undoes the float division: mesh 3 is stored as
// red 0.3 and comes back as 3.
int WhichMesh(const BodySlot& slot) {
    const PartMesh* mesh = slot.shownMesh();
    if (!mesh) return -1;
    return static_cast<int>(std::lround((*mesh)[0].color.r * 10.0f));
}

const std::array<const char*, 3> kSlots = {"body", "hair", "hat"};

// Takes at most three counts, since the slot names come from kSlots. Index 9 marks the figure's
// own mesh, so a count must stay below 10 or a candidate would look like it.
NpcCustomization& Character(Scene& s, const std::vector<size_t>& meshCounts) {
    GameObject& o = s.CreateObject("Character");
    auto* visual = o.AddComponent<Visual>();
    auto* looks = o.AddComponent<NpcCustomization>();
    for (size_t i = 0; i < meshCounts.size(); ++i) {
        visual->AddSlot(kSlots[i]).variants = {Mesh(9)};
        NpcCustomization::BodyPart part;
        part.bodySkinnedMeshRenderer = visual;
        part.slot = kSlots[i];
        for (size_t k = 0; k < meshCounts[i]; ++k)
            part.bodyMeshes.push_back(Mesh(static_cast<int>(k)));
        looks->bodyParts.push_back(part);
    }
    return *looks;
}

TEST(NpcCustomization, TheFirstPartAlwaysShowsAndTheOthersAreLeftOffOneTimeInTen) {
    constexpr int kCharacters = 3000;
    // The fixed seed keeps the counts below the same from run to run.
    HeadlessRunner r(11);
    std::vector<Visual*> visuals;
    r.Load([&](Scene& s) {
        for (int i = 0; i < kCharacters; ++i)
            visuals.push_back(Character(s, {3, 3, 2}).GetComponent<Visual>());
    });
    r.Step();

    // Per part: how often each mesh showed, and how often nothing did.
    std::array<std::array<int, 3>, 3> shown{};
    std::array<int, 3> empty{};
    for (Visual* v : visuals) {
        for (size_t i = 0; i < kSlots.size(); ++i) {
            const int m = WhichMesh(v->slots[i]);
            ASSERT_NE(m, 9) << "part " << i << " kept the figure's own mesh";
            if (m < 0) {
                ++empty[i];
            } else {
                ASSERT_LT(m, 3);
                ++shown[i][static_cast<size_t>(m)];
            }
        }
    }
    EXPECT_EQ(empty[0], 0);
    // 1 in 10 of 3000: 300, sd about 16.
    for (size_t i = 1; i < 3; ++i) {
        // The band of 60 on either side is more than three and a half standard deviations wide.
        EXPECT_GT(empty[i], 240) << i;
        EXPECT_LT(empty[i], 360) << i;
    }
    // Meshes are drawn evenly: 1000 each of part 0's three, 1350 each of part 2's two.
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_GT(shown[0][k], 900) << k;
        EXPECT_LT(shown[0][k], 1100) << k;
    }
    for (size_t k = 0; k < 2; ++k) {
        // Nine in ten of 3000 characters show the part, 2700 in all, and two meshes share them,
        // hence 1350 each.
        EXPECT_GT(shown[2][k], 1230) << k;
        EXPECT_LT(shown[2][k], 1470) << k;
    }
    // Part 2 has two meshes only, so its third counter has to stay at zero.
    EXPECT_EQ(shown[2][2], 0);
}

TEST(NpcCustomization, LooksDifferPerSeed) {
    std::vector<std::vector<int>> looks;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        HeadlessRunner r(seed);
        Visual* v = nullptr;
        r.Load([&](Scene& s) { v = Character(s, {5, 5, 5}).GetComponent<Visual>(); });
        r.Step();
        looks.push_back({WhichMesh(v->slots[0]), WhichMesh(v->slots[1]), WhichMesh(v->slots[2])});
    }
    int distinct = 0;
    for (size_t i = 0; i < looks.size(); ++i) {
        bool seen = false;
        for (size_t j = 0; j < i; ++j)
            seen = seen || looks[j] == looks[i];
        // Counts a look only at its first appearance: A, B, A gives 2. Four out of six leaves room
        // for two chance repeats.
        distinct += seen ? 0 : 1;
    }
    EXPECT_GE(distinct, 4);
}

TEST(NpcCustomization, APartWithNoMeshesIsAnErrorAndKeepsWhatTheFigureShows) {
    // meshes per part -> which parts are named in an error line.
    struct Case {
        std::vector<size_t> meshCounts;
        int badPart;
    };
    // The bad part comes before part 2 in both cases, so part 2 also shows that the error does not
    // end the work on later parts.
    for (const Case& k : {Case{{0, 2, 2}, 0}, Case{{2, 0, 2}, 1}}) {
        HeadlessRunner r;
        Visual* v = nullptr;
        r.Load([&](Scene& s) { v = Character(s, k.meshCounts).GetComponent<Visual>(); });
        r.Step();
        const std::string part = "bodyParts[" + std::to_string(k.badPart) + "]";
        EXPECT_TRUE(r.log().Contains(part, LogLevel::Error)) << part;
        EXPECT_EQ(WhichMesh(v->slots[static_cast<size_t>(k.badPart)]), 9);
        // This also holds when part 2 is left off, since WhichMesh then gives -1.
        EXPECT_NE(WhichMesh(v->slots[2]), 9) << "the other parts still get their looks";
    }
    // A slot the figure lacks, and no figure at all.
    HeadlessRunner r;
    r.Load([&](Scene& s) {
        NpcCustomization& looks = Character(s, {2, 2});
        looks.bodyParts[1].slot = "wings";
        // Character made parts 0 and 1, so this one without a figure is index 2, the number looked
        // for in the log.
        looks.bodyParts.push_back(NpcCustomization::BodyPart{nullptr, "hat", {Mesh(1)}});
    });
    r.Step();
    EXPECT_TRUE(r.log().Contains("wings", LogLevel::Error));
    EXPECT_TRUE(r.log().Contains("bodyParts[2]", LogLevel::Error));
}

} // namespace
