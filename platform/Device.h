#pragma once
// Device and application services (Device::current()).
#include "platform/device/Device.h"
