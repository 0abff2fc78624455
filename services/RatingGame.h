#pragma once
// Asks the player, a few minutes into every run of the café, to rate the game in the store. "Later"
// asks again some minutes on; the rating button opens the store page and ends the asking for good.
#include "platform/Engine.h"
#include "platform/Save.h"
#include "platform/UI.h"

#include <string_view>

class RatingGame : public engine::Component, public engine::Saveable {
public:
    // Whole seconds, upper bounds exclusive: the first prompt 240-359 s after start, the next one
    // 180-359 s after each "later".
    static constexpr int kFirstDelayMin = 240;
    static constexpr int kFirstDelayEnd = 360;
    static constexpr int kAgainDelayMin = 180;
    static constexpr int kAgainDelayEnd = 360;
    // The store page's key in the settings file's links.
    static constexpr std::string_view kStoreLink = "store";

    bool giftRating = false;
    engine::Ref<engine::GameObject> panelRating;
    engine::Ref<engine::Button> buttonLater;
    engine::Ref<engine::Button> buttonRating;

    RatingGame();

    void Start() override;

    std::string_view saveName() const override { return "RatingGame"; }
    void describeSave(engine::SaveFields& save) override;

private:
    void ShowRating();
    void ClosePanel();
    void KePlayStore();
};
