/*
 * Drives Slider, Dropdown and InputField in a headless scene, from code and with a simulated
 * pointer and keyboard, and checks their values, shown text and raised events. A test builds its
 * controls inside load, adds listeners that record events, and then acts. Tests that set values
 * from code pass a table to runSteps, while the others press, move and release at screen positions
 * and check between the actions. Listeners are added after the set-up, so the records hold just
 * what the test itself caused.
 */
#include "UiScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using namespace uitest;

namespace {

// The runner is declared before the pointer because members are built in that order and the
// pointer is constructed with it.
struct Controls : testing::Test {
    HeadlessRunner runner;
    Pointer pointer{runner};

    void load(const std::function<void(Scene&, Transform&)>& build) {
        // The screen has the same size as the canvas is made for, so positions and sizes in the
        // tests can be read as pixels.
        Screen::SetSize(800, 600);
        runner.Load([&](Scene& s) {
            EventSystem::Create(s);
            build(s, makeCanvas(s, {800, 600}).transform());
        });
        // Runs a frame on the new scene before the test touches it.
        runner.Step();
    }
    // Looked up in the runner's current scene on each call rather than kept from before the load.
    UISystem& ui() { return runner.scene().GetSystem<UISystem>(); }
};

// One step of setting a control's value from code.
template <class V> struct SetStep {
    // The events field holds the whole history, not what this step added, so a step that must stay
    // silent repeats the list of the step before it.
    V input;
    bool quiet;            // SetValueWithoutNotify
    V value;               // read back afterwards
    std::vector<V> events; // every value raised so far
};

// Applies the steps in order to one control, so a step starts from the value the last one left.
// The raised list is taken by reference, which lets it show events the listener adds while the
// steps run.
template <class V, class Control, class Set, class Get>
void runSteps(Control& control, const std::vector<V>& raised, const std::vector<SetStep<V>>& steps, Set set,
              Get get) {
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        set(control, steps[i].input, steps[i].quiet);
        EXPECT_EQ(get(control), steps[i].value);
        EXPECT_EQ(raised, steps[i].events);
    }
}

} // namespace

TEST_F(Controls, SliderRaisesValueChangedOnlyWhenTheValueChanges) {
    Slider* slider = nullptr;
    std::vector<float> raised;
    load([&](Scene& s, Transform& canvas) {
        slider = makeRect(s, canvas, box({400, 300}, {200, 20})).gameObject().AddComponent<Slider>();
    });
    // Widens the range before the listener is added, so this call can't show up in the record.
    slider->setMaxValue(10);
    slider->onValueChanged.AddListener([&](float v) { raised.push_back(v); });
    // A new value is clamped first and then compared with the stored one. 25 becomes 10 and is
    // raised, then 30 also becomes 10 and stays silent. A quiet set stores its value too, which is
    // why the loud 6 after it raises nothing.
    runSteps<float>(
        *slider, raised,
        {
            {4, false, 4, {4}},
            {4, false, 4, {4}},       // same value again
            {6, true, 6, {4}},        // without notify
            {6, false, 6, {4}},       // now the same
            {25, false, 10, {4, 10}}, // clamped to the range
            {30, false, 10, {4, 10}}, // clamps to the same value
            {-1, false, 0, {4, 10, 0}},
        },
        [](Slider& c, float v, bool quiet) { quiet ? c.SetValueWithoutNotify(v) : c.setValue(v); },
        [](Slider& c) { return c.value(); });
    // Narrowing the range moves the value and says so; whole numbers round it.
    slider->setValue(7.6f);
    // The value 7.6 no longer fits, so it drops to 5 and the listener hears 5.
    slider->setMaxValue(5);
    EXPECT_EQ(slider->value(), 5);
    slider->setValue(2.4f);
    // Turning on whole numbers rounds the stored 2.4 to 2 at once, without waiting for the next
    // set.
    slider->setWholeNumbers(true);
    EXPECT_EQ(slider->value(), 2);
    EXPECT_EQ(raised, (std::vector<float>{4, 10, 0, 7.6f, 5, 2.4f, 2}));
}

TEST_F(Controls, DropdownRaisesValueChangedOnlyWhenTheValueChanges) {
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> raised;
    load([&](Scene& s, Transform& canvas) {
        RectTransform& rt = makeRect(s, canvas, box({400, 300}, {200, 40}));
        dropdown = rt.gameObject().AddComponent<Dropdown>();
        caption = makeRect(s, rt.transform(), {}).gameObject().AddComponent<Text>();
        dropdown->captionText = caption;
    });
    // Adding options also fills the caption with the current one, index 0.
    dropdown->AddOptions({"Low", "Medium", "High"});
    EXPECT_EQ(caption->text, "Low");
    dropdown->onValueChanged.AddListener([&](int v) { raised.push_back(v); });
    // Index 7 is clamped to 2. The list then holds 2 twice in a row, because the quiet step had
    // moved the value to 1 in between and the return to 2 is a real change.
    runSteps<int>(
        *dropdown, raised,
        {
            {2, false, 2, {2}},
            {2, false, 2, {2}},
            {1, true, 1, {2}},
            {7, false, 2, {2, 2}}, // clamped to the last option
            {0, false, 0, {2, 2, 0}},
        },
        [](Dropdown& c, int v, bool quiet) { quiet ? c.SetValueWithoutNotify(v) : c.setValue(v); },
        [](Dropdown& c) { return c.value(); });
    EXPECT_EQ(caption->text, "Low");
    // Writing into the options directly leaves the caption as it was. It takes RefreshShownValue
    // to copy the new text over.
    dropdown->options[0] = "Rendah";
    EXPECT_EQ(caption->text, "Low");
    dropdown->RefreshShownValue();
    EXPECT_EQ(caption->text, "Rendah");
}

TEST_F(Controls, InputFieldRaisesValueChangedOnlyWhenTheTextChanges) {
    InputField* field = nullptr;
    Text* shown = nullptr;
    std::vector<std::string> raised;
    load([&](Scene& s, Transform& canvas) {
        RectTransform& rt = makeRect(s, canvas, box({400, 300}, {300, 40}));
        field = rt.gameObject().AddComponent<InputField>();
        shown = makeRect(s, rt.transform(), {}).gameObject().AddComponent<Text>();
        field->textComponent = shown;
    });
    field->onValueChanged.AddListener([&](const std::string& t) { raised.push_back(t); });
    // Clearing the text after the quiet "x" is a change, so the empty string is raised like any
    // other text.
    runSteps<std::string>(
        *field, raised,
        {
            {"abc", false, "abc", {"abc"}},
            {"abc", false, "abc", {"abc"}},
            {"x", true, "x", {"abc"}},
            {"", false, "", {"abc", ""}},
        },
        [](InputField& c, std::string v, bool quiet) {
            // The string arrives by value, so it can be moved into whichever setter is chosen.
            quiet ? c.SetTextWithoutNotify(std::move(v)) : c.setText(std::move(v));
        },
        [](InputField& c) { return c.text(); });
    field->setText("kode");
    EXPECT_EQ(shown->text, "kode");
}

// Pressing puts the value under the pointer, dragging follows it even outside the slider, and
// the fill and handle anchors follow the value.
TEST_F(Controls, SliderFollowsThePointer) {
    Slider* slider = nullptr;
    RectTransform *fill = nullptr, *handle = nullptr;
    std::vector<float> raised;
    load([&](Scene& s, Transform& canvas) {
        RectTransform& rt = makeRect(s, canvas, box({300, 300}, {200, 20})); // x 200..400
        slider = rt.gameObject().AddComponent<Slider>();
        fill = &makeRect(s, rt.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "fill");
        // Stretched over the slider but 40 narrower, so it's 160 wide and centred: 20 in from
        // either end, half of what the 200 wide slider would lose in total.
        RectTransform& area =
            makeRect(s, rt.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, 0}}, "area");
        handle = &makeRect(s, area.transform(), {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0}}, "handle");
        handle->gameObject().AddComponent<Image>();
        slider->fillRect = fill;
        slider->handleRect = handle;
    });
    slider->setMaxValue(10);
    slider->setWholeNumbers(true);
    slider->onValueChanged.AddListener([&](float v) { raised.push_back(v); });
    // The handle slides over x 220..380.
    struct Case {
        // The value is the place within the handle's travel, rounded: 252 gives (252 - 220) / 160
        // * 10 = 2, and 301 gives 5.06, hence 5. Positions beyond the travel are held at 10 or 0.
        float x;
        float value;
    } drag[] = {{252, 2}, {300, 5}, {301, 5}, {380, 10}, {600, 10}, {100, 0}};
    // Checked before any move, so the press alone has to set the value. The loop then starts with
    // a move to the same spot, which changes nothing.
    pointer.press({drag[0].x, 300});
    EXPECT_EQ(slider->value(), drag[0].value);
    for (const Case& c : drag) {
        pointer.move({c.x, 300});
        EXPECT_EQ(slider->value(), c.value) << "at x " << c.x;
        // Both anchors follow the rounded value, not the raw pointer position, so at x 301 they're
        // still at 0.5.
        EXPECT_FLOAT_EQ(fill->anchorMax.x, c.value / 10);
        EXPECT_FLOAT_EQ(handle->anchorMin.x, c.value / 10);
    }
    pointer.release({100, 300});
    // Four events for six positions, because 301 rounds to the 5 already there and 600 stays at
    // 10.
    EXPECT_EQ(raised, (std::vector<float>{2, 5, 10, 0}));
    // A press on the handle of a slider that can't be used moves nothing.
    slider->interactable = false;
    // The slider stands at 0 and x 300 would mean 5, so any reaction to this press or the drag
    // would show.
    pointer.press({300, 300});
    pointer.move({350, 300});
    pointer.release({350, 300});
    EXPECT_EQ(slider->value(), 0);
}

TEST_F(Controls, DropdownOpensPicksAndCloses) {
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    int behind = 0;
    std::vector<int> raised;
    load([&](Scene& s, Transform& canvas) {
        RectTransform& rt = makeRect(s, canvas, box({400, 400}, {200, 40})); // y 380..420
        dropdown = rt.gameObject().AddComponent<Dropdown>();
        dropdown->options = {"Potrait", "Landscape"};
        caption = makeRect(s, rt.transform(), {}).gameObject().AddComponent<Text>();
        dropdown->captionText = caption;
        // The options were assigned directly, so the caption needs this call to show the first
        // one.
        dropdown->RefreshShownValue();
        // Lies under the second row of the open list.
        makeButton(s, canvas, box({400, 300}, {200, 40}), behind);
    });
    dropdown->onValueChanged.AddListener([&](int v) { raised.push_back(v); });

    pointer.click({400, 400});
    ASSERT_TRUE(dropdown->isExpanded());
    EXPECT_EQ(ui().expandedDropdown(), dropdown);
    // Rows are as large as the dropdown and stack downward from its lower edge at y 380: row 0
    // covers 340 to 380, row 1 covers 300 to 340. The rectangle is given by its lower left corner.
    EXPECT_EQ(dropdown->optionScreenRect(0), Rect(300, 340, 200, 40));
    EXPECT_EQ(dropdown->optionScreenRect(1), Rect(300, 300, 200, 40));
    pointer.click({400, 320});
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(caption->text, "Landscape");
    EXPECT_EQ(behind, 0);

    // Picking the shown value again changes nothing.
    pointer.click({400, 400});
    // The first click opened the list again and this one lands in row 1, which is already the
    // value, so no second event is added.
    pointer.click({400, 320});
    EXPECT_EQ(raised, (std::vector<int>{1}));

    // Open, then press outside the list: it closes, nothing is picked, nothing under it is clicked,
    // and the press counts as over UI.
    pointer.click({400, 400});
    pointer.press({700, 100});
    // Asked between press and release, while the press that closes the list is still down.
    EXPECT_TRUE(ui().isPointerOverUI());
    pointer.release({700, 100});
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(raised, (std::vector<int>{1}));

    // A press on a row released elsewhere picks nothing.
    pointer.click({400, 400});
    // y 360 lies in row 0. Releasing away from it closes the list but leaves the value at 1.
    pointer.press({400, 360});
    pointer.release({700, 100});
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 1);

    // With no room below, the list opens above, first option on top.
    dropdown->GetComponent<RectTransform>()->anchoredPosition = {400, 50};
    // The dropdown now covers y 30 to 70, and two rows of 40 don't fit into the 30 below it. The
    // list starts at 70 instead, with row 1 at 70 to 110 and row 0 above it.
    EXPECT_EQ(dropdown->optionScreenRect(0), Rect(300, 110, 200, 40));
    EXPECT_EQ(dropdown->optionScreenRect(1), Rect(300, 70, 200, 40));
    pointer.click({400, 50});
    pointer.click({400, 130});
    EXPECT_EQ(dropdown->value(), 0);

    // Hiding the dropdown closes its list.
    pointer.click({400, 50});
    // No frame runs between hiding and checking, so the list has to close at once and the UI
    // system has to let go of the dropdown too.
    dropdown->gameObject().SetActive(false);
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(ui().expandedDropdown(), nullptr);
}

TEST_F(Controls, InputFieldFocusesOnClickAndEndsEditOnPressElsewhereOrReturn) {
    InputField* field = nullptr;
    std::vector<std::string> ended;
    load([&](Scene& s, Transform& canvas) {
        field = makeRect(s, canvas, box({400, 300}, {300, 40})).gameObject().AddComponent<InputField>();
    });
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    pointer.click({400, 300});
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(ui().focusedInputField(), field);
    // Setting the text from code while the field has focus doesn't end the edit, so nothing is
    // recorded yet.
    field->setText("ABC123");
    pointer.click({400, 300}); // a second click keeps the focus
    EXPECT_TRUE(field->isFocused());
    pointer.press({100, 100});
    // Checked before the release: the press is what takes the focus away.
    EXPECT_FALSE(field->isFocused());
    pointer.release({100, 100});
    // A single entry, so the second click inside the field didn't count as the end of an edit.
    EXPECT_EQ(ended, (std::vector<std::string>{"ABC123"}));

    pointer.click({400, 300});
    runner.input().SetKey(KeyCode::Return, true);
    // The key must still be down while this frame runs. Letting it go first would leave no frame
    // that sees it.
    runner.Step();
    runner.input().SetKey(KeyCode::Return, false);
    EXPECT_FALSE(field->isFocused());
    // The same text is recorded twice: the end of an edit is raised even when the text hasn't
    // changed, unlike a value change.
    EXPECT_EQ(ended, (std::vector<std::string>{"ABC123", "ABC123"}));
}
