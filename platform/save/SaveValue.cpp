/*
 * Turns typed values into JSON and back, choosing the form at compile time from T. Encode replaces
 * non-finite floats with 0, so the numbers it writes pass the checks Decode makes on reading.
 * Decode checks the input or builds its result apart first and sets out only on success;
 * DecodeOrWarn relies on that to keep the caller's default and adds the log line.
 */
#include "platform/save/SaveValue.h"

#include "platform/engine/Debug.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

using Json = SaveValue::Json;

bool readFloat(const Json& json, float& out) {
    if (!json.is_number()) return false;
    const double d = json.get<double>();
    // A double such as 1e39 is finite yet beyond float's range of about 3.4e38, and converting it
    // would be undefined, so it is refused before the cast.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool readInt(const Json& json, int& out) {
    // is_number_integer() is true for unsigned values too, so they are taken first: read as int64,
    // 2^63 or more would turn negative. 2147483647 passes, 2147483648 is refused.
    if (json.is_number_unsigned()) {
        const auto u = json.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(u);
        return true;
    }
    // A number written as 3.0 is parsed as a float, so it is refused here even though its value is
    // whole.
    if (!json.is_number_integer()) return false;
    const auto i = json.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
}

// On failure out may be half filled: with [1, 2, "x"] the first two are already written. Decode
// therefore passes a local array and builds the value only when all N were read.
template <size_t N> bool readFloats(const Json& json, float (&out)[N]) {
    if (!json.is_array() || json.size() != N) return false;
    for (size_t i = 0; i < N; ++i)
        if (!readFloat(json[i], out[i])) return false;
    return true;
}

// JSON has no NaN or infinity; nlohmann would write null, which could never be read back.
float finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

} // namespace

template <SaveValueType T> Json SaveValue::Encode(const T& value) {
    if constexpr (std::same_as<T, float>) {
        return finite(value);
    } else if constexpr (std::same_as<T, std::vector<bool>>) {
        Json list = Json::array();
        for (const bool b : value)
            list.push_back(b);
        return list;
    } else if constexpr (std::same_as<T, glm::vec3>) {
        return Json::array({finite(value.x), finite(value.y), finite(value.z)});
    } else if constexpr (std::same_as<T, glm::quat>) {
        // Stored as x, y, z, w, while the glm constructor used in Decode takes w first, hence v[3]
        // in front there. The identity is [0, 0, 0, 1].
        return Json::array({finite(value.x), finite(value.y), finite(value.z), finite(value.w)});
    } else {
        return value;
    }
}

template <SaveValueType T> bool SaveValue::Decode(const Json& json, T& out) {
    if constexpr (std::same_as<T, bool>) {
        if (!json.is_boolean()) return false;
        out = json.get<bool>();
        return true;
    } else if constexpr (std::same_as<T, int>) {
        return readInt(json, out);
    } else if constexpr (std::same_as<T, float>) {
        return readFloat(json, out);
    } else if constexpr (std::same_as<T, std::string>) {
        if (!json.is_string()) return false;
        out = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (std::same_as<T, std::vector<bool>>) {
        if (!json.is_array()) return false;
        // Every item is checked before out is cleared, so [true, 1] leaves the old list whole.
        for (const Json& item : json)
            if (!item.is_boolean()) return false;
        out.clear();
        out.reserve(json.size());
        for (const Json& item : json)
            out.push_back(item.get<bool>());
        return true;
    } else if constexpr (std::same_as<T, glm::vec3>) {
        float v[3];
        if (!readFloats(json, v)) return false;
        out = glm::vec3(v[0], v[1], v[2]);
        return true;
    } else {
        float v[4];
        if (!readFloats(json, v)) return false;
        out = glm::quat(v[3], v[0], v[1], v[2]);
        return true;
    }
}

template <SaveValueType T> std::string_view SaveValue::typeName() {
    if constexpr (std::same_as<T, bool>)
        return "bool";
    else if constexpr (std::same_as<T, int>)
        return "int";
    else if constexpr (std::same_as<T, float>)
        return "float";
    else if constexpr (std::same_as<T, std::string>)
        return "string";
    else if constexpr (std::same_as<T, std::vector<bool>>)
        return "list of bool";
    else if constexpr (std::same_as<T, glm::vec3>)
        return "vector3";
    else
        return "quaternion";
}

template <SaveValueType T>
bool SaveValue::DecodeOrWarn(const Json& json, T& out, std::string_view key, std::string_view file) {
    if (Decode(json, out)) return true;
    Debug::LogWarning("Save: \"{}\" in \"{}\" is not a {}; the default is kept", key, file, typeName<T>());
    return false;
}

// The template bodies are in this file, so each type of SaveValueType has to be instantiated here;
// one added to the concept alone would fail to link where it is used.
#define ENGINE_SAVE_VALUE_TYPE(T)                                                                            \
    template SaveValue::Json SaveValue::Encode<T>(const T&);                                                 \
    template bool SaveValue::Decode<T>(const Json&, T&);                                                     \
    template std::string_view SaveValue::typeName<T>();                                                      \
    template bool SaveValue::DecodeOrWarn<T>(const Json&, T&, std::string_view, std::string_view);
ENGINE_SAVE_VALUE_TYPE(bool)
ENGINE_SAVE_VALUE_TYPE(int)
ENGINE_SAVE_VALUE_TYPE(float)
ENGINE_SAVE_VALUE_TYPE(std::string)
ENGINE_SAVE_VALUE_TYPE(std::vector<bool>)
ENGINE_SAVE_VALUE_TYPE(glm::vec3)
ENGINE_SAVE_VALUE_TYPE(glm::quat)
#undef ENGINE_SAVE_VALUE_TYPE

} // namespace engine
