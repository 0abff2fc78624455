#pragma once
// Random looks for a character: at start each body part shows one of its meshes, and every part
// but the first is left off now and then.
#include "platform/Engine.h"
#include "platform/Render.h"

#include <string>
#include <vector>

class NpcCustomization : public engine::Component {
public:
    struct BodyPart {
        // The figure that draws the part, and the name of the part's slot on it.
        engine::Ref<engine::Visual> bodySkinnedMeshRenderer;
        std::string slot;
        std::vector<engine::PartMesh> bodyMeshes;
    };

    // Part 0 is never left empty.
    std::vector<BodyPart> bodyParts;

    void Start() override;

private:
    // show 1 leaves the part empty; any other value shows one of its meshes, drawn at random.
    void SetData(const BodyPart& bodyPart, int show);
    // The part's slot, or null (with an error line) when the part cannot be drawn.
    engine::BodySlot* SlotOf(const BodyPart& bodyPart, size_t index);
};
