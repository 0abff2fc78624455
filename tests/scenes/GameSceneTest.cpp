/*
 * Checks the game scene after its first frame and in short stretches of play: services, HUD,
 * piles, walking, sounds and walls. The fixture loads the scene, runs one frame and keeps raw
 * pointers to the player and the joystick, which are good only for that load. One test loads the
 * scene a second time with a probe component in it, to see the state at the moment when a save
 * would be restored.
 */
#include "scenes/game/GameScene.h"
#include "core/AudioManager.h"
#include "core/Coin3D.h"
#include "core/CoinSpawner.h"
#include "core/GameVariable.h"
#include "core/IdCreator.h"
#include "core/NotifikasiSistem.h"
#include "core/PlayerController.h"
#include "core/PlayerPickup.h"
#include "scenes/SceneList.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Sees the services as a class created right after them would: the save load's place.
class SaveLoadProbe : public Component {
public:
    // Places the probe's Awake after the services have registered and before the audio voices are
    // made; the test below checks both sides.
    static constexpr int kExecutionOrder = -1000;
    bool servicesRegistered = false;
    size_t voicesMade = 0;
    // The findings are stored at once, because by the time the test can look, the load has
    // finished and the voices exist.
    void Awake() override {
        servicesRegistered = GameVariable::Instance && CoinSpawner::Instance && NotifikasiSistem::Instance &&
                             IdCreator::Instance && AudioManager::Instance;
        if (AudioManager* audio = AudioManager::Instance.get()) {
            std::vector<AudioSource*> voices;
            audio->gameObject().GetComponents(voices);
            voicesMade = voices.size();
        }
    }
};

class GameScene : public ::testing::Test {
protected:
    void SetUp() override {
        scenes::AddScenesToBuild(r.world().scenes());
        r.Load(scenes::kGameScene);
        r.Step();
        player = FindObjectOfType<PlayerController>();
        joystick = FindObjectOfType<Joystick>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(joystick, nullptr);
    }
    // Holds the on-screen joystick pushed along (x, y); the press comes a frame before the drag.
    void Push(Vector2 direction) {
        // The offset is one joystick radius, so a direction of length 1, such as (0.7071, 0.7071),
        // gives a full push. The pointer is left down on return, so the player keeps walking in
        // the frames the caller runs next.
        const Vector2 press(640, 300);
        r.input().SetPointer(press, true);
        r.Step();
        r.input().SetPointer(press + direction * joystick->radiusPixels(), true);
    }
    std::vector<Coin3D*> Piles() { return FindObjectsOfType<Coin3D>(); }

    HeadlessRunner r;
    PlayerController* player = nullptr;
    Joystick* joystick = nullptr;
};

TEST_F(GameScene, StartsWithItsServicesTheHudAndPilesOnTheFloor) {
    GameVariable* gv = GameVariable::Instance.get();
    ASSERT_NE(gv, nullptr);
    ASSERT_NE(AudioManager::Instance.get(), nullptr);
    ASSERT_NE(CoinSpawner::Instance.get(), nullptr);
    ASSERT_NE(NotifikasiSistem::Instance.get(), nullptr);
    ASSERT_NE(IdCreator::Instance.get(), nullptr);
    EXPECT_EQ(&gv->gameObject().scene(), &r.scene());

    EXPECT_EQ(AudioManager::Instance->idleFxVoices(), 100);
    ASSERT_TRUE(AudioManager::Instance->audioSourceBg);
    EXPECT_TRUE(AudioManager::Instance->audioSourceBg->isPlaying());
    EXPECT_EQ(AudioManager::Instance->listFx.size(), 7u);

    ASSERT_TRUE(gv->textCoin && gv->textGem);
    EXPECT_EQ(gv->textCoin->text, "0");
    EXPECT_EQ(gv->textGem->text, "0");
    ASSERT_TRUE(NotifikasiSistem::Instance->panelNotifikasi);
    EXPECT_FALSE(NotifikasiSistem::Instance->panelNotifikasi->activeSelf());

    // Without this check an empty list would pass the loop below unnoticed.
    EXPECT_FALSE(Piles().empty());
    for (Coin3D* pile : Piles()) {
        EXPECT_EQ(pile->gameObject().tag(), "Coin");
        EXPECT_GT(pile->ammount, 0);
    }
    EXPECT_EQ(player->gameObject().tag(), "Player");
    EXPECT_NE(player->GetComponent<PlayerPickup>(), nullptr);
}

TEST_F(GameScene, ServicesRegisterBeforeTheSaveLoadAndVoicesComeAfterIt) {
    SaveLoadProbe* probe = nullptr;
    // Replaces the scene of the fixture, so player and joystick must not be used in this test. The
    // order is set before the probe is added, so that it already holds when the probe wakes.
    r.Load([&](Scene& s) {
        scenes::BuildGameScene(s);
        s.SetExecutionOrder<SaveLoadProbe>(SaveLoadProbe::kExecutionOrder);
        probe = s.CreateObject("Probe").AddComponent<SaveLoadProbe>();
    });
    EXPECT_TRUE(probe->servicesRegistered);
    EXPECT_EQ(probe->voicesMade, 0u);
    // No frame has been run since the load, so the voices went from none to 100 within the load
    // itself.
    EXPECT_EQ(AudioManager::Instance->idleFxVoices(), 100);
}

TEST_F(GameScene, ThePlayerWalksWithTheJoystickAndCollectsAPileIntoTheWallet) {
    GameVariable* gv = GameVariable::Instance.get();
    const size_t piles = Piles().size();
    const Vector3 start = player->transform().position();
    // The nearest pile lies up and to the right of the start.
    Push(Vector2(0.7071f, 0.7071f));
    // Stops in the first frame with money in the wallet, so that only one pile has been taken when
    // the amounts are compared.
    ASSERT_TRUE(r.RunUntil([&] { return gv->coin > 0; }, 3.0f));
    EXPECT_GT(player->transform().position().x, start.x);
    // Up on the joystick is +z in the world.
    EXPECT_GT(player->transform().position().z, start.z);
    EXPECT_EQ(gv->coin, 20.0f); // a pile of 10, doubled
    EXPECT_EQ(gv->textCoin->text, "20");
    EXPECT_EQ(Piles().size(), piles - 1);
}

TEST_F(GameScene, AHeadlessRunPlaysItsSoundsWithoutSynthesizingThem) {
    AudioManager& audio = *AudioManager::Instance;
    audio.PlayFx("notif");
    // Short enough that the effect is still sounding, which the idle count shows as fewer than
    // 100.
    r.Run(0.2f);
    EXPECT_TRUE(audio.audioSourceBg->isPlaying());
    EXPECT_LT(audio.idleFxVoices(), 100) << "the effect still sounds";
    for (const auto* list : {&audio.listBg, &audio.listFx})
        for (const AudioClipPtr& clip : *list)
            EXPECT_FALSE(clip->ready()) << clip->name();
}

TEST_F(GameScene, WallsHoldThePlayerInsideTheCafe) {
    r.input().SetKey(KeyCode::LeftArrow, true);
    // Long enough to reach the wall. The key stays down for the further second below, so a player
    // creeping slowly through the wall would be noticed too.
    r.Run(6.0f);
    const float x = player->transform().position().x;
    EXPECT_GT(x, -12.0f);
    EXPECT_LT(x, -10.0f);
    r.Run(1.0f);
    EXPECT_NEAR(player->transform().position().x, x, 1e-3f);
}

} // namespace
