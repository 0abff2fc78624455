#pragma once
// Hands sleeping and smoking customers (and thieves) to the guards, oldest first. So far it only
// keeps the requests: each is the target's object and the route id it came with.
#include "platform/Engine.h"

#include <deque>
#include <string>

class ManagerKaryawanSecurity : public engine::Component, public engine::Singleton<ManagerKaryawanSecurity> {
public:
    // Registers before the customers start, as every service does.
    static constexpr int kExecutionOrder = -2000;

    std::deque<engine::Ref<engine::GameObject>> antrianTugas;
    // In step with antrianTugas: the n-th id belongs to the n-th target.
    std::deque<std::string> antrianId;

    void Awake() override;

    void AddAntrianTugas(engine::GameObject& pelanggan, const std::string& id);
};
