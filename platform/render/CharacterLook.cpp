#include "platform/render/CharacterLook.h"

#include "platform/render/Visual.h"

namespace engine {

void CharacterLook::AddTo(Visual& visual) const {
    // Proportions of a figure 1.8 tall, scaled to the height asked for.
    const float k = height / 1.8f;
    const Color eyes{0.1f, 0.1f, 0.12f};
    const float legLength = 0.8f * k, legWidth = 0.2f * k, hipX = 0.12f * k;
    const Vector3 bodySize{0.52f * k, 0.6f * k, 0.3f * k};
    const float bodyY = legLength + bodySize.y * 0.5f;
    const float headSize = 0.36f * k;
    const float headY = legLength + bodySize.y + headSize * 0.5f + 0.02f * k;
    const float armLength = 0.62f * k, armWidth = 0.15f * k;
    const float shoulderX = bodySize.x * 0.5f + armWidth * 0.5f + 0.01f * k;
    const float shoulderY = legLength + bodySize.y - 0.04f * k;

    visual.AddPart(PrimitiveKind::Capsule, {legWidth, legLength, legWidth}, trousers,
                   {-hipX, legLength * 0.5f, 0}, PartRole::LegLeft);
    visual.AddPart(PrimitiveKind::Capsule, {legWidth, legLength, legWidth}, trousers,
                   {hipX, legLength * 0.5f, 0}, PartRole::LegRight);
    visual.AddPart(PrimitiveKind::Box, bodySize, shirt, {0, bodyY, 0}, PartRole::Body);
    visual.AddPart(PrimitiveKind::Sphere, Vector3(headSize), skin, {0, headY, 0}, PartRole::Head);
    // The eyes show which way the figure faces.
    const float eye = 0.07f * k;
    for (float side : {-1.0f, 1.0f})
        visual.AddPart(PrimitiveKind::Sphere, Vector3(eye), eyes,
                       {side * 0.075f * k, headY + 0.03f * k, headSize * 0.45f}, PartRole::Head);
    visual.AddPart(PrimitiveKind::Capsule, {armWidth, armLength, armWidth}, shirt,
                   {-shoulderX, shoulderY - armLength * 0.5f, 0}, PartRole::ArmLeft);
    visual.AddPart(PrimitiveKind::Capsule, {armWidth, armLength, armWidth}, shirt,
                   {shoulderX, shoulderY - armLength * 0.5f, 0}, PartRole::ArmRight);
}

} // namespace engine
