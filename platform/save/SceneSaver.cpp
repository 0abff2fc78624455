/*
 * Moves the fields of a scene's saved components into a snapshot and back from a save file,
 * matching objects by a path of names. Saving goes through Capture, which counts ordinals by
 * rescanning earlier siblings; loading goes through walk, which counts them in a map. Both must
 * number objects and components alike, or fields would be read into the wrong one. Saved run-time
 * instances are left out of the scene's own walk in both directions and handled after it, with
 * paths relative to each instance.
 */
#include "platform/save/SceneSaver.h"

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Scene.h"
#include "platform/save/SaveTemplates.h"
#include "platform/save/Saveable.h"

#include <fmt/format.h>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

using Json = SaveValue::Json;
using Skip = std::unordered_set<const GameObject*>;

// instances() drops dead entries first, so each pointer put in the set is to a live object.
Skip instanceRoots(Scene& scene) {
    Skip roots;
    if (SaveTemplates* templates = scene.FindSystem<SaveTemplates>())
        for (const SaveTemplates::Instance& i : templates->instances())
            roots.insert(i.object.get());
    return roots;
}

// Keeps the order of scene.objects(), the order in which Capture numbers roots of the same name.
std::vector<Transform*> sceneRoots(const Scene& scene) {
    std::vector<Transform*> roots;
    for (const auto& o : scene.objects())
        if (!o->transform().parent()) roots.push_back(&o->transform());
    return roots;
}

// What does not count takes no ordinal either: with three objects named "Coin" of which the first
// is a saved instance, the others become "Coin" and "Coin#2".
bool counts(const GameObject& o, const Skip& skip) {
    return o.alive() && !skip.contains(&o);
}

// An empty parent adds no slash, so a child of an instance's root, whose id is "", is "Coin" and
// not "/Coin". The second "Coin" under "Room" is "Room/Coin#2".
std::string childId(const std::string& parentId, const std::string& name, int ordinal) {
    std::string id = parentId.empty() ? name : parentId + "/" + name;
    if (ordinal > 1) id += "#" + std::to_string(ordinal);
    return id;
}

// Calls fn(object, id) for every object under `siblings`, depth first, leaving out saved instances.
template <class Fn>
void walk(const std::vector<Transform*>& siblings, const std::string& parentId, const Skip& skip, Fn& fn) {
    std::unordered_map<std::string_view, int> seen;
    for (Transform* t : siblings) {
        GameObject& o = t->gameObject();
        // Leaves out the whole subtree, since the recursion below is not reached.
        if (!counts(o, skip)) continue;
        const std::string id = childId(parentId, o.name(), ++seen[o.name()]);
        fn(o, id);
        walk(t->children(), id, skip, fn);
    }
}

// Every saved component of `o` with the key of its entry ("Name", then "Name#2"...).
template <class Fn> void forEachSaveable(GameObject& o, Fn&& fn) {
    std::unordered_map<std::string_view, int> seen;
    for (const auto& c : o.components()) {
        // Dead components are passed over before numbering, as in captureObject, so they do not
        // shift the "#n" of later ones.
        if (!c->alive()) continue;
        auto* saveable = dynamic_cast<Saveable*>(c.get());
        if (!saveable) continue;
        const std::string_view name = saveable->saveName();
        const int ordinal = ++seen[name];
        fn(*saveable, ordinal > 1 ? std::string(name) + "#" + std::to_string(ordinal) : std::string(name));
    }
}

void readRecord(GameObject& o, const std::string& id, const Json& objects, std::string_view file) {
    const auto rec = objects.find(id);
    // An object without a record, or a component without an entry below, is not touched and keeps
    // its current values.
    if (rec == objects.end() || !rec->is_object()) return;
    forEachSaveable(o, [&](Saveable& s, const std::string& key) {
        const auto entry = rec->find(key);
        if (entry == rec->end()) return;
        SaveFields fields =
            SaveFields::Reader(*entry, fmt::format("of {} on \"{}\" in \"{}\"", key, id, file));
        s.describeSave(fields);
    });
}

// The records of an instance's own objects; its root has the id "".
template <class Fn> void walkInstance(GameObject& root, const Skip& skip, Fn&& fn) {
    const std::string rootId;
    fn(root, rootId);
    walk(root.transform().children(), rootId, skip, fn);
}

// The result points into json, so it holds only while json is unchanged. Null covers both a
// missing key and a value that is not an object, which lets callers pass unchecked file content.
const Json* member(const Json& json, std::string_view key) {
    if (!json.is_object()) return nullptr;
    const auto it = json.find(key);
    return it == json.end() ? nullptr : &*it;
}

using Instances = std::vector<SaveTemplates::Instance>;

// Saved instances are saved apart, with their template.
bool counts(const GameObject& o, const Instances* instances) {
    // A null list stands for a scene without SaveTemplates; then only being alive matters.
    if (!o.alive()) return false;
    if (instances)
        for (const SaveTemplates::Instance& i : *instances)
            if (i.object.get() == &o) return false;
    return true;
}

// Takes the fields of every saved component of `o` into the record of the snapshot's current path.
// Nothing in this walk allocates once the snapshot's buffers have grown: it runs on the frame.
void captureObject(GameObject& o, SaveSnapshot& snapshot) {
    const auto& components = o.components();
    bool recorded = false;
    for (size_t i = 0; i < components.size(); ++i) {
        if (!components[i]->alive()) continue;
        auto* saveable = dynamic_cast<Saveable*>(components[i].get());
        if (!saveable) continue;
        const std::string_view name = saveable->saveName();
        int ordinal = 1;
        // Counts live saved components of the same name before this one: for names A, B, A the
        // third gets 2. This gives the numbers of forEachSaveable without a map, at the cost of a
        // rescan per component.
        for (size_t j = 0; j < i; ++j) {
            const auto* earlier = dynamic_cast<const Saveable*>(components[j].get());
            if (earlier && components[j]->alive() && earlier->saveName() == name) ++ordinal;
        }
        // The record starts at the first saved component, so an object with none leaves no empty
        // record behind.
        if (!recorded) snapshot.record();
        recorded = true;
        snapshot.entry(name, ordinal);
        SaveFields fields = SaveFields::Recorder(snapshot);
        saveable->describeSave(fields);
    }
}

// Declared ahead because captureTree and captureChildren call each other.
void captureTree(GameObject& o, int ordinal, const Instances* instances, SaveSnapshot& snapshot);

void captureChildren(const std::vector<Transform*>& siblings, const Instances* instances,
                     SaveSnapshot& snapshot) {
    for (size_t i = 0; i < siblings.size(); ++i) {
        GameObject& o = siblings[i]->gameObject();
        if (!counts(o, instances)) continue;
        int ordinal = 1;
        for (size_t j = 0; j < i; ++j) {
            const GameObject& earlier = siblings[j]->gameObject();
            // The name is compared first, so the search through the instance list runs only for
            // siblings that share it.
            if (earlier.name() == o.name() && counts(earlier, instances)) ++ordinal;
        }
        captureTree(o, ordinal, instances, snapshot);
    }
}

void captureTree(GameObject& o, int ordinal, const Instances* instances, SaveSnapshot& snapshot) {
    // enter and leave must pair up around the subtree: the mark cuts the path back to the parent's
    // before the next sibling is entered.
    const size_t mark = snapshot.enter(o.name(), ordinal);
    captureObject(o, snapshot);
    captureChildren(o.transform().children(), instances, snapshot);
    snapshot.leave(mark);
}

} // namespace

// Takes the scene's own objects first, then the instances, since once instance() is called the
// records that follow belong to that instance.
void SceneSaver::Capture(Scene& scene, SaveSnapshot& snapshot) {
    snapshot.clear();
    SaveTemplates* templates = scene.FindSystem<SaveTemplates>();
    const Instances* instances = templates ? &templates->instances() : nullptr;

    const auto& objects = scene.objects();
    for (size_t i = 0; i < objects.size(); ++i) {
        GameObject& o = *objects[i];
        // Children are reached through their parents in captureTree, so only roots start a walk
        // here. Their ordinals count earlier roots alone; a child of the same name does not add to
        // them.
        if (o.transform().parent() || !counts(o, instances)) continue;
        int ordinal = 1;
        for (size_t j = 0; j < i; ++j) {
            const GameObject& earlier = *objects[j];
            if (!earlier.transform().parent() && earlier.name() == o.name() && counts(earlier, instances))
                ++ordinal;
        }
        captureTree(o, ordinal, instances, snapshot);
    }

    if (!instances) return;
    for (const SaveTemplates::Instance& instance : *instances) {
        GameObject& root = *instance.object;
        snapshot.instance(templates->prefabOf(instance).name, root.transform().position(),
                          root.transform().rotation());
        // The root is captured without enter(), so its record has the path "" that walkInstance
        // looks up, and its children's paths start at their own names. The instance list is still
        // passed on, so a saved instance parented under another is left to its own turn in this
        // loop.
        captureObject(root, snapshot);
        captureChildren(root.transform().children(), instances, snapshot);
    }
}

bool SceneSaver::SaveAll(Scene& scene, std::string_view file, SaveLibrary& library) {
    SaveFile* saveFile = library.Open(file);
    if (!saveFile) return false;
    SaveSnapshot snapshot;
    Capture(scene, snapshot);
    return saveFile->Sync(snapshot);
}

void SceneSaver::SaveAllInBackground(Scene& scene, std::string_view file, SaveSnapshot& buffer,
                                     SaveLibrary& library) {
    SaveFile* saveFile = library.Open(file);
    if (!saveFile) return;
    Capture(scene, buffer);
    saveFile->SyncInBackground(buffer);
}

// Reads the scene's own objects first, then replaces the instances. Bad content in one place costs
// only that field or instance, while the rest still loads.
void SceneSaver::LoadAll(Scene& scene, std::string_view file, SaveLibrary& library) {
    SaveFile* saveFile = library.Open(file);
    if (!saveFile || !saveFile->Exists()) return;
    // Taken before anything is read, so instances already in the scene are not numbered among its
    // own objects, just as Capture leaves them out.
    const Skip skip = instanceRoots(scene);

    if (const Json* objects = saveFile->Find("objects"); objects && objects->is_object()) {
        auto read = [&](GameObject& o, const std::string& id) { readRecord(o, id, *objects, file); };
        walk(sceneRoots(scene), std::string(), skip, read);
    }

    const Json* spawned = saveFile->Find("spawned");
    // Without a "spawned" list the instances now in the scene stay; an empty list destroys them
    // and creates none.
    if (!spawned || !spawned->is_array()) return;
    SaveTemplates& templates = scene.GetSystem<SaveTemplates>();
    for (const SaveTemplates::Instance& instance : templates.instances())
        scene.Destroy(instance.object.get());

    for (const Json& entry : *spawned) {
        // An entry that is not an object also gives null here and is skipped with the same
        // warning.
        const Json* name = member(entry, "template");
        if (!name || !name->is_string()) {
            Debug::LogWarning("Save: a saved instance in \"{}\" has no template name; skipped", file);
            continue;
        }
        // The index stays right even if building the object registers more templates, because they
        // are appended or replaced in place; a pointer into the list might not.
        const size_t index = templates.indexOf(name->get_ref<const std::string&>());
        if (!templates.Find(name->get_ref<const std::string&>())) {
            Debug::LogWarning("Save: no template \"{}\" for a saved instance in \"{}\"; skipped",
                              name->get_ref<const std::string&>(), file);
            continue;
        }
        // The origin and the identity rotation (w first) stand in for a place that is absent or
        // malformed, each on its own: a bad rotation does not discard a good position.
        Vector3 position(0.0f);
        Quaternion rotation(1.0f, 0.0f, 0.0f, 0.0f);
        if (const Json* p = member(entry, "position"))
            SaveValue::DecodeOrWarn(*p, position, "position", file);
        if (const Json* r = member(entry, "rotation"))
            SaveValue::DecodeOrWarn(*r, rotation, "rotation", file);

        // A copy: building the template may register more templates and move the list.
        const Prefab prefab = *templates.Find(name->get_ref<const std::string&>());
        // The fields are set inside the construction, so the instance's creation callbacks see them.
        scene.BeginConstruction();
        GameObject& root = scene.Instantiate(prefab, position, rotation);
        // Tracked by hand because the scene makes the object directly; without this the next save
        // would treat it as an ordinary scene object.
        templates.Track(root, index);
        if (const Json* own = member(entry, "objects"); own && own->is_object()) {
            // An empty set, so walk leaves out only dead objects below the new root.
            const Skip none;
            walkInstance(root, none,
                         [&](GameObject& o, const std::string& id) { readRecord(o, id, *own, file); });
        }
        scene.EndConstruction();
    }
}

// Climbs from the object to its root, collecting names with their ordinals, then joins them in
// reverse: for the second "Coin" under "Room", parts is "Coin#2", "Room" and the id "Room/Coin#2".
// The numbering rules must stay those of walk and Capture for the id to match a record.
std::string SceneSaver::ObjectId(const GameObject& object) {
    const Skip skip = instanceRoots(object.scene());
    const std::vector<Transform*> roots = sceneRoots(object.scene());
    std::vector<std::string> parts;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        // A root has no parent to list its siblings, so the scene's other roots serve as them.
        const std::vector<Transform*>& siblings = t->parent() ? t->parent()->children() : roots;
        int ordinal = 0;
        for (const Transform* s : siblings) {
            const GameObject& o = s->gameObject();
            if (counts(o, skip) && o.name() == t->gameObject().name()) ++ordinal;
            // Stops after the object itself has been counted, so its ordinal starts at 1 and later
            // siblings do not affect it.
            if (s == t) break;
        }
        parts.push_back(ordinal > 1 ? t->gameObject().name() + "#" + std::to_string(ordinal)
                                    : t->gameObject().name());
    }
    std::string id;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!id.empty()) id += "/";
        id += *it;
    }
    return id;
}

} // namespace engine
