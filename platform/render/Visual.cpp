/*
 * Stores an object's parts and slots, and turns its animator and navigation agent into a pose for
 * whoever draws it. While enabled, the visual is listed in its scene's VisualSystem by raw
 * pointer, so OnDisable has to take it out again.
 */
#include "platform/render/Visual.h"

#include "platform/animator/Animator.h"
#include "platform/engine/Scene.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/VisualSystem.h"

#include <utility>

namespace engine {

// The reference lasts until parts next grows.
VisualPart& Visual::AddPart(PrimitiveKind kind, Vector3 size, Color color, Vector3 offset, PartRole role) {
    VisualPart& p = parts.emplace_back();
    p.kind = kind;
    p.size = size;
    p.color = color;
    p.offset = offset;
    p.role = role;
    return p;
}

BodySlot& Visual::AddSlot(std::string name) {
    BodySlot& s = slots.emplace_back();
    s.name = std::move(name);
    return s;
}

BodySlot* Visual::FindSlot(std::string_view name) {
    for (BodySlot& s : slots)
        if (s.name == name) return &s;
    return nullptr;
}

bool Visual::isFigure() const {
    bool figure = false;
    ForEachPart([&figure](const VisualPart& p) { figure = figure || p.role != PartRole::None; });
    return figure;
}

FigureState Visual::figureState() const {
    return figureState(gameObject().GetComponent<Animator>());
}

FigureState Visual::figureState(const Animator* animator) const {
    // Returns before the rule is read, so carrying is off too.
    if (lying) return {FigurePose::Lying, false};
    const NavMeshAgent* agent = gameObject().GetComponent<NavMeshAgent>();
    // An object without an agent counts as not switched off, so under the default rule it sits
    // rather than lies.
    return (poseRule ? *poseRule : PoseRule::Default()).Evaluate(animator, agent && !agent->enabled());
}

void Visual::OnEnable() {
    scene().GetSystem<VisualSystem>().Register(this);
}

void Visual::OnDisable() {
    if (VisualSystem* s = scene().FindSystem<VisualSystem>()) s->Unregister(this);
}

} // namespace engine
