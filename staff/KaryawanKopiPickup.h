#pragma once
// The barista's carried stack. So far only what a supply point and a served customer need: an item
// taken on, and one item of a tag taken off the placed items, bottom first.
#include "platform/Engine.h"

#include <string_view>
#include <vector>

class KaryawanKopi;

class KaryawanKopiPickup : public engine::Component {
public:
    // The point on the barista's back the items hang from; the barista itself when unset.
    engine::Ref<engine::GameObject> backpack;
    // The placed items, bottom first.
    std::vector<engine::Ref<engine::GameObject>> ListItemKopi;
    engine::Ref<KaryawanKopi> karyawanKopi;

    void Start() override;

    void Pickup(engine::GameObject& item);
    bool CekItem(std::string_view objTag);
    void RemoveItem(engine::GameObject& item);
    // Whether a placed item bears the tag.
    bool IsItem(std::string_view tags) const;
    // Every carried item destroyed; the count back to 0.
    void RemoveSemua();
};
