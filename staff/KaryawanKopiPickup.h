#pragma once
// The barista's carried stack. So far only what a served customer needs: one item of a tag taken
// off the placed items, bottom first.
#include "platform/Engine.h"

#include <string_view>
#include <vector>

class KaryawanKopi;

class KaryawanKopiPickup : public engine::Component {
public:
    // The placed items, bottom first.
    std::vector<engine::Ref<engine::GameObject>> ListItemKopi;
    engine::Ref<KaryawanKopi> karyawanKopi;

    void Start() override;

    bool CekItem(std::string_view objTag);
    void RemoveItem(engine::GameObject& item);
};
