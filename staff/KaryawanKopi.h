#pragma once
// The barista. So far only what a customer reads when it is handed an order: how many items the
// barista carries.
#include "platform/Engine.h"

class KaryawanKopi : public engine::Component {
public:
    // Items handed to the barista's stack since it was last emptied or rebuilt.
    int currentPickup = 0;
};
