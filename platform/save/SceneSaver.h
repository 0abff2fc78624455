#pragma once

#include "platform/save/SaveLibrary.h"
#include "platform/save/SaveSnapshot.h"

#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;

// Saves and loads every Saveable component of a scene as one save file.
//
// The file holds "objects": a record per object that has saved components, under the object's id
// (see ObjectId), with an entry per component under its saveName() holding its fields; and
// "spawned": the run-time instances of SaveTemplates, each with its template name, world position
// and rotation and the records of its own objects (ids relative to the instance, "" for its root).
// Objects are saved whether active or not.
class SceneSaver {
public:
    // Takes every saved field of `scene` into `snapshot` (its old content is dropped).
    static void Capture(Scene& scene, SaveSnapshot& snapshot);

    // Writes every saved field of `scene` into `file` and syncs it. Records of objects the scene no
    // longer has are kept. False when the file could not be written.
    static bool SaveAll(Scene& scene, std::string_view file, SaveLibrary& library = SaveLibrary::current());
    // The same, written on the file's writer thread: only the capture runs on the caller's frame,
    // into `buffer`, whose room is reused from one save to the next. See SaveFile::SyncInBackground.
    static void SaveAllInBackground(Scene& scene, std::string_view file, SaveSnapshot& buffer,
                                    SaveLibrary& library = SaveLibrary::current());

    // Reads `file` back into `scene`: every field the file holds replaces the component's value, the
    // rest keep their defaults. Saved instances already in the scene are destroyed and the saved
    // ones re-created from their templates, their fields set before their creation callbacks run.
    // A missing file changes nothing.
    static void LoadAll(Scene& scene, std::string_view file, SaveLibrary& library = SaveLibrary::current());

    // The names from the object's root down to it, joined by "/"; an object after the first of the
    // same name among its siblings gets "#2", "#3"... after its name. Give siblings that come and go
    // names of their own, so the ids of the others stay put.
    static std::string ObjectId(const GameObject& object);
};

} // namespace engine
