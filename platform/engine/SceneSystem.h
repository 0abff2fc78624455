#pragma once
// A per-scene service that takes part in the frame loop (physics, navigation, tweens, UI, rendering).
// Systems are made on first request with Scene::GetSystem<T>() and die with their scene.
namespace engine {

class Scene;

enum class FramePhase {
    FixedStep,   // once per physics step
    AfterUpdate, // after the per-frame callbacks (navigation agents move here)
    Tweens,      // after delayed calls and routines
    LateUpdate,  // after the late per-frame callbacks (camera rig, billboards)
    Render,      // last: draw what the frame made
};

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void OnPhase(FramePhase phase, float dt) {
        (void)phase;
        (void)dt;
    }
    // After the scene's objects are built and created, before the first frame.
    virtual void OnSceneLoaded() {}
    Scene& scene() const { return *scene_; }

private:
    friend class Scene;
    Scene* scene_ = nullptr;
};

} // namespace engine
