/*
 * Builds random ids from a fixed alphabet; a non-positive length gives an empty one.
 */
#include "core/IdCreator.h"

using namespace engine;

void IdCreator::Awake() {
    RegisterSingleton(this);
}

std::string IdCreator::GenerateRandomID(int length) {
    std::string id;
    if (length <= 0) return id;
    id.reserve(static_cast<size_t>(length));
    // Relies on Range excluding its upper bound.
    for (int i = 0; i < length; ++i)
        id += ID[static_cast<size_t>(Random::Range(0, static_cast<int>(ID.size())))];
    return id;
}
