#pragma once
// A text field. A click focuses it; a press elsewhere or the Return key ends the edit and raises
// onEndEdit. While focused, the backend enters typed text with setText. Changing the text (also
// from code) raises onValueChanged; setting the text it already has does not.
// textComponent, when set, shows the text.
#include "platform/engine/SceneEvent.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <string>

namespace engine {

class InputField : public Selectable {
public:
    SceneEvent<const std::string&> onValueChanged;
    SceneEvent<const std::string&> onEndEdit;
    Ref<Text> textComponent;

    const std::string& text() const { return text_; }
    void setText(std::string t) { set(std::move(t), true); }
    void SetTextWithoutNotify(std::string t) { set(std::move(t), false); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit (raising onEndEdit) if focused.
    void DeactivateInputField();

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnPointerClick(Vector2 position) override;

private:
    void set(std::string t, bool notify);
    std::string text_;
    bool focused_ = false;
};

} // namespace engine
