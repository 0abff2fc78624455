/*
 * Rolls a gate open in a headless scene and follows its height, its position and the camera that
 * is live. The first opening lifts the gate camera's priority above the follow camera until the
 * roll ends. Calling again changes nothing. The scene is then saved and built anew by a second
 * start(): the flag comes back from the save, but the gate stands closed and opens without a shot.
 * The temporary folder is what links the two runs.
 */
#include "core/Tralis.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// On the first start the folder is still empty, so this load finds no save; on the second it reads
// what the test wrote.
class Loader : public Component {
public:
    void Awake() override { SceneSaver::LoadAll(scene(), "AutoSave.es3"); }
};

class TralisTest : public ::testing::Test {
protected:
    void start() {
        // Destroys the old world before the next is built; assigning alone would have both alive
        // for a moment.
        runner.reset();
        runner = std::make_unique<HeadlessRunner>();
        // Has to precede Load, since Loader reads the save from this folder when it awakes.
        SaveLibrary::current().setFolder(folder.path());
        runner->Load(
            [&](Scene& s) {
                s.SetExecutionOrder<Loader>(-1000);
                s.CreateObject("SaveGame").AddComponent<Loader>();
                GameObject& player = s.CreateObject("CameraPlayer");
                followCamera = player.AddComponent<VirtualCamera>();
                followCamera->priority = 10;
                GameObject& gate = s.CreateObject("Tralis");
                gate.transform().setLocalPosition({3, 0.5f, 7});
                gate.transform().setLocalScale({2, 1, 1});
                tralis = gate.AddComponent<Tralis>();
                GameObject& shot = s.CreateObject("CameraTralis");
                tralis->gateCamera = shot.AddComponent<VirtualCamera>();
                tralis->gateCamera->priority = 0;
            },
            "Game");
        runner->Step();
    }
    const Transform& gate() const { return tralis->transform(); }
    VirtualCamera* live() { return runner->scene().GetSystem<CameraBrain>().liveCamera(); }

    // Declared before runner, so it is destroyed after it and the folder outlasts the world.
    TempFolder folder;
    std::unique_ptr<HeadlessRunner> runner;
    // Points into the runner's scene, as followCamera does; both go stale on reset and are set
    // again by start().
    Tralis* tralis = nullptr;
    VirtualCamera* followCamera = nullptr;
};

TEST_F(TralisTest, TheFirstOpeningIsFilmedOnlyOnceInTheLifeOfTheSave) {
    start();
    EXPECT_EQ(live(), followCamera);
    tralis->OpenTralis();
    EXPECT_TRUE(tralis->firstOpen);
    EXPECT_EQ(tralis->gateCamera->priority, 20);
    runner->Run(2.5f);
    // Linear: halfway in height scale and position; the other axes stay.
    EXPECT_NEAR(gate().localScale().y, (1 + Tralis::openScaleY) / 2, 0.01f);
    EXPECT_NEAR(gate().localPosition().y, (0.5f + Tralis::openLocalY) / 2, 0.01f);
    EXPECT_EQ(gate().localScale().x, 2);
    EXPECT_EQ(gate().localPosition().z, 7);
    EXPECT_EQ(live(), tralis->gateCamera.get());
    // Together 5.05 s, just past the 5 s that the halfway values at 2.5 s imply, so the end values
    // must be exact.
    runner->Run(2.55f);
    EXPECT_FLOAT_EQ(gate().localScale().y, Tralis::openScaleY);
    EXPECT_FLOAT_EQ(gate().localPosition().y, Tralis::openLocalY);
    EXPECT_EQ(tralis->gateCamera->priority, 0);
    EXPECT_EQ(live(), followCamera);

    // Already up: a second call leaves it there, without a shot.
    tralis->OpenTralis();
    // Read before a frame runs, so even a brief raise of the priority would show.
    EXPECT_EQ(tralis->gateCamera->priority, 0);
    runner->Run(1.0f);
    EXPECT_FLOAT_EQ(gate().localScale().y, Tralis::openScaleY);
    ASSERT_TRUE(SceneSaver::SaveAll(runner->scene(), "AutoSave.es3"));

    // After a restart the gate is closed again and rolls up unfilmed.
    start();
    // Nothing has opened in this scene yet, so the flag can only reflect the save.
    EXPECT_TRUE(tralis->firstOpen);
    EXPECT_EQ(gate().localScale().y, 1);
    tralis->OpenTralis();
    for (int i = 0; i < 5; ++i) {
        runner->Run(1.0f);
        EXPECT_EQ(tralis->gateCamera->priority, 0);
        EXPECT_EQ(live(), followCamera);
    }
    EXPECT_FLOAT_EQ(gate().localScale().y, Tralis::openScaleY);
    EXPECT_FLOAT_EQ(gate().localPosition().y, Tralis::openLocalY);
}

} // namespace
