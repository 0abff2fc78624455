/*
 * Start builds the whole scene, wires the components to each other, lets the test change the
 * loaded values and then runs one frame, so what a test reads next is the state after that frame.
 * The scene is built in its portrait layout, apart from the visible distance row and the bar's
 * height, so a landscape expectation holds only if the components switched it. ExpectLayout
 * compares the screen with one orientation, and MixLevel samples the sound.
 */
#pragma once
// A small game scene for the settings panel and the orientation layouts: the shared state, the
// sound service with steady clips, the settings controls and panels, the HUD with its bottom bar,
// the level-up variants and the follow camera.
#include "core/AudioManager.h"
#include "core/GameVariable.h"
#include "services/IklanRewarded.h"
#include "services/OrientationManager.h"
#include "services/SettingGame.h"

#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

class SettingsFixture : public ::testing::Test {
protected:
    // Two clips at full gain add up to 0.4, below full scale, so their sum isn't cut off.
    static constexpr float kClipLevel = 0.2f;

    void SetUp() override {
        folder.write("settings.json", R"({"links": {"store": "https://store.example/cafe",
                                                   "supportMail": "help@example.net"}})");
        engine::Settings::setPath(folder / "settings.json");
    }
    // Runs before the members are destroyed, so the settings stop pointing into the folder while
    // it still exists.
    void TearDown() override { engine::Settings::setPath(engine::Settings::defaultPath()); }

    // A steady level, so the mixer's output is the gain times kClipLevel.
    static engine::AudioClipPtr Steady(const char* name, float seconds) {
        // 10 s gives 10000 samples at 1000 Hz, the same rate MixLevel asks for, so no resampling
        // is needed.
        return engine::AudioClip::Create(
            name, std::vector<float>(static_cast<size_t>(seconds * 1000), kClipLevel), 1000);
    }

    // Builds and starts the scene; `loaded` sets what the save file would have held.
    void Start(std::function<void(SettingGame&, GameVariable&)> loaded = {},
               engine::PlatformKind kind = engine::PlatformKind::Desktop) {
        using namespace engine;
        // Set before the load, so that code choosing by platform on the first frame sees the right
        // kind.
        Device::current().setPlatform(kind);
        r.Load([this, loaded](Scene& s) {
            game = s.CreateObject("GameVariable").AddComponent<GameVariable>();
            GameObject& audioObject = s.CreateObject("AudioManager");
            audio = audioObject.AddComponent<AudioManager>();
            audio->audioSourceBg = s.CreateObject("Music").AddComponent<AudioSource>();
            audio->audioSourceFx = s.CreateObject("Fx").AddComponent<AudioSource>();
            audio->audioSourceFx2 = s.CreateObject("Fx2").AddComponent<AudioSource>();
            // Ten seconds outlast a test's few mixes of 64 samples, 0.064 s each, so a playing
            // clip doesn't run out between checks.
            audio->listBg = {Steady("music", 10.0f)};
            audio->listFx = {Steady("build", 10.0f)};

            GameObject& hudObject = s.CreateObject("Hud");
            hud = hudObject.AddComponent<Canvas>();
            hud->referenceResolution = OrientationManager::kPotraitResolution;
            GameObject& overObject = s.CreateObject("CanvasPanel");
            over = overObject.AddComponent<Canvas>();
            over->referenceResolution = OrientationManager::kPotraitResolution;
            Transform& h = hudObject.transform();
            // Makes a child of the HUD that has a RectTransform, which the bar and the window
            // fetch with GetComponent below. It holds the scene and the parent by reference, so it
            // can't be kept beyond this build.
            auto object = [&s, &h](const char* name, bool shown = true) {
                GameObject& o = s.CreateObject(name, &h);
                o.AddComponent<RectTransform>();
                o.SetActive(shown);
                return &o;
            };
            GameObject* bar = object("BottomNavigation");
            barImage = bar->AddComponent<Image>();
            barRect = bar->GetComponent<RectTransform>();
            // This is the height landscape expects; a portrait start must raise it to 141.1609 to
            // pass ExpectLayout.
            barRect->sizeDelta = {900, 112.6f};
            barImage->color = kNormal;
            levelPotrait = object("Potrait");
            levelLandscape = object("Landscape", false);
            distanceRow = object("PengaturanCameraView");
            effect = object("EfekBelakang");
            window = object("PanelSkill")->GetComponent<RectTransform>();
            // Position and scale match the portrait place given to layoutPlaces below, so a switch
            // to landscape has to bring it to y 60 and scale 1.
            window->anchoredPosition = {0, 120};
            window->transform().setLocalScale(Vector3(0.8f, 0.8f, 0.8f));
            news = object("PanelNews", false);
            buttonNews = object("ButtonNews");
            warning = object("PanelPeringatanOrientasi", false);
            GameObject* confirmObject = object("ButtonOrientation");
            confirm = confirmObject->AddComponent<Button>();

            auto slider = [&object](const char* name, float min, float max) {
                Slider* sl = object(name)->AddComponent<Slider>();
                sl->setMinValue(min);
                sl->setMaxValue(max);
                return sl;
            };
            // Tests pick by index, so the option text doesn't matter but the count does: quality
            // uses 0 to 2, orientation 0 for portrait and 1 for landscape.
            auto dropdown = [&object](const char* name, int count) {
                Dropdown* d = object(name)->AddComponent<Dropdown>();
                for (int i = 0; i < count; ++i)
                    d->options.push_back("option");
                return d;
            };
            follow = s.CreateObject("FollowCamera").AddComponent<VirtualCamera>();
            follow->cameraDistance = OrientationManager::kPotraitCameraDistance;
            follow->tilt = OrientationManager::kPotraitTilt;

            // Both exist before either is wired, because each holds a pointer to the other.
            setting = s.CreateObject("SettingGame").AddComponent<SettingGame>();
            orientation = s.CreateObject("OrientationManager").AddComponent<OrientationManager>();
            SettingGame& g = *setting;
            g.textTitleNews = s.CreateObject("TitleNews", &h).AddComponent<Text>();
            g.buttonNews = buttonNews;
            g.panelNews = news;
            g.panelPeringatanOrientasi = warning;
            g.orientationManager = orientation;
            g.gameVariable = game;
            g.audioManager = audio;
            g.sliderVolumeBg = slider("SliderVolumeBg", 0, 1);
            g.sliderVolumeFx = slider("SliderVolumeFx", 0, 1);
            g.sliderCameraDistance = slider("SliderCameraDistance", SettingGame::kCameraDistanceMin,
                                            SettingGame::kCameraDistanceMax);
            g.dropdownQuality = dropdown("DropdownQuality", 3);
            g.dropdownOrientation = dropdown("DropdownOrientation", 2);

            iklan = s.CreateObject("IklanRewarded").AddComponent<IklanRewarded>();
            iklan->gameVariable = game;
            // The bar is shared: IklanRewarded gets its RectTransform, and OrientationManager gets
            // the object and its image.
            iklan->bottomNav = barRect;

            OrientationManager& o = *orientation;
            o.pengaturanCameraView = distanceRow;
            o.settingGame = setting;
            o.gameVariable = game;
            o.buttonOrientation = confirm;
            o.canvasScaler = hud;
            o.canvasScaler2 = over;
            o.bottomNav = bar;
            o.efekBelakang = {effect};
            o.panelLevelUp = {levelPotrait, levelLandscape};
            o.followCamera = follow;
            o.iklanRewarded = iklan;
            o.imageBottom = barImage;
            o.normalColor = kNormal;
            o.landscapeColor = kLandscape;
            // The first place is portrait, the second landscape. ExpectLayout checks the position
            // and the scale; the middle pair is the same in both and isn't checked.
            o.layoutPlaces.push_back({window, {{0, 120}, {1300, 760}, 0.8f}, {{0, 60}, {1300, 760}, 1.0f}});
            // Comes after the default wiring and before the first frame, so it can override what
            // was set above and the components start with its values.
            if (loaded) loaded(g, *game);
        });
        r.Step();
    }

    // What the mixer plays for one block, as a level.
    float MixLevel() {
        std::vector<float> out(64);
        engine::World::current().Service<engine::AudioMixer>().Mix(out.data(), 64, 1, 1000);
        // One sample can speak for the block of 64 because the clips hold a constant level.
        return out[32];
    }
    // The layout on screen, checked item by item against one orientation's table.
    void ExpectLayout(bool potrait, float landscapeDistance = 15.0f) {
        using engine::ScreenOrientation;
        const engine::Vector2 resolution =
            potrait ? OrientationManager::kPotraitResolution : OrientationManager::kLandscapeResolution;
        // EXPECT rather than ASSERT throughout, so one call reports every wrong item and not just
        // the first.
        EXPECT_EQ(engine::Device::current().orientation(),
                  potrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
        EXPECT_EQ(hud->referenceResolution, resolution);
        EXPECT_EQ(over->referenceResolution, resolution);
        const float scale = potrait ? 1.0f : 0.5f;
        EXPECT_EQ(orientation->bottomNav->transform().localScale(), engine::Vector3(scale, scale, scale));
        EXPECT_EQ(barImage->color, potrait ? kNormal : kLandscape);
        // The bar as high as its orientation's no-banner layout, at half its height.
        EXPECT_FLOAT_EQ(barRect->sizeDelta.y, potrait ? 141.1609f : 112.6f);
        EXPECT_FLOAT_EQ(barRect->anchoredPosition.y, potrait ? 70.58044f : 56.3f);
        EXPECT_EQ(levelPotrait->activeSelf(), potrait);
        EXPECT_EQ(levelLandscape->activeSelf(), !potrait);
        EXPECT_EQ(distanceRow->activeSelf(), !potrait);
        // landscapeDistance counts only in landscape; portrait wants 20 whatever is passed. The
        // default of 15 is a new game's distance.
        EXPECT_EQ(follow->cameraDistance, potrait ? 20.0f : landscapeDistance);
        EXPECT_EQ(follow->tilt, potrait ? 60.0f : 65.0f);
        EXPECT_EQ(effect->activeSelf(), potrait);
        EXPECT_EQ(window->anchoredPosition, potrait ? engine::Vector2(0, 120) : engine::Vector2(0, 60));
        EXPECT_EQ(window->transform().localScale().x, potrait ? 0.8f : 1.0f);
    }

    // The two tints differ, so a bar left in the other orientation's colour fails ExpectLayout.
    static constexpr engine::Color kNormal{0.1f, 0.1f, 0.15f, 0.8f};
    static constexpr engine::Color kLandscape{0.3f, 0.1f, 0.1f, 0.9f};

    // Declared before the runner, so it is destroyed after it and the folder outlives the scene.
    TempFolder folder;
    engine::HeadlessRunner r;
    // These pointers are null until Start. The scene creates the objects, so tests don't delete
    // them, and a second Start points them all at the new scene.
    GameVariable* game = nullptr;
    AudioManager* audio = nullptr;
    SettingGame* setting = nullptr;
    OrientationManager* orientation = nullptr;
    engine::Canvas* hud = nullptr;
    engine::Canvas* over = nullptr;
    engine::Image* barImage = nullptr;
    engine::RectTransform* barRect = nullptr;
    IklanRewarded* iklan = nullptr;
    engine::GameObject* levelPotrait = nullptr;
    engine::GameObject* levelLandscape = nullptr;
    engine::GameObject* distanceRow = nullptr;
    engine::GameObject* effect = nullptr;
    engine::GameObject* news = nullptr;
    engine::GameObject* buttonNews = nullptr;
    engine::GameObject* warning = nullptr;
    engine::Button* confirm = nullptr;
    engine::RectTransform* window = nullptr;
    engine::VirtualCamera* follow = nullptr;
};
