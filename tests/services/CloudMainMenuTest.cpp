/*
 * Runs the real start-up scene through sign-in, download and loading until a small game scene
 * appears or an error panel shows. Start registers both scenes, loads the first and finds its
 * menu; download() then carries a test past the 1 s wait to the point where the reply has taken
 * effect. After that a test needs about 1.2 s more, because the loaded scene is held for 1 s at a
 * full bar. The local save and the endpoint's copy hold different bytes, so local() tells which
 * one won.
 */
#include "services/CloudFixture.h"

#include "scenes/startup/StartUpScene.h"
#include "services/CloudClient.h"
#include "services/CloudMainMenu.h"
#include "services/OpenSceneManager.h"
#include "services/SignInService.h"

#include "platform/Device.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The start-up scene before a stand-in game scene that only marks its arrival.
class CloudMainMenuTest : public CloudFixture {
protected:
    // Mode, stored copies and identity must be set before this call, because the menu begins its
    // work as the scene starts.
    void Start(PlatformKind kind = PlatformKind::Desktop) {
        Device::current().setPlatform(kind);
        SceneLoader& scenes = runner->world().scenes();
        // The build list belongs to the world, which lives for the whole test, so repeated calls
        // must not add the scenes twice. StartUp goes in first and is therefore the index 0 loaded
        // below.
        if (scenes.sceneCountInBuildSettings() == 0) {
            scenes.AddToBuild({"StartUp", scenes::BuildStartUpScene});
            scenes.AddToBuild({"Game", [](Scene& s) { s.CreateObject("GameMarker"); }});
        }
        // Spreads the load over two frames, so the bar has a halfway value that can be checked.
        scenes.asyncFrames = 2;
        runner->Load(0);
        menu = runner->scene().FindObjectOfType<CloudMainMenu>();
        runner->Step();
    }
    bool inGame() { return runner->scene().name() == "Game"; }
    bool shown(const Ref<GameObject>& panel) { return panel && panel->activeSelf(); }
    // Past the download's 1 s wait, until the request is answered and the load begins or a panel shows.
    bool download() {
        runner->Run(1.05f);
        // inGame() is asked first on purpose: menu is a plain pointer into the start-up scene and
        // must not be read once the game scene has replaced it.
        return awaitNetwork([&] {
            return inGame() || (menu && (shown(menu->downloadGagal) || menu->progressBar->value() > 0));
        });
    }
    std::string deviceUser() {
        return CloudClient::UserText(Device::current().uniqueId(), Device::current().name());
    }

    CloudMainMenu* menu = nullptr;
};

} // namespace

// The bar shows load progress divided by 0.9, so 0.45 reads as 0.5 and 0.9 as 1.0. The scene
// switch comes 1 s after the bar is full: not at 0.95 s, but by 1.05 s.
TEST_F(CloudMainMenuTest, TheBarHoldsFullUntilTheGameSceneActivates) {
    Start();
    ASSERT_TRUE(download());
    // download() may return with the bar already at its first value, so the loop below steps only
    // while it is under 0.4. The reference is good only until the scene switches.
    Slider& bar = *menu->progressBar;
    // Two load frames: 0.45, then 0.9.
    for (int i = 0; i < 4 && bar.value() < 0.4f; ++i)
        runner->Step(1, 0.0001f);
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
    runner->Step(1, 0.0001f);
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
    runner->Run(0.95f);
    EXPECT_FALSE(inGame()) << "activation waits 1 s at a full bar";
    runner->Run(0.1f);
    EXPECT_TRUE(inGame());
}

// A missing copy counts as a new player and loads the game; a faulty reply shows the error panel,
// does not load and leaves no local file. The new-player case runs first, before a copy has been
// stored for this device.
TEST_F(CloudMainMenuTest, TheDesktopDownloadsAndThenLoads) {
    struct Case {
        const char* what;
        bool cloudCopy;
        CloudEndpoint::Mode mode;
        bool loads;
    };
    using Mode = CloudEndpoint::Mode;
    for (const Case& c :
         {Case{"a new player", false, Mode::Normal, true}, Case{"a stored copy", true, Mode::Normal, true},
          Case{"403", true, Mode::Status403, false}, Case{"500", true, Mode::Status500, false},
          Case{"an HTML page", true, Mode::DownloadHtml, false},
          Case{"a cut-off answer", true, Mode::Drop, false}}) {
        SCOPED_TRACE(c.what);
        // Without this reset, the sync key and file from an earlier pass would affect whether the
        // next download is taken.
        library().DeleteKey(CloudClient::kSyncKey);
        library().DeleteFile("AutoSave.es3");
        if (c.cloudCopy) endpoint.store(deviceUser(), kOtherSave);
        endpoint.setMode(c.mode);
        Start();
        ASSERT_TRUE(download());
        runner->Run(1.2f);
        EXPECT_EQ(inGame(), c.loads);
        if (!c.loads) {
            EXPECT_TRUE(shown(menu->downloadGagal));
        }
        EXPECT_EQ(local(), c.loads && c.cloudCopy ? kOtherSave : "");
        endpoint.setMode(Mode::Normal);
        endpoint.store(deviceUser(), "");
    }
}

// Only one exact sentence in a 404 marks a new player. Letter case is free, but the last example
// fails for different words and the third merely for its missing full stop.
TEST_F(CloudMainMenuTest, TheNewPlayerTextCountsInAnyCase) {
    struct Case {
        int status;
        std::string body;
        bool loads;
    };
    for (const Case& c :
         {Case{404, "file autosave.es3 was not found on the server.", true},
          Case{404, "FILE AUTOSAVE.ES3 WAS NOT FOUND ON THE SERVER.", true},
          Case{404, "File AutoSave.es3 was not found on the server", false}, Case{404, "Not found", false}}) {
        SCOPED_TRACE(c.body);
        endpoint.answer(c.status, c.body);
        Start();
        ASSERT_TRUE(download());
        runner->Run(1.2f);
        EXPECT_EQ(inGame(), c.loads);
    }
}

// Releasing the held reply after the time-out must change nothing: 2 s later the game has not
// loaded and the local bytes are the same.
TEST_F(CloudMainMenuTest, AStuckDownloadGivesUpAtTwentySeconds) {
    writeLocal(kSave);
    endpoint.store(deviceUser(), kOtherSave);
    endpoint.setMode(CloudEndpoint::Mode::Hang);
    Start();
    runner->Run(19.9f);
    EXPECT_FALSE(shown(menu->downloadGagal));
    runner->Run(0.6f);
    EXPECT_TRUE(shown(menu->downloadGagal));
    endpoint.Release();
    runner->Run(2.0f);
    EXPECT_FALSE(inGame());
    EXPECT_EQ(local(), kSave) << "the stopped download never writes";
}

// 3 s is enough for the wait, the load and the 1 s hold, with no download in between.
TEST_F(CloudMainMenuTest, WithoutAHostTheGamePlaysLocally) {
    useHost("");
    writeLocal(kSave);
    Start();
    runner->Run(3.0f);
    EXPECT_TRUE(inGame());
    EXPECT_TRUE(runner->log().Contains("no cloud host", LogLevel::Warning));
    EXPECT_EQ(local(), kSave);
}

// The local file was written directly and never uploaded, so the differing cloud copy must not
// replace it.
TEST_F(CloudMainMenuTest, TheDesktopKeepsProgressNotYetUploaded) {
    writeLocal(kSave);
    endpoint.store(deviceUser(), kOtherSave);
    Start();
    ASSERT_TRUE(download());
    runner->Run(1.2f);
    EXPECT_TRUE(inGame());
    EXPECT_EQ(local(), kSave);
}

// A stored id skips both sign-in and download. 1.2 s covers only the hold at the full bar; a
// download would add its own 1 s wait and miss this limit.
TEST_F(CloudMainMenuTest, APhoneWithAStoredIdLoadsAtOnce) {
    library().Save<std::string>("id", "player-1");
    Start(PlatformKind::Mobile);
    EXPECT_EQ(menu->id, "player-1");
    EXPECT_EQ(menu->username, "");
    EXPECT_FALSE(SignInService::current().activated());
    runner->Run(1.2f);
    EXPECT_TRUE(inGame());
    EXPECT_TRUE(endpoint.requests().empty());
}

// The sign-in times out at 10 s, but the request stays open. An answer at about 12 s still stores
// both keys at once and starts the download under the new identity.
TEST_F(CloudMainMenuTest, ALateSignInStillStoresTheIdentityAndDownloads) {
    endpoint.store(CloudClient::UserText("player-1", "Ana"), kOtherSave);
    Start(PlatformKind::Mobile);
    SignInService& signIn = SignInService::current();
    EXPECT_TRUE(signIn.activated());
    ASSERT_TRUE(signIn.pending());
    runner->Run(9.9f);
    EXPECT_FALSE(shown(menu->loginGagal));
    runner->Run(0.2f);
    EXPECT_TRUE(shown(menu->loginGagal));
    EXPECT_TRUE(runner->log().Contains("Login Timeout: ", LogLevel::Warning));
    runner->Run(2.0f);
    ASSERT_TRUE(signIn.Answer(SignInService::Status::Success, "player-1", "Ana"));
    EXPECT_EQ(library().Load<std::string>("id", ""), "player-1");
    EXPECT_EQ(library().Load<std::string>("username", ""), "Ana");
    ASSERT_TRUE(download());
    runner->Run(1.2f);
    EXPECT_TRUE(inGame());
    EXPECT_EQ(local(), kOtherSave);
}

// A cancelled sign-in counts as completed, so running past the 10 s limit logs no time-out. The
// player stays on the menu and can start another attempt.
TEST_F(CloudMainMenuTest, AFailedSignInStoresNothing) {
    Start(PlatformKind::Mobile);
    ASSERT_TRUE(SignInService::current().Answer(SignInService::Status::Canceled));
    EXPECT_TRUE(menu->isLoginCompleted);
    EXPECT_TRUE(shown(menu->loginGagal));
    EXPECT_FALSE(library().KeyExists("id"));
    runner->Run(12.0f);
    EXPECT_FALSE(runner->log().Contains("Login Timeout: "));
    EXPECT_FALSE(inGame());
    // Its button tries again.
    menu->Login();
    EXPECT_TRUE(SignInService::current().pending());
}

// With neither sign-in nor download started for this platform, 3 s pass without a load until
// Loading() is called.
TEST_F(CloudMainMenuTest, AnotherPlatformWaitsForItsButtons) {
    Start(PlatformKind::Other);
    runner->Run(3.0f);
    EXPECT_FALSE(inGame());
    EXPECT_TRUE(endpoint.requests().empty());
    menu->Loading();
    runner->Run(1.2f);
    EXPECT_TRUE(inGame());
}

TEST_F(CloudMainMenuTest, OpenSceneSwitchesByName) {
    Start(PlatformKind::Other);
    runner->scene().FindObjectOfType<OpenSceneManager>()->OpenScene("Game");
    runner->Step();
    EXPECT_TRUE(inGame());
}
