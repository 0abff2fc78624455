/*
 * Keeps at most one scene loaded and swaps it at the end of a frame. LoadScene only notes an index
 * in pending_, and LoadSceneAsync hands out an operation. EndFrame, which World::Step calls last,
 * turns either into a LoadNow, which tears down the old scene before it builds the new one. The
 * SceneManager functions forward to the loader of the current World.
 */
#include "platform/engine/SceneLoader.h"

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace engine {

int SceneLoader::IndexOf(std::string_view name) const {
    // The first match wins, so of two scenes with one name only the earlier can be found by name.
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i].name == name) return static_cast<int>(i);
    return -1;
}

const SceneDef* SceneLoader::def(int index) const {
    if (index < 0 || index >= static_cast<int>(build_.size())) return nullptr;
    return &build_[static_cast<size_t>(index)];
}

void SceneLoader::LoadScene(int index) {
    if (!def(index)) {
        Debug::LogError("Scene with build index {} couldn't be loaded because it is not in the build", index);
        return;
    }
    pending_ = index;
}

void SceneLoader::LoadScene(std::string_view name) {
    int i = IndexOf(name);
    if (i < 0) {
        Debug::LogError("Scene '{}' couldn't be loaded because it is not in the build", name);
        return;
    }
    pending_ = i;
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    if (!def(index)) {
        Debug::LogError("Scene with build index {} couldn't be loaded because it is not in the build", index);
        // A refused load is handed back as finished, so a caller waiting for isDone() does not
        // wait forever.
        op->done_ = true;
        op->progress_ = 1;
        return op;
    }
    op->index_ = index;
    // Only the latest operation is advanced; one still under way is replaced here.
    async_ = op;
    asyncStep_ = 0;
    return op;
}

Scene& SceneLoader::LoadNow(const SceneDef& d, int index) {
    Unload();
    active_ = std::make_unique<Scene>(d.name, index);
    Scene& s = *active_;
    s.BeginConstruction();
    if (d.build) d.build(s);
    s.EndConstruction();
    s.FinishLoad();
    return s;
}

void SceneLoader::Unload() {
    if (active_) {
        // active_ still holds the scene here, so code run by the destruction can reach it through
        // active().
        active_->DestroyAll();
        active_.reset();
    }
}

void SceneLoader::EndFrame() {
    if (async_) {
        auto op = async_;
        // With asyncFrames at 3, three calls give 0.3, 0.6 and 0.9; the scene is swapped in on the
        // fourth at the earliest.
        if (asyncStep_ < asyncFrames) {
            ++asyncStep_;
            // Exactly 0.9 at the last step: callers wait for "0.9 or more", and 0.9f * 3 / 3 falls short.
            op->progress_ = asyncStep_ == asyncFrames
                                ? 0.9f
                                : 0.9f * static_cast<float>(asyncStep_) / static_cast<float>(asyncFrames);
        } else if (op->allowSceneActivation) {
            // Cleared before LoadNow, because the build function may ask for another load, which
            // must survive until the next EndFrame.
            async_.reset();
            op->progress_ = 1.0f;
            op->done_ = true;
            // A plain load asked for in the same frame gives way to the activated scene.
            pending_ = -1;
            int index = op->index_;
            LoadNow(build_[static_cast<size_t>(index)], index);
            return;
        }
    }
    // Also reached while an asynchronous load is still counting, so a plain load does not wait for
    // it.
    if (pending_ >= 0) {
        int index = pending_;
        pending_ = -1;
        LoadNow(build_[static_cast<size_t>(index)], index);
    }
}

void SceneManager::LoadScene(int buildIndex) {
    World::current().scenes().LoadScene(buildIndex);
}
void SceneManager::LoadScene(std::string_view name) {
    World::current().scenes().LoadScene(name);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return World::current().scenes().LoadSceneAsync(buildIndex);
}
Scene& SceneManager::GetActiveScene() {
    return *World::current().activeScene();
}

} // namespace engine
