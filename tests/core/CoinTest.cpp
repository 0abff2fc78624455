/*
 * Follows coins from their spawning to the wallet. The spawner makes piles, either plain or tied
 * to a source with a slot counter; contact with the player lowers that counter and starts a flight
 * to the chest, and the landing credits the wallet and shows a floating amount. Contact and credit
 * are thus separate moments, and several tests act between them. The fixture keeps scene building
 * in Build, so that the save test can load the same scene a second time.
 */
#include "core/AnimasiCoin.h"
#include "core/AudioManager.h"
#include "core/Coin3D.h"
#include "core/CoinSpawner.h"
#include "core/FacingCamera.h"
#include "core/GameVariable.h"
#include "core/ICoinSource.h"
#include "core/PlayerPickup.h"

#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Stands in for the cashier and the facility queues: a row of slots and its counter.
class Source : public Component, public ICoinSource {
public:
    // Public so that tests can set and read directly what the coins change through the interface.
    int count = 0;
    std::vector<Ref<GameObject>> posisiSpawnCoin;
    int JumlahSpawn() const override { return count; }
    void SetJumlahSpawn(int value) override { count = value; }
};

// Differs from no turn at all and from the slots' 30 degrees, so a check can tell whose rotation a
// pile took.
const Vector3 kTemplateTurn(0, 45, 0);

Prefab CoinTemplate() {
    return Prefab{"Coin", [](Scene& s) -> GameObject& {
                      GameObject& o = s.CreateObject("Coin");
                      o.setTag("Coin");
                      // Not 1, so that a pop-in ending at the template's size differs from one
                      // ending at full scale.
                      o.transform().setLocalScale(Vector3(0.8f));
                      o.transform().setEulerAngles(kTemplateTurn);
                      auto* trigger = o.AddComponent<SphereCollider>();
                      trigger->isTrigger = true;
                      trigger->radius = 0.5f;
                      o.AddComponent<Coin3D>();
                      return o;
                  }};
}

Prefab AmountTemplate() {
    return Prefab{"AnimasiCoin", [](Scene& s) -> GameObject& {
                      GameObject& o = s.CreateObject("AnimasiCoin");
                      o.AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
                      auto* animasi = o.AddComponent<AnimasiCoin>();
                      animasi->textAmount = s.CreateObject("Text", &o.transform()).AddComponent<Text>();
                      return o;
                  }};
}

Prefab SparkleTemplate() {
    // A bare object is enough: the sparkle test needs only its position, its parent and its name.
    return Prefab{"Sparkle", [](Scene& s) -> GameObject& { return s.CreateObject("Sparkle"); }};
}

// The wallet, the sound service, the coin service, a camera and the player away from the piles.
class Coins : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before Load so that whatever the scene reads or writes goes to the temporary
        // folder.
        SaveLibrary::current().setFolder(folder.path());
        r.Load([this](Scene& s) { Build(s); }, "Game");
        r.Step();
    }
    // Sets every scene pointer of the fixture again, so after a second Load they name objects of
    // the new scene and not of the one before.
    void Build(Scene& s) {
        gv = s.CreateObject("GameVariable").AddComponent<GameVariable>();
        audio = s.CreateObject("AudioManager").AddComponent<AudioManager>();
        // 500 samples at 1000 a second last 0.5 s, longer than a pile's flight, so the voice of a
        // pickup can still be counted while the pile is in the air.
        audio->listFx = {AudioClip::Create("uang", std::vector<float>(500, 0.0f), 1000)};
        GameObject& spawnerObject = s.CreateObject("CoinSpawner");
        spawner = spawnerObject.AddComponent<CoinSpawner>();
        spawner->gameVariable = gv;
        spawner->templateCoin = CoinTemplate();
        spawner->templateAnimasiCoin = AmountTemplate();
        spawner->templateAnimasiBaru = SparkleTemplate();
        GameObject& sparkles = s.CreateObject("SparklePoint");
        sparkles.transform().setPosition(Vector3(0, 1, 10));
        spawner->spawnPoint = &sparkles;
        // Piles made from a registered template are written to the save and made again on loading.
        // Amounts and sparkles are not registered here.
        s.GetSystem<SaveTemplates>().Register(spawner->templateCoin);

        GameObject& cam = s.CreateObject("Main Camera");
        cam.AddComponent<SceneCamera>();
        // The two tests of facing the camera repeat this position as a constant, so they have to
        // change along with it.
        cam.transform().setPosition(Vector3(0, 12, -10));

        GameObject& p = s.CreateObject("Player");
        p.setTag("Player");
        // 12 units to the left of the place where most piles are put, so nothing is picked up
        // before a test calls WalkTo.
        p.transform().setPosition(Vector3(-10, 0, 0));
        p.AddComponent<CharacterController>();
        p.AddComponent<Animator>();
        pickup = p.AddComponent<PlayerPickup>();
        pickup->gameVariable = gv;
        GameObject& chest = s.CreateObject("Chest", &p.transform());
        // The chest is a child of the player and moves along, so a test that needs its position at
        // the contact has to copy it.
        chest.transform().setLocalPosition(Vector3(0, 1.2f, 0.2f));
        pickup->posisiDadaPlayer = &chest;
        player = &p;

        GameObject& place = s.CreateObject("Place");
        place.transform().setPosition(Vector3(2, 0, 3));
        spot = &place;

        kasir = s.CreateObject("Kasir").AddComponent<Source>();
        toilet = s.CreateObject("Toilet").AddComponent<Source>();
        for (int i = 0; i < 5; ++i) {
            GameObject& slot = s.CreateObject("Slot" + std::to_string(i));
            // Slots lie along z = 6 at x = 0 to 4, apart from the single place at z = 3.
            slot.transform().setPosition(Vector3(static_cast<float>(i), 0, 6));
            slot.transform().setEulerAngles(Vector3(0, 30, 0));
            kasir->posisiSpawnCoin.emplace_back(&slot);
        }
    }
    // Only moves the player. The contact is found by a later step, so each call needs one after
    // it.
    void WalkTo(const Vector3& p) { player->transform().setPosition(p); }
    std::vector<Coin3D*> Piles() { return r.scene().FindObjectsOfType<Coin3D>(); }
    std::vector<AnimasiCoin*> Amounts() { return r.scene().FindObjectsOfType<AnimasiCoin>(); }
    std::string AmountText() {
        auto amounts = Amounts();
        // Takes the last amount in the list as the newest one.
        return amounts.empty() ? "" : amounts.back()->textAmount->text;
    }
    int VoicesPlaying() {
        std::vector<AudioSource*> voices;
        audio->gameObject().GetComponents(voices);
        int n = 0;
        for (auto* v : voices)
            n += v->isPlaying() ? 1 : 0;
        return n;
    }

    TempFolder folder;
    HeadlessRunner r;
    GameVariable* gv = nullptr;
    AudioManager* audio = nullptr;
    CoinSpawner* spawner = nullptr;
    PlayerPickup* pickup = nullptr;
    GameObject* player = nullptr;
    GameObject* spot = nullptr;
    Source* kasir = nullptr;
    Source* toilet = nullptr;
};

TEST_F(Coins, CreditPathRaisesByVisitorIncomeThenDoublesInSinglePrecision) {
    struct Case {
        float amount;
        float percent;
        float credited;
        const char* text;
    };
    // 10 at 15 percent is 10 + 1.5 = 11.5, doubled to 23; 1 at 5 percent is 1.05, doubled to 2.1.
    // From a thousand up the label is shortened, so 1200 reads "+1.2k".
    const Case cases[] = {
        {10, 0, 20, "+20"},      {10, 15, 23, "+23"},
        {1, 5, 2.1f, "+2.1"},    {1, 0, 2, "+2"}, // a binned trash item with the default reward
        {600, 0, 1200, "+1.2k"},
    };
    for (const Case& c : cases) {
        // Credits add up, so the wallet is emptied for each case.
        gv->coin = 0;
        gv->persentaseIncreaseCoinVisitorIncome = c.percent;
        spawner->SpawnAnimasiCoin(c.amount, spot->transform());
        // Compared for exact equality below, so the operations have to stay in this order and in
        // float: another order could differ in the last bit. The rounded literal gets the looser
        // comparison.
        const float expected = (c.amount + (c.percent / 100.0f) * c.amount) * 2.0f;
        EXPECT_EQ(gv->coin, expected) << c.amount << " at " << c.percent;
        EXPECT_FLOAT_EQ(gv->coin, c.credited);
        EXPECT_EQ(AmountText(), c.text);
    }
    // The wallet keeps the fraction.
    gv->coin = 0;
    gv->persentaseIncreaseCoinVisitorIncome = 5;
    for (int i = 0; i < 10; ++i)
        spawner->SpawnAnimasiCoin(1, spot->transform());
    // Ten credits of 2.1 make 21; rounding each to a whole coin would give 20. The tolerance
    // covers the error of repeated float addition.
    EXPECT_NEAR(gv->coin, 21.0f, 1e-4f);
}

TEST_F(Coins, WalkingOverAPileFliesItToTheChestAndCreditsItOnce) {
    Coin3D* pile = spawner->SpawnCoin3d(10, spot->transform());
    ASSERT_NE(pile, nullptr);
    // The raw pile pointer dangles once the pile has landed, while the Ref turns false and can
    // still be tested.
    Ref<GameObject> pileObject = &pile->gameObject();
    EXPECT_EQ(pileObject->tag(), "Coin");
    EXPECT_EQ(pile->transform().position(), Vector3(2, 0.1f, 3));
    r.Step();

    WalkTo(Vector3(2, 0, 3));
    r.Step();
    EXPECT_TRUE(pile->firstEnter);
    EXPECT_EQ(VoicesPlaying(), 1); // "uang"
    EXPECT_EQ(gv->coin, 0.0f);
    // Walk off at once: the pile still lands where the chest was at the contact.
    const Vector3 chest = pickup->posisiDadaPlayer->transform().position();
    WalkTo(Vector3(-5, 0, 3));
    // At 0.2 s the pile is still flying and nothing is paid; 0.1 s later it has landed and 10 has
    // become 20.
    r.Run(0.2f);
    EXPECT_TRUE(pileObject);
    EXPECT_EQ(gv->coin, 0.0f);
    r.Run(0.1f);
    EXPECT_FALSE(pileObject);
    EXPECT_EQ(gv->coin, 20.0f);
    EXPECT_EQ(AmountText(), "+20");
    ASSERT_EQ(Amounts().size(), 1u);
    // Measured against the copied position: the player, and the chest with it, has been elsewhere
    // since the contact.
    EXPECT_NEAR(glm::length(Amounts()[0]->transform().position() - chest), 0.0f, 1e-4f);
    // Walking over the spot again finds nothing to take.
    WalkTo(Vector3(2, 0, 3));
    r.Step(5);
    EXPECT_EQ(gv->coin, 20.0f);
}

TEST_F(Coins, APileTouchedAgainDuringItsFlightIsIgnored) {
    kasir->count = 3;
    Coin3D* pile = spawner->SpawnCoin3dKasir(5, spot->transform(), *kasir);
    r.Run(1.05f); // past its pop-in
    WalkTo(Vector3(2, 0, 3));
    r.Step();
    ASSERT_TRUE(pile->firstEnter);
    ASSERT_EQ(kasir->count, 2);
    // Leave and come back while it flies (a few frames each, so the physics steps see both):
    // the second contact takes nothing again.
    WalkTo(Vector3(-5, 0, 3));
    // The contact and these two moves take 1 + 3 + 3 = 7 frames, about 0.12 s, which is well
    // within the flight.
    r.Step(3);
    WalkTo(Vector3(2, 0, 3));
    r.Step(3);
    ASSERT_TRUE(pile->gameObject().alive()) << "still in flight";
    EXPECT_EQ(kasir->count, 2) << "the slot counter is lowered once";
    EXPECT_EQ(VoicesPlaying(), 1) << "one \"uang\"";
    r.Run(0.5f);
    EXPECT_EQ(gv->coin, 10.0f);
    EXPECT_EQ(VoicesPlaying(), 0);
}

TEST_F(Coins, APileDestroyedInFlightCreditsNothing) {
    Coin3D* pile = spawner->SpawnCoin3d(10, spot->transform());
    r.Step();
    WalkTo(Vector3(2, 0, 3));
    r.Step();
    ASSERT_TRUE(pile->firstEnter);
    // The contact has already happened, so this shows that payment hangs on the landing and not on
    // the touch.
    Destroy(&pile->gameObject()); // a build zone swallowing it, say
    r.Run(1.0f);
    EXPECT_EQ(gv->coin, 0.0f);
    EXPECT_TRUE(Amounts().empty());
}

TEST_F(Coins, SlotsAreUsedInTurnAndTheCursorWrapsToZeroWithoutCounting) {
    std::vector<int> slots;
    for (int i = 0; i < 7; ++i) {
        // Five calls give slots 0 to 4 and raise the counter to 5. The sixth finds it past the
        // last slot, returns 0 and resets it without counting; the seventh returns 0 again and
        // raises it to 1. Slot 0 therefore gets three piles in all.
        const int slot = kasir->TakeCoinSlot(static_cast<int>(kasir->posisiSpawnCoin.size()));
        slots.push_back(slot);
        spawner->SpawnCoin3dKasir(10, kasir->posisiSpawnCoin[static_cast<size_t>(slot)]->transform(), *kasir);
    }
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 4, 0, 0}));
    EXPECT_EQ(kasir->JumlahSpawn(), 1);
    EXPECT_EQ(Piles().size(), 7u);
}

TEST_F(Coins, SourcePilesPopInAtTheirSlot) {
    const Transform& slot = kasir->posisiSpawnCoin[2]->transform();
    Coin3D* pile = spawner->SpawnCoin3dKasir(10, slot, *kasir);
    // Read before any step, while the pop-in is still at its start; after 1.05 s the pile has the
    // template's 0.8.
    EXPECT_EQ(pile->transform().localScale(), Vector3(0));
    EXPECT_EQ(pile->transform().position(), slot.position());
    // A pile from a source takes the slot's 30 degrees, not the template's 45.
    EXPECT_LT(Quat::Angle(pile->transform().rotation(), slot.rotation()), 1e-3f);
    EXPECT_EQ(pile->ammount, 10);
    EXPECT_EQ(pile->triggerNpcKasir.get(), kasir);
    r.Run(1.05f);
    EXPECT_NEAR(pile->transform().localScale().x, 0.8f, 1e-5f);
    // A pile without a source has no pop-in.
    Coin3D* plain = spawner->SpawnCoin3d(3, spot->transform());
    EXPECT_EQ(plain->transform().localScale(), Vector3(0.8f));
    EXPECT_FALSE(plain->triggerNpcKasir);
}

TEST_F(Coins, APlainPileLiesInTheTemplatesRotationAndSizeWhateverThePlaceIsTurnedTo) {
    // With the place at 120 degrees and the template at 45, the angle checked below shows which of
    // them the plain pile follows.
    spot->transform().setEulerAngles(Vector3(0, 120, 0));
    Coin3D* plain = spawner->SpawnCoin3d(3, spot->transform());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->transform().position(), Vector3(2, 0.1f, 3));
    EXPECT_LT(Quat::Angle(plain->transform().rotation(), Quat::Euler(kTemplateTurn)), 1e-3f);
    EXPECT_EQ(plain->transform().localScale(), Vector3(0.8f));
    // Still saved with the scene.
    const auto& saved = r.scene().GetSystem<SaveTemplates>().instances();
    EXPECT_TRUE(std::any_of(saved.begin(), saved.end(), [&](const SaveTemplates::Instance& i) {
        return i.object.get() == &plain->gameObject();
    }));
}

TEST_F(Coins, TakingAPileLowersItsSourcesCountThiefOnlyTheCashiers) {
    kasir->count = 3;
    toilet->count = 2;
    spawner->SpawnCoin3dKasir(10, spot->transform(), *kasir);
    // This pile is for the thief, while the toilet pile at slot 0 is left for the player, so the
    // same counter can be seen to react to one and not to the other.
    Coin3D* toiletPile = spawner->SpawnCoin3dToilet(10, kasir->posisiSpawnCoin[4]->transform(), *toilet);
    spawner->SpawnCoin3dToilet(10, kasir->posisiSpawnCoin[0]->transform(), *toilet);
    Coin3D* thiefsCashierPile = spawner->SpawnCoin3dKasir(10, kasir->posisiSpawnCoin[1]->transform(), *kasir);
    r.Step();

    WalkTo(Vector3(2, 0, 3));
    r.Step();
    EXPECT_EQ(kasir->count, 2);

    toiletPile->DiambilMaling();
    EXPECT_EQ(toilet->count, 2);
    thiefsCashierPile->DiambilMaling();
    EXPECT_EQ(kasir->count, 1);
    r.Run(1.0f);
    // The thief's piles credit nothing and play nothing; only the player's pile paid.
    EXPECT_EQ(gv->coin, 20.0f);

    // Slot 0, where the remaining toilet pile lies: the player's pickup lowers the toilet's
    // counter from 2 to 1.
    WalkTo(Vector3(0, 0, 6));
    r.Step();
    EXPECT_EQ(toilet->count, 1);
    // A count at 0 stays at 0.
    kasir->count = 0;
    // The pile outlives its counter's value here, and the taking must not push the counter to -1.
    spawner->SpawnCoin3dKasir(1, kasir->posisiSpawnCoin[3]->transform(), *kasir)->DiambilMaling();
    EXPECT_EQ(kasir->count, 0);
}

TEST_F(Coins, EveryFourthPaymentStepShowsASparkleForHalfASecond) {
    int shown = 0;
    for (int i = 0; i < 40; ++i) {
        // Sparkles come 0.4 s apart and last 0.5 s, so an old one may still be a child when the
        // next appears. Comparing the count right before and after the call, with no step between,
        // still reveals the new one.
        const size_t before = spawner->transform().childCount();
        spawner->SpawnVFxCoin();
        if (static_cast<size_t>(spawner->transform().childCount()) > before) {
            ++shown;
            EXPECT_EQ(i % 4, 0) << i;
            // The newest child is the last one, so an older sparkle is not measured again.
            Transform* sparkle = spawner->transform().GetChild(spawner->transform().childCount() - 1);
            const Vector3 offset = sparkle->position() - spawner->spawnPoint->transform().position();
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_LE(std::abs(offset[axis]), 0.5f);
        }
        r.Step(1, 0.1f);
    }
    // Calls 0, 4, 8 and so on up to 36 show one: 40 / 4 = 10.
    EXPECT_EQ(shown, 10);
    r.Run(0.6f);
    EXPECT_EQ(r.scene().Find("Sparkle"), nullptr);
}

TEST_F(Coins, TheFloatingAmountPopsMirroredFacesTheCameraAndGoes) {
    spawner->SpawnAnimasiCoin(10, spot->transform());
    ASSERT_EQ(Amounts().size(), 1u);
    Ref<GameObject> amount = &Amounts()[0]->gameObject();
    EXPECT_EQ(amount->transform().localScale(), Vector3(0));
    // Just before its end: the amount still exists at 0.98 s and is gone by 1.08 s.
    r.Run(0.98f);
    ASSERT_TRUE(amount);
    const Vector3 toCamera = glm::normalize(Vector3(0, 12, -10) - amount->transform().position());
    EXPECT_NEAR(glm::dot(amount->transform().forward(), toCamera), 1.0f, 1e-4f);
    // The sign matters as much as the size: x grows from 0 towards -1, which mirrors the label
    // while its forward axis points at the camera.
    EXPECT_LT(amount->transform().localScale().x, -0.9f);
    r.Run(0.1f);
    EXPECT_FALSE(amount);
}

TEST_F(Coins, LabelsFaceTheCameraUnlessItIsRightThere) {
    GameObject& label = r.scene().CreateObject("Label");
    label.AddComponent<FacingCamera>();
    label.transform().setPosition(Vector3(4, 1, 4));
    r.Step();
    const Vector3 toCamera = glm::normalize(Vector3(0, 12, -10) - label.transform().position());
    EXPECT_NEAR(glm::dot(label.transform().forward(), toCamera), 1.0f, 1e-4f);

    // Only 0.05 from the camera, too near for a useful direction, so the label has to keep the 90
    // degrees set next.
    label.transform().setPosition(Vector3(0.05f, 12, -10));
    label.transform().setEulerAngles(Vector3(0, 90, 0));
    r.Step();
    EXPECT_NEAR(label.transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(Coins, PilesLyingInTheCafeAreSavedAndComeBackWithoutASource) {
    spawner->SpawnCoin3dKasir(15, kasir->posisiSpawnCoin[1]->transform(), *kasir);
    spawner->SpawnCoin3d(7, spot->transform());
    r.Step();
    ASSERT_TRUE(SceneSaver::SaveAll(r.scene(), "AutoSave.es3"));

    // The next run of the game scene.
    r.Load(
        [this](Scene& s) {
            // Build runs first because it registers the coin template that loading needs to make
            // the saved piles again.
            Build(s);
            SceneSaver::LoadAll(s, "AutoSave.es3");
        },
        "Game");
    r.Step();
    auto piles = r.scene().FindObjectsOfType<Coin3D>();
    ASSERT_EQ(piles.size(), 2u);
    std::vector<int> amounts;
    for (Coin3D* p : piles) {
        amounts.push_back(p->ammount);
        // The amount comes back from the save but the link to the cashier does not, although one
        // of these piles was made with it.
        EXPECT_FALSE(p->triggerNpcKasir);
    }
    // Sorted so that the check does not depend on the order in which piles are restored.
    std::sort(amounts.begin(), amounts.end());
    EXPECT_EQ(amounts, (std::vector<int>{7, 15}));
    // Taking a restored pile lowers no counter.
    kasir->count = 2;
    // Slot 1, where the restored pile of 15 lies. It pays 15 * 2 = 30, while the cashier's counter
    // stays at 2.
    player->transform().setPosition(Vector3(1, 0, 6));
    r.Run(0.5f);
    EXPECT_EQ(kasir->count, 2);
    EXPECT_EQ(gv->coin, 30.0f);
}

} // namespace
