#pragma once
// Which pose a figure shows, read from its object: the animator's parameters and whether its
// navigation agent is switched off. Rows are tried in order and the first whose conditions all
// hold wins; no row holding leaves the figure standing. A Visual without a rule of its own uses
// Default():
//   "ketahuan" on: caught, running off with its arms up;
//   "duduk" on with the agent switched off: lying on its back (a bed);
//   "duduk" on otherwise: seated (a station's seat, a stool, a toilet), whatever "Speed" says;
//   "Speed" above 0.1 or "move" on: walking;
// and "Carrying" on holds both arms forward in every pose but lying and caught.
//
//   auto rule = std::make_shared<PoseRule>();
//   rule->When(FigurePose::Lying).Bool("tidur");
//   rule->When(FigurePose::Walking).Above("Speed", 0.1f);
//   rule->carrying = "";  // never carries
//   visual.poseRule = rule;
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator;

enum class FigurePose : std::uint8_t { Standing, Walking, Seated, Lying, Caught };

// A figure's pose this frame, and whether it holds its arms forward to carry.
struct FigureState {
    FigurePose pose = FigurePose::Standing;
    bool carrying = false;
};

class PoseRule {
public:
    class Row {
    public:
        explicit Row(FigurePose pose) : pose_(pose) {}
        // The animator's bool `name` reads `on`.
        Row& Bool(std::string name, bool on = true);
        // The animator's float `name` is above `value`.
        Row& Above(std::string name, float value);
        // The object has a navigation agent and it is switched off (disabled).
        Row& AgentOff();

        FigurePose pose() const { return pose_; }
        bool Holds(const Animator* animator, bool agentOff) const;

    private:
        struct Condition {
            enum class Kind : std::uint8_t { Bool, Above, AgentOff } kind;
            std::string name;
            float value = 0;
        };
        FigurePose pose_;
        std::vector<Condition> conditions_;
    };

    // Appends a row; the reference is valid until the next When.
    Row& When(FigurePose pose) { return rows_.emplace_back(pose); }
    const std::vector<Row>& rows() const { return rows_; }

    // The animator bool that holds the arms forward; empty: never.
    std::string carrying = "Carrying";

    // With no animator every parameter reads 0 / off. agentOff: the object's navigation agent
    // is there and switched off.
    FigureState Evaluate(const Animator* animator, bool agentOff) const;

    static const PoseRule& Default();

private:
    std::vector<Row> rows_;
};

} // namespace engine
