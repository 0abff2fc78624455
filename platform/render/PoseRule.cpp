/*
 * Picks a figure's pose by walking a list of rows and taking the first whose conditions all hold.
 * When and the chained condition calls build the rows; Evaluate then reads the animator through
 * Holds and changes nothing in the rule. Carrying is decided after the pose, because two poses
 * rule it out.
 */
#include "platform/render/PoseRule.h"

#include "platform/animator/Animator.h"

#include <utility>

namespace engine {

PoseRule::Row& PoseRule::Row::Bool(std::string name, bool on) {
    conditions_.push_back({Condition::Kind::Bool, std::move(name), on ? 1.0f : 0.0f});
    return *this;
}

PoseRule::Row& PoseRule::Row::Above(std::string name, float value) {
    conditions_.push_back({Condition::Kind::Above, std::move(name), value});
    return *this;
}

PoseRule::Row& PoseRule::Row::AgentOff() {
    conditions_.push_back({Condition::Kind::AgentOff, {}, 0});
    return *this;
}

// A row without conditions holds at once, so it hides any rows after it. Without an animator, a
// Bool condition wanting off holds, and so does Above with a negative value.
bool PoseRule::Row::Holds(const Animator* animator, bool agentOff) const {
    for (const Condition& c : conditions_) {
        switch (c.kind) {
        case Condition::Kind::Bool:
            if ((animator && animator->GetBool(c.name)) != (c.value != 0)) return false;
            break;
        case Condition::Kind::Above:
            if (!((animator ? animator->GetFloat(c.name) : 0.0f) > c.value)) return false;
            break;
        case Condition::Kind::AgentOff:
            if (!agentOff) return false;
            break;
        }
    }
    return true;
}

FigureState PoseRule::Evaluate(const Animator* animator, bool agentOff) const {
    FigureState state;
    for (const Row& row : rows_)
        if (row.Holds(animator, agentOff)) {
            state.pose = row.pose();
            break;
        }
    // A figure on its back or running off has no hands free to carry.
    state.carrying = animator && !carrying.empty() && animator->GetBool(carrying) &&
                     state.pose != FigurePose::Lying && state.pose != FigurePose::Caught;
    return state;
}

const PoseRule& PoseRule::Default() {
    static const PoseRule rule = [] {
        PoseRule r;
        r.When(FigurePose::Caught).Bool("ketahuan");
        // Must stay before the Seated row: that one needs just the same bool, so placed first it
        // would win and Lying would not be reached.
        r.When(FigurePose::Lying).Bool("duduk").AgentOff();
        r.When(FigurePose::Seated).Bool("duduk");
        r.When(FigurePose::Walking).Above("Speed", 0.1f);
        // Two rows for one pose act as an "or".
        r.When(FigurePose::Walking).Bool("move");
        return r;
    }();
    return rule;
}

} // namespace engine
