#pragma once
// The shared step of the HUD's tab bars: every tab's picture to the idle sprite and its panel
// hidden, then the chosen tab's picture to the selected sprite and its panel shown.
// Returns false, with a warning naming the bar, when the index has no tab.
#include "platform/Engine.h"
#include "platform/UI.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

bool SwitchTab(std::string_view bar, const std::vector<engine::Ref<engine::Image>>& images,
               const std::vector<engine::Ref<engine::GameObject>>& panels,
               const std::array<std::string, 2>& sprites, int index);
