#pragma once
// Multicast event with `+=` and `-=`, raised in subscription order.
// Subscribing or unsubscribing while it is being raised is safe.
#include "platform/engine/Delegate.h"

#include <algorithm>
#include <vector>

namespace engine {

template <class... Args> class Event {
public:
    using Handler = Delegate<Args...>;

    Event& operator+=(Handler h) {
        handlers_.push_back({std::move(h), true});
        return *this;
    }
    Event& operator-=(const Handler& h) {
        // Removes the last matching subscription, as multicast delegates do.
        for (size_t i = handlers_.size(); i-- > 0;) {
            if (handlers_[i].live && handlers_[i].h == h) {
                handlers_[i].live = false;
                if (raising_ == 0) compact();
                break;
            }
        }
        return *this;
    }
    void Invoke(Args... a) {
        ++raising_;
        size_t n = handlers_.size();
        for (size_t i = 0; i < n; ++i) {
            if (!handlers_[i].live) continue;
            Handler h = handlers_[i].h; // a handler may subscribe and grow the list
            h(a...);
        }
        if (--raising_ == 0) compact();
    }
    void operator()(Args... a) { Invoke(a...); }
    bool empty() const {
        return std::none_of(handlers_.begin(), handlers_.end(), [](const Entry& e) { return e.live; });
    }
    explicit operator bool() const { return !empty(); }
    void Clear() {
        for (auto& e : handlers_)
            e.live = false;
        if (raising_ == 0) compact();
    }

private:
    struct Entry {
        Handler h;
        bool live;
    };
    void compact() {
        handlers_.erase(
            std::remove_if(handlers_.begin(), handlers_.end(), [](const Entry& e) { return !e.live; }),
            handlers_.end());
    }
    std::vector<Entry> handlers_;
    int raising_ = 0;
};

} // namespace engine
