#pragma once
// An event whose calls the scene binds (buttons, zones, triggers): a list raised in order.
// Empty when nothing is bound. A raise calls the list as it stood when the raise began.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args> class SceneEvent {
public:
    void AddListener(std::function<void(Args...)> call) {
        calls_.push_back(std::make_unique<std::function<void(Args...)>>(std::move(call)));
    }
    void RemoveAllListeners() {
        if (raising_ > 0) {
            // Keep the calls alive until the raise that is running them ends.
            for (auto& c : calls_)
                retired_.push_back(std::move(c));
            calls_.clear();
            return;
        }
        calls_.clear();
    }
    void Invoke(Args... a) {
        // Raise the list as it stood; the scratch list is reused so raising doesn't allocate.
        size_t base = scratch_.size();
        for (auto& c : calls_)
            scratch_.push_back(c.get());
        size_t end = scratch_.size();
        ++raising_;
        for (size_t i = base; i < end; ++i)
            (*scratch_[i])(a...);
        --raising_;
        scratch_.resize(base);
        if (raising_ == 0) retired_.clear();
    }
    size_t listenerCount() const { return calls_.size(); }

private:
    std::vector<std::unique_ptr<std::function<void(Args...)>>> calls_;
    std::vector<std::unique_ptr<std::function<void(Args...)>>> retired_;
    std::vector<std::function<void(Args...)>*> scratch_;
    int raising_ = 0;
};

} // namespace engine
