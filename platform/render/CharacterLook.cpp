/*
 * Builds a standing figure and its clothes from simple primitives, with measures derived from one
 * number, the height. The measures are worked out afresh on each call, so a height changed between
 * two calls gives pieces that no longer fit the body. AddTo and AddBareTo append parts straight to
 * a Visual, while the clothing, hair and hat methods return a PartMesh that can become a slot
 * variant. AddCustomerTo joins the two: a skin-coloured figure in the visual's parts, then five
 * slots of pieces fitted over it.
 */
#include "platform/render/CharacterLook.h"

namespace engine {

namespace {

// Sets the same fields as Visual::AddPart but returns the part by value, for a mesh that no visual
// holds yet. Rotation keeps its default, so pieces stand upright.
VisualPart piece(PrimitiveKind kind, Vector3 size, Color color, Vector3 offset, PartRole role) {
    VisualPart p;
    p.kind = kind;
    p.size = size;
    p.color = color;
    p.offset = offset;
    p.role = role;
    return p;
}

} // namespace

CharacterLook::Frame CharacterLook::frame() const {
    // Proportions of a figure 1.8 tall, scaled to the height asked for.
    Frame f;
    // At height 1.8 k is 1; at 0.9 it is 0.5 and the legs shrink from 0.8 to 0.4. The worked
    // numbers below take k as 1.
    f.k = height / 1.8f;
    f.legLength = 0.8f * f.k;
    f.legWidth = 0.2f * f.k;
    f.hipX = 0.12f * f.k;
    f.body = {0.52f * f.k, 0.6f * f.k, 0.3f * f.k};
    // Part offsets are centres, so half the body's height goes on top of the legs: 0.8 + 0.3 =
    // 1.1.
    f.bodyY = f.legLength + f.body.y * 0.5f;
    f.headSize = 0.36f * f.k;
    // The extra 0.02 leaves a thin neck gap: the body ends at 1.4, the head starts at 1.42 and its
    // centre is at 1.6.
    f.headY = f.legLength + f.body.y + f.headSize * 0.5f + 0.02f * f.k;
    f.armLength = 0.62f * f.k;
    f.armWidth = 0.15f * f.k;
    // Keeps the arm 0.01 clear of the body's side: 0.26 + 0.075 + 0.01 = 0.345.
    f.shoulderX = f.body.x * 0.5f + f.armWidth * 0.5f + 0.01f * f.k;
    // The top of the arm, not its centre. Arms and sleeves both hang from this 1.36, which keeps
    // their tops level.
    f.shoulderY = f.legLength + f.body.y - 0.04f * f.k;
    return f;
}

void CharacterLook::addHead(Visual& visual, const Frame& f) const {
    visual.AddPart(PrimitiveKind::Sphere, Vector3(f.headSize), skin, {0, f.headY, 0}, PartRole::Head);
    // The eyes show which way the figure faces.
    const Color eyes{0.1f, 0.1f, 0.12f};
    const float eye = 0.07f * f.k;
    // Each eye's centre lies about 0.18 from the head's centre, which is the head's radius, so
    // roughly half of the eye stands out of the face.
    for (float side : {-1.0f, 1.0f})
        visual.AddPart(PrimitiveKind::Sphere, Vector3(eye), eyes,
                       {side * 0.075f * f.k, f.headY + 0.03f * f.k, f.headSize * 0.45f}, PartRole::Head);
}

void CharacterLook::AddTo(Visual& visual) const {
    const Frame f = frame();
    const Vector3 leg{f.legWidth, f.legLength, f.legWidth};
    visual.AddPart(PrimitiveKind::Capsule, leg, trousers, {-f.hipX, f.legLength * 0.5f, 0},
                   PartRole::LegLeft);
    visual.AddPart(PrimitiveKind::Capsule, leg, trousers, {f.hipX, f.legLength * 0.5f, 0},
                   PartRole::LegRight);
    visual.AddPart(PrimitiveKind::Box, f.body, shirt, {0, f.bodyY, 0}, PartRole::Body);
    addHead(visual, f);
    const Vector3 arm{f.armWidth, f.armLength, f.armWidth};
    // Turns the shoulder height into a centre: 1.36 - 0.31 = 1.05, which puts the hand end at
    // 0.74.
    const float armY = f.shoulderY - f.armLength * 0.5f;
    visual.AddPart(PrimitiveKind::Capsule, arm, shirt, {-f.shoulderX, armY, 0}, PartRole::ArmLeft);
    visual.AddPart(PrimitiveKind::Capsule, arm, shirt, {f.shoulderX, armY, 0}, PartRole::ArmRight);
}

void CharacterLook::AddBareTo(Visual& visual) const {
    // Recolouring a copy leaves this look's own clothes colours alone, and the copied height keeps
    // the bare body the same size as the pieces.
    CharacterLook bare = *this;
    bare.shirt = skin;
    bare.trousers = skin;
    bare.AddTo(visual);
}

// Worn pieces are a little wider than the limb or body under them, so they cover it, and share
// the top of what they cover, so they swing about the same joint.
PartMesh CharacterLook::Shirt(Color color, bool longSleeves) const {
    const Frame f = frame();
    PartMesh mesh;
    const float grow = 0.02f * f.k;
    // The box grows by 0.02 sideways but 0.01 in height. Raising it by a quarter of grow puts that
    // 0.01 above the shoulders and leaves the lower edge at 0.8, level with the body's.
    mesh.push_back(piece(PrimitiveKind::Box, f.body + Vector3(grow, grow * 0.5f, grow), color,
                         {0, f.bodyY + grow * 0.25f, 0}, PartRole::Body));
    // A long sleeve is 0.496 of the 0.62 arm, leaving 0.124 of hand bare; a short one is 0.248.
    const float sleeve = longSleeves ? f.armLength * 0.8f : f.armLength * 0.4f;
    const float width = f.armWidth * 1.15f;
    const float y = f.shoulderY - sleeve * 0.5f;
    mesh.push_back(piece(PrimitiveKind::Capsule, {width, sleeve, width}, color, {-f.shoulderX, y, 0},
                         PartRole::ArmLeft));
    mesh.push_back(piece(PrimitiveKind::Capsule, {width, sleeve, width}, color, {f.shoulderX, y, 0},
                         PartRole::ArmRight));
    return mesh;
}

PartMesh CharacterLook::Trousers(Color color, bool shorts) const {
    const Frame f = frame();
    PartMesh mesh;
    // Long legs are 0.736, ending 0.064 above the ground, which the 0.1 high shoes overlap. Both
    // lengths stay under the bare leg's 0.8, so the bare leg remains the longest part of its role
    // and still sets the hip joint.
    const float length = shorts ? f.legLength * 0.45f : f.legLength * 0.92f;
    const float width = f.legWidth * 1.12f;
    const float y = f.legLength - length * 0.5f;
    mesh.push_back(
        piece(PrimitiveKind::Capsule, {width, length, width}, color, {-f.hipX, y, 0}, PartRole::LegLeft));
    mesh.push_back(
        piece(PrimitiveKind::Capsule, {width, length, width}, color, {f.hipX, y, 0}, PartRole::LegRight));
    return mesh;
}

PartMesh CharacterLook::Shoes(Color color) const {
    const Frame f = frame();
    PartMesh mesh;
    const Vector3 size{f.legWidth * 1.25f, 0.1f * f.k, f.legWidth * 1.8f};
    // Half the shoe's height as the offset rests the sole on the ground, and the shift along z
    // makes the toe reach further forward than the heel does back: 0.23 against 0.13.
    const Vector3 at{f.hipX, size.y * 0.5f, 0.05f * f.k};
    mesh.push_back(piece(PrimitiveKind::Box, size, color, {-at.x, at.y, at.z}, PartRole::LegLeft));
    mesh.push_back(piece(PrimitiveKind::Box, size, color, at, PartRole::LegRight));
    return mesh;
}

PartMesh CharacterLook::Hair(HairStyle style, Color color) const {
    const Frame f = frame();
    const float h = f.headSize;
    PartMesh mesh;
    // A cap over the crown and the back of the head, inside the face so the eyes stay clear.
    mesh.push_back(piece(PrimitiveKind::Sphere, {h * 1.08f, h * 0.82f, h * 1.04f}, color,
                         {0, f.headY + h * 0.14f, -h * 0.08f}, PartRole::Head));
    // The cap above is shared by the four styles; Short is that cap alone, the others add to it.
    switch (style) {
    case HairStyle::Short:
        break;
    case HairStyle::Long:
        // Hangs behind the head from 0.275h above its centre to 0.875h below, so at 1.8 tall it
        // ends at 1.285, a little under the shoulders.
        mesh.push_back(piece(PrimitiveKind::Box, {h * 1.0f, h * 1.15f, h * 0.3f}, color,
                             {0, f.headY - h * 0.3f, -h * 0.38f}, PartRole::Head));
        break;
    case HairStyle::Spiky:
        // The cones start at 0.395h above the head's centre, inside the cap, so no gap shows at
        // their bases, and their tips reach 0.845h.
        for (float x : {-0.28f, 0.0f, 0.28f})
            mesh.push_back(piece(PrimitiveKind::Cone, {h * 0.3f, h * 0.45f, h * 0.3f}, color,
                                 {x * h, f.headY + h * 0.62f, -h * 0.05f}, PartRole::Head));
        break;
    case HairStyle::Bun:
        mesh.push_back(piece(PrimitiveKind::Sphere, Vector3(h * 0.45f), color,
                             {0, f.headY + h * 0.5f, -h * 0.38f}, PartRole::Head));
        break;
    }
    return mesh;
}

PartMesh CharacterLook::Hat(HatStyle style, Color color) const {
    const Frame f = frame();
    const float h = f.headSize;
    // The top of the bare head, 1.78 at full size. Hats are placed from here without regard to the
    // hair chosen in the other slot.
    const float crown = f.headY + h * 0.5f;
    PartMesh mesh;
    switch (style) {
    case HatStyle::Cap:
        mesh.push_back(piece(PrimitiveKind::Sphere, {h * 1.14f, h * 0.7f, h * 1.14f}, color,
                             {0, crown - h * 0.2f, 0}, PartRole::Head));
        // The brim begins at 0.35h, inside the dome, and ends at 0.85h, well past the face at
        // 0.5h.
        mesh.push_back(piece(PrimitiveKind::Box, {h * 0.8f, h * 0.06f, h * 0.5f}, color,
                             {0, crown - h * 0.3f, h * 0.6f}, PartRole::Head));
        break;
    case HatStyle::Beanie:
        mesh.push_back(piece(PrimitiveKind::Cylinder, {h * 1.14f, h * 0.55f, h * 1.14f}, color,
                             {0, crown - h * 0.12f, 0}, PartRole::Head));
        // The bobble stays white whatever colour was asked for.
        mesh.push_back(piece(PrimitiveKind::Sphere, Vector3(h * 0.3f), Color(1, 1, 1),
                             {0, crown + h * 0.2f, 0}, PartRole::Head));
        break;
    case HatStyle::TopHat:
        mesh.push_back(piece(PrimitiveKind::Cylinder, {h * 1.6f, h * 0.06f, h * 1.6f}, color,
                             {0, crown - h * 0.1f, 0}, PartRole::Head));
        // The tube's lower end is at crown - 0.1h, the middle of the brim's thickness, so the two
        // join without a gap.
        mesh.push_back(piece(PrimitiveKind::Cylinder, {h * 0.95f, h * 0.8f, h * 0.95f}, color,
                             {0, crown + h * 0.3f, 0}, PartRole::Head));
        break;
    }
    return mesh;
}

void CharacterLook::AddCustomerTo(Visual& visual) const {
    AddBareTo(visual);

    // AddSlot may move the slots already there, so each reference is filled before the next
    // AddSlot and not used after it. The order of the slots matters too, as callers can pick them
    // by index.
    BodySlot& shirts = visual.AddSlot("shirt");
    const Color shirtColors[] = {
        {0.85f, 0.2f, 0.2f},   {0.95f, 0.55f, 0.15f}, {0.95f, 0.85f, 0.2f}, {0.25f, 0.7f, 0.3f},
        {0.15f, 0.65f, 0.7f},  {0.2f, 0.35f, 0.85f},  {0.55f, 0.3f, 0.75f}, {0.95f, 0.95f, 0.95f},
        {0.12f, 0.12f, 0.14f}, {0.95f, 0.5f, 0.7f},
    };
    // Alternates along the colours: even indexes get short sleeves, odd ones long.
    bool longSleeves = false;
    for (const Color& c : shirtColors) {
        shirts.variants.push_back(Shirt(c, longSleeves));
        longSleeves = !longSleeves;
    }

    BodySlot& hair = visual.AddSlot("hair");
    const Color hairColors[] = {
        {0.08f, 0.07f, 0.06f}, {0.4f, 0.24f, 0.12f}, {0.9f, 0.78f, 0.4f}, {0.75f, 0.3f, 0.1f}};
    // Sixteen variants, grouped by style, at index style * 4 + colour. Index 9 is Spiky (2) in the
    // second colour (1).
    for (HairStyle style : {HairStyle::Short, HairStyle::Long, HairStyle::Spiky, HairStyle::Bun})
        for (const Color& c : hairColors)
            hair.variants.push_back(Hair(style, c));

    BodySlot& legs = visual.AddSlot("trousers");
    const Color trouserColors[] = {{0.15f, 0.18f, 0.35f},
                                   {0.1f, 0.1f, 0.1f},
                                   {0.7f, 0.6f, 0.4f},
                                   {0.45f, 0.45f, 0.48f},
                                   {0.3f, 0.45f, 0.7f}};
    for (const Color& c : trouserColors)
        legs.variants.push_back(Trousers(c, false));
    // Shorts follow the five long pairs, at indexes 5 and 6, and reuse two of their colours.
    legs.variants.push_back(Trousers(trouserColors[2], true));
    legs.variants.push_back(Trousers(trouserColors[4], true));

    BodySlot& shoes = visual.AddSlot("shoes");
    for (const Color& c : {Color(0.95f, 0.95f, 0.95f), Color(0.1f, 0.1f, 0.1f), Color(0.8f, 0.15f, 0.15f),
                           Color(0.45f, 0.28f, 0.15f)})
        shoes.variants.push_back(Shoes(c));

    BodySlot& hats = visual.AddSlot("hat");
    hats.variants.push_back(Hat(HatStyle::Cap, {0.85f, 0.15f, 0.15f}));
    hats.variants.push_back(Hat(HatStyle::Cap, {0.15f, 0.3f, 0.8f}));
    hats.variants.push_back(Hat(HatStyle::Beanie, {0.2f, 0.6f, 0.3f}));
    hats.variants.push_back(Hat(HatStyle::TopHat, {0.1f, 0.1f, 0.12f}));
    // Most customers wear none.
    hats.variants.emplace_back();
    // With these, three of the seven variants are empty, so an even pick over the slot gives a
    // bare head 3 times in 7.
    hats.variants.emplace_back();
    hats.variants.emplace_back();
}

} // namespace engine
