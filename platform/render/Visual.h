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
// Figures: parts with a role are posed by the renderer from the object's Animator (see
// CharacterLook for a ready figure). The object's origin is at the feet and the figure faces +z.
//   "duduk" on and "Speed" 2.5 or more, or `lying` set: lying on its back, head to -z;
//   "duduk" on otherwise: seated, hips lowered, legs forward;
//   "Speed" above 0.1 or "move" on: walking, legs and arms swinging with the animator's playback time;
//   "Carrying" on: both arms held forward (standing, walking or seated).
// Arms and legs swing about the top centre of their part (shoulder, hip); every other part moves
// with the body.
#include "platform/engine/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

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

class Visual : public Component {
public:
    std::vector<VisualPart> parts;
    // Lies the figure down whatever its animator says (a bed, a fallen customer).
    bool lying = false;

    VisualPart& AddPart(PrimitiveKind kind, Vector3 size, Color color, Vector3 offset = Vector3(0),
                        PartRole role = PartRole::None);
    // Some part has a role, so the renderer poses it.
    bool isFigure() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
