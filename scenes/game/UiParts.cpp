/*
 * Gives UI objects their rectangle, picture or text, handing back a reference where the caller may
 * want to adjust the component further. Centered and Stretch are fixed settings of Rect, and the
 * longer Label forms end in the one that takes an alignment.
 */
#include "scenes/game/UiParts.h"

namespace scenes::ui {

using namespace engine;

RectTransform& Rect(GameObject& o, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 at,
                    Vector2 size) {
    RectTransform& r = *o.AddComponent<RectTransform>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.anchoredPosition = at;
    r.sizeDelta = size;
    return r;
}

RectTransform& Centered(GameObject& o, Vector2 at, Vector2 size) {
    return Rect(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
}

void Stretch(GameObject& o) {
    // With the anchors on opposite corners of the parent, sizeDelta is added to the span between
    // them, so zero means exactly the parent's size, also after it changes.
    Rect(o, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

Image& Picture(GameObject& o, const char* sprite, Color color, bool catchesPointer) {
    Image& image = *o.AddComponent<Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = catchesPointer;
    return image;
}

Text& Label(GameObject& o, float size, TextAnchor alignment) {
    Text& text = *o.AddComponent<Text>();
    text.fontSize = size;
    text.alignment = alignment;
    // Text lets the pointer through, so a caption lying on a button's picture doesn't take the
    // press from it.
    text.raycastTarget = false;
    return text;
}

Text& Label(GameObject& o, float size, std::string text) {
    Text& label = Label(o, size, TextAnchor::MiddleCenter);
    label.text = std::move(text);
    return label;
}

Text& Label(Scene& scene, Transform& parent, const char* name, Vector2 at, Vector2 size, float fontSize,
            std::string text) {
    GameObject& o = scene.CreateObject(name, &parent);
    Centered(o, at, size);
    return Label(o, fontSize, std::move(text));
}

} // namespace scenes::ui
