#pragma once
// The running game: time, random numbers, input, log, routines, delayed calls and the
// loaded scene, and the frame loop that drives them. One World exists at a time.
//
// Frame order: input is sampled; fixed physics steps (bodies, then trigger contacts);
// Start for newly active components; Update; systems' AfterUpdate (navigation);
// delayed calls, delayed destroys and routines that are due; tweens; LateUpdate;
// systems' LateUpdate; render; objects destroyed this frame are freed; scene loads happen.
#include "platform/engine/Debug.h"
#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Time.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

// A service that lives as long as the World, across scene loads.
class WorldService {
public:
    virtual ~WorldService() = default;
};

class World {
public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static bool exists();

    // Advances one frame of dt seconds (cut to the maximum frame time).
    void Step(float dt);

    TimeState& timeState() { return time_; }
    RandomState& random() { return random_; }
    InputState& input() { return input_; }
    Log& log() { return log_; }
    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& invokes() { return invokes_; }
    SceneLoader& scenes() { return scenes_; }
    Scene* activeScene() const { return scenes_.active(); }

    template <class T> T& Service() {
        auto key = std::type_index(typeid(T));
        auto it = services_.find(key);
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto s = std::make_unique<T>();
        T& ref = *s;
        services_[key] = std::move(s);
        return ref;
    }

    bool quitRequested = false;
    int screenWidth = 1280;
    int screenHeight = 720;
    // Most fixed steps one frame may run.
    int maxPhysicsSteps = 17;

private:
    TimeState time_;
    RandomState random_;
    InputState input_;
    Log log_;
    RoutineScheduler routines_;
    DelayedCalls invokes_;
    SceneLoader scenes_;
    std::unordered_map<std::type_index, std::unique_ptr<WorldService>> services_;
    double physicsAccumulator_ = 0;
    World* previous_ = nullptr;
};

} // namespace engine
