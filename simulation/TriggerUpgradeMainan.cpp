#include "simulation/TriggerUpgradeMainan.h"

void TriggerUpgradeMainan::AktifTrigger(int prices) {
    isEnable = true;
    price = prices;
}
