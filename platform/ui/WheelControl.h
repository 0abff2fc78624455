#pragma once
// A wheel of fortune. Its segments sit round a disc, each with the amount it wins written on it;
// its own spin button turns it several times round, slowing down (out-cubic) until one segment,
// drawn at random, stands under the pointer at the top, and then raises OnSpinFinished with that
// segment's amount text. One spin per showing: the button comes back when the wheel is shown again.
// The wheel makes its parts as children when it first wakes: the wedges (radial fills of a circle,
// turned round with the wheel), the amount labels, the rim, the hub, the pointer and the button.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <string>
#include <vector>

namespace engine {

class Button;
class Image;
class Text;

class WheelControl : public Component {
public:
    struct Segment {
        std::string amount;
        Color color;
    };

    std::vector<Segment> segments;
    float spinSeconds = 4;
    int fullTurns = 5;
    std::string spinCaption = "SPIN";
    float fontSize = 30;
    Event<const std::string&> OnSpinFinished;

    void Awake() override;
    void OnEnable() override;

    // Starts a spin unless one runs or the wheel was spun since it was last shown.
    void Spin();
    bool spinning() const { return spinning_; }
    // The wheel's turn, clockwise, in whole turns from its rest pose (0 to 1).
    float rotation() const { return rotation_; }
    // The segment under the pointer now.
    int segmentUnderPointer() const;
    Button* spinButton() const { return spinButton_; }
    const std::vector<Image*>& wedges() const { return wedges_; }
    const std::vector<Text*>& labels() const { return labels_; }

private:
    Routine SpinRoutine(float from, float to);
    void Build();
    void Pose();

    float rotation_ = 0;
    bool spinning_ = false;
    bool spun_ = false;
    Button* spinButton_ = nullptr;
    std::vector<Image*> wedges_;
    std::vector<Text*> labels_;
};

} // namespace engine
