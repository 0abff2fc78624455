/*
 * Builds the rating prompt: a full-screen backdrop on the HUD with a window holding a title, five
 * stars, a text and two buttons. BuildRating lays the parts out around the window's centre, hands
 * the panel and both buttons to the RatingGame component and leaves the panel hidden. No click
 * handlers are attached here, and the HUD must already be in the context.
 */
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/UiParts.h"
#include "services/RatingGame.h"

namespace scenes {

using namespace engine;
namespace cfg = game_config;
using namespace ui;

namespace {

// The picture and the caption share one size, so the caption is centred over the whole button.
Button& TextButton(Scene& scene, Transform& parent, const char* name, const char* caption, Vector2 at,
                   Color back) {
    GameObject& o = scene.CreateObject(name, &parent);
    Centered(o, at, cfg::kRatingButtonSize);
    Picture(o, "button", back, true);
    Label(scene, o.transform(), "Text", {0, 0}, cfg::kRatingButtonSize, cfg::kGiftFontSize, caption);
    return *o.AddComponent<Button>();
}

} // namespace

void BuildRating(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    RatingGame& rating = *scene.CreateObject("RatingGame").AddComponent<RatingGame>();

    GameObject& panel = scene.CreateObject("PanelRating", &ctx.hud->transform());
    Stretch(panel);
    // The last argument makes the backdrop catch presses, so the HUD underneath gets none while
    // the panel is open.
    Picture(panel, "bar", cfg::kGiftBackdrop, true);
    GameObject& window = scene.CreateObject("Window", &panel.transform());
    Centered(window, {0, 0}, cfg::kRatingWindowSize);
    Picture(window, "panel", cfg::kGiftWindowBack, true);
    Transform& w = window.transform();
    const float top = cfg::kRatingWindowSize.y * 0.5f;
    Label(scene, w, "Title", {0, top - 80}, {800, 100}, cfg::kGiftTitleFontSize * 0.85f, cfg::kRatingTitle);
    // Five stars, drawn as badges.
    for (int i = 0; i < 5; ++i) {
        GameObject& star = scene.CreateObject("Star", &w);
        // Subtracting 2 centres the row on the middle star: x runs -180, -90, 0, 90, 180. At 70
        // wide, neighbours are 20 apart.
        Centered(star, {(static_cast<float>(i) - 2.0f) * 90.0f, 40}, {70, 70});
        Picture(star, "badge", cfg::kZoneFill, false);
    }
    Label(scene, w, "Text", {0, -50}, {800, 60}, cfg::kGiftFontSize, cfg::kRatingText);
    // Mirrors the title's 80 inset at the lower edge: for a window 600 high, top is 300, the title
    // sits at 220 and the buttons at -220.
    const float buttonY = -top + 80;
    rating.buttonLater =
        &TextButton(scene, w, "ButtonLater", "LATER", {-180, buttonY}, cfg::kRatingLaterBack);
    rating.buttonRating =
        &TextButton(scene, w, "ButtonRating", "RATE", {180, buttonY}, cfg::kRatingButtonBack);
    rating.panelRating = &panel;
    panel.SetActive(false);
}

} // namespace scenes
