#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Navigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace engine;

namespace {

// The same room as the world tests, built from scene objects: a 12 x 8 floor, a wall along x = 0 from
// z = -4 to 2, and an island floor to the right that nothing reaches. Walkable edges at |x| 5.5, |z| 3.5.
void buildRoom(Scene& s) {
    GameObject& floor = s.CreateObject("floor");
    floor.AddComponent<NavMeshSurface>()->size = Vector3(12, 0, 8);
    GameObject& island = s.CreateObject("island");
    island.transform().setPosition({9, 0, 0});
    island.AddComponent<NavMeshSurface>()->size = Vector3(3, 0, 3);
    GameObject& wall = s.CreateObject("wall");
    wall.transform().setPosition({0, 0.5f, -1});
    wall.AddComponent<NavMeshObstacleBox>()->size = Vector3(0.4f, 1, 6);
}

bool arrived(const NavMeshAgent& a) {
    return !a.pathPending() && a.remainingDistance() <= 0.1f;
}

float flatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Game code as it would use an agent: sets a destination from its own Update and applies the
// arrival test once a frame from then on, noting what it sees.
struct Walker : Component {
    NavMeshAgent* agent = nullptr;
    Vector3 target{0};
    int goOnFrame = -1;
    int frames = 0;
    int pendingFrames = 0;
    int arrivedOnFrame = -1;
    // Staff check the path before arrival from the frame after the destination was set, and take a walk
    // with no path as failed.
    bool lostPath = false;
    bool pathOnArrival = false;
    std::vector<Vector3> seen; // transform position at each Update
    void Awake() override { agent = GetComponent<NavMeshAgent>(); }
    void Update() override {
        seen.push_back(transform().position());
        if (frames == goOnFrame) {
            EXPECT_TRUE(agent->SetDestination(target));
        }
        if (goOnFrame >= 0 && frames >= goOnFrame && arrivedOnFrame < 0) {
            if (agent->pathPending()) ++pendingFrames;
            if (frames > goOnFrame && !agent->hasPath()) lostPath = true;
            if (arrived(*agent)) {
                arrivedOnFrame = frames;
                pathOnArrival = agent->hasPath();
            }
        }
        ++frames;
    }
};

GameObject& makeWalker(Scene& s, Vector3 at, std::string name = "walker") {
    GameObject& o = s.CreateObject(std::move(name));
    o.transform().setPosition(at);
    o.AddComponent<NavMeshAgent>();
    o.AddComponent<Walker>();
    return o;
}

class NavMeshAgentTest : public ::testing::Test {
protected:
    // Loads the room plus whatever extra() makes.
    Scene& load(const std::function<void(Scene&)>& extra) {
        return runner.Load([&](Scene& s) {
            buildRoom(s);
            extra(s);
        });
    }
    HeadlessRunner runner;
};

TEST_F(NavMeshAgentTest, WalksItsObjectAroundTheWallAfterTheFrameCallbacks) {
    Walker* w = nullptr;
    load([&](Scene& s) {
        w = makeWalker(s, {-3, 0, -2}).GetComponent<Walker>();
        w->target = Vector3(3, 0, -2);
        w->goOnFrame = 1;
    });
    ASSERT_TRUE(runner.scene().GetSystem<NavMeshSystem>().hasMesh());
    ASSERT_TRUE(runner.RunUntil([&] { return w->arrivedOnFrame >= 0; }, 20));

    // Planned before the next frame's callbacks, so the walk is pending in its own frame only.
    EXPECT_EQ(w->pendingFrames, 1);
    // Each Update sees where the previous frame's step moved the object.
    bool crossedWall = false;
    for (size_t i = 0; i < w->seen.size(); ++i) {
        const Vector3 p = w->seen[i];
        if (std::abs(p.x) < 0.2f && p.z < 2.0f) crossedWall = true;
    }
    EXPECT_FALSE(crossedWall);
    EXPECT_GT(flatDistance(w->seen[3], w->seen[2]), 1e-3f);
    EXPECT_LT(flatDistance(w->transform().position(), {3, 0, -2}), 0.1f);
    EXPECT_LE(w->agent->remainingDistance(), 0.1f);

    // It walks the last bit and then stands at the destination, facing the way it came in (down the far
    // side, toward -z).
    ASSERT_TRUE(runner.RunUntil([&] { return !w->agent->hasPath(); }, 1));
    const Vector3 end = w->transform().position();
    runner.Run(0.5f);
    EXPECT_TRUE(arrived(*w->agent));
    EXPECT_LT(flatDistance(end, {3, 0, -2}), 0.02f);
    EXPECT_EQ(w->transform().position(), end);
    const float yaw = w->transform().eulerAngles().y;
    EXPECT_GT(std::abs(yaw), 90.0f) << yaw;
}

TEST_F(NavMeshAgentTest, StopAndResumeKeepTheDestination) {
    NavMeshAgent* agent = nullptr;
    load([&](Scene& s) { agent = makeWalker(s, {-5, 0, -3}).GetComponent<NavMeshAgent>(); });
    const Vector3 target{-1, 0, -3};
    ASSERT_TRUE(agent->SetDestination(target));
    runner.Run(0.4f);
    agent->isStopped = true;
    runner.Run(0.5f);
    const Vector3 stoppedAt = agent->transform().position();
    runner.Run(1.0f);
    EXPECT_EQ(agent->transform().position(), stoppedAt);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 1.0f);
    EXPECT_LT(flatDistance(agent->destination(), target), 0.1f);

    agent->isStopped = false;
    ASSERT_TRUE(runner.RunUntil([&] { return arrived(*agent); }, 5));
    EXPECT_LT(flatDistance(agent->transform().position(), target), 0.1f);
}

TEST_F(NavMeshAgentTest, SpeedChangedMidWalkMakesItFaster) {
    NavMeshAgent* agent = nullptr;
    load([&](Scene& s) { agent = makeWalker(s, {-5, 0, -3}).GetComponent<NavMeshAgent>(); });
    agent->speed = 1.0f;
    ASSERT_TRUE(agent->SetDestination({-5, 0, 3}));
    runner.Run(0.5f);
    float z = agent->transform().position().z;
    runner.Run(1.0f);
    const float slow = agent->transform().position().z - z;
    agent->speed = 3.0f;
    runner.Run(0.25f);
    z = agent->transform().position().z;
    runner.Run(0.5f);
    const float fast = agent->transform().position().z - z;
    EXPECT_NEAR(slow, 1.0f, 0.05f);
    EXPECT_NEAR(fast, 1.5f, 0.05f);
}

TEST_F(NavMeshAgentTest, DisabledAgentIsNotMovedHasNoPathAndSnapsBackWhenEnabled) {
    NavMeshAgent* agent = nullptr;
    load([&](Scene& s) { agent = makeWalker(s, {-5, 0, -3}).GetComponent<NavMeshAgent>(); });
    ASSERT_TRUE(agent->SetDestination({-1, 0, -3}));
    runner.Run(0.3f);
    agent->setEnabled(false);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_FALSE(agent->SetDestination({-1, 0, -3}));

    // A tween lays it on a bed beside the floor: nothing pulls it back.
    const Vector3 bed{-3, 0.5f, 4.2f};
    agent->transform().setPosition(bed);
    runner.Run(1.0f);
    EXPECT_EQ(agent->transform().position(), bed);
    EXPECT_FALSE(agent->hasPath());

    agent->setEnabled(true);
    EXPECT_FALSE(agent->hasPath());
    runner.Step();
    const Vector3 p = agent->transform().position();
    EXPECT_NEAR(p.z, 3.5f, 0.15f);
    EXPECT_NEAR(p.y, 0.0f, 0.1f);
    ASSERT_TRUE(agent->SetDestination({-3, 0, 0}));
    EXPECT_TRUE(runner.RunUntil([&] { return arrived(*agent); }, 3));
}

TEST_F(NavMeshAgentTest, UnreachableDestinationNeverArrives) {
    NavMeshAgent* agent = nullptr;
    load([&](Scene& s) { agent = makeWalker(s, {3, 0, 0}).GetComponent<NavMeshAgent>(); });
    ASSERT_TRUE(agent->SetDestination({9, 0, 0}));
    EXPECT_FALSE(runner.RunUntil([&] { return arrived(*agent); }, 10));
    EXPECT_NEAR(agent->transform().position().x, 5.5f, 0.15f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 2.0f);
}

TEST_F(NavMeshAgentTest, SamplePositionAcceptsWithinTheRadiusOnly) {
    load([](Scene&) {});
    Vector3 hit;
    EXPECT_TRUE(NavMesh::SamplePosition({-3, 0, 3.5f + 0.8f}, 1.0f, hit));
    EXPECT_NEAR(hit.z, 3.5f, 0.15f);
    EXPECT_FALSE(NavMesh::SamplePosition({-3, 0, 3.5f + 1.5f}, 1.0f, hit));
}

TEST_F(NavMeshAgentTest, BuiltStationRebakesAndWalksGoRoundIt) {
    NavMeshAgent* agent = nullptr;
    GameObject* station = nullptr;
    load([&](Scene& s) {
        agent = makeWalker(s, {-4, 0, -2}).GetComponent<NavMeshAgent>();
        station = &s.CreateObject("station");
        station->transform().setPosition({-4, 0.5f, 0});
        station->transform().setEulerAngles({0, 30, 0});
        station->AddComponent<NavMeshObstacleBox>()->size = Vector3(3, 1, 1);
        station->SetActive(false); // not built yet
    });
    Vector3 hit;
    EXPECT_TRUE(NavMesh::SamplePosition({-4, 0, 0}, 0.1f, hit));
    const Vector3 target{-4, 0, 2};
    ASSERT_TRUE(agent->SetDestination(target));
    runner.Run(0.3f);
    const Vector3 before = agent->transform().position();

    station->SetActive(true);
    runner.Step();
    EXPECT_FALSE(NavMesh::SamplePosition({-4, 0, 0}, 0.4f, hit));
    EXPECT_LT(flatDistance(agent->transform().position(), before), 0.2f);
    bool enteredStation = false;
    const bool done = runner.RunUntil(
        [&] {
            const Vector3 p = agent->transform().position();
            if (std::abs(p.x + 4) < 0.5f && std::abs(p.z) < 0.3f) enteredStation = true;
            return arrived(*agent);
        },
        10);
    EXPECT_TRUE(done);
    EXPECT_FALSE(enteredStation);
    EXPECT_LT(flatDistance(agent->transform().position(), target), 0.1f);
}

TEST_F(NavMeshAgentTest, MovesFromOutsideAreNotFought) {
    NavMeshAgent* agent = nullptr;
    load([&](Scene& s) { agent = makeWalker(s, {-5, 0, -3}).GetComponent<NavMeshAgent>(); });
    const Vector3 target{-1, 0, -3};
    ASSERT_TRUE(agent->SetDestination(target));
    runner.Run(0.3f);
    agent->isStopped = true;
    // A stopped customer is slid onto a seat by a tween and turned as the seat, which leans back.
    const Vector3 seat{-5, 0, 1};
    agent->transform().setPosition(seat);
    agent->transform().setEulerAngles({-10, 180, 0});
    const Quaternion seated = agent->transform().rotation();
    runner.Run(1.0f);
    EXPECT_EQ(agent->transform().position(), seat);
    EXPECT_GT(std::abs(glm::dot(agent->transform().rotation(), seated)), 1.0f - 1e-6f);
    EXPECT_TRUE(agent->hasPath());

    // Walking on, it leaves from the seat.
    agent->isStopped = false;
    runner.Step();
    EXPECT_LT(flatDistance(agent->transform().position(), seat), 0.2f);
    ASSERT_TRUE(runner.RunUntil([&] { return arrived(*agent); }, 5));
    EXPECT_LT(flatDistance(agent->transform().position(), target), 0.1f);

    // Warp is the teleport: it drops the walk.
    ASSERT_TRUE(agent->SetDestination({-5, 0, 2}));
    runner.Step();
    EXPECT_TRUE(agent->Warp({-3, 0, 0}));
    EXPECT_EQ(agent->transform().position().x, -3.0f);
    EXPECT_FALSE(agent->hasPath());
    runner.Run(0.5f);
    EXPECT_LT(flatDistance(agent->transform().position(), {-3, 0, 0}), 1e-3f);
}

TEST_F(NavMeshAgentTest, DestroyedWalkerLeavesTheOthersWalking) {
    GameObject* gone = nullptr;
    NavMeshAgent* stays = nullptr;
    load([&](Scene& s) {
        gone = &makeWalker(s, {-5, 0, -3}, "gone");
        stays = makeWalker(s, {-5, 0, 3}, "stays").GetComponent<NavMeshAgent>();
    });
    ASSERT_TRUE(gone->GetComponent<NavMeshAgent>()->SetDestination({-1, 0, -3}));
    ASSERT_TRUE(stays->SetDestination({-1, 0, 3}));
    runner.Run(0.3f);
    Destroy(gone);
    EXPECT_TRUE(runner.RunUntil([&] { return arrived(*stays); }, 5));
}

// However short the walk and whatever the stopping distance, the walk reads as arrived while it still has
// its path, then ends standing its stopping distance short of the destination, and stays arrived.
TEST_F(NavMeshAgentTest, EveryWalkArrivesWithItsPathAndStaysArrived) {
    struct Case {
        float distance;
        float stoppingDistance;
    };
    const Case cases[] = {
        {0.0f, 0.0f}, {0.005f, 0.0f}, {0.05f, 0.0f}, {0.3f, 0.0f}, {3.0f, 0.0f},
        {3.0f, 0.5f}, {0.3f, 0.5f},   {3.0f, 1.5f},  {1.2f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "distance " << c.distance << ", stopping distance " << c.stoppingDistance);
        Walker* w = nullptr;
        const Vector3 start{-5, 0, -3};
        const Vector3 target = start + Vector3(c.distance, 0, 0);
        load([&](Scene& s) {
            GameObject& o = makeWalker(s, start);
            o.GetComponent<NavMeshAgent>()->stoppingDistance = c.stoppingDistance;
            w = o.GetComponent<Walker>();
            w->target = target;
            w->goOnFrame = 2;
        });
        EXPECT_TRUE(runner.RunUntil([&] { return w->arrivedOnFrame >= 0; }, 5));
        EXPECT_FALSE(w->lostPath);
        EXPECT_TRUE(w->pathOnArrival);

        EXPECT_TRUE(runner.RunUntil([&] { return !w->agent->hasPath(); }, 1));
        const Vector3 end = w->transform().position();
        runner.Run(1.0f);
        EXPECT_TRUE(arrived(*w->agent));
        EXPECT_EQ(w->transform().position(), end);
        EXPECT_NEAR(flatDistance(end, target), std::min(c.distance, c.stoppingDistance), 0.05f);
    }
}

TEST_F(NavMeshAgentTest, FailedDestinationWarnsAndNeverReadsAsArrived) {
    NavMeshAgent* agent = nullptr;
    load([&](Scene& s) { agent = makeWalker(s, {-3, 0, 3}).GetComponent<NavMeshAgent>(); });
    // Arrived at a first spot, then sent 3 off the floor's walkable edge.
    ASSERT_TRUE(agent->SetDestination({-3, 0, 3.2f}));
    ASSERT_TRUE(runner.RunUntil([&] { return arrived(*agent) && !agent->hasPath(); }, 2));
    runner.log().Clear();
    EXPECT_FALSE(agent->SetDestination({-3, 0, 6.5f}));
    EXPECT_TRUE(
        runner.log().Contains("Navigation: walker cannot walk to (-3.00, 0.00, 6.50)", LogLevel::Warning));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(runner.RunUntil([&] { return arrived(*agent); }, 1));
    EXPECT_FALSE(agent->hasPath());

    // Switched off, it keeps no arrival from before either.
    ASSERT_TRUE(agent->SetDestination({-3, 0, 3}));
    ASSERT_TRUE(runner.RunUntil([&] { return arrived(*agent); }, 2));
    agent->setEnabled(false);
    runner.log().Clear();
    EXPECT_FALSE(agent->SetDestination({-3, 0, 0}));
    EXPECT_TRUE(runner.log().Contains("switched off", LogLevel::Warning));
    EXPECT_FALSE(arrived(*agent));
    EXPECT_FALSE(agent->hasPath());
}

} // namespace
