#pragma once

#include "platform/save/SaveValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The saved fields of a scene at one moment, as flat lists of values: what a save takes on the
// frame it runs, to be turned into the file's JSON later, on the writer thread. Its buffers keep
// their room when cleared, so a warm save allocates nothing.
//
// Filled in walk order: a record per saved object (under the path of names entered so far), its
// entries (one per saved component) and their fields; then the saved run-time instances, each
// followed by the records of its own objects.
class SaveSnapshot {
public:
    using Json = SaveValue::Json;

    void clear();
    bool empty() const { return items_.empty(); }

    // Steps down to a child object named `name`, the `ordinal`th of that name among its siblings;
    // leave() with the returned mark steps back up.
    size_t enter(std::string_view name, int ordinal);
    void leave(size_t mark) { path_.resize(mark); }

    // Starts the record of the object at the current path.
    void record();
    // Starts the entry of a saved component within the record; "name#n" for the nth of a name.
    void entry(std::string_view saveName, int ordinal);
    template <SaveValueType T> void field(std::string_view name, const T& value);
    // Starts a saved run-time instance; the path starts again from its root ("").
    void instance(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation);

    // Puts the snapshot into a save file's values: each record replaces the one of its id under
    // "objects" (records of other ids are kept) and the instances replace "spawned".
    void ApplyTo(Json& values) const;

private:
    enum class Kind : std::uint8_t { Record, Entry, Instance, Bool, Int, Float, String, Bools, Vec3, Quat };
    struct Span {
        std::uint32_t at = 0;
        std::uint32_t size = 0;
    };
    struct Item {
        Kind kind;
        Span name;
        Span text; // a string's or list's content
        union {
            bool flag;
            int whole;
            float numbers[7]; // a vector or quaternion; an instance's position then rotation
        };
    };

    Span store(std::string_view text);
    std::string_view view(Span span) const { return std::string_view(text_).substr(span.at, span.size); }
    Item& add(Kind kind, std::string_view name);

    std::vector<Item> items_;
    std::string text_;
    std::string path_;
};

} // namespace engine
