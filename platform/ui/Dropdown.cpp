/*
 * Keeps the chosen index, the caption and the open state in step. The value setters share set,
 * which clamps, stores, refreshes the caption and then notifies. Show and Hide mirror expanded_ in
 * the UISystem. optionScreenRect and optionAt share rowRect, so a row is hit exactly where it is
 * reported to be.
 */
#include "platform/ui/Dropdown.h"

#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace engine {

namespace {

// Row i of n below the dropdown, option 0 nearest; above it when the rows would leave the screen.
Rect rowRect(const Rect& r, int i, int n) {
    // With y 100 and height 30, three rows need 90 and fit below, option 0 at y 70. Four need 120,
    // so all go above, option 0 topmost at y 220 and the last at 130.
    if (r.y - static_cast<float>(n) * r.height >= 0)
        return Rect(r.x, r.y - static_cast<float>(i + 1) * r.height, r.width, r.height);
    return Rect(r.x, r.yMax() + static_cast<float>(n - 1 - i) * r.height, r.width, r.height);
}

} // namespace

void Dropdown::set(int v, bool notify) {
    const int n = static_cast<int>(options.size());
    // Without options the upper bound would be -1, below the lower one, so that case skips the
    // clamp.
    v = n == 0 ? 0 : Mathf::Clamp(v, 0, n - 1);
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    // Runs last, so listeners already see the new value and caption.
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Set directly, so clearing raises no onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.get();
    if (!caption) return;
    // options is public and can shrink without value_ following, so the index is checked again
    // here.
    if (value_ >= 0 && value_ < static_cast<int>(options.size())) {
        caption->text = options[static_cast<size_t>(value_)];
    } else {
        caption->text.clear();
    }
}

void Dropdown::Show() {
    if (expanded_ || options.empty() || !isActiveAndEnabled()) return;
    expanded_ = true;
    scene().GetSystem<UISystem>().SetExpanded(this);
}

void Dropdown::Hide() {
    if (!expanded_) return;
    expanded_ = false;
    UISystem* ui = scene().FindSystem<UISystem>();
    // Clears the system's entry only if it is still this one, so another dropdown's open list
    // stays.
    if (ui && ui->expandedDropdown() == this) ui->SetExpanded(nullptr);
}

Rect Dropdown::optionScreenRect(int i) const {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return Rect();
    return rowRect(rt->screenRect(), i, static_cast<int>(options.size()));
}

int Dropdown::optionAt(Vector2 position) const {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return -1;
    const Rect r = rt->screenRect();
    const int n = static_cast<int>(options.size());
    for (int i = 0; i < n; ++i)
        if (rowRect(r, i, n).Contains(position)) return i;
    return -1;
}

void Dropdown::OnEnable() {
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnPointerClick(Vector2) {
    if (expanded_) {
        Hide();
    } else {
        Show();
    }
}

} // namespace engine
