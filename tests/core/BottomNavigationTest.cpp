/*
 * Checks a tab bar and a smaller bar nested in one of its panels: which panel and sprite show,
 * when the tab event is raised, how Escape resets the bar and whether the pulsing hint is
 * remembered. start() builds a fresh scene in a new runner while the temporary save folder lives
 * on, so a second call within a test acts as a restart of the game. selected() boils panels and
 * sprites down to one tab number for the checks.
 */
#include "core/BottomNavigation.h"
#include "core/NavigasiSkill.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"
#include "platform/Tween.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr const char* kFile = "AutoSave.es3";

class Loader : public Component {
public:
    void Awake() override { SceneSaver::LoadAll(scene(), kFile); }
};

// Works for both bars because they share these field names. Image i and panel i belong together by
// index, so the two lists must grow in step.
template <class Bar> void addTabs(Scene& s, Bar& bar, int tabs) {
    bar.spritesButton = {"off", "on"};
    for (int i = 0; i < tabs; ++i) {
        // The parent depends on the template parameter, so "template" is needed for the compiler
        // to read AddComponent<Image> as a template call.
        bar.listImagesNav.push_back(s.CreateObject("Tab", &bar.transform()).template AddComponent<Image>());
        bar.listPanelNav.push_back(&s.CreateObject("Panel", &bar.transform()));
    }
}

// Which tab shows: -1 when none or more than one panel is shown, or a sprite disagrees.
template <class Bar> int selected(const Bar& bar) {
    int shown = -1;
    for (size_t i = 0; i < bar.listPanelNav.size(); ++i) {
        const bool on = bar.listPanelNav[i]->activeSelf();
        if (bar.listImagesNav[i]->sprite != (on ? "on" : "off")) return -1;
        if (on) {
            if (shown >= 0) return -1;
            shown = static_cast<int>(i);
        }
    }
    return shown;
}

class BottomNavigationTest : public ::testing::Test {
protected:
    void start(bool withHint = false) {
        // The old runner is destroyed before the next is made. Assigning straight away would build
        // the new one while the old scene still lived.
        runner.reset();
        runner = std::make_unique<HeadlessRunner>();
        SaveLibrary::current().setFolder(folder.path());
        runner->Load(
            [&](Scene& s) {
                // Saved values such as the hint flag have to be in place before the bar starts,
                // hence an order far below zero for the loader.
                s.SetExecutionOrder<Loader>(-1000);
                s.SetExecutionOrder<NavigasiSkill>(NavigasiSkill::kExecutionOrder);
                s.SetExecutionOrder<BottomNavigation>(BottomNavigation::kExecutionOrder);
                s.CreateObject("SaveGame").AddComponent<Loader>();
                nav = s.CreateObject("BottomBar").AddComponent<BottomNavigation>();
                addTabs(s, *nav, 3);
                group = s.CreateObject("Hint").AddComponent<CanvasGroup>();
                group->alpha = 0;
                nav->canvasGroup = group;
                nav->bukaSkill = withHint;
                // The sub-bar sits on panel 1 itself, so it is hidden and shown together with the
                // second tab.
                sub = nav->listPanelNav[1]->AddComponent<NavigasiSkill>();
                addTabs(s, *sub, 2);
                raised = 0;
                nav->OnBukaSkill += [this] { ++raised; };
            },
            "Game");
        runner->Step();
    }
    // Holds the key for one step and releases it for another, so that a later press counts as new.
    void escape() {
        runner->input().SetKey(KeyCode::Escape, true);
        runner->Step();
        runner->input().SetKey(KeyCode::Escape, false);
        runner->Step();
    }

    TempFolder folder;
    std::unique_ptr<HeadlessRunner> runner;
    BottomNavigation* nav = nullptr;
    NavigasiSkill* sub = nullptr;
    CanvasGroup* group = nullptr;
    int raised = 0;
};

TEST_F(BottomNavigationTest, BothBarsStartOnTheirFirstTab) {
    start();
    EXPECT_EQ(selected(*nav), 0);
    EXPECT_EQ(raised, 0);
    // The sub-bar started before its panel was hidden: the first opening shows one sub-panel.
    nav->ChangeNavigasi(1);
    EXPECT_EQ(selected(*sub), 0);
}

TEST_F(BottomNavigationTest, OnlyTheSkillsTabRaisesItsEventAndEveryTime) {
    start();
    struct Step {
        int tab;
        // A running total, not a count per step: {1, 2} means that choosing the open tab again
        // raises the event once more, and 7 and -1 leave the total at 3.
        int raisedAfter;
    } steps[] = {{1, 1}, {1, 2}, {0, 2}, {2, 2}, {1, 3}, {7, 3}, {-1, 3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tab);
        const int before = selected(*nav);
        nav->ChangeNavigasi(s.tab);
        EXPECT_EQ(raised, s.raisedAfter);
        EXPECT_EQ(selected(*nav), (s.tab < 0 || s.tab > 2) ? before : s.tab);
    }
    EXPECT_TRUE(runner->log().Contains("no tab 7", LogLevel::Warning));
}

TEST_F(BottomNavigationTest, EscapeReturnsToTheFirstTabWithoutTheEvent) {
    start();
    nav->ChangeNavigasi(1);
    ASSERT_EQ(raised, 1);
    escape();
    EXPECT_EQ(selected(*nav), 0);
    EXPECT_EQ(raised, 1);
    // Held down, it acts once.
    nav->ChangeNavigasi(2);
    runner->input().SetKey(KeyCode::Escape, true);
    runner->Step();
    // The step above used up the press and went back to tab 0. Choosing tab 2 again shows whether
    // the key, still down, acts a second time.
    nav->ChangeNavigasi(2);
    runner->Step(3);
    EXPECT_EQ(selected(*nav), 2);
}

TEST_F(BottomNavigationTest, SubBarSwitchesItsPanels) {
    start();
    nav->ChangeNavigasi(1);
    sub->ChangeNavigasi(1);
    EXPECT_EQ(selected(*sub), 1);
    // The sub-bar has two tabs, so index 5 is refused and tab 1 stays. The outer bar's event count
    // also stays at the 1 from opening the panel.
    sub->ChangeNavigasi(5);
    EXPECT_EQ(selected(*sub), 1);
    EXPECT_EQ(raised, 1);
}

TEST_F(BottomNavigationTest, TheHintPulsesUntilSwitchedOffAcrossRestarts) {
    start();
    runner->Run(1.0f);
    EXPECT_EQ(group->alpha, 0);
    nav->AktifBukaSkill();
    ASSERT_TRUE(SceneSaver::SaveAll(runner->scene(), kFile));

    // A saved hint starts fading again right after start: up to 1 in 1 s, back down the next.
    start();
    EXPECT_TRUE(nav->bukaSkill);
    // Half way up the rise. The bounds are wide so that the check does not depend on the exact
    // easing curve.
    runner->Run(0.5f);
    EXPECT_GT(group->alpha, 0.3f);
    EXPECT_LT(group->alpha, 1.0f);
    runner->Run(0.5f);
    EXPECT_NEAR(group->alpha, 1.0f, 0.05f);
    runner->Run(1.0f);
    EXPECT_LT(group->alpha, 0.05f);
    // One full cycle of 2 s is over by now; a tween still alive 3 s later shows that the pulse
    // repeats.
    runner->Run(3.0f);
    EXPECT_TRUE(Tween::IsTweening(group));

    nav->NonaktifSkill();
    // Checked before any step: switching off has to end the tween and also put alpha back to 0,
    // since stopping alone would leave it at its last value.
    EXPECT_FALSE(Tween::IsTweening(group));
    EXPECT_EQ(group->alpha, 0);
    runner->Run(1.0f);
    EXPECT_EQ(group->alpha, 0);
    ASSERT_TRUE(SceneSaver::SaveAll(runner->scene(), kFile));

    // The scene asks for the hint but the file says off, and the saved value wins.
    start(true);
    EXPECT_FALSE(nav->bukaSkill);
    runner->Run(1.0f);
    EXPECT_EQ(group->alpha, 0);
}

} // namespace
