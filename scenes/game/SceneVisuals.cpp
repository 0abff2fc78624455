#include "scenes/game/SceneVisuals.h"

#include "scenes/game/GameSceneParts.h"

#include "simulation/NpcCustomization.h"

#include "platform/Render.h"

namespace scenes {

using namespace engine;

namespace {

PrimitiveKind kindOf(game_config::Shape shape) {
    switch (shape) {
    case game_config::Shape::Cylinder:
        return PrimitiveKind::Cylinder;
    case game_config::Shape::Sphere:
        return PrimitiveKind::Sphere;
    case game_config::Shape::Capsule:
        return PrimitiveKind::Capsule;
    default:
        return PrimitiveKind::Box;
    }
}

// One visual per object; a second look replaces the first.
Visual& visualOf(GameObject& object) {
    Visual* v = object.GetComponent<Visual>();
    if (!v) v = object.AddComponent<Visual>();
    v->parts.clear();
    return *v;
}

} // namespace

void SetLook(GameObject& object, const game_config::Look& look) {
    visualOf(object).AddPart(kindOf(look.shape), look.size, look.color);
}

void AddCustomerLook(GameObject& object) {
    Visual& visual = visualOf(object);
    CharacterLook().AddCustomerTo(visual);
    // The looks are chosen at start, one variant per body slot; the shirt is never left off.
    auto& customization = *object.AddComponent<NpcCustomization>();
    for (BodySlot& slot : visual.slots)
        customization.bodyParts.push_back({&visual, slot.name, slot.variants});
}

void SetCharacterLook(GameObject& object, const game_config::Look& look) {
    CharacterLook figure;
    figure.shirt = look.color;
    figure.height = look.size.y;
    figure.AddTo(visualOf(object));
}

} // namespace scenes
