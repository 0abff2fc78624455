/*
 * Records saved state as a flat list of items and later turns that list into JSON. Names and
 * strings lie end to end in text_, and items refer to them by offset and size. The order of calls
 * gives the structure: a field belongs to the last entry, an entry to the last record, and a
 * record to the last instance, or to the scene if there was none. ApplyTo() replays the items in
 * that order, and does not change the snapshot, so the costlier JSON work can run apart from the
 * recording.
 */
#include "platform/save/SaveSnapshot.h"

#include <charconv>

namespace engine {

namespace {

void setVec3(float* numbers, const glm::vec3& v) {
    numbers[0] = v.x;
    numbers[1] = v.y;
    numbers[2] = v.z;
}
void setQuat(float* numbers, const glm::quat& q) {
    numbers[0] = q.x;
    numbers[1] = q.y;
    numbers[2] = q.z;
    numbers[3] = q.w;
}
glm::vec3 vec3(const float* numbers) {
    return glm::vec3(numbers[0], numbers[1], numbers[2]);
}
// The numbers are stored as x, y, z, w, but the glm constructor takes w first.
glm::quat quat(const float* numbers) {
    return glm::quat(numbers[3], numbers[0], numbers[1], numbers[2]);
}

} // namespace

// Cleared together, because the items' offsets mean nothing without the text they point into.
void SaveSnapshot::clear() {
    items_.clear();
    text_.clear();
    path_.clear();
}

// Adds one level to the current path and returns the length before it, the length to cut path_
// back to when leaving. From "Room", entering "Chair" with ordinal 2 returns 4 and gives
// "Room/Chair#2"; ordinal 1 adds no suffix.
size_t SaveSnapshot::enter(std::string_view name, int ordinal) {
    const size_t mark = path_.size();
    if (!path_.empty()) path_ += '/';
    path_ += name;
    if (ordinal > 1) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, ordinal).ptr;
        path_ += '#';
        path_.append(digits, end);
    }
    return mark;
}

SaveSnapshot::Span SaveSnapshot::store(std::string_view text) {
    // An offset stays right when text_ grows and moves its buffer, which a pointer or view would
    // not.
    const Span span{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(text.size())};
    text_ += text;
    return span;
}

// Fill the returned item before adding another, as growing items_ may move it.
SaveSnapshot::Item& SaveSnapshot::add(Kind kind, std::string_view name) {
    Item& item = items_.emplace_back();
    item.kind = kind;
    item.name = store(name);
    return item;
}

void SaveSnapshot::record() {
    // The path is copied into text_, so later changes to path_ do not affect the record.
    add(Kind::Record, path_);
}

void SaveSnapshot::entry(std::string_view saveName, int ordinal) {
    Item& item = add(Kind::Entry, saveName);
    if (ordinal <= 1) return;
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, ordinal).ptr;
    text_ += '#';
    text_.append(digits, end);
    // The suffix can simply be appended because the name is the last thing in text_. For "Door"
    // with ordinal 2 the size grows from 4 to 6 to cover "Door#2".
    item.name.size = static_cast<std::uint32_t>(text_.size() - item.name.at);
}

template <SaveValueType T> void SaveSnapshot::field(std::string_view name, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        add(Kind::Bool, name).flag = value;
    } else if constexpr (std::same_as<T, int>) {
        add(Kind::Int, name).whole = value;
    } else if constexpr (std::same_as<T, float>) {
        add(Kind::Float, name).numbers[0] = value;
    } else if constexpr (std::same_as<T, std::string>) {
        Item& item = add(Kind::String, name);
        item.text = store(value);
    } else if constexpr (std::same_as<T, std::vector<bool>>) {
        Item& item = add(Kind::Bools, name);
        // Taken after add(), which has just put the name into text_; the flags follow it, one
        // character each, so {true, false, true} becomes "101".
        item.text.at = static_cast<std::uint32_t>(text_.size());
        for (const bool b : value)
            text_ += b ? '1' : '0';
        item.text.size = static_cast<std::uint32_t>(value.size());
    } else if constexpr (std::same_as<T, glm::vec3>) {
        setVec3(add(Kind::Vec3, name).numbers, value);
    } else {
        setQuat(add(Kind::Quat, name).numbers, value);
    }
}

void SaveSnapshot::instance(std::string_view templateName, const glm::vec3& position,
                            const glm::quat& rotation) {
    Item& item = add(Kind::Instance, templateName);
    setVec3(item.numbers, position);
    // Position takes numbers 0 to 2 and rotation 3 to 6.
    setQuat(item.numbers + 3, rotation);
    // Paths recorded after this start afresh, relative to the new instance. The scene's own
    // records must therefore come before the first instance.
    path_.clear();
}

void SaveSnapshot::ApplyTo(Json& values) const {
    // Anything but an object is replaced, here and for "objects" below, so that a value of another
    // type in the file cannot make the key lookups throw.
    if (!values.is_object()) values = Json::object();
    Json& objects = values["objects"];
    if (!objects.is_object()) objects = Json::object();
    Json spawned = Json::array();

    // Adding to a JSON object may move its members, so each pointer is taken again when what holds it
    // grows: `records` when an instance starts, `record` when a record does, `entry` when an entry does.
    Json* records = &objects;
    Json* record = nullptr;
    Json* entry = nullptr;
    for (const Item& item : items_) {
        const std::string_view name = view(item.name);
        switch (item.kind) {
        case Kind::Record:
            // A record is replaced whole, so fields it no longer has disappear from the file.
            // Scene records the snapshot does not name keep their old content.
            record = &(*records)[std::string(name)];
            *record = Json::object();
            entry = nullptr;
            continue;
        case Kind::Entry:
            // An entry with no record before it has no place to go and is skipped, as is a field
            // with no entry below.
            if (!record) continue;
            entry = &(*record)[std::string(name)];
            *entry = Json::object();
            continue;
        case Kind::Instance: {
            Json saved = Json::object();
            saved["template"] = std::string(name);
            saved["position"] = SaveValue::Encode(vec3(item.numbers));
            saved["rotation"] = SaveValue::Encode(quat(item.numbers + 3));
            saved["objects"] = Json::object();
            spawned.push_back(std::move(saved));
            // Records that follow go into this instance. Clearing the other two pointers keeps its
            // first fields from landing in the previous owner.
            records = &spawned.back()["objects"];
            record = entry = nullptr;
            continue;
        }
        default:
            break;
        }
        if (!entry) continue;
        Json& field = (*entry)[std::string(name)];
        // Only field kinds get this far; the structural ones have continued above.
        switch (item.kind) {
        case Kind::Bool:
            field = SaveValue::Encode(item.flag);
            break;
        case Kind::Int:
            field = SaveValue::Encode(item.whole);
            break;
        case Kind::Float:
            field = SaveValue::Encode(item.numbers[0]);
            break;
        case Kind::String:
            field = SaveValue::Encode(std::string(view(item.text)));
            break;
        case Kind::Bools: {
            // Rebuilds the flags from their characters, "101" giving true, false, true.
            std::vector<bool> flags;
            for (const char c : view(item.text))
                flags.push_back(c == '1');
            field = SaveValue::Encode(flags);
            break;
        }
        case Kind::Vec3:
            field = SaveValue::Encode(vec3(item.numbers));
            break;
        case Kind::Quat:
            field = SaveValue::Encode(quat(item.numbers));
            break;
        default:
            break;
        }
    }
    // Last: adding "spawned" may move "objects".
    values["spawned"] = std::move(spawned);
}

template void SaveSnapshot::field<bool>(std::string_view, const bool&);
template void SaveSnapshot::field<int>(std::string_view, const int&);
template void SaveSnapshot::field<float>(std::string_view, const float&);
template void SaveSnapshot::field<std::string>(std::string_view, const std::string&);
template void SaveSnapshot::field<std::vector<bool>>(std::string_view, const std::vector<bool>&);
template void SaveSnapshot::field<glm::vec3>(std::string_view, const glm::vec3&);
template void SaveSnapshot::field<glm::quat>(std::string_view, const glm::quat&);

} // namespace engine
