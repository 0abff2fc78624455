#pragma once
// A station's upgrade pad, as far as the station's level uses it: whether an upgrade is on offer,
// and offering one at a price.
#include "platform/Engine.h"

class TriggerUpgradeMainan : public engine::Component {
public:
    int price = 0;
    bool isEnable = false;

    void AktifTrigger(int prices);
};
