#pragma once

#include "platform/save/SaveFields.h"

#include <string_view>

namespace engine {

// A component class whose fields go into the save file. It names its record and lists its fields:
//
//   class LevelSistem : public Component, public Saveable {
//       std::string_view saveName() const override { return "LevelSistem"; }
//       void describeSave(SaveFields& save) override {
//           save.field("currentLevel", currentLevel);
//           save.field("currentProgress", currentProgress);
//       }
//   };
//
// SceneSaver finds every such component of a scene, on active and inactive objects alike.
class Saveable {
public:
    virtual ~Saveable() = default;
    // The key of this class's entry in an object's record; keep it when renaming the class.
    virtual std::string_view saveName() const = 0;
    virtual void describeSave(SaveFields& save) = 0;
};

} // namespace engine
