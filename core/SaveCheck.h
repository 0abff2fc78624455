#pragma once
// Checks on values just read from the save file, for fields whose range the save library cannot know
// (it depends on the scene's tables). An out-of-range value is pulled into range with a warning line.
#include "platform/Save.h"

#include <string_view>

class SaveCheck {
public:
    // While `save` is reading: a value below `min` or above `max` becomes that bound.
    static void Clamp(const engine::SaveFields& save, std::string_view owner, std::string_view name,
                      int& value, int min, int max);
    // While `save` is reading: a negative value becomes 0.
    static void NotNegative(const engine::SaveFields& save, std::string_view owner, std::string_view name,
                            int& value);
    static void NotNegative(const engine::SaveFields& save, std::string_view owner, std::string_view name,
                            float& value);
};
