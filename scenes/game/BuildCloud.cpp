/*
 * Builds the cloud-save controls in the third panel of the bottom navigation and three message
 * panels on the HUD, then hands them to the CloudGameplay service. Clicks on save and delete go
 * straight to the service's methods; the service gets the caption, the input field, the panels and
 * the error text to work on. The navigation, the HUD and the service must already be in the
 * context, since BuildCloud reads them without a test.
 */
#include "core/BottomNavigation.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/UiParts.h"
#include "services/CloudGameplay.h"
#include "services/OpenSceneManager.h"

namespace scenes {

using namespace engine;
using namespace ui;

namespace {

constexpr float kFontSize = 34.0f;
// The cloud controls take the left column of the settings window; the game's settings the right.
constexpr float kColumnX = -330.0f;
constexpr Vector2 kButtonSize{420.0f, 90.0f};
constexpr Vector2 kFieldSize{420.0f, 80.0f};
constexpr Vector2 kPanelSize{760.0f, 360.0f};
constexpr Color kButtonBack{0.2f, 0.55f, 0.85f};
constexpr Color kDeleteBack{0.8f, 0.25f, 0.2f};
constexpr Color kFieldBack{0.95f, 0.95f, 0.95f};
constexpr Color kPanelBack{0.12f, 0.12f, 0.2f, 0.95f};

// The caption covers the whole button as a child; a caller that must hand it on asks for it
// through caption_out, which may be null.
Button& TextButton(Scene& scene, Transform& parent, const char* name, const char* caption, Vector2 at,
                   Color back, Text** caption_out = nullptr) {
    GameObject& o = scene.CreateObject(name, &parent);
    Centered(o, at, kButtonSize);
    Picture(o, "button", back, true);
    Text& text = Label(scene, o.transform(), "Text", {0, 0}, kButtonSize, kFontSize, caption);
    if (caption_out) *caption_out = &text;
    return *o.AddComponent<Button>();
}

// A message panel over the HUD, hidden until the cloud service shows it; its button closes it.
GameObject& MessagePanel(GameSceneContext& ctx, const char* name, const char* message, Text** text_out) {
    Scene& scene = ctx.scene;
    GameObject& panel = scene.CreateObject(name, &ctx.hud->transform());
    Centered(panel, {0, 0}, kPanelSize);
    Picture(panel, "panel", kPanelBack, true);
    Text& text = Label(scene, panel.transform(), "Text", {0, 50}, {700, 200}, kFontSize, message);
    if (text_out) *text_out = &text;
    panel.SetActive(false);
    return panel;
}

} // namespace

void BuildCloud(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    CloudGameplay& cloud = *ctx.cloudGameplay;
    Transform& tab = ctx.bottomNavigation->listPanelNav[2]->transform();
    // The click listeners keep this Ref and test it first, so a click does nothing once it is
    // empty.
    const Ref<CloudGameplay> cloudRef(&cloud);

    Label(scene, tab, "TitleCloud", {kColumnX, 300}, {600, 70}, kFontSize, "CLOUD SAVE");
    Text* caption = nullptr;
    Button& save =
        TextButton(scene, tab, "ButtonSaveToCloud", "Save to cloud", {kColumnX, 190}, kButtonBack, &caption);
    save.onClick.AddListener([cloudRef] {
        if (cloudRef) cloudRef->SaveToCloud();
    });
    cloud.buttonSaveToCloud = &save;
    cloud.textButtonCloud = caption;

    Label(scene, tab, "TextDeleteHint", {kColumnX, 60}, {600, 60}, kFontSize * 0.7f,
          "Type CONTINUE to delete your cloud save");
    GameObject& fieldObject = scene.CreateObject("InputFieldDelete", &tab);
    Centered(fieldObject, {kColumnX, -30}, kFieldSize);
    Picture(fieldObject, "panel", kFieldBack, true);
    Text& fieldText = Label(scene, fieldObject.transform(), "Text", {0, 0}, kFieldSize, kFontSize, "");
    // Dark text, because the field's background is nearly white.
    fieldText.color = Color{0.1f, 0.1f, 0.1f};
    auto* field = fieldObject.AddComponent<InputField>();
    field->textComponent = &fieldText;
    cloud.inputFieldDelete = field;
    Button& remove =
        TextButton(scene, tab, "ButtonDeleteFromCloud", "Delete cloud save", {kColumnX, -140}, kDeleteBack);
    remove.onClick.AddListener([cloudRef] {
        if (cloudRef) cloudRef->DeleteFromCloud();
    });
    // The list takes the input field along with the two buttons, as objects and not as Button
    // components.
    cloud.buttons = {&save.gameObject(), &fieldObject, &remove.gameObject()};

    // No button is added to this panel, so a player cannot dismiss it; it stays until code hides
    // it.
    cloud.panelPleaseWait = &MessagePanel(ctx, "PanelPleaseWait", "Please wait...", nullptr);
    Text* errorText = nullptr;
    GameObject& error = MessagePanel(ctx, "PanelCloudError", "", &errorText);
    cloud.panelCloudError = &error;
    cloud.textCloudError = errorText;
    const Ref<GameObject> errorRef(&error);
    // The panel is 360 high, so its bottom edge is at -180; the 90-high button spans -155 to -65
    // and stays clear of the text area, which ends at -50.
    TextButton(scene, error.transform(), "ButtonClose", "OK", {0, -110}, kButtonBack)
        .onClick.AddListener([errorRef] {
            if (errorRef) errorRef->SetActive(false);
        });

    // After the delete the game starts over from the start-up scene, which settles the identity again.
    GameObject& deleted = MessagePanel(ctx, "PanelSuksesHapus", "Your cloud save was deleted.", nullptr);
    cloud.panelSuksesHapus = &deleted;
    auto* opener = deleted.AddComponent<OpenSceneManager>();
    const Ref<OpenSceneManager> openerRef(opener);
    TextButton(scene, deleted.transform(), "ButtonOk", "OK", {0, -110}, kButtonBack)
        .onClick.AddListener([openerRef] {
            // The name must match the one under which AddScenesToBuild registers the start-up
            // scene.
            if (openerRef) openerRef->OpenScene("StartUp");
        });
}

} // namespace scenes
