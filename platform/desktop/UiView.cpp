/*
 * Walks the UI system's elements once per Submit() and hands the renderer an image or a text for
 * each visible one. Colours are multiplied together from the component, the sprite table and the
 * control's state. The dropdown list and the joysticks follow the elements, since later
 * submissions cover earlier ones. Stats are reset at the start of each Submit() and count what was
 * handed over, not draw calls.
 */
#include "platform/desktop/UiView.h"

#include "platform/desktop/SpriteTable.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

#include <typeinfo>

namespace engine {

namespace {

glm::vec4 toVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Fill methods other than these two fall to None, which draws the image whole.
FillMethod fillOf(Image::FillMethod m) {
    switch (m) {
    case Image::FillMethod::Horizontal:
        return FillMethod::Horizontal;
    case Image::FillMethod::Radial360:
        return FillMethod::Radial;
    default:
        return FillMethod::None;
    }
}

// Reads the anchor as row * 3 + column, from the upper left. Anchor 5 has column 2 and row 1, so
// right and middle. This relies on TextAnchor listing its values in that order.
void alignOf(TextAnchor a, TextAlign& h, TextVAlign& v) {
    const int i = static_cast<int>(a);
    h = i % 3 == 0 ? TextAlign::Left : i % 3 == 1 ? TextAlign::Center : TextAlign::Right;
    v = i / 3 == 0 ? TextVAlign::Top : i / 3 == 1 ? TextVAlign::Middle : TextVAlign::Bottom;
}

// The state tint of a control's own graphic.
glm::vec4 stateTint(const UISystem::Element& e) {
    const Selectable* s = e.selectable;
    if (!s) return glm::vec4(1);
    const Graphic* target = s->targetGraphic.get();
    // A control that names another graphic as its target leaves this one untinted. With no target
    // set, the element's own graphic takes the tint.
    if (target && target != e.graphic) return glm::vec4(1);
    // Tested before the press, so a disabled control stays grey even while held.
    if (!e.interactable || !s->IsInteractable()) return {0.7f, 0.7f, 0.7f, 0.6f};
    if (s->isPressed()) return {0.78f, 0.78f, 0.78f, 1.0f};
    return glm::vec4(1);
}

constexpr glm::vec4 kListBack{0.97f, 0.97f, 0.97f, 1.0f};
constexpr glm::vec4 kListChosen{0.8f, 0.86f, 1.0f, 1.0f};
constexpr glm::vec4 kListText{0.1f, 0.1f, 0.12f, 1.0f};
constexpr glm::vec4 kJoystickRing{1.0f, 1.0f, 1.0f, 0.45f};
constexpr glm::vec4 kJoystickKnob{1.0f, 1.0f, 1.0f, 0.7f};
// The knob's radius as a share of the ring's.
constexpr float kKnobFraction = 0.45f;

} // namespace

void UiView::Submit(Scene& scene, Renderer& renderer) {
    stats_ = {};
    UISystem* ui = scene.FindSystem<UISystem>();
    if (ui) {
        // The frame's changes after the UI's own pass (counters, tweens, the camera) show now.
        ui->Layout();
        for (const UISystem::Element& e : ui->elements()) {
            // Elements without a graphic or with no opacity are dropped here and do not show up in
            // the stats.
            if (!e.visible || !e.graphic || e.alpha <= 0) continue;
            const glm::vec4 tint = stateTint(e);
            if (const auto* imagePtr = dynamic_cast<const Image*>(e.graphic)) {
                const Image& image = *imagePtr;
                const SpriteTable::Entry sprite = SpriteTable::Find(image.sprite);
                UiImage out;
                out.rect = e.screenRect;
                // Multiplied channel by channel: a white image with a white sprite tint on a
                // pressed control comes out at 0.78 grey.
                out.color = toVec4(image.color) * toVec4(sprite.tint) * tint;
                out.sprite = sprite.sprite;
                out.picture = sprite.picture;
                out.fill = fillOf(image.fillMethod);
                out.fillAmount = image.fillAmount();
                out.fillOrigin = image.fillOrigin;
                out.fillStart = image.fillStart;
                out.alpha = e.alpha;
                renderer.drawImage(out);
                ++stats_.images;
            } else if (const auto* textPtr = dynamic_cast<const Text*>(e.graphic)) {
                const Text& text = *textPtr;
                if (text.text.empty()) continue;
                UiText out;
                out.rect = e.screenRect;
                // A view into the component's string, not a copy, so that string must not change
                // during the call.
                out.text = text.text;
                // The scale goes into the size, so glyphs are laid out at their final pixel
                // height.
                out.size = text.fontSize * e.scale;
                out.color = toVec4(text.color) * tint;
                alignOf(text.alignment, out.align, out.valign);
                out.alpha = e.alpha;
                renderer.drawText(out);
                ++stats_.texts;
            }
        }
        if (const Dropdown* d = ui->expandedDropdown()) submitDropdown(*d, renderer);
    }
    // Outside the test for a UI system, so a scene without one still shows its joysticks.
    submitJoysticks(scene, renderer);
}

// Draws one background and one label per option, with the current value's row in its own colour.
void UiView::submitDropdown(const Dropdown& d, Renderer& renderer) {
    for (int i = 0; i < static_cast<int>(d.options.size()); ++i) {
        const Rect row = d.optionScreenRect(i);
        renderer.drawImage({row, i == d.value() ? kListChosen : kListBack});
        UiText label;
        // Insets the label by a quarter of the row's height on both sides: a row 40 high leaves 10
        // pixels left and right, with text of size 20.
        label.rect = Rect(row.x + row.height * 0.25f, row.y, row.width - row.height * 0.5f, row.height);
        label.text = d.options[static_cast<std::size_t>(i)];
        label.size = row.height * 0.5f;
        label.color = kListText;
        renderer.drawText(label);
        stats_.images += 1;
        stats_.texts += 1;
    }
}

void UiView::submitJoysticks(Scene& scene, Renderer& renderer) {
    // A joystick is only held while the pointer is. Joysticks are few and rarely made, so a scan of
    // the scene keeps no list that could go stale.
    if (!Input::GetPointer()) return;
    for (const auto& object : scene.objects()) {
        if (!object->alive() || !object->activeInHierarchy()) continue;
        for (const auto& c : object->components()) {
            // Compares the exact type, which is what makes the static_cast below valid; a class
            // derived from Joystick would not match.
            if (typeid(*c) != typeid(Joystick) || !c->alive()) continue;
            const auto& j = static_cast<const Joystick&>(*c);
            if (!j.enabled() || !j.isHeld()) continue;
            const float r = j.radiusPixels();
            const Vector2 centre = j.center(), knob = j.handlePosition();
            const float k = r * kKnobFraction;
            // Both are squares around their centre. A radius of 100 gives a ring 200 wide and a
            // knob 90 wide, drawn second so that it lies on top.
            renderer.drawImage({Rect(centre.x - r, centre.y - r, 2 * r, 2 * r), kJoystickRing, Sprite::Ring});
            renderer.drawImage({Rect(knob.x - k, knob.y - k, 2 * k, 2 * k), kJoystickKnob, Sprite::Circle});
            ++stats_.joysticks;
        }
    }
}

} // namespace engine
