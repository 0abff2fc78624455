#pragma once
// A scene that keeps every part of the frame loop busy: 300 objects, 60 trigger volumes,
// 100 moving colliders, 50 running routines and 50 pending delayed calls.
#include "platform/Engine.h"
#include "platform/Physics.h"

#include <cmath>

namespace busy {

using namespace engine;

struct Mover : Component {
    float phase = 0;
    void Update() override {
        phase += Time::deltaTime();
        Vector3 p = transform().localPosition();
        p.x += std::cos(phase) * 0.05f;
        p.z += std::sin(phase) * 0.05f;
        transform().setLocalPosition(p);
    }
};

struct Counter : Component {
    int stays = 0;
    void OnTriggerStay(Collider&) override { ++stays; }
};

struct Worker : Component {
    int ticks = 0;
    Worker() {
        Method("Ping", [this] { ++ticks; });
    }
    void Start() override {
        StartCoroutine(Loop());
        InvokeRepeating("Ping", 0.5f, 0.5f);
    }
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            co_await WaitForSeconds(0.1f);
            ++ticks;
        }
    }
};

inline void Build(Scene& s) {
    for (int i = 0; i < 60; ++i) {
        GameObject& z = s.CreateObject("zone");
        z.transform().setPosition(Vector3((i % 10) * 3.0f, 0, (i / 10) * 3.0f));
        auto* box = z.AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(2, 2, 2);
        z.AddComponent<Counter>();
    }
    for (int i = 0; i < 100; ++i) {
        GameObject& m = s.CreateObject("mover");
        m.transform().setPosition(Vector3((i % 10) * 3.0f + 0.5f, 0.5f, (i / 10) * 1.8f));
        m.AddComponent<SphereCollider>()->radius = 0.3f;
        m.AddComponent<Mover>()->phase = static_cast<float>(i);
    }
    for (int i = 0; i < 50; ++i)
        s.CreateObject("worker").AddComponent<Worker>();
    for (int i = 0; i < 90; ++i)
        s.CreateObject("prop");
}

} // namespace busy
