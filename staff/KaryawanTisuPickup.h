#pragma once
// The supply runner's carried stack. So far only what the supply points and the facility units
// call: an item taken on, and one item of a tag taken off, bottom first.
#include "platform/Engine.h"

#include <string_view>
#include <vector>

class KaryawanTisu;

class KaryawanTisuPickup : public engine::Component {
public:
    // The point on the runner's back the items hang from; the runner itself when unset.
    engine::Ref<engine::GameObject> backpack;
    // The carried items, bottom first.
    std::vector<engine::Ref<engine::GameObject>> ListItemTisu;
    engine::Ref<KaryawanTisu> karyawanTisu;

    void Start() override;

    void Pickup(engine::GameObject& item);
    bool CekItem(std::string_view objTag);
    void RemoveItem(engine::GameObject& item);
    // Whether a placed item bears the tag.
    bool IsItem(std::string_view tags) const;
    // Every carried item destroyed; the count back to 0.
    void RemoveSemua();
};
