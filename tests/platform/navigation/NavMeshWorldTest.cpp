#include "platform/navigation/NavMeshWorld.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>
#include <string>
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

bool bakeRoom(NavMeshWorld& w) {
    const std::vector<NavBox> floors{kRoom, kIsland};
    const std::vector<NavBox> obstacles{kWall};
    return w.bake(floors, obstacles);
}

class NavMeshWorldTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(bakeRoom(world)); }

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
    const glm::vec3 walkingAt = world.position(id);
    world.setStopped(id, true);
    run(0.5f); // brake
    const glm::vec3 stoppedAt = world.position(id);
    // From full speed (3.5) at 8 per second squared it brakes over about 0.77 rather than halting.
    EXPECT_NEAR(flatDistance(stoppedAt, walkingAt), 0.77f, 0.15f);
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

// Customers queue, sit and lie down right next to each other, and staff walk up to them: whoever is not
// walking must neither push nor block anybody, and nobody may be kept off the spot it was sent to.
TEST_F(NavMeshWorldTest, AgentsNotWalkingNeitherPushNorBlockAWalker) {
    enum class Stands { Idle, Stopped, Off };
    struct Case {
        const char* name;
        Stands stands;
        float radius;
        glm::vec3 target; // the standing agent is at (-3, 0, 0)
    };
    const Case cases[] = {
        {"onto an idle agent", Stands::Idle, 0.5f, {-3, 0, 0}},
        {"onto a stopped agent", Stands::Stopped, 0.5f, {-3, 0, 0}},
        {"onto a small stopped agent", Stands::Stopped, 0.2f, {-3, 0, 0}},
        {"onto a switched-off agent", Stands::Off, 0.5f, {-3, 0, 0}},
        {"beside a stopped agent", Stands::Stopped, 0.5f, {-3, 0, 0.4f}},
        {"beside a small idle agent", Stands::Idle, 0.2f, {-3.3f, 0, 0}},
        {"through a stopped agent to beyond it", Stands::Stopped, 0.5f, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshWorld w;
        ASSERT_TRUE(bakeRoom(w));
        NavAgentParams params;
        params.radius = c.radius;
        const int sitter = w.addAgent({-3, 0, 0}, params);
        if (c.stands == Stands::Stopped) {
            // Walked to its seat, then stopped there.
            ASSERT_TRUE(w.setDestination(sitter, {-3, 0, 0}));
            w.update(kDt);
            w.setStopped(sitter, true);
        }
        if (c.stands == Stands::Off) w.setEnabled(sitter, false);
        w.update(kDt);
        const glm::vec3 seat = w.position(sitter);
        const int walker = w.addAgent({-5, 0, 0}, params);
        ASSERT_TRUE(w.setDestination(walker, c.target));
        bool done = false;
        for (float t = 0; t < 5 && !done; t += kDt) {
            w.update(kDt);
            done = arrived(w, walker) && !w.hasPath(walker);
        }
        EXPECT_TRUE(done);
        for (float t = 0; t < 1; t += kDt)
            w.update(kDt);
        EXPECT_LT(flatDistance(w.position(walker), c.target), 0.02f);
        EXPECT_TRUE(arrived(w, walker));
        EXPECT_EQ(w.position(sitter), seat);
    }
}

TEST_F(NavMeshWorldTest, AgentsStandingCloseTogetherStayWhereTheyArePut) {
    const int a = world.addAgent({-3, 0, 0});
    const int b = world.addAgent({-3, 0, 0.6f});
    const int c = world.addAgent({-4.2f, 0, 0.3f});
    // b sat down on arriving; c walked in among them and stopped.
    ASSERT_TRUE(world.setDestination(b, {-3, 0, 0.6f}));
    world.update(kDt);
    world.setStopped(b, true);
    ASSERT_TRUE(world.setDestination(c, {-1, 0, 0.3f}));
    run(0.35f);
    world.setStopped(c, true);
    run(0.5f);
    ASSERT_LT(flatDistance(world.position(c), world.position(a)), 0.6f);
    const glm::vec3 at[] = {world.position(a), world.position(b), world.position(c)};
    run(2.0f);
    EXPECT_EQ(world.position(a), at[0]);
    EXPECT_EQ(world.position(b), at[1]);
    EXPECT_EQ(world.position(c), at[2]);
    EXPECT_TRUE(world.hasPath(c));

    // A seat tween moves the stopped one 0.3 closer still: that is where it stays.
    const glm::vec3 seat = at[1] + glm::vec3(0, 0, -0.3f);
    world.moveTo(b, seat);
    run(1.0f);
    EXPECT_LT(flatDistance(world.position(b), seat), 1e-4f);
    EXPECT_EQ(world.position(a), at[0]);
}

// Five customers sent to queue slots 0.8 apart (closer than two radii), all at once or one after another
// as the queue forms, each passing those already standing. Run twice: the same inputs give the same
// positions.
TEST_F(NavMeshWorldTest, QueueOfFiveAllArriveAndStayPutTheSameEveryRun) {
    struct Case {
        const char* name;
        bool oneAfterAnother;
    };
    const Case cases[] = {{"all at once", false}, {"one after another", true}};
    constexpr int kQueue = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<glm::vec3> firstRun;
        for (int run = 0; run < 2; ++run) {
            NavMeshWorld w;
            ASSERT_TRUE(bakeRoom(w));
            std::vector<int> ids;
            std::vector<glm::vec3> slots;
            for (int i = 0; i < kQueue; ++i) {
                slots.push_back({-4.0f + 0.8f * static_cast<float>(i), 0, 0});
                ids.push_back(w.addAgent({-5.0f + 0.4f * static_cast<float>(i), 0, 3.0f - 0.3f * i}));
            }
            int sent = 0;
            auto send = [&] {
                ASSERT_TRUE(
                    w.setDestination(ids[static_cast<size_t>(sent)], slots[static_cast<size_t>(sent)]));
                ++sent;
            };
            if (c.oneAfterAnother)
                send();
            else
                while (sent < kQueue)
                    send();
            auto allDone = [&] {
                for (int id : ids)
                    if (!arrived(w, id) || w.hasPath(id)) return false;
                return true;
            };
            float t = 0;
            for (; t < 30 && !(sent == kQueue && allDone()); t += kDt) {
                w.update(kDt);
                const int last = ids[static_cast<size_t>(sent - 1)];
                if (sent < kQueue && arrived(w, last) && !w.hasPath(last)) send();
            }
            EXPECT_EQ(sent, kQueue);
            EXPECT_TRUE(allDone()) << "after " << t << " s";
            std::vector<glm::vec3> stood;
            for (int id : ids)
                stood.push_back(w.position(id));
            for (float s = 0; s < 2; s += kDt)
                w.update(kDt);
            for (size_t i = 0; i < ids.size(); ++i) {
                EXPECT_LT(flatDistance(w.position(ids[i]), slots[i]), 0.02f) << "slot " << i;
                EXPECT_EQ(w.position(ids[i]), stood[i]) << "slot " << i;
            }
            if (run == 0)
                firstRun = stood;
            else
                EXPECT_EQ(stood, firstRun);
        }
    }
}

TEST_F(NavMeshWorldTest, FailedDestinationDropsTheWalkAndNeverReadsAsArrived) {
    struct Case {
        const char* name;
        glm::vec3 before; // a walk given before the failing one (none when equal to the start)
        bool stopped;
        bool off;
    };
    const glm::vec3 start{-3, 0, -2};
    const Case cases[] = {
        {"after an arrived walk", {-3, 0, -2.05f}, false, false},
        {"in the middle of a walk", {-3, 0, 3}, false, false},
        {"while stopped on a walk", {-3, 0, 3}, true, false},
        {"before any walk", start, false, false},
        {"while switched off", {-3, 0, -2.05f}, false, true},
    };
    const glm::vec3 offMesh{-3, 0, 4 + 2.5f}; // 3 beyond the walkable edge
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshWorld w;
        ASSERT_TRUE(bakeRoom(w));
        const int id = w.addAgent(start);
        if (c.before != start) {
            ASSERT_TRUE(w.setDestination(id, c.before));
            for (int i = 0; i < 20; ++i)
                w.update(kDt);
        }
        w.setStopped(id, c.stopped);
        if (c.off) w.setEnabled(id, false);
        EXPECT_FALSE(w.setDestination(id, offMesh));
        EXPECT_FALSE(w.hasPath(id));
        EXPECT_FALSE(w.pathPending(id));
        EXPECT_EQ(w.remainingDistance(id), NavMeshWorld::kNoDistance);
        const glm::vec3 at = w.position(id);
        bool everArrived = false;
        for (int i = 0; i < 60; ++i) {
            w.update(kDt);
            everArrived = everArrived || arrived(w, id);
        }
        EXPECT_FALSE(everArrived);
        EXPECT_FALSE(w.hasPath(id));
        EXPECT_LT(flatDistance(w.position(id), at), 0.8f); // at most it brakes
    }
}

} // namespace

TEST_F(NavMeshWorldTest, FindPathGoesRoundTheWallAndFindsNoWayToTheIsland) {
    std::vector<glm::vec3> corners;
    // From the left half to the right half, through the gap at the top.
    ASSERT_TRUE(world.findPath({-3, 0, -2}, {3, 0, -2}, corners));
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(flatDistance(corners.front(), {-3, 0, -2}), 0.0f, 0.05f);
    EXPECT_NEAR(flatDistance(corners.back(), {3, 0, -2}), 0.0f, 0.05f);
    bool throughGap = false;
    for (const glm::vec3& c : corners)
        throughGap = throughGap || c.z > 2.0f;
    EXPECT_TRUE(throughGap) << "the way leads over the wall's end";

    // The island is on the mesh but joined to nothing.
    corners.push_back({});
    EXPECT_FALSE(world.findPath({3, 0, 0}, {9, 0, 0}, corners));
    EXPECT_TRUE(corners.empty());
    // Far off the mesh.
    EXPECT_FALSE(world.findPath({3, 0, 0}, {30, 0, 0}, corners));
    // Without a mesh there is no way anywhere.
    NavMeshWorld empty;
    EXPECT_FALSE(empty.findPath({0, 0, 0}, {1, 0, 0}, corners));
}
