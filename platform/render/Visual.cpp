#include "platform/render/Visual.h"

#include "platform/engine/Scene.h"
#include "platform/render/VisualSystem.h"

namespace engine {

VisualPart& Visual::AddPart(PrimitiveKind kind, Vector3 size, Color color, Vector3 offset, PartRole role) {
    VisualPart& p = parts.emplace_back();
    p.kind = kind;
    p.size = size;
    p.color = color;
    p.offset = offset;
    p.role = role;
    return p;
}

bool Visual::isFigure() const {
    for (const VisualPart& p : parts)
        if (p.role != PartRole::None) return true;
    return false;
}

void Visual::OnEnable() {
    scene().GetSystem<VisualSystem>().Register(this);
}

void Visual::OnDisable() {
    if (VisualSystem* s = scene().FindSystem<VisualSystem>()) s->Unregister(this);
}

} // namespace engine
