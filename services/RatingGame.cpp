/*
 * Runs a repeating prompt on a named timer: Start() arms it, ShowRating() opens the panel when it
 * fires, and ClosePanel() arms it again. The saved giftRating flag is tested before each arming
 * and each showing, and KePlayStore() sets it, which ends the cycle for later runs too.
 */
#include "services/RatingGame.h"

#include "platform/Settings.h"

using namespace engine;

RatingGame::RatingGame() {
    // Invoke() and CancelInvoke() find the method by this string, so all uses must spell it alike.
    Method("ShowRating", [this] { ShowRating(); });
}

void RatingGame::Start() {
    if (!Settings::HasLink(kStoreLink)) {
        // Asking for a rating that cannot be given would only nag.
        Debug::LogWarning("Rating: the settings file sets no store link (links.store); the rating "
                          "prompt is not shown");
    } else if (!giftRating) {
        Invoke("ShowRating", static_cast<float>(Random::Range(kFirstDelayMin, kFirstDelayEnd)));
    }
    const Ref<RatingGame> self(this);
    if (buttonLater)
        buttonLater->onClick.AddListener([self] {
            if (self) self->ClosePanel();
        });
    if (buttonRating)
        buttonRating->onClick.AddListener([self] {
            if (self) self->KePlayStore();
        });
}

void RatingGame::ShowRating() {
    if (giftRating) return;
    if (panelRating) panelRating->SetActive(true);
}

void RatingGame::ClosePanel() {
    if (panelRating) panelRating->SetActive(false);
    if (!giftRating) Invoke("ShowRating", static_cast<float>(Random::Range(kAgainDelayMin, kAgainDelayEnd)));
}

void RatingGame::KePlayStore() {
    CancelInvoke("ShowRating");
    giftRating = true;
    if (panelRating) panelRating->SetActive(false);
    Settings::OpenLink(kStoreLink);
}

void RatingGame::describeSave(SaveFields& save) {
    save.field("giftRating", giftRating);
}
