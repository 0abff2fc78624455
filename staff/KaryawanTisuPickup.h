#pragma once
// The runner's carried stack: items handed over are placed one per frame on the back point, each
// 0.3 above the last; items go out by tag, the first from the bottom, and the rest restack.
#include "platform/Engine.h"

#include <string_view>
#include <vector>

class KaryawanTisu;

class KaryawanTisuPickup : public engine::Component {
public:
    // The point on the runner's back the items hang from; the runner itself when unset.
    engine::Ref<engine::GameObject> backpack;
    // The placed items, bottom first.
    std::vector<engine::Ref<engine::GameObject>> ListItemTisu;
    engine::Ref<KaryawanTisu> karyawanTisu;
    // Handed over, not yet placed.
    engine::Queue<engine::Ref<engine::GameObject>> listAntrian;
    float increaseY = 0.3f;
    // The local height of the highest placed item; before any, the base height.
    float posisiY = 0;
    float posisiAwalY = 0;

    void Start() override;
    void Update() override;

    void Pickup(engine::GameObject& item);
    bool CekItem(std::string_view objTag);
    void RemoveItem(engine::GameObject& item);
    // Whether a placed item bears the tag.
    bool IsItem(std::string_view tags) const;
    // Every carried item destroyed; the count and the height back to the start.
    void RemoveSemua();

private:
    KaryawanTisu* Pemilik();

    std::vector<engine::Ref<engine::GameObject>> restack_;
};
