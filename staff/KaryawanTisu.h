#pragma once
// The supply runner. So far only what the supply points and the facility units read: how many items
// it carries and how many it can.
#include "platform/Engine.h"

class KaryawanTisu : public engine::Component {
public:
    int maksPickup = 5;
    // Items handed to the runner's stack since it was last emptied or rebuilt.
    int currentPickup = 0;
};
