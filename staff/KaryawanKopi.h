#pragma once
// The barista. So far only what a customer reads when it is handed an order, and a supply point
// before it hands over an item: how many items the barista carries and how many it can.
#include "platform/Engine.h"

class KaryawanKopi : public engine::Component {
public:
    int maksPickup = 5;
    // Items handed to the barista's stack since it was last emptied or rebuilt.
    int currentPickup = 0;
};
