/*
 * Runs the real game scene headless to check the free gift zone: where it lies, that walking into
 * it opens the gift panel and a claim pays out, and that saved claims still count after a restart.
 * Each test puts its files in a temporary folder and then calls Start, which builds a new runner
 * over that folder. The settings path is shared by the whole process, so it is pointed at the
 * folder before a test and put back after it.
 */
#include "core/GameVariable.h"
#include "scenes/SceneList.h"
#include "scenes/game/GameSceneConfig.h"
#include "services/FreeGift.h"
#include "services/RatingGame.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"
#include "platform/Save.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

using namespace engine;
namespace cfg = scenes::game_config;

namespace {

// The game scene with every outbound link set in its settings file.
class FreeGiftScene : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("settings.json", R"({"links": {"store": "https://store.example.org/cafe",
            "youtube": "https://video.example.org/@cafe", "tiktok": "https://clips.example.org/@cafe",
            "instagram": "https://photos.example.org/cafe"}, "save": {"repeat": false}})");
        Settings::setPath(folder / "settings.json");
    }
    // The runner goes first, while the settings path and the folder it ran on are still in place.
    void TearDown() override {
        runner.reset();
        Settings::setPath(Settings::defaultPath());
    }
    // Can be called repeatedly within one test: the folder is kept, so a new start sees whatever
    // was written there. The last step runs one frame, so tests look at a scene that has already
    // begun.
    void Start() {
        // Without this reset, make_unique would build the new runner while the old one was still
        // alive.
        runner.reset();
        runner = std::make_unique<HeadlessRunner>();
        // Set before the load, because the saved claims in this folder decide how the scene
        // starts.
        SaveLibrary::current().setFolder(folder.path());
        scenes::AddScenesToBuild(runner->world().scenes());
        runner->Load(scenes::kGameScene);
        runner->Step();
    }
    // The search includes inactive objects, since the zone is expected to be switched off once
    // every gift is claimed.
    FreeGift& gift() { return *runner->scene().FindObjectOfType<FreeGift>(true); }
    RatingGame& rating() { return *runner->scene().FindObjectOfType<RatingGame>(true); }

    TempFolder folder;
    std::unique_ptr<HeadlessRunner> runner;
};

// Height is ignored and the edge counts as inside: with a centre at x 0 and an extent of 2, x 2 is
// in and x 2.1 is out.
bool Inside(const Bounds& b, const Vector3& p) {
    return std::abs(p.x - b.center.x) <= b.extents.x && std::abs(p.z - b.center.z) <= b.extents.z;
}

TEST_F(FreeGiftScene, TheZoneLiesClearOfEveryOtherVolumeQueueAndPost) {
    Start();
    ASSERT_TRUE(gift().gameObject().activeInHierarchy());
    const Bounds zone = gift().GetComponent<BoxCollider>()->bounds();
    for (Collider* other : runner->scene().FindObjectsOfType<Collider>(true)) {
        // The zone's own collider would always intersect itself.
        if (&other->gameObject() == &gift().gameObject()) continue;
        EXPECT_FALSE(zone.Intersects(other->bounds())) << other->gameObject().name();
    }
    for (const Vector3& slot : cfg::kQueueSlots)
        EXPECT_FALSE(Inside(zone, slot));
    for (const Vector3& post : {cfg::kPlayerStart, cfg::kKaryawanKopiHome, cfg::kKaryawanTisuHome,
                                cfg::kSecurityPost, cfg::kTempatCegatMaling, cfg::kFirstSpawnPoint})
        EXPECT_FALSE(Inside(zone, post)) << post.x << ", " << post.z;
    for (const auto& pile : cfg::kStarterPiles)
        EXPECT_FALSE(Inside(zone, pile.position));
    // The advert offers come later, at their own places.
    for (const Vector3& place : cfg::kOfferPlaces)
        EXPECT_FALSE(zone.Intersects(
            Bounds(place + Vector3(0, cfg::kOfferTriggerSize.y * 0.5f, 0), cfg::kOfferTriggerSize)))
            << place.x << ", " << place.z;
}

TEST_F(FreeGiftScene, ThePlayerWalksFromItsStartIntoTheZoneAndTheGiftPanelOpens) {
    Start();
    FreeGift& g = gift();
    ASSERT_FALSE(g.panelGift->activeSelf());
    const Vector3 target = cfg::kFreeGiftPosition;
    GameObject& player = *runner->scene().FindWithTag("Player");
    // The key is let go short of the middle: the player slows down over a few frames.
    runner->input().SetKey(KeyCode::LeftArrow, true);
    // Only x is steered, so the start must lie to the right of the zone and level with it.
    ASSERT_TRUE(runner->RunUntil([&] { return player.transform().position().x <= target.x + 2.0f; }, 10.0f));
    runner->input().SetKey(KeyCode::LeftArrow, false);
    EXPECT_TRUE(runner->RunUntil([&] { return g.panelGift->activeSelf(); }, 5.0f))
        << player.transform().position().x << " " << player.transform().position().z;
    // Read as the panel opens, when the progress image must be full to within 0.05.
    EXPECT_NEAR(g.imageFillProgress->fillAmount(), 1.0f, 0.05f);

    // A claim pays into the wallet, without the visitor-income raise or the doubling.
    const float before = g.gameVariable->coin;
    g.buttonSubscribe->onClick.Invoke();
    // The reward panel may take some frames to appear, so the claim waits for it.
    ASSERT_TRUE(runner->RunUntil([&] { return g.panelReward->activeSelf(); }, 2.0f));
    g.buttonClaimReward->onClick.Invoke();
    EXPECT_FLOAT_EQ(g.gameVariable->coin, before + FreeGift::kReward);
    EXPECT_FALSE(g.panelGiftYoutube->activeSelf());
    EXPECT_TRUE(g.panelGiftTiktok->activeSelf());
}

TEST_F(FreeGiftScene, SavedClaimsAndRatingKeepTheZoneAndThePromptAwayInLaterRuns) {
    struct Case {
        const char* what;
        const char* file;
        bool zone;
        bool youtubeCard;
        bool asked;
    };
    // The zone stays until all three gifts are claimed. With only subscribeYoutube saved, its card
    // is gone, but two gifts remain, so the zone is still active. The rating prompt depends on its
    // own flag.
    const Case cases[] = {
        {"a new game", "", true, true, true},
        {"one gift claimed", R"({"objects": {"Cafe/FreeGift": {"FreeGift": {"subscribeYoutube": true}}}})",
         true, false, true},
        {"every gift claimed and the game rated", R"({"objects": {
            "Cafe/FreeGift": {"FreeGift": {"subscribeYoutube": true, "followTiktok": true, "followIg": true}},
            "RatingGame": {"RatingGame": {"giftRating": true}}}})",
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.file)
            folder.write("AutoSave.es3", c.file);
        else
            std::filesystem::remove(folder / "AutoSave.es3");
        Start();
        EXPECT_EQ(gift().gameObject().activeSelf(), c.zone);
        EXPECT_EQ(gift().panelGiftYoutube->activeSelf(), c.youtubeCard);
        // Checks that the prompt is scheduled, without waiting for it to show.
        EXPECT_EQ(rating().IsInvoking("ShowRating"), c.asked);
        runner->Run(3.0f);
        EXPECT_EQ(gift().gameObject().activeSelf(), c.zone) << "still, once the scene runs";
    }
}

} // namespace
