#pragma once
// What an object looks like: primitive parts placed in the object's own space, so its Transform
// moves, turns and scales them all. Plain data that headless runs carry and ignore; the desktop
// backend draws every enabled Visual of an object active in the hierarchy.
//
// A part's size is its full extent along its own axes: the edges of a box; across x and z and up y
// for a sphere, cylinder, capsule and cone (a capsule's caps are inside its height); x and z for a
// plane, which faces +y and has no thickness. offset is where the part's centre sits, rotation
// turns the part about that centre.
//
// Figures: parts with a role are posed by the renderer (see CharacterLook for a ready figure). The
// object's origin is at the feet and the figure faces +z. The pose comes from the visual's
// poseRule, or PoseRule::Default() without one (see PoseRule); `lying` lies it down whatever the
// rule says. Arms and legs swing about their joint: the top centre of the longest part of that
// role (shoulder, hip), so a shoe or a sleeve swings with its leg or arm. Every other part moves
// with the body.
//
// Replaceable body parts: a slot shows one of its variants, or nothing when empty. The renderer
// draws `parts` and then each slot's shown variant, posed alike.
//
//   Visual& v = *customer.AddComponent<Visual>();
//   CharacterLook().AddCustomerTo(v);  // bare figure, slots "shirt" "hair" "trousers" "shoes" "hat"
//   for (BodySlot& slot : v.slots)     // choose a look per slot
//       slot.shown = Random::Range(0, static_cast<int>(slot.variants.size()));
//   v.slots[1].shown = BodySlot::kEmpty;  // bald
//
// Outline: `outline` draws a bright rim of outlineColor around every part (a highlight the game
// switches on and off).
#include "platform/engine/Component.h"
#include "platform/render/PoseRule.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator;

enum class PrimitiveKind : std::uint8_t { Box, Cylinder, Sphere, Capsule, Plane, Cone };

enum class PartRole : std::uint8_t { None, Body, Head, ArmLeft, ArmRight, LegLeft, LegRight };

struct VisualPart {
    PrimitiveKind kind = PrimitiveKind::Box;
    Color color;
    Vector3 size{1};
    Vector3 offset{0};
    Quaternion rotation{1, 0, 0, 0};
    PartRole role = PartRole::None;
};

// One shape a replaceable body part can take: its parts in the object's space, roles included.
// A variant may hold no part at all (a "no hat" among the hats).
using PartMesh = std::vector<VisualPart>;

// A replaceable body part (hair, shirt, hat, ...): its variants and which one shows.
struct BodySlot {
    static constexpr int kEmpty = -1;
    std::string name;
    std::vector<PartMesh> variants;
    // Index into variants; kEmpty, or any index outside them, draws nothing.
    int shown = 0;

    const PartMesh* shownMesh() const {
        return shown >= 0 && shown < static_cast<int>(variants.size())
                   ? &variants[static_cast<std::size_t>(shown)]
                   : nullptr;
    }
};

class Visual : public Component {
public:
    std::vector<VisualPart> parts;
    std::vector<BodySlot> slots;
    // Lies the figure down whatever its animator says (a bed, a fallen customer).
    bool lying = false;
    // How the animator maps to poses; none: PoseRule::Default().
    std::shared_ptr<const PoseRule> poseRule;
    bool outline = false;
    Color outlineColor{1.0f, 0.92f, 0.25f};

    VisualPart& AddPart(PrimitiveKind kind, Vector3 size, Color color, Vector3 offset = Vector3(0),
                        PartRole role = PartRole::None);
    BodySlot& AddSlot(std::string name);
    // Null when no slot has that name; valid until the next AddSlot.
    BodySlot* FindSlot(std::string_view name);

    // Every part drawn: `parts`, then each slot's shown variant.
    template <class F> void ForEachPart(F&& f) const {
        for (const VisualPart& p : parts)
            f(p);
        for (const BodySlot& s : slots)
            if (const PartMesh* mesh = s.shownMesh())
                for (const VisualPart& p : *mesh)
                    f(p);
    }
    // Some drawn part has a role, so the renderer poses it.
    bool isFigure() const;
    // The pose this frame, from the rule and the object's animator and agent.
    FigureState figureState() const;
    // The same read from a given animator (none: every parameter 0 / off).
    FigureState figureState(const Animator* animator) const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
