#pragma once
// How a figure stands this frame, from its animator (see Visual for the rules), and where each of
// its parts goes in the object's space.
#include "platform/render/Visual.h"

#include <glm/glm.hpp>

namespace engine {

class Animator;

class CharacterPose {
public:
    enum class Kind : std::uint8_t { Standing, Walking, Seated, Lying };

    // Standing when there is no animator (unless the visual lies).
    static CharacterPose Of(const Visual& visual, const Animator* animator);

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
    glm::mat4 body_{1};  // the whole figure: bob, seat, lying down
};

} // namespace engine
