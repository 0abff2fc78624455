#pragma once

#include "platform/save/SaveSnapshot.h"
#include "platform/save/SaveValue.h"

#include <concepts>
#include <string>
#include <string_view>

namespace engine {

// The list of a component's saved fields, as its describeSave() declares them. The same calls take
// the fields into a save snapshot and read them back, so each class names its fields in one place:
//
//   void describeSave(SaveFields& save) override {
//       save.field("currentLevel", currentLevel);
//       save.field("volumeBg", volumeBg, 0.0f, 1.0f);
//   }
//
// Reading, a field the record lacks keeps the member's value (its default); one of a wrong type, or
// outside the given range, keeps it too and logs a warning line.
class SaveFields {
public:
    using Json = SaveValue::Json;

    // Fields are added to `snapshot`, in the order they are declared.
    static SaveFields Recorder(SaveSnapshot& snapshot);
    // Fields are read from `record`; `where` names it in warning lines.
    static SaveFields Reader(const Json& record, std::string where);

    bool reading() const { return read_ != nullptr; }

    template <SaveValueType T> void field(std::string_view name, T& value);
    template <typename T>
    requires std::same_as<T, int> || std::same_as<T, float>
    void field(std::string_view name, T& value, T min, T max);

private:
    SaveFields(SaveSnapshot* write, const Json* read, std::string where);
    const Json* stored(std::string_view name) const;

    SaveSnapshot* write_;
    const Json* read_;
    std::string where_;
};

} // namespace engine
