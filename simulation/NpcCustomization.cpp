/*
 * Gives a character its random look once, at start. Each part is first checked for a figure, a
 * matching slot and at least one mesh; a part that fails is logged and skipped, and the others
 * still get theirs.
 */
#include "simulation/NpcCustomization.h"

using namespace engine;

void NpcCustomization::Start() {
    for (size_t i = 0; i < bodyParts.size(); ++i) {
        if (!SlotOf(bodyParts[i], i)) continue;
        // One in ten: the part is not drawn.
        const int show = i == 0 ? 2 : Random::Range(1, 11);
        // Only 1 hides a part, out of 1 to 10, so the fixed 2 keeps part 0 drawn.
        SetData(bodyParts[i], show);
    }
}

void NpcCustomization::SetData(const BodyPart& bodyPart, int show) {
    BodySlot* slot = bodyPart.bodySkinnedMeshRenderer->FindSlot(bodyPart.slot);
    if (show == 1) {
        slot->shown = BodySlot::kEmpty;
        return;
    }
    const int n = static_cast<int>(bodyPart.bodyMeshes.size());
    // SlotOf has ruled out an empty mesh list, so n is at least 1; the slot is left with one
    // variant, at index 0.
    slot->variants.assign(1, bodyPart.bodyMeshes[static_cast<size_t>(Random::Range(0, n))]);
    slot->shown = 0;
}

BodySlot* NpcCustomization::SlotOf(const BodyPart& bodyPart, size_t index) {
    if (!bodyPart.bodySkinnedMeshRenderer) {
        Debug::LogError("NpcCustomization: bodyParts[{}] has no bodySkinnedMeshRenderer", index);
        return nullptr;
    }
    BodySlot* slot = bodyPart.bodySkinnedMeshRenderer->FindSlot(bodyPart.slot);
    if (!slot) {
        Debug::LogError("NpcCustomization: bodyParts[{}]: the figure has no slot \"{}\"", index,
                        bodyPart.slot);
        return nullptr;
    }
    if (bodyPart.bodyMeshes.empty()) {
        // Nothing to choose from: the part keeps what the figure shows.
        Debug::LogError("NpcCustomization: bodyParts[{}] (\"{}\") has no bodyMeshes", index, bodyPart.slot);
        return nullptr;
    }
    return slot;
}
