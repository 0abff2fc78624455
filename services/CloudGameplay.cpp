#include "services/CloudGameplay.h"

void CloudGameplay::Awake() {
    RegisterSingleton(this);
}

void CloudGameplay::AutomaticSaveToCloud() {}
