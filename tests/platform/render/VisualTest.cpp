/*
 * Checks which visuals the VisualSystem lists for drawing, what a Visual draws from its own parts
 * and slots, and how CharacterLook builds figures and customers. A visual draws its own parts
 * first and then the shown variant of its slots, and the helpers here gather that output through
 * ForEachPart. The CharacterLook tests compare part sizes, offsets and colours directly, so they
 * need no rendering. Most of them do all their checks inside Load.
 */
#include "platform/Headless.h"
#include "platform/Render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {
namespace {

// Compares addresses without reading through v, so it can also be asked about a visual that was
// just destroyed.
bool listed(Scene& s, const Visual* v) {
    const auto& list = s.GetSystem<VisualSystem>().visuals();
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The renderer walks this list alone, so it must hold exactly the visuals that show.
TEST(VisualSystem, ListsExactlyTheVisualsThatShow) {
    HeadlessRunner r;
    Visual *shown = nullptr, *underHidden = nullptr, *disabled = nullptr;
    GameObject* parent = nullptr;
    Scene& s = r.Load([&](Scene& scene) {
        shown = scene.CreateObject("Shown").AddComponent<Visual>();
        parent = &scene.CreateObject("Parent");
        // The child is active itself; only its parent's state hides it, so the list has to follow
        // the whole chain of parents.
        underHidden = scene.CreateObject("Child", &parent->transform()).AddComponent<Visual>();
        parent->SetActive(false);
        disabled = scene.CreateObject("Disabled").AddComponent<Visual>();
        disabled->setEnabled(false);
    });
    r.Step();
    EXPECT_TRUE(listed(s, shown));
    EXPECT_FALSE(listed(s, underHidden)) << "parent inactive at load";
    EXPECT_FALSE(listed(s, disabled));

    // No frame runs between these changes and the checks, so the list must be updated by the calls
    // themselves.
    parent->SetActive(true);
    disabled->setEnabled(true);
    EXPECT_TRUE(listed(s, underHidden));
    EXPECT_TRUE(listed(s, disabled));

    shown->gameObject().SetActive(false);
    EXPECT_FALSE(listed(s, shown));
    // Destroying the parent takes the child and its visual along.
    Destroy(parent);
    EXPECT_FALSE(listed(s, underHidden)) << "gone at once, before the memory is freed";
    r.Step();

    // Made while the game runs.
    Visual* later = s.CreateObject("Later").AddComponent<Visual>();
    EXPECT_TRUE(listed(s, later));
    // The two left are the visual that was enabled again and the new one. The first is inactive
    // and the child is gone.
    EXPECT_EQ(s.GetSystem<VisualSystem>().visuals().size(), 2u);
}

TEST(Visual, FigureOnlyWithRoles) {
    HeadlessRunner r;
    r.Load([](Scene& scene) {
        Visual& box = *scene.CreateObject("Box").AddComponent<Visual>();
        // A part added without a role does not make a figure, however many of them there are.
        box.AddPart(PrimitiveKind::Box, Vector3(1), Color());
        EXPECT_FALSE(box.isFigure());
        Visual& figure = *scene.CreateObject("Figure").AddComponent<Visual>();
        CharacterLook look;
        look.height = 0.9f;
        look.AddTo(figure);
        EXPECT_TRUE(figure.isFigure());
        // Half as tall: every part inside 0..0.9.
        float top = 0, bottom = 1;
        // An offset marks a part's centre, so half the size on either side gives its extent. The
        // start values lie on the wrong side of the expected results, 0 for the top and 1 for the
        // bottom, so they cannot pass by themselves.
        for (const VisualPart& p : figure.parts) {
            top = std::max(top, p.offset.y + p.size.y * 0.5f);
            bottom = std::min(bottom, p.offset.y - p.size.y * 0.5f);
        }
        EXPECT_NEAR(top, 0.9f, 0.02f);
        EXPECT_NEAR(bottom, 0.0f, 1e-5f);
        for (PartRole role : {PartRole::Body, PartRole::Head, PartRole::ArmLeft, PartRole::ArmRight,
                              PartRole::LegLeft, PartRole::LegRight})
            EXPECT_TRUE(std::any_of(figure.parts.begin(), figure.parts.end(), [role](const VisualPart& p) {
                return p.role == role;
            })) << static_cast<int>(role);
    });
}

// Collects parts in drawing order. The pointers lead into the visual's own lists, so they are good
// only until parts or variants are added or removed.
std::vector<const VisualPart*> drawn(const Visual& v) {
    std::vector<const VisualPart*> out;
    v.ForEachPart([&out](const VisualPart& p) { out.push_back(&p); });
    return out;
}

TEST(Visual, ASlotDrawsItsShownVariantOrNothing) {
    HeadlessRunner r;
    r.Load([](Scene& scene) {
        Visual& v = *scene.CreateObject("Figure").AddComponent<Visual>();
        v.AddPart(PrimitiveKind::Box, Vector3(1), Color());
        BodySlot& hat = v.AddSlot("hat");
        // Variant 0 has two parts without a role, so its count differs from that of the one-part
        // cap.
        hat.variants.push_back({VisualPart{}, VisualPart{}});
        VisualPart cap;
        cap.kind = PrimitiveKind::Sphere;
        cap.role = PartRole::Head;
        hat.variants.push_back({cap});
        hat.variants.emplace_back(); // no hat
        EXPECT_FALSE(v.isFigure()) << "the head part is in a variant not shown";

        struct Case {
            int shown;
            std::size_t parts;
            bool figure;
        };
        // The visual's own box always counts as one: variant 0 makes 3 parts, the cap 2 and the
        // empty variant 1. The numbers 3 and -7 name no variant and must draw nothing from the
        // slot, just as kEmpty does.
        const Case cases[] = {{0, 3, false}, {1, 2, true},  {2, 1, false}, {BodySlot::kEmpty, 1, false},
                              {3, 1, false}, {-7, 1, false}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.shown);
            v.FindSlot("hat")->shown = c.shown;
            const auto parts = drawn(v);
            // Stops here on a wrong count, since front() below needs at least one part.
            ASSERT_EQ(parts.size(), c.parts);
            EXPECT_EQ(parts.front(), &v.parts.front()) << "own parts first";
            // Whether it is a figure follows the shown variant: the head role counts while the cap
            // is worn and stops counting when it is not.
            EXPECT_EQ(v.isFigure(), c.figure);
        }
        v.FindSlot("hat")->shown = 1;
        EXPECT_EQ(drawn(v).back()->kind, PrimitiveKind::Sphere);
        // An unknown slot name gives null, so callers with a name that may be missing must check.
        EXPECT_EQ(v.FindSlot("hair"), nullptr);
    });
}

struct Box3 {
    Vector3 min, max;
};
// Takes offset as the centre and size as the full extent: a part at y = 1 with height 0.4 spans
// 0.8 to 1.2.
Box3 boundsOf(const VisualPart& p) {
    return {p.offset - p.size * 0.5f, p.offset + p.size * 0.5f};
}

TEST(CharacterLook, CustomerSlotsOfferLooksThatDiffer) {
    HeadlessRunner r;
    r.Load([](Scene& scene) {
        Visual& a = *scene.CreateObject("A").AddComponent<Visual>();
        Visual& b = *scene.CreateObject("B").AddComponent<Visual>();
        CharacterLook().AddCustomerTo(a);
        CharacterLook().AddCustomerTo(b);
        // The order matters as well as the names, because slots are compared by index and the hat
        // is later looked up as slot 4.
        const char* names[] = {"shirt", "hair", "trousers", "shoes", "hat"};
        ASSERT_EQ(a.slots.size(), std::size(names));
        for (std::size_t i = 0; i < a.slots.size(); ++i) {
            SCOPED_TRACE(names[i]);
            const BodySlot& slot = a.slots[i];
            EXPECT_EQ(slot.name, names[i]);
            EXPECT_EQ(slot.shown, 0);
            // Distinct looks: no two non-empty variants alike in every part's shape and colour.
            for (std::size_t x = 0; x < slot.variants.size(); ++x)
                for (std::size_t y = x + 1; y < slot.variants.size(); ++y) {
                    const PartMesh &m = slot.variants[x], &n = slot.variants[y];
                    // Variants with different part counts already differ, and an empty one has
                    // nothing to compare.
                    if (m.empty() || m.size() != n.size()) continue;
                    // Stays true only if all parts match in kind, size and colour. Offsets are
                    // left out, so two variants that differ merely in position count as alike and
                    // fail.
                    bool same = true;
                    for (std::size_t k = 0; k < m.size(); ++k)
                        same = same && m[k].kind == n[k].kind && m[k].size == n[k].size &&
                               m[k].color == n[k].color;
                    EXPECT_FALSE(same) << "variants " << x << " and " << y;
                }
            // Index 3, chosen for the shirt further down, needs at least four variants to exist.
            EXPECT_GE(slot.variants.size(), 4u);
        }
        EXPECT_TRUE(std::any_of(a.slots[4].variants.begin(), a.slots[4].variants.end(),
                                [](const PartMesh& m) { return m.empty(); }))
            << "some customers wear no hat";

        // Two customers that chose differently draw differently; the same choices draw alike.
        auto colours = [](const Visual& v) {
            std::vector<Color> out;
            v.ForEachPart([&out](const VisualPart& p) { out.push_back(p.color); });
            return out;
        };
        // Both customers still show variant 0 in all slots, so equal lists also prove that the
        // parts come in the same order.
        EXPECT_EQ(colours(a), colours(b));
        b.FindSlot("shirt")->shown = 3;
        EXPECT_NE(colours(a), colours(b));
    });
}

// Worn pieces must hide what they cover, share its joint, and never hide the face.
TEST(CharacterLook, WornPiecesCoverTheBareFigureAndLeaveTheEyesShowing) {
    HeadlessRunner r;
    r.Load([](Scene& scene) {
        Visual& v = *scene.CreateObject("Customer").AddComponent<Visual>();
        CharacterLook look;
        look.height = 1.6f;
        look.AddCustomerTo(v);
        // Finds the first bare part with the role. If none has it, the first part of the figure is
        // returned, so the reference is always usable as long as the figure has parts.
        auto bare = [&v](PartRole role) -> const VisualPart& {
            for (const VisualPart& p : v.parts)
                if (p.role == role) return p;
            return v.parts.front();
        };
        // Scales the joint tolerance with the figure, whose default height is 1.8. At 1.6 the
        // factor is about 0.889, which turns 0.02 into about 0.018.
        const float k = look.height / 1.8f;
        // Eyes are recognised by size, as head parts narrower than 0.1, and the point kept is the
        // middle of their front, towards +z. Changing the eye size or adding another small head
        // part breaks the count of two below.
        std::vector<Vector3> eyeFronts;
        for (const VisualPart& p : v.parts)
            if (p.role == PartRole::Head && p.size.x < 0.1f)
                eyeFronts.push_back(p.offset + Vector3(0, 0, p.size.z * 0.5f));
        ASSERT_EQ(eyeFronts.size(), 2u);

        // Walks all variants, not just the shown ones, since a customer may be given any of them.
        for (const BodySlot& slot : v.slots)
            for (const PartMesh& mesh : slot.variants)
                for (const VisualPart& p : mesh) {
                    SCOPED_TRACE(slot.name);
                    const Box3 box = boundsOf(p);
                    if (slot.name == "shirt" || slot.name == "trousers") {
                        // Compares with the bare part of the same role, so a sleeve is measured
                        // against its own arm and not against the body.
                        const Box3 under = boundsOf(bare(p.role));
                        EXPECT_GT(p.size.x, bare(p.role).size.x) << "wider than what it covers";
                        EXPECT_NEAR(box.max.y, under.max.y, 0.02f * k) << "hangs from the same joint";
                    }
                    if (slot.name == "shoes") {
                        EXPECT_NEAR(box.min.y, 0.0f, 1e-5f) << "on the ground";
                    }
                    if (slot.name == "hair" || slot.name == "hat") {
                        EXPECT_EQ(p.role, PartRole::Head);
                        for (const Vector3& eye : eyeFronts) {
                            // The eye's position relative to the piece's centre, to be held
                            // against the half extents in h.
                            const Vector3 d = (eye - p.offset);
                            const Vector3 h = p.size * 0.5f;
                            // A sphere may be stretched, so it is tested as an ellipsoid. With
                            // half extents of 0.2, an eye at d = (0.1, 0, 0.15) gives 0.25 +
                            // 0.5625 = 0.8125, which is below 1 and therefore covered. Other kinds
                            // are treated as their bounding box. Both tests are strict, so an eye
                            // exactly on the surface still counts as showing.
                            const bool inside =
                                p.kind == PrimitiveKind::Sphere
                                    ? (d.x / h.x) * (d.x / h.x) + (d.y / h.y) * (d.y / h.y) +
                                              (d.z / h.z) * (d.z / h.z) <
                                          1
                                    : std::abs(d.x) < h.x && std::abs(d.y) < h.y && std::abs(d.z) < h.z;
                            EXPECT_FALSE(inside) << "covers an eye";
                        }
                    }
                }
    });
}

} // namespace
} // namespace engine
