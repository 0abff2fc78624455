#pragma once
// The single `Instance` of a component class. Call Register(this) first thing in Awake:
// a later duplicate destroys its own object and Register returns false.
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"

namespace engine {

template <class T> class Singleton {
public:
    static inline Ref<T> Instance;

protected:
    static bool RegisterSingleton(T* self) {
        if (Instance && Instance.get() != self) {
            Destroy(&self->gameObject());
            return false;
        }
        Instance = self;
        return true;
    }
};

} // namespace engine
