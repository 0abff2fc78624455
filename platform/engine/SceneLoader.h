#pragma once
// The scenes of the build, by index and name, and the loaded one.
// Loads replace the loaded scene at the end of the frame in which they are asked for.
#include "platform/engine/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SceneDef {
    std::string name;
    std::function<void(Scene&)> build;
};

class AsyncOperation {
public:
    // 0..0.9 while loading; holds at 0.9 until activation is allowed; 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneLoader;
    int index_ = -1;
    float progress_ = 0;
    bool done_ = false;
};

class SceneLoader {
public:
    void AddToBuild(SceneDef def) { build_.push_back(std::move(def)); }
    int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
    int IndexOf(std::string_view name) const;
    const SceneDef* def(int index) const;

    void LoadScene(int index);
    void LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    // Builds a scene at once, outside the build list (tests, tools).
    Scene& LoadNow(const SceneDef& def, int index = -1);

    Scene* active() const { return active_.get(); }
    // End of frame: carries out the loads asked for.
    void EndFrame();
    void Unload();
    // Frames an asynchronous load takes to reach 0.9.
    int asyncFrames = 3;

private:
    std::vector<SceneDef> build_;
    std::unique_ptr<Scene> active_;
    int pending_ = -1;
    std::shared_ptr<AsyncOperation> async_;
    int asyncStep_ = 0;
};

class SceneManager {
public:
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene& GetActiveScene();
};

} // namespace engine
