/*
 * Moves member values in one of two directions, chosen by which pointer was set at construction.
 * With write_ set, each value goes to the snapshot; with read_ set, it is looked up in a JSON
 * record and decoded into the member. The two factory functions set exactly one of them, and both
 * field() overloads test write_ first, so stored() runs only when read_ is set.
 */
#include "platform/save/SaveFields.h"

#include "platform/engine/Debug.h"

namespace engine {

SaveFields::SaveFields(SaveSnapshot* write, const Json* read, std::string where)
    : write_(write), read_(read), where_(std::move(where)) {}

SaveFields SaveFields::Recorder(SaveSnapshot& snapshot) {
    return SaveFields(&snapshot, nullptr, {});
}

// The reader keeps the address of `record`, not a copy, so the record must outlive it.
SaveFields SaveFields::Reader(const Json& record, std::string where) {
    return SaveFields(nullptr, &record, std::move(where));
}

const SaveFields::Json* SaveFields::stored(std::string_view name) const {
    // A record that is not an object gives null just like a missing field, so no warning follows.
    if (!read_->is_object()) return nullptr;
    const auto it = read_->find(name);
    return it == read_->end() ? nullptr : &*it;
}

template <SaveValueType T> void SaveFields::field(std::string_view name, T& value) {
    if (write_) {
        write_->field(name, value);
        return;
    }
    const Json* json = stored(name);
    if (json && !SaveValue::Decode(*json, value))
        Debug::LogWarning("Save: \"{}\" {} is not a {}; the default is kept", name, where_,
                          SaveValue::typeName<T>());
}

template <typename T>
requires std::same_as<T, int> || std::same_as<T, float>
void SaveFields::field(std::string_view name, T& value, T min, T max) {
    if (write_) {
        field(name, value);
        return;
    }
    const Json* json = stored(name);
    if (!json) return;
    // Decoded into a copy first, so an out-of-range number never reaches the member: with limits 0
    // and 1, a stored 2 leaves `value` as it was, while 1 itself is accepted.
    T read = value;
    if (!SaveValue::Decode(*json, read)) {
        Debug::LogWarning("Save: \"{}\" {} is not a {}; the default is kept", name, where_,
                          SaveValue::typeName<T>());
    } else if (read < min || read > max) {
        Debug::LogWarning("Save: \"{}\" {} is outside {}..{}; the default is kept", name, where_, min, max);
    } else {
        value = read;
    }
}

template void SaveFields::field<bool>(std::string_view, bool&);
template void SaveFields::field<int>(std::string_view, int&);
template void SaveFields::field<float>(std::string_view, float&);
template void SaveFields::field<std::string>(std::string_view, std::string&);
template void SaveFields::field<std::vector<bool>>(std::string_view, std::vector<bool>&);
template void SaveFields::field<glm::vec3>(std::string_view, glm::vec3&);
template void SaveFields::field<glm::quat>(std::string_view, glm::quat&);
template void SaveFields::field<int>(std::string_view, int&, int, int);
template void SaveFields::field<float>(std::string_view, float&, float, float);

} // namespace engine
