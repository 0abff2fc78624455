/*
 * Checks how a figure's pose and carrying flag are worked out from animator parameters, the
 * navigation agent's state and the visual's own lying flag. The fixture puts all three components
 * on one object, and the tests set inputs and then ask the visual for its figureState. Most checks
 * need no frame in between, because the state is computed from the current values when asked. The
 * last test swaps in a custom PoseRule, whose rows are tried in the order they were added.
 */
#include "platform/Animator.h"
#include "platform/Headless.h"
#include "platform/Navigation.h"
#include "platform/Render.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// A customer-like figure: visual, animator and navigation agent on one object.
class FigureStateTest : public testing::Test {
protected:
    // Runs before each test with a new fixture, so a test may destroy the agent or replace the
    // rule without touching the others.
    void SetUp() override {
        runner.Load([this](Scene& s) {
            GameObject& o = s.CreateObject("Figure");
            visual = o.AddComponent<Visual>();
            CharacterLook().AddTo(*visual);
            animator = o.AddComponent<Animator>();
            agent = o.AddComponent<NavMeshAgent>();
        });
    }
    HeadlessRunner runner;
    // The scene holds these components; the fixture keeps plain pointers that SetUp fills in.
    Visual* visual = nullptr;
    Animator* animator = nullptr;
    NavMeshAgent* agent = nullptr;
};

// What the game writes for each thing a character does, and the pose that must show.
TEST_F(FigureStateTest, EachSituationOfTheGameShowsItsPose) {
    // Stopped leaves the agent enabled but halted, while Off disables the component. The pose
    // depends on that difference: with duduk on and Speed 3, a stopped agent gives Seated and a
    // disabled one gives Lying.
    enum Agent { On, Stopped, Off };
    struct Case {
        const char* name;
        float speed;
        bool duduk, ketahuan, carrying;
        Agent agent;
        FigurePose pose;
        bool carries;
    };
    // Speed cannot tell sitting from lying, since seated rows use 0 to 5 and both bed rows, at 3
    // and 0, must show Lying. A disabled agent without duduk still means Standing. Caught wins
    // over walking and also clears carrying, even when the Carrying parameter is on.
    const Case cases[] = {
        {"walking on a path", 1, false, false, false, On, FigurePose::Walking, false},
        {"arrived, no path", 0, false, false, false, On, FigurePose::Standing, false},
        {"seated at a PC", 0, true, false, false, Stopped, FigurePose::Seated, false},
        {"console level 1", 1, true, false, false, Stopped, FigurePose::Seated, false},
        {"console level 2", 2, true, false, false, Stopped, FigurePose::Seated, false},
        {"console level 3", 3, true, false, false, Stopped, FigurePose::Seated, false},
        {"console level 4", 4, true, false, false, Stopped, FigurePose::Seated, false},
        {"console level 5", 5, true, false, false, Stopped, FigurePose::Seated, false},
        {"arcade or VR", 2, true, false, false, Stopped, FigurePose::Seated, false},
        {"on a toilet", 1, true, false, false, Stopped, FigurePose::Seated, false},
        {"lying on a bed", 3, true, false, false, Off, FigurePose::Lying, false},
        {"on a bed after the walk step wrote 0", 0, true, false, false, Off, FigurePose::Lying, false},
        {"at a claw machine", 0, false, false, false, Off, FigurePose::Standing, false},
        {"caught thief running off", 1, false, true, false, On, FigurePose::Caught, false},
        {"caught while standing", 0, false, true, false, On, FigurePose::Caught, false},
        {"caught while carrying", 1, false, true, true, On, FigurePose::Caught, false},
        {"carrying, walking", 6, false, false, true, On, FigurePose::Walking, true},
        {"carrying, standing", 0, false, false, true, On, FigurePose::Standing, true},
        {"carrying, seated", 0, true, false, true, Stopped, FigurePose::Seated, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The animator keeps its values from one case to the next, so all four parameters and both
        // agent settings are written each time.
        animator->SetFloat("Speed", c.speed);
        animator->SetBool("duduk", c.duduk);
        animator->SetBool("ketahuan", c.ketahuan);
        animator->SetBool("Carrying", c.carrying);
        agent->setEnabled(c.agent != Off);
        agent->isStopped = c.agent == Stopped;
        const FigureState state = visual->figureState();
        EXPECT_EQ(state.pose, c.pose);
        EXPECT_EQ(state.carrying, c.carries);
    }
}

TEST_F(FigureStateTest, WithoutAnAgentNothingCountsAsSwitchedOff) {
    animator->SetBool("duduk", true);
    animator->SetFloat("Speed", 3);
    // The same duduk and Speed as on a bed, but with the agent missing instead of disabled. That
    // must read as Seated, not Lying.
    Destroy(agent);
    runner.Step();
    EXPECT_EQ(visual->figureState().pose, FigurePose::Seated);
    visual->lying = true;
    EXPECT_EQ(visual->figureState().pose, FigurePose::Lying) << "the visual's own flag";
    // Passing no animator drops the parameters, yet the visual's flag still decides the pose.
    EXPECT_EQ(visual->figureState(nullptr).pose, FigurePose::Lying);
    visual->lying = false;
    EXPECT_EQ(visual->figureState(nullptr).pose, FigurePose::Standing) << "no animator: all off";
}

TEST_F(FigureStateTest, AVisualsOwnRuleReplacesTheDefault) {
    auto rule = std::make_shared<PoseRule>();
    // A row holds when all its conditions do, and the first such row wins. With tidur on and Speed
    // at 0.5, this row fails because Above is strict, the next wants tidur off, and the third
    // gives Seated. At Speed 1 this row matches first and hides the Seated row.
    rule->When(FigurePose::Lying).Bool("tidur").Above("Speed", 0.5f);
    rule->When(FigurePose::Caught).Bool("tidur", false).AgentOff();
    rule->When(FigurePose::Seated).Bool("tidur");
    rule->carrying = "";
    visual->poseRule = rule;
    // Both parameters matter to the default rule. They stay on throughout to show that the custom
    // rule does not fall back to it.
    animator->SetBool("Carrying", true);
    animator->SetBool("duduk", true);

    struct Case {
        const char* name;
        bool tidur;
        float speed;
        bool agentOn;
        FigurePose pose;
    };
    const Case cases[] = {
        {"every condition of the first row", true, 1, true, FigurePose::Lying},
        {"first row misses one, next row that holds", true, 0.5f, true, FigurePose::Seated},
        {"bool that must read off, agent off", false, 0, false, FigurePose::Caught},
        {"no row holds: standing, duduk ignored", false, 1, true, FigurePose::Standing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        animator->SetBool("tidur", c.tidur);
        animator->SetFloat("Speed", c.speed);
        agent->setEnabled(c.agentOn);
        const FigureState state = visual->figureState();
        EXPECT_EQ(state.pose, c.pose);
        EXPECT_FALSE(state.carrying) << "this rule never carries";
    }
}

} // namespace
} // namespace engine
