/*
 * Builds the free-gift corner: a trigger zone on the café floor and two hidden HUD panels, one
 * with the gift cards and one with the reward. BuildFreeGift puts the FreeGift component on the
 * zone object, and Zone, GiftPanel and RewardPanel then fill its fields with the objects they
 * make. A listener is added here just for the gift panel's close button; the other buttons are
 * handed to the component. The café, the HUD, the audio manager and the game variables must be in
 * the context beforehand.
 */
#include "core/AudioManager.h"
#include "core/GameVariable.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/UiParts.h"
#include "services/FreeGift.h"

#include "platform/Physics.h"

namespace scenes {

using namespace engine;
namespace cfg = game_config;
using namespace ui;

namespace {

Button& TextButton(Scene& scene, Transform& parent, const char* name, const char* caption, Vector2 at,
                   Vector2 size, Color back) {
    GameObject& o = scene.CreateObject(name, &parent);
    Centered(o, at, size);
    Picture(o, "button", back, true);
    Label(scene, o.transform(), "Text", {0, 0}, size, cfg::kGiftFontSize, caption);
    return *o.AddComponent<Button>();
}

// A full-screen backdrop, so the joystick does not start under the panel, with its window.
GameObject& Window(GameSceneContext& ctx, const char* name, Vector2 size, GameObject** window) {
    // The returned panel is the full-screen object to show or hide, while window receives the
    // inner one, to which the contents are added.
    Scene& scene = ctx.scene;
    GameObject& panel = scene.CreateObject(name, &ctx.hud->transform());
    Stretch(panel);
    Picture(panel, "bar", cfg::kGiftBackdrop, true);
    GameObject& w = scene.CreateObject("Window", &panel.transform());
    Centered(w, {0, 0}, size);
    Picture(w, "panel", cfg::kGiftWindowBack, true);
    *window = &w;
    panel.SetActive(false);
    return panel;
}

// The zone on the floor with the gift logo over it and the bar of the stay.
void Zone(GameSceneContext& ctx, FreeGift& gift) {
    Scene& scene = ctx.scene;
    GameObject& zone = gift.gameObject();
    auto* trigger = zone.AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = cfg::kFreeGiftTriggerSize;
    // Half the height up, so the volume stands on the zone's origin instead of being half sunk: a
    // height of 2 gives a centre at 1.
    trigger->center = Vector3(0, cfg::kFreeGiftTriggerSize.y * 0.5f, 0);
    GameObject& marker = scene.CreateObject("Marker", &zone.transform());
    SetLook(marker, cfg::kFreeGiftMarkerLook);

    GameObject& logo = scene.CreateObject("LogoHadiah", &zone.transform());
    logo.transform().setLocalPosition(cfg::kFreeGiftLogoLocal);
    SetLook(logo, cfg::kFreeGiftLogoLook);
    GameObject& ribbon = scene.CreateObject("Pita", &logo.transform());
    SetLook(ribbon, cfg::kFreeGiftRibbonLook);
    GameObject& lid = scene.CreateObject("Tutup", &logo.transform());
    // The lid's centre is on the top face of the box: at a height of 0.6 this is 0.3 above the
    // logo's centre.
    lid.transform().setLocalPosition(Vector3(0, cfg::kFreeGiftLogoLook.size.y * 0.5f, 0));
    SetLook(lid, cfg::kFreeGiftLidLook);
    gift.logoHadiah = &logo;

    gift.imageFillProgress =
        &WorldBar(ctx, zone.transform(), "ProgressGift", cfg::kFreeGiftBarLocal, cfg::kFreeGiftFill, true);
}

void GiftPanel(GameSceneContext& ctx, FreeGift& gift) {
    Scene& scene = ctx.scene;
    GameObject* window = nullptr;
    GameObject& panel = Window(ctx, "PanelGift", cfg::kGiftWindowSize, &window);
    Transform& w = window->transform();
    // Positions count from the window's centre with y upward, so in a window 900 high top is 450
    // and the title sits at 380.
    const float top = cfg::kGiftWindowSize.y * 0.5f;
    Label(scene, w, "Title", {0, top - 70}, {900, 100}, cfg::kGiftTitleFontSize, cfg::kGiftTitle);
    Label(scene, w, "Text", {0, top - 150}, {960, 60}, cfg::kGiftFontSize, cfg::kGiftText);

    // These arrays point at the component's own fields so the loop can fill them by index. Their
    // order has to match kGiftCards, which may hold no more than three entries, or a card would
    // land in another network's field.
    std::array<Ref<GameObject>*, 3> cards{&gift.panelGiftYoutube, &gift.panelGiftTiktok, &gift.panelGiftIg};
    std::array<Ref<Button>*, 3> buttons{&gift.buttonSubscribe, &gift.buttonFollowTiktok,
                                        &gift.buttonFollowIg};
    for (size_t i = 0; i < cfg::kGiftCards.size(); ++i) {
        const cfg::GiftCardConfig& c = cfg::kGiftCards[i];
        GameObject& card = scene.CreateObject(c.panel, &w);
        // The middle card is at 0 and its neighbours one step to either side: a step of 320 gives
        // -320, 0 and 320.
        const float x = (static_cast<float>(i) - 1.0f) * cfg::kGiftCardStep;
        Centered(card, {x, cfg::kGiftCardY}, cfg::kGiftCardSize);
        Picture(card, "panel", c.color, true);
        Transform& t = card.transform();
        const float cardTop = cfg::kGiftCardSize.y * 0.5f;
        const float width = cfg::kGiftCardSize.x - 20;
        Label(scene, t, "Title", {0, cardTop - 60}, {width, 70}, cfg::kGiftFontSize * 1.3f, c.title);
        Label(scene, t, "Text", {0, cardTop - 150}, {width, 110}, cfg::kGiftFontSize * 0.85f, c.text);
        GameObject& coin = scene.CreateObject("IconCoin", &t);
        Centered(coin, {-55, -10}, {70, 70});
        Picture(coin, "coin", Color(), false);
        // A fixed caption, not taken from any configured amount, so it has to be changed by hand
        // along with the gift.
        Label(scene, t, "TextHadiah", {35, -10}, {140, 70}, cfg::kGiftFontSize, "+100");
        Button& button = TextButton(scene, t, c.button, c.caption, {0, -cardTop + 70}, cfg::kGiftButtonSize,
                                    cfg::kGiftButtonBack);
        *cards[i] = &card;
        *buttons[i] = &button;
    }

    const Ref<GameObject> panelRef(&panel);
    const Vector2 corner(cfg::kGiftWindowSize.x * 0.5f - 60, top - 60);
    TextButton(scene, w, "ButtonClose", "X", corner, cfg::kGiftCloseSize, cfg::kGiftWindowBack)
        .onClick.AddListener([panelRef] {
            // This hides the backdrop with the window, so the HUD under it can be touched again.
            if (panelRef) panelRef->SetActive(false);
        });
    gift.panelGift = &panel;
}

void RewardPanel(GameSceneContext& ctx, FreeGift& gift) {
    Scene& scene = ctx.scene;
    GameObject* window = nullptr;
    GameObject& panel = Window(ctx, "PanelReward", cfg::kRewardWindowSize, &window);
    Transform& w = window->transform();
    const float top = cfg::kRewardWindowSize.y * 0.5f;
    Label(scene, w, "Title", {0, top - 80}, {640, 100}, cfg::kGiftTitleFontSize, cfg::kRewardTitle);
    GameObject& coin = scene.CreateObject("IconCoin", &w);
    Centered(coin, {-90, 10}, {100, 100});
    Picture(coin, "coin", Color(), false);
    gift.textReward = &Label(scene, w, "TextReward", {60, 10}, {220, 100}, cfg::kGiftTitleFontSize, "+100");
    // No listener is added here and the panel has no close button, so leaving it is up to the
    // component.
    gift.buttonClaimReward = &TextButton(scene, w, "ButtonClaimReward", "CLAIM", {0, -top + 90},
                                         cfg::kGiftButtonSize, cfg::kGiftButtonBack);
    gift.panelReward = &panel;
}

} // namespace

void BuildFreeGift(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    GameObject& zone = scene.CreateObject("FreeGift", &ctx.cafe->transform());
    zone.transform().setPosition(cfg::kFreeGiftPosition);
    FreeGift& gift = *zone.AddComponent<FreeGift>();
    gift.audioManager = ctx.audioManager;
    gift.gameVariable = ctx.gameVariable;
    gift.waktuTriggerPlayer = cfg::kFreeGiftWaktuTriggerPlayer;
    gift.waktuTriggerMulaiIklan = cfg::kFreeGiftWaktuTriggerMulaiIklan;
    Zone(ctx, gift);
    GiftPanel(ctx, gift);
    RewardPanel(ctx, gift);
}

} // namespace scenes
