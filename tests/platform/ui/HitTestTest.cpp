#include "UiScene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using namespace uitest;

namespace {

// An 800 x 600 screen whose canvas units are pixels, with an EventSystem.
struct HitScene : testing::Test {
    HeadlessRunner runner;
    Pointer pointer{runner};
    Transform* root = nullptr;

    void load(const std::function<void(Scene&, Transform&)>& build) {
        Screen::SetSize(800, 600);
        runner.Load([&](Scene& s) {
            EventSystem::Create(s);
            root = &makeCanvas(s, {800, 600}).transform();
            build(s, *root);
        });
        runner.Step();
    }
    UISystem& ui() { return runner.scene().GetSystem<UISystem>(); }
};

} // namespace

// A button half covered by something later in the hierarchy: what the top object is decides
// whether a press in the overlap reaches the button.
TEST_F(HitScene, TopmostElementUnderThePointerTakesThePress) {
    struct Case {
        const char* cover;
        std::function<void(GameObject&, Button&)> setup;
        bool bottomClicked, topClicked;
    } cases[] = {
        {"image panel", [](GameObject&, Button& top) { Destroy(&top); }, false, false},
        {"button", [](GameObject&, Button&) {}, false, true},
        {"inactive panel", [](GameObject& o, Button&) { o.SetActive(false); }, true, false},
        {"group that lets rays through",
         [](GameObject& o, Button&) { o.AddComponent<CanvasGroup>()->blocksRaycasts = false; }, true, false},
        {"image with raycast target off",
         [](GameObject& o, Button& top) {
             Destroy(&top);
             o.GetComponent<Image>()->raycastTarget = false;
         },
         true, false},
        {"non-interactable button", [](GameObject&, Button& top) { top.interactable = false; }, false, false},
        {"non-interactable group",
         [](GameObject& o, Button&) { o.AddComponent<CanvasGroup>()->interactable = false; }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cover);
        int bottomClicks = 0, topClicks = 0;
        Button* top = nullptr;
        load([&](Scene& s, Transform& root) {
            makeButton(s, root, box({300, 300}, {200, 100}), bottomClicks, "bottom");
            top = &makeButton(s, root, box({400, 300}, {200, 100}), topClicks, "top");
        });
        c.setup(top->gameObject(), *top);
        pointer.click({350, 300}); // inside both
        EXPECT_EQ(bottomClicks, c.bottomClicked ? 1 : 0);
        EXPECT_EQ(topClicks, c.topClicked ? 1 : 0);
        // Outside the cover the bottom button always clicks.
        pointer.click({220, 300});
        EXPECT_EQ(bottomClicks, c.bottomClicked ? 2 : 1);
    }
}

TEST_F(HitScene, HigherSortOrderCanvasIsOnTopWhateverTheHierarchy) {
    int overlayClicks = 0, hudClicks = 0;
    load([&](Scene& s, Transform& hud) {
        Canvas& overlay = makeCanvas(s, {800, 600}, 0, 5);
        makeButton(s, overlay.transform(), box({400, 300}, {100, 100}), overlayClicks, "overlay");
        makeButton(s, hud, box({400, 300}, {100, 100}), hudClicks, "hud");
        hud.gameObject().GetComponent<Canvas>()->sortingOrder = 1;
    });
    pointer.click({400, 300});
    EXPECT_EQ(overlayClicks, 1);
    EXPECT_EQ(hudClicks, 0);
    root->gameObject().GetComponent<Canvas>()->sortingOrder = 9;
    pointer.click({400, 300});
    EXPECT_EQ(hudClicks, 1);
}

TEST_F(HitScene, PressOnAChildGraphicGoesToTheEnclosingButton) {
    int clicks = 0;
    load([&](Scene& s, Transform& canvas) {
        Button& b = makeButton(s, canvas, box({400, 300}, {200, 100}), clicks);
        makeRect(s, b.transform(), box({0, 0}, {50, 50}), "label").gameObject().AddComponent<Text>()->text =
            "OK";
        // A picture that sticks out of the button still belongs to it.
        makeRect(s, b.transform(), box({220, 50}, {60, 60}), "badge").gameObject().AddComponent<Image>();
    });
    pointer.click({400, 300});
    pointer.click({540, 300});
    EXPECT_EQ(clicks, 2);
}

// A click needs the press and the release on the same control.
TEST_F(HitScene, ClickNeedsDownAndUpOnTheSameControl) {
    int a = 0, b = 0;
    Button* first = nullptr;
    load([&](Scene& s, Transform& canvas) {
        first = &makeButton(s, canvas, box({200, 300}, {100, 100}), a, "a");
        makeButton(s, canvas, box({600, 300}, {100, 100}), b, "b");
    });
    pointer.press({200, 300});
    EXPECT_TRUE(first->isPressed());
    EXPECT_EQ(ui().pressedControl(), first);
    pointer.move({600, 300});
    pointer.release({600, 300});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(first->isPressed());
    // Dragging off and back before release still clicks.
    pointer.press({200, 300});
    pointer.move({400, 100});
    pointer.move({210, 310});
    pointer.release({210, 310});
    EXPECT_EQ(a, 1);
    // A press on empty space released on a button clicks nothing.
    pointer.press({400, 500});
    pointer.release({600, 300});
    EXPECT_EQ(b, 0);
}

TEST_F(HitScene, ReportsWhetherThePointerIsOverUI) {
    int clicks = 0;
    Button* b = nullptr;
    load([&](Scene& s, Transform& canvas) {
        b = &makeButton(s, canvas, box({400, 300}, {100, 100}), clicks);
        makeRect(s, canvas, box({100, 100}, {100, 100}), "bare rect");
        makeRect(s, canvas, box({700, 100}, {100, 100}), "text").gameObject().AddComponent<Text>();
    });
    struct Case {
        Vector2 at;
        bool over;
    } cases[] = {{{400, 300}, true}, {{100, 100}, false}, {{700, 100}, true}, {{600, 500}, false}};
    for (const Case& c : cases) {
        pointer.hover(c.at);
        EXPECT_EQ(ui().isPointerOverUI(), c.over) << c.at.x << "," << c.at.y;
    }
    // A button that can't be used still counts as UI under the pointer.
    b->interactable = false;
    pointer.hover({400, 300});
    EXPECT_TRUE(ui().isPointerOverUI());
}

namespace {
struct ClickWatcher : Component {
    const int* clicks = nullptr;
    int seenInUpdate = -1;
    void Update() override { seenInUpdate = *clicks; }
};
} // namespace

// Game code made before the EventSystem still sees the click in the frame of the release.
TEST_F(HitScene, ClickIsDeliveredBeforeGameUpdate) {
    int clicks = 0;
    ClickWatcher* watcher = nullptr;
    Screen::SetSize(800, 600);
    runner.Load([&](Scene& s) {
        watcher = s.CreateObject("game").AddComponent<ClickWatcher>();
        watcher->clicks = &clicks;
        EventSystem::Create(s);
        makeButton(s, makeCanvas(s, {800, 600}).transform(), box({400, 300}, {100, 100}), clicks);
    });
    runner.Step();
    pointer.click({400, 300});
    EXPECT_EQ(watcher->seenInUpdate, 1);
}

// Parts added to or removed from a laid-out object count from the next frame on.
TEST_F(HitScene, ComponentsAddedOrRemovedAtRunTimeCount) {
    int clicks = 0;
    RectTransform* rt = nullptr;
    load([&](Scene& s, Transform& canvas) { rt = &makeRect(s, canvas, box({400, 300}, {100, 100})); });
    pointer.hover({400, 300});
    EXPECT_FALSE(ui().isPointerOverUI());
    auto* button = rt->gameObject().AddComponent<Button>();
    button->onClick.AddListener([&] { ++clicks; });
    pointer.click({400, 300});
    EXPECT_EQ(clicks, 1);
    Destroy(button);
    auto* image = rt->gameObject().AddComponent<Image>();
    pointer.click({400, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui().isPointerOverUI());
    runner.Step(); // the destroyed button leaves the object's list
    Destroy(image);
    pointer.hover({400, 300});
    EXPECT_FALSE(ui().isPointerOverUI());
    image = rt->gameObject().AddComponent<Image>();
    image->setEnabled(false);
    pointer.hover({400, 300});
    EXPECT_FALSE(ui().isPointerOverUI());
    image->setEnabled(true);
    pointer.hover({400, 300});
    EXPECT_TRUE(ui().isPointerOverUI());
}
