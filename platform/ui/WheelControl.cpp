/*
 * Builds a prize wheel out of child UI objects, spins it to a random segment and reports that
 * segment's amount. Awake builds the parts once, and the button's listener calls Spin, which fixes
 * the end rotation before starting the routine. Each frame the routine updates rotation_ and calls
 * Pose to place wedges and labels. rotation_ is counted in turns, clockwise, and is the one value
 * that the drawing and the final result both come from.
 */
#include "platform/ui/WheelControl.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTau = 6.28318531f;
// Where the amount labels stand, as a share of the wheel's width from its centre.
constexpr float kLabelRadius = 0.33f;

// Wraps turns into 0 up to but not including 1; -0.25 gives 0.75. A tiny negative input can round
// to exactly 1.0, which is returned as 0.
float Fraction(float turns) {
    const float f = turns - std::floor(turns);
    return f >= 1.0f ? 0.0f : f;
}

// With a zero sizeDelta the rectangle is exactly the anchors' span; equal anchors give it no size
// until the caller sets one.
RectTransform& Span(GameObject& o, Vector2 anchorMin, Vector2 anchorMax) {
    auto* rect = o.AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
    return *rect;
}

Image& Paint(GameObject& o, const char* sprite, Color color, bool catchesPointer = false) {
    auto* image = o.AddComponent<Image>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = catchesPointer;
    return *image;
}

} // namespace

void WheelControl::Awake() {
    Build();
}

void WheelControl::OnEnable() {
    // A spin cut off by hiding the wheel ended with its routine; shown again, the wheel is ready.
    spinning_ = false;
    // Spin refuses while this is set and the routine leaves it set, so enabling the wheel again is
    // what allows another spin.
    spun_ = false;
    if (spinButton_) spinButton_->interactable = true;
}

void WheelControl::Build() {
    // The button doubles as the mark that the parts exist, so a second call adds nothing.
    if (spinButton_) return;
    Scene& s = scene();
    Transform& self = transform();
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();

    // Creation order is draw order: rim, wedges, labels, hub, pointer, then button. Moving a block
    // changes what covers what.
    GameObject& rim = s.CreateObject("Rim", &self);
    Span(rim, {-0.04f, -0.04f}, {1.04f, 1.04f});
    Paint(rim, "ring", Color(0.95f, 0.8f, 0.2f));

    const int n = static_cast<int>(segments.size());
    for (int i = 0; i < n; ++i) {
        GameObject& wedge = s.CreateObject("Segment" + std::to_string(i), &self);
        Span(wedge, {0, 0}, {1, 1});
        Image& image = Paint(wedge, "circle", segments[static_cast<size_t>(i)].color);
        image.fillMethod = Image::FillMethod::Radial360;
        image.fillOrigin = 2;
        // Each wedge is a full-size circle of which only a share is drawn, a quarter each for four
        // segments; Pose turns it into place through fillStart.
        image.setFillAmount(1.0f / static_cast<float>(n));
        wedges_.push_back(&image);
    }
    for (int i = 0; i < n; ++i) {
        GameObject& label = s.CreateObject("Amount" + std::to_string(i), &self);
        RectTransform& rect = Span(label, {0.5f, 0.5f}, {0.5f, 0.5f});
        rect.sizeDelta = {fontSize * 4, fontSize * 1.5f};
        auto* text = label.AddComponent<Text>();
        text->text = segments[static_cast<size_t>(i)].amount;
        text->fontSize = fontSize;
        text->alignment = TextAnchor::MiddleCenter;
        text->raycastTarget = false;
        labels_.push_back(text);
    }

    GameObject& hub = s.CreateObject("Hub", &self);
    Span(hub, {0.42f, 0.42f}, {0.58f, 0.58f});
    Paint(hub, "circle", Color(0.95f, 0.8f, 0.2f));
    GameObject& pointer = s.CreateObject("Pointer", &self);
    Span(pointer, {0.44f, 0.9f}, {0.56f, 1.06f});
    Paint(pointer, "pointer", Color(1, 1, 1));

    GameObject& button = s.CreateObject("ButtonSpin", &self);
    Span(button, {0.25f, -0.24f}, {0.75f, -0.08f});
    Paint(button, "button", Color(0.3f, 0.78f, 0.36f), true);
    spinButton_ = button.AddComponent<Button>();
    GameObject& caption = s.CreateObject("Text", &button.transform());
    Span(caption, {0, 0}, {1, 1});
    auto* text = caption.AddComponent<Text>();
    text->text = spinCaption;
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->raycastTarget = false;

    // The listener holds a Ref and tests it, so a click after the wheel is destroyed does nothing.
    const Ref<WheelControl> wheel(this);
    spinButton_->onClick.AddListener([wheel] {
        if (wheel) wheel->Spin();
    });
    Pose();
}

void WheelControl::Spin() {
    if (spinning_ || spun_ || segments.empty()) return;
    const int n = static_cast<int>(segments.size());
    const int chosen = Random::Range(0, n);
    // The chosen segment's middle ends under the pointer, after the full turns.
    const float rest = Fraction(-(static_cast<float>(chosen) + 0.5f) / static_cast<float>(n));
    const float from = rotation_;
    // The second Fraction keeps the extra part forward. With four segments, segment 1 chosen,
    // rotation 0.25 and 5 full turns, rest is 0.625 and the end is 0.25 + 5 + 0.375 = 5.625.
    const float to = from + static_cast<float>(std::max(fullTurns, 0)) + Fraction(rest - from);
    spinning_ = true;
    spun_ = true;
    if (spinButton_) spinButton_->interactable = false;
    StartCoroutine(SpinRoutine(from, to));
}

Routine WheelControl::SpinRoutine(float from, float to) {
    float elapsed = 0;
    const float length = std::max(spinSeconds, 0.0f);
    for (;;) {
        co_await NextFrame();
        elapsed += Time::deltaTime();
        // A zero length goes straight to the end on the first frame instead of dividing by zero.
        const float t = length > 0 ? std::min(elapsed / length, 1.0f) : 1.0f;
        const float left = 1.0f - t;
        // Starts fast and slows to a stop: halfway through the time, 1 - 0.125 = 0.875 of the way
        // is done.
        rotation_ = Fraction(from + (to - from) * (1.0f - left * left * left));
        Pose();
        if (t >= 1.0f) break;
    }
    // Cleared before the event, so listeners find the wheel at rest.
    spinning_ = false;
    // Copied, so a listener that edits the segments doesn't change the string being delivered.
    const std::string amount = segments[static_cast<size_t>(segmentUnderPointer())].amount;
    OnSpinFinished.Invoke(amount);
}

int WheelControl::segmentUnderPointer() const {
    const int n = static_cast<int>(segments.size());
    if (n == 0) return 0;
    // Undoes the rotation to find what lies at the top: at 0.625, Fraction(-0.625) is 0.375, times
    // 4 is 1.5, so segment 1.
    const int i = static_cast<int>(std::floor(Fraction(-rotation_) * static_cast<float>(n)));
    return std::clamp(i, 0, n - 1);
}

void WheelControl::Pose() {
    const float n = static_cast<float>(segments.size());
    for (size_t i = 0; i < wedges_.size(); ++i)
        wedges_[i]->fillStart = Fraction(rotation_ + static_cast<float>(i) / n);
    for (size_t i = 0; i < labels_.size(); ++i) {
        // The half step aims at the wedge's middle. Sine for x and cosine for y put angle 0 at the
        // top and run clockwise.
        const float a = kTau * (rotation_ + (static_cast<float>(i) + 0.5f) / n);
        const Vector2 at{0.5f + kLabelRadius * std::sin(a), 0.5f + kLabelRadius * std::cos(a)};
        auto* rect = labels_[i]->GetComponent<RectTransform>();
        // Both anchors share one point, so the label moves around the wheel but keeps its size and
        // stays upright.
        rect->anchorMin = at;
        rect->anchorMax = at;
    }
}

} // namespace engine
