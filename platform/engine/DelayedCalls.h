#pragma once
// Pending Invoke / InvokeRepeating calls of every component. Owned by the World.
#include "platform/engine/Ref.h"

#include <vector>

namespace engine {

class Component;

class DelayedCalls {
public:
    // period < 0: call once.
    void Add(Component* c, int method, float delay, float period);
    void Cancel(const Component* c, int method);
    void CancelAll(const Component* c);
    // method < 0: any method.
    bool Pending(const Component* c, int method) const;
    // Calls everything due by `now`, earliest first. Repeating calls keep their phase.
    void Tick(double now);
    size_t pendingCount() const;

private:
    struct Call {
        Component* c;
        Ref<Component> ref;
        int method;
        double due;
        double period;
        bool live;
    };
    std::vector<Call> calls_;
    bool dirty_ = false;
    int depth_ = 0;
};

} // namespace engine
