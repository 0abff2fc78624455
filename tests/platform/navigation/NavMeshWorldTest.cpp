#include "platform/navigation/NavMeshWorld.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <vector>

using engine::NavAgentParams;
using engine::NavBox;
using engine::NavMeshWorld;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A 12 x 8 room (x -6..6, z -4..4) with a wall along x = 0 from z = -4 to z = 2, so the only way
// between the halves is the 2-wide gap at the top. An island floor to the right is reachable from nowhere.
// With the default 0.5 agent radius the walkable edge of the room lies at |x| = 5.5, |z| = 3.5.
const NavBox kRoom{{0, -0.1f, 0}, {6, 0.1f, 4}, 0};
const NavBox kIsland{{9, -0.1f, 0}, {1.5f, 0.1f, 1.5f}, 0};
const NavBox kWall{{0, 0.5f, -1}, {0.2f, 0.5f, 3}, 0};

bool arrived(const NavMeshWorld& w, int id) {
    return !w.pathPending(id) && w.remainingDistance(id) <= 0.1f;
}

// Horizontal distance, the way the floor is laid out.
float flatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

class NavMeshWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<NavBox> floors{kRoom, kIsland};
        const std::vector<NavBox> obstacles{kWall};
        ASSERT_TRUE(world.bake(floors, obstacles));
    }

    // Steps until done() holds or the time runs out; returns whether done() held.
    template <class Done> bool runUntil(float seconds, Done done) {
        for (float t = 0; t < seconds; t += kDt) {
            world.update(kDt);
            if (done()) return true;
        }
        return false;
    }
    void run(float seconds) {
        runUntil(seconds, [] { return false; });
    }

    NavMeshWorld world;
};

TEST_F(NavMeshWorldTest, WalksAroundTheWallAndArrives) {
    const int id = world.addAgent({-3, 0, -2});
    const glm::vec3 target{3, 0, -2};
    ASSERT_TRUE(world.setDestination(id, target));
    EXPECT_TRUE(world.pathPending(id));
    EXPECT_FALSE(arrived(world, id));

    world.update(kDt);
    EXPECT_FALSE(world.pathPending(id));
    EXPECT_TRUE(world.hasPath(id));
    // Along the way round, not the 6 units straight through the wall.
    EXPECT_GT(world.remainingDistance(id), 10.0f);

    float last = world.remainingDistance(id);
    bool crossedWall = false;
    bool neverRose = true;
    const bool done = runUntil(20, [&] {
        const glm::vec3 p = world.position(id);
        if (std::abs(p.x) < kWall.halfExtents.x && p.z < 2.0f) crossedWall = true;
        if (world.remainingDistance(id) > last + 1e-3f) neverRose = false;
        last = world.remainingDistance(id);
        return arrived(world, id);
    });
    ASSERT_TRUE(done);
    EXPECT_FALSE(crossedWall);
    EXPECT_TRUE(neverRose);
    EXPECT_LE(world.remainingDistance(id), 0.1f);
    EXPECT_LT(flatDistance(world.position(id), target), 0.1f);

    // The walk ends at the destination: no path, standing still, still arrived.
    run(0.5f);
    EXPECT_FALSE(world.hasPath(id));
    EXPECT_TRUE(arrived(world, id));
    EXPECT_LT(glm::length(world.velocity(id)), 1e-3f);
    EXPECT_LT(flatDistance(world.position(id), target), 0.1f);
}

TEST_F(NavMeshWorldTest, ArrivesPromptlyInsteadOfCrawlingToTheEnd) {
    NavAgentParams slow;
    slow.speed = 1.0f;
    const int id = world.addAgent({-4, 0, -2}, slow);
    ASSERT_TRUE(world.setDestination(id, {-2, 0, -2}));
    // Two units at speed 1 take 2 s plus a little to speed up and brake.
    EXPECT_TRUE(runUntil(2.6f, [&] { return arrived(world, id) && !world.hasPath(id); }));
}

TEST_F(NavMeshWorldTest, DestinationAtTheAgentArrivesAfterOneUpdate) {
    const int id = world.addAgent({-3, 0, -2});
    ASSERT_TRUE(world.setDestination(id, world.position(id)));
    world.update(kDt);
    EXPECT_TRUE(arrived(world, id));
}

TEST_F(NavMeshWorldTest, StopKeepsTheWalkAndResumeFinishesIt) {
    const int id = world.addAgent({-5, 0, -3});
    const glm::vec3 target{-1, 0, -3};
    ASSERT_TRUE(world.setDestination(id, target));
    run(0.5f);
    world.setStopped(id, true);
    run(0.5f); // brake
    const glm::vec3 stoppedAt = world.position(id);
    const float remaining = world.remainingDistance(id);
    run(1.0f);
    EXPECT_LT(flatDistance(world.position(id), stoppedAt), 1e-3f);
    EXPECT_LT(glm::length(world.velocity(id)), 1e-3f);
    EXPECT_TRUE(world.isStopped(id));
    EXPECT_TRUE(world.hasPath(id));
    EXPECT_GT(remaining, 1.0f);
    EXPECT_NEAR(world.remainingDistance(id), remaining, 1e-3f);
    EXPECT_LT(flatDistance(world.destination(id), target), 0.1f);

    world.setStopped(id, false);
    EXPECT_TRUE(runUntil(5, [&] { return arrived(world, id); }));
    EXPECT_LT(flatDistance(world.position(id), target), 0.1f);
}

TEST_F(NavMeshWorldTest, SpeedChangedMidWalkTakesEffect) {
    NavAgentParams params;
    params.speed = 1.0f;
    const int id = world.addAgent({-5, 0, -3}, params);
    ASSERT_TRUE(world.setDestination(id, {-5, 0, 3}));
    run(0.5f); // speed up
    const float z0 = world.position(id).z;
    run(1.0f);
    const float slowStretch = world.position(id).z - z0;

    params.speed = 3.0f;
    world.setParams(id, params);
    run(0.25f);
    const float z1 = world.position(id).z;
    run(0.5f);
    const float fastStretch = world.position(id).z - z1;
    EXPECT_NEAR(slowStretch, 1.0f, 0.05f);
    EXPECT_NEAR(fastStretch, 1.5f, 0.05f);
}

TEST_F(NavMeshWorldTest, SwitchedOffIsNotMovedAndHasNoPath) {
    const int id = world.addAgent({-5, 0, -3});
    const int pusher = world.addAgent({-5, 0, 3});
    ASSERT_TRUE(world.setDestination(id, {-1, 0, -3}));
    run(0.5f);
    world.setEnabled(id, false);
    const glm::vec3 offAt = world.position(id);
    EXPECT_FALSE(world.hasPath(id));
    EXPECT_FALSE(world.pathPending(id));
    EXPECT_FALSE(world.setDestination(id, {-1, 0, -3}));

    // Another agent walking right through it does not push it either.
    ASSERT_TRUE(world.setDestination(pusher, {offAt.x, 0, -3.4f}));
    run(3.0f);
    EXPECT_EQ(world.position(id), offAt);
    EXPECT_FALSE(world.hasPath(id));
    EXPECT_EQ(world.velocity(id), glm::vec3(0.0f));

    // Moved by hand off the floor while off, it snaps back onto the mesh when switched on.
    EXPECT_TRUE(world.warp(id, {-3, 0.5f, 4.2f}));
    world.setEnabled(id, true);
    EXPECT_NEAR(world.position(id).z, 3.5f, 0.15f);
    EXPECT_NEAR(world.position(id).y, 0.0f, 0.1f);
    EXPECT_FALSE(world.hasPath(id));
    EXPECT_TRUE(world.setDestination(id, {-3, 0, 0}));
    EXPECT_TRUE(runUntil(3, [&] { return arrived(world, id); }));
}

TEST_F(NavMeshWorldTest, UnreachableTargetGivesAPartialPathAndNeverArrives) {
    const int id = world.addAgent({3, 0, 0});
    const glm::vec3 onIsland{9, 0, 0};
    ASSERT_TRUE(world.setDestination(id, onIsland));
    world.update(kDt);
    EXPECT_TRUE(world.hasPath(id));
    EXPECT_FALSE(runUntil(10, [&] { return arrived(world, id); }));
    // It walked to the nearest reachable point, the room's right edge, and stands there.
    EXPECT_NEAR(world.position(id).x, 5.5f, 0.15f);
    EXPECT_NEAR(world.position(id).z, 0.0f, 0.15f);
    EXPECT_FALSE(world.hasPath(id));
    EXPECT_GT(world.remainingDistance(id), 2.0f);
}

TEST_F(NavMeshWorldTest, SamplePositionUsesATrueRadius) {
    struct Case {
        glm::vec3 source;
        float maxDistance;
        bool found;
    };
    const Case cases[] = {
        {{-3, 0, 3.5f + 0.8f}, 1.0f, true},  // 0.8 beyond the edge
        {{-3, 0, 3.5f + 1.5f}, 1.0f, false}, // 1.5 beyond
        {{-3, 0, 0}, 1.0f, true},            // on the mesh
        {{0, 0, -2}, 0.5f, false},           // in the wall: its sides are walkable from 0.7 off the middle
        {{0, 0, -2}, 1.0f, true},
        {{-5.5f - 1.2f, 0, 3.5f + 1.2f},
         1.5f,
         false}, // off the corner: inside the search box, not the radius
        {{-5.5f - 0.9f, 0, 3.5f + 0.9f}, 1.5f, true},
    };
    for (const Case& c : cases) {
        glm::vec3 hit{-100.0f};
        const bool found = world.samplePosition(c.source, c.maxDistance, hit);
        EXPECT_EQ(found, c.found) << c.source.x << "," << c.source.z;
        if (found) {
            EXPECT_LE(glm::distance(hit, c.source), c.maxDistance);
        } else {
            EXPECT_EQ(hit, glm::vec3(-100.0f));
        }
    }
    glm::vec3 hit;
    ASSERT_TRUE(world.samplePosition({-3, 0, 4.3f}, 1.0f, hit));
    EXPECT_NEAR(hit.z, 3.5f, 0.15f);
    EXPECT_NEAR(hit.x, -3.0f, 0.05f);
}

TEST_F(NavMeshWorldTest, FacesTheWayItWalksTurningAtAngularSpeed) {
    NavAgentParams params;
    params.angularSpeed = 120.0f;
    const int id = world.addAgent({-5, 0, -3}, params, 0.0f);
    ASSERT_TRUE(world.setDestination(id, {-1, 0, -3})); // along +x: yaw 90
    run(0.25f);
    EXPECT_GT(world.yawDegrees(id), 0.0f);
    EXPECT_LE(world.yawDegrees(id), 120.0f * 0.25f + 0.5f);
    run(1.0f);
    EXPECT_NEAR(world.yawDegrees(id), 90.0f, 1.0f);
}

TEST_F(NavMeshWorldTest, RebakeKeepsAgentsAndReplansAroundTheNewObstacle) {
    const int walker = world.addAgent({-4, 0, -2});
    const int idle = world.addAgent({4, 0, -3});
    const glm::vec3 target{-4, 0, 2};
    ASSERT_TRUE(world.setDestination(walker, target));
    run(0.3f);
    const glm::vec3 walkerAt = world.position(walker);
    const glm::vec3 idleAt = world.position(idle);

    // A station appears across the way.
    const NavBox station{{-4, 0.5f, 0}, {1.5f, 0.5f, 0.5f}, 30.0f};
    const std::vector<NavBox> floors{kRoom, kIsland};
    const std::vector<NavBox> obstacles{kWall, station};
    ASSERT_TRUE(world.bake(floors, obstacles));
    EXPECT_LT(flatDistance(world.position(walker), walkerAt), 0.01f);
    EXPECT_LT(flatDistance(world.position(idle), idleAt), 0.01f);
    EXPECT_TRUE(world.isPathStale(walker));
    EXPECT_TRUE(world.hasPath(walker));
    EXPECT_FALSE(world.isPathStale(idle));
    EXPECT_FALSE(world.hasPath(idle));

    glm::vec3 hit;
    EXPECT_FALSE(world.samplePosition(station.center, 0.4f, hit));
    bool enteredStation = false;
    const bool done = runUntil(10, [&] {
        glm::vec3 p = world.position(walker);
        if (std::abs(p.x + 4) < 0.5f && std::abs(p.z) < 0.3f) enteredStation = true;
        return arrived(world, walker);
    });
    EXPECT_TRUE(done);
    EXPECT_FALSE(world.isPathStale(walker));
    EXPECT_FALSE(enteredStation);
    EXPECT_LT(flatDistance(world.position(walker), target), 0.1f);
}

TEST_F(NavMeshWorldTest, MoveToFromOutsideKeepsTheWalk) {
    const int id = world.addAgent({-5, 0, -3});
    const glm::vec3 target{-1, 0, -3};
    ASSERT_TRUE(world.setDestination(id, target));
    run(0.2f);
    world.moveTo(id, {-5, 0, 2});
    EXPECT_LT(flatDistance(world.position(id), {-5, 0, 2}), 1e-3f);
    EXPECT_TRUE(world.hasPath(id));
    EXPECT_TRUE(runUntil(5, [&] { return arrived(world, id); }));
    EXPECT_LT(flatDistance(world.position(id), target), 0.1f);

    // Warp drops the walk.
    ASSERT_TRUE(world.setDestination(id, {-5, 0, 2}));
    world.update(kDt);
    EXPECT_TRUE(world.warp(id, {-3, 0, 0}));
    EXPECT_FALSE(world.hasPath(id));
    run(0.5f);
    EXPECT_LT(flatDistance(world.position(id), {-3, 0, 0}), 1e-3f);
}

} // namespace
