/*
 * Gives staff tests a fresh headless scene: Load creates the floor and the shared GameVariable
 * before it calls the test's build callback, then steps one frame. Pointers into a scene are stale
 * after the next Load.
 */
#pragma once
// A walkable floor with the shared state, and employees like the game's: tagged, with a small
// agent and an animator.
#include "core/GameVariable.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Navigation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace staff_test {

using namespace engine;

inline GameObject& Figure(Scene& s, const std::string& tag, Vector3 at, bool active = true) {
    GameObject& o = s.CreateObject(tag);
    o.setTag(tag);
    o.transform().setPosition(at);
    o.AddComponent<NavMeshAgent>()->radius = 0.3f;
    o.AddComponent<Animator>();
    if (!active) o.SetActive(false);
    return o;
}

class StaffScene : public ::testing::Test {
protected:
    void Load(const std::function<void(Scene&)>& build) {
        // Drops the old runner before making the new one, so two scenes never exist side by side.
        r.reset();
        r = std::make_unique<HeadlessRunner>(7);
        r->Load([&](Scene& s) {
            s.SetExecutionOrder<GameVariable>(GameVariable::kExecutionOrder);
            s.CreateObject("Floor").AddComponent<NavMeshSurface>()->size = Vector3(40, 0, 40);
            gameVariable = s.CreateObject("GameVariable").AddComponent<GameVariable>();
            build(s);
        });
        r->Step();
    }
    static float Now() { return Time::time(); }
    static float FlatDistance(Vector3 a, Vector3 b) {
        // Works on copies with the height removed: from (0, 1, 0) to (3, 0, 4) is 5.
        a.y = 0;
        b.y = 0;
        return Vec::Distance(a, b);
    }

    std::unique_ptr<HeadlessRunner> r;
    GameVariable* gameVariable = nullptr;
};

} // namespace staff_test
