#pragma once
// A figure made of primitives: two legs, a body, a head with eyes and two arms, each part with
// its role so the renderer can pose it (see Visual). Feet at the object's origin, facing +z.
//
// AddTo gives a fixed figure in the look's colours. For figures whose body parts are chosen one
// by one, the pieces below are fitted to this look's proportions, each one variant of a body
// slot; AddCustomerTo puts a bare figure (skin where nothing is worn) and a stock set of slots
// on a visual:
//
//   Visual& v = *customer.AddComponent<Visual>();
//   CharacterLook look;
//   look.AddCustomerTo(v);                 // slots "shirt" (0) "hair" "trousers" "shoes" "hat"
//   v.FindSlot("hair")->shown = 3;         // the fourth hair variant
//   v.FindSlot("hat")->shown = BodySlot::kEmpty;
#include "platform/engine/Mathf.h"
#include "platform/render/Visual.h"

namespace engine {

class CharacterLook {
public:
    enum class HairStyle : std::uint8_t { Short, Long, Spiky, Bun };
    enum class HatStyle : std::uint8_t { Cap, Beanie, TopHat };

    Color skin{0.96f, 0.8f, 0.66f};
    Color shirt{0.25f, 0.45f, 0.85f};
    Color trousers{0.2f, 0.22f, 0.3f};
    // Feet to the top of the head.
    float height = 1.8f;

    // Appends the figure's parts to the visual.
    void AddTo(Visual& visual) const;

    // Skin-coloured head with eyes, body, arms and legs: what shows where no piece is worn.
    void AddBareTo(Visual& visual) const;
    // The bare figure and the slots "shirt", "hair", "trousers", "shoes" and "hat", in that
    // order, each with stock variants that differ in shape and colour; every slot shows its
    // first variant. Some hat variants hold nothing (no hat).
    void AddCustomerTo(Visual& visual) const;

    // Pieces: the shirt covers the body and the arms (long sleeves leave the hands bare), the
    // trousers the legs (shorts the thighs).
    PartMesh Shirt(Color color, bool longSleeves) const;
    PartMesh Trousers(Color color, bool shorts) const;
    PartMesh Shoes(Color color) const;
    PartMesh Hair(HairStyle style, Color color) const;
    PartMesh Hat(HatStyle style, Color color) const;

private:
    // The figure's measures at this height.
    struct Frame {
        float k, legLength, legWidth, hipX;
        Vector3 body;
        float bodyY, headSize, headY, armLength, armWidth, shoulderX, shoulderY;
    };
    Frame frame() const;
    void addHead(Visual& visual, const Frame& f) const;
};

} // namespace engine
