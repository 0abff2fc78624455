#pragma once
// A template: a factory that builds an object tree and returns its root.
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Scene;

struct Prefab {
    std::string name;
    std::function<GameObject&(Scene&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace engine
