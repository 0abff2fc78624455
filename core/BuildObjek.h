#pragma once
// Pops a built object in: it grows back from nothing to its own size with a bounce, over a particle
// burst that ends itself.
#include "platform/Engine.h"

class BuildObjek : public engine::Component, public engine::Singleton<BuildObjek> {
public:
    // Registers before the save load, as every service does; its Awake reads nothing saved.
    static constexpr int kExecutionOrder = -2000;

    engine::Prefab templatePartikel;

    void Awake() override;

    // Hides a, pops b in.
    void Build(engine::GameObject* a, engine::GameObject* b);
};
