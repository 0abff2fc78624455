#pragma once
// A choice among text options. A click opens the list of options (drawn over every canvas, one row
// per option, each as large as the dropdown, below it or above it when there is no room below);
// a click on a row picks it and closes the list, a press anywhere else only closes it.
// Changing the value (also from code) raises onValueChanged; setting the value it already has does not.
// captionText, when set, shows the chosen option's text.
#include "platform/engine/SceneEvent.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace engine {

class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    SceneEvent<int> onValueChanged;
    Ref<Text> captionText;

    int value() const { return value_; }
    // Clamped to the options (0 when there are none).
    void setValue(int v) { set(v, true); }
    void SetValueWithoutNotify(int v) { set(v, false); }
    void AddOptions(const std::vector<std::string>& more);
    void ClearOptions();
    // Shows options[value] in captionText; call after changing the options.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool isExpanded() const { return expanded_; }
    // Row i of the open list in screen pixels.
    Rect optionScreenRect(int i) const;
    // The row under a screen point, or -1.
    int optionAt(Vector2 position) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnPointerClick(Vector2 position) override;

private:
    void set(int v, bool notify);
    int value_ = 0;
    bool expanded_ = false;
};

} // namespace engine
