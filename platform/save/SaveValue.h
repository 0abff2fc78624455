#pragma once

#include <concepts>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The value types a save file holds.
template <typename T>
concept SaveValueType =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string> ||
    std::same_as<T, std::vector<bool>> || std::same_as<T, glm::vec3> || std::same_as<T, glm::quat>;

// Conversion between typed values and their JSON form, with the type check a value read from disk
// has to pass before it replaces a default.
class SaveValue {
public:
    using Json = nlohmann::ordered_json;

    template <SaveValueType T> static Json Encode(const T& value);

    // True and `out` set when `json` holds a T; false (and `out` untouched) otherwise.
    template <SaveValueType T> static bool Decode(const Json& json, T& out);

    // The name a warning line uses for T ("int", "list of bool", ...).
    template <SaveValueType T> static std::string_view typeName();

    // Decode(), and on a wrong type a warning line naming `key` and `file`; `out` then keeps its value.
    template <SaveValueType T>
    static bool DecodeOrWarn(const Json& json, T& out, std::string_view key, std::string_view file);
};

} // namespace engine
