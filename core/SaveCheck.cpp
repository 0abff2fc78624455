/*
 * Each check acts only while a save is being read, so writing never alters a value. Values within
 * bounds pass silently; others are logged with the old value and then replaced.
 */
#include "core/SaveCheck.h"

#include "platform/Engine.h"

using namespace engine;

void SaveCheck::Clamp(const SaveFields& save, std::string_view owner, std::string_view name, int& value,
                      int min, int max) {
    // A range with max below min, as an empty table could give, has no valid bound, so the value
    // stays.
    if (!save.reading() || max < min) return;
    if (value >= min && value <= max) return;
    const int fixed = value < min ? min : max;
    Debug::LogWarning("Save: \"{}\" of {} is {}, outside {}..{}; {} is used", name, owner, value, min, max,
                      fixed);
    value = fixed;
}

void SaveCheck::NotNegative(const SaveFields& save, std::string_view owner, std::string_view name,
                            int& value) {
    if (!save.reading() || value >= 0) return;
    Debug::LogWarning("Save: \"{}\" of {} is {}, below 0; 0 is used", name, owner, value);
    value = 0;
}

void SaveCheck::NotNegative(const SaveFields& save, std::string_view owner, std::string_view name,
                            float& value) {
    // NaN fails this comparison too, so it also becomes 0.
    if (!save.reading() || value >= 0.0f) return;
    Debug::LogWarning("Save: \"{}\" of {} is {}, below 0; 0 is used", name, owner, value);
    value = 0.0f;
}
