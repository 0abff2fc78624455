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

Skip instanceRoots(Scene& scene) {
    Skip roots;
    if (SaveTemplates* templates = scene.FindSystem<SaveTemplates>())
        for (const SaveTemplates::Instance& i : templates->instances())
            roots.insert(i.object.get());
    return roots;
}

std::vector<Transform*> sceneRoots(const Scene& scene) {
    std::vector<Transform*> roots;
    for (const auto& o : scene.objects())
        if (!o->transform().parent()) roots.push_back(&o->transform());
    return roots;
}

bool counts(const GameObject& o, const Skip& skip) {
    return o.alive() && !skip.contains(&o);
}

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
        if (!c->alive()) continue;
        auto* saveable = dynamic_cast<Saveable*>(c.get());
        if (!saveable) continue;
        const std::string_view name = saveable->saveName();
        const int ordinal = ++seen[name];
        fn(*saveable, ordinal > 1 ? std::string(name) + "#" + std::to_string(ordinal) : std::string(name));
    }
}

void writeRecord(GameObject& o, const std::string& id, Json& objects) {
    Json record = Json::object();
    forEachSaveable(o, [&](Saveable& s, const std::string& key) {
        Json entry = Json::object();
        SaveFields fields = SaveFields::Writer(entry);
        s.describeSave(fields);
        record[key] = std::move(entry);
    });
    if (!record.empty()) objects[id] = std::move(record);
}

void readRecord(GameObject& o, const std::string& id, const Json& objects, std::string_view file) {
    const auto rec = objects.find(id);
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

const Json* member(const Json& json, std::string_view key) {
    if (!json.is_object()) return nullptr;
    const auto it = json.find(key);
    return it == json.end() ? nullptr : &*it;
}

} // namespace

bool SceneSaver::SaveAll(Scene& scene, std::string_view file, SaveLibrary& library) {
    SaveFile* saveFile = library.Open(file);
    if (!saveFile) return false;
    const Skip skip = instanceRoots(scene);

    Json objects = Json::object();
    if (const Json* old = saveFile->Find("objects"); old && old->is_object()) objects = *old;
    auto write = [&](GameObject& o, const std::string& id) { writeRecord(o, id, objects); };
    walk(sceneRoots(scene), std::string(), skip, write);

    Json spawned = Json::array();
    if (SaveTemplates* templates = scene.FindSystem<SaveTemplates>()) {
        for (const SaveTemplates::Instance& instance : templates->instances()) {
            GameObject& root = *instance.object;
            Json own = Json::object();
            walkInstance(root, skip, [&](GameObject& o, const std::string& id) { writeRecord(o, id, own); });
            Json entry = Json::object();
            entry["template"] = templates->prefabOf(instance).name;
            entry["position"] = SaveValue::Encode(root.transform().position());
            entry["rotation"] = SaveValue::Encode(root.transform().rotation());
            entry["objects"] = std::move(own);
            spawned.push_back(std::move(entry));
        }
    }

    saveFile->Set("objects", std::move(objects));
    saveFile->Set("spawned", std::move(spawned));
    return saveFile->Sync();
}

void SceneSaver::LoadAll(Scene& scene, std::string_view file, SaveLibrary& library) {
    SaveFile* saveFile = library.Open(file);
    if (!saveFile || !saveFile->Exists()) return;
    const Skip skip = instanceRoots(scene);

    if (const Json* objects = saveFile->Find("objects"); objects && objects->is_object()) {
        auto read = [&](GameObject& o, const std::string& id) { readRecord(o, id, *objects, file); };
        walk(sceneRoots(scene), std::string(), skip, read);
    }

    const Json* spawned = saveFile->Find("spawned");
    if (!spawned || !spawned->is_array()) return;
    SaveTemplates& templates = scene.GetSystem<SaveTemplates>();
    for (const SaveTemplates::Instance& instance : templates.instances())
        scene.Destroy(instance.object.get());

    for (const Json& entry : *spawned) {
        const Json* name = member(entry, "template");
        if (!name || !name->is_string()) {
            Debug::LogWarning("Save: a saved instance in \"{}\" has no template name; skipped", file);
            continue;
        }
        const size_t index = templates.indexOf(name->get_ref<const std::string&>());
        if (!templates.Find(name->get_ref<const std::string&>())) {
            Debug::LogWarning("Save: no template \"{}\" for a saved instance in \"{}\"; skipped",
                              name->get_ref<const std::string&>(), file);
            continue;
        }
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
        templates.Track(root, index);
        if (const Json* own = member(entry, "objects"); own && own->is_object()) {
            const Skip none;
            walkInstance(root, none,
                         [&](GameObject& o, const std::string& id) { readRecord(o, id, *own, file); });
        }
        scene.EndConstruction();
    }
}

std::string SceneSaver::ObjectId(const GameObject& object) {
    const Skip skip = instanceRoots(object.scene());
    const std::vector<Transform*> roots = sceneRoots(object.scene());
    std::vector<std::string> parts;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const std::vector<Transform*>& siblings = t->parent() ? t->parent()->children() : roots;
        int ordinal = 0;
        for (const Transform* s : siblings) {
            const GameObject& o = s->gameObject();
            if (counts(o, skip) && o.name() == t->gameObject().name()) ++ordinal;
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
