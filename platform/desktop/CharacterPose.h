#pragma once
// How a figure stands this frame, from its pose rule and animator (see Visual and PoseRule), and
// where each of its parts goes in the object's space.
#include "platform/render/Visual.h"

#include <glm/glm.hpp>

#include <array>

namespace engine {

class Animator;

class CharacterPose {
public:
    using Kind = FigurePose;

    // The visual's own state: its rule read on its object.
    static CharacterPose Of(const Visual& visual);
    // The visual's rule read with this animator (and the agent of the visual's object).
    static CharacterPose Of(const Visual& visual, const Animator* animator);
    // A given state; the animator's playback time drives the walk and the run (none: mid-stride).
    static CharacterPose Of(const Visual& visual, FigureState state, const Animator* animator);

    Kind kind() const { return kind_; }
    bool carrying() const { return carrying_; }
    // Swing of the left leg forward, in degrees (the right leg swings the other way).
    float legSwing() const { return legSwing_; }

    // Object-space matrix of a part, pose included: the unit primitive of its kind scaled to the
    // part's size, turned, placed and then posed.
    glm::mat4 PartMatrix(const VisualPart& part) const;
    // The same without a pose, for parts of things that are not figures.
    static glm::mat4 RestMatrix(const VisualPart& part);

private:
    Kind kind_ = Kind::Standing;
    bool carrying_ = false;
    float legSwing_ = 0;
    float armSwing_ = 0;
    float legAngle_ = 0; // seated: thighs forward
    float armAngle_ = 0; // both arms, before the swing: carrying, seated, arms up
    glm::mat4 body_{1};  // the whole figure: bob, seat, lean, lying down
    // Where each limb turns, by role (shoulder, hip), in the object's rest space.
    std::array<glm::vec3, 7> joints_{};
};

} // namespace engine
