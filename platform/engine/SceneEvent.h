#pragma once
// An event whose calls the scene binds (buttons, zones, triggers): a list raised in order.
// Empty when nothing is bound.
#include <functional>
#include <vector>

namespace engine {

template <class... Args> class SceneEvent {
public:
    void AddListener(std::function<void(Args...)> call) { calls_.push_back(std::move(call)); }
    void RemoveAllListeners() { calls_.clear(); }
    void Invoke(Args... a) {
        // Bound calls may rebind the event; raise the list as it stood.
        auto calls = calls_;
        for (auto& c : calls)
            c(a...);
    }
    size_t listenerCount() const { return calls_.size(); }

private:
    std::vector<std::function<void(Args...)>> calls_;
};

} // namespace engine
