/*
 * Keeps the shared flag in step with the player entering and leaving the trigger volume; other
 * objects do not touch it.
 */
#include "simulation/MejaKasirTrigger.h"

#include "core/GameVariable.h"

using namespace engine;

void MejaKasirTrigger::Start() {
    if (!gameVariable) gameVariable = GameVariable::Instance;
}

void MejaKasirTrigger::OnTriggerEnter(Collider& other) {
    if (gameVariable && other.gameObject().CompareTag("Player")) gameVariable->dikasir = true;
}

void MejaKasirTrigger::OnTriggerExit(Collider& other) {
    if (gameVariable && other.gameObject().CompareTag("Player")) gameVariable->dikasir = false;
}
