#pragma once
// A baked navigation mesh and the crowd of agents walking on it.
// Pure navigation: knows nothing of objects or scenes; positions are world units, y up.
#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

class dtNavMeshQuery;
class dtCrowd;
struct dtCrowdAgentParams;

namespace engine {

// A box, upright, turned about the y axis by yawDegrees.
// As a floor, its top face is walkable; as an obstacle, nothing under or inside it is.
struct NavBox {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
    float yawDegrees = 0.0f;
};

// How the mesh is baked. The agent sizes here shape the mesh (walls are kept agentRadius away),
// the sizes in NavAgentParams only the crowd.
struct NavBakeSettings {
    float cellSize = 0.1f;
    float cellHeight = 0.05f;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlopeDegrees = 45.0f;
};

struct NavAgentParams {
    float speed = 3.5f;            // top walking speed, units per second
    float acceleration = 8.0f;     // units per second squared, also used to brake at the end
    float angularSpeed = 120.0f;   // facing turn rate, degrees per second
    float stoppingDistance = 0.0f; // the walk ends this far from the destination
    float radius = 0.5f;
    float height = 2.0f;
};

class NavMeshWorld {
public:
    static constexpr int kMaxAgents = 256;
    // Destinations, warps and switching on look this far (each axis) for the mesh.
    static constexpr float kSnapDistance = 2.0f;
    static constexpr float kNoDistance = std::numeric_limits<float>::infinity();

    NavMeshWorld();
    ~NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    // Bakes (or re-bakes) the mesh. Agents stay: each is put back on the new mesh where it stood and
    // an unfinished walk is planned again (isPathStale until then). False when nothing walkable came out;
    // the agents then stand still until a later bake succeeds.
    bool bake(std::span<const NavBox> floors, std::span<const NavBox> obstacles,
              const NavBakeSettings& settings = {});
    bool hasMesh() const { return crowd_ != nullptr; }

    // Nearest walkable point within maxDistance (straight-line) of source, any area.
    bool samplePosition(const glm::vec3& source, float maxDistance, glm::vec3& hit) const;

    // The walk an agent would take from `from` to `to` (each snapped to the mesh within kSnapDistance):
    // its corners, from the start to the end. False, with no corners, when either end is off the mesh or
    // the mesh has no way between them.
    bool findPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) const;

    // Agents are numbered from 0; -1 when the crowd is full. Ids of removed agents are reused.
    int addAgent(const glm::vec3& position, const NavAgentParams& params = {}, float yawDegrees = 0.0f);
    void removeAgent(int id);

    // Starts a walk to the walkable point nearest target. False when the agent is switched off or no mesh
    // is within kSnapDistance of the target or the agent: any walk is then dropped (no path) and the
    // remaining distance is kNoDistance. The stop flag is left as it is; a stopped agent's path is
    // planned (pathPending until then) once it walks on.
    bool setDestination(int id, const glm::vec3& target);
    // Where the last walk leads (on the mesh); the agent's position before any walk.
    glm::vec3 destination(int id) const;

    // A stopped agent brakes and stands but keeps its walk; un-stopping plans the way on from where it
    // stands. Only agents on a walk and not stopped take part in the crowd: standing, stopped and
    // switched-off agents neither push nor block anybody and are never pushed, so agents can be sent onto
    // or right beside them. Walking agents keep clear of each other, except close to the end of their
    // walk, where nobody pushes them off the spot they were sent to.
    void setStopped(int id, bool stopped);
    bool isStopped(int id) const;

    // Switched off: out of the crowd, not moved, no path (the walk is dropped).
    // Switched on: back in the crowd at the walkable point nearest its position, with no walk.
    void setEnabled(int id, bool enabled);
    bool isEnabled(int id) const;

    // Takes effect from the next update, also in the middle of a walk.
    void setParams(int id, const NavAgentParams& params);
    const NavAgentParams& params(int id) const;

    // The walk's path is still being planned (true from setDestination until the crowd has planned it).
    bool pathPending(int id) const;
    // The agent is on a walk with a planned path; false once the walk ended (arrived, or stopped
    // at the end of a partial path), and while switched off. A walk ends in the update after the one that
    // brought it to its end, so there is always a frame that reads as arrived with the path still there.
    bool hasPath(int id) const;
    // The walk's path was planned on a mesh since re-baked and is being planned again.
    bool isPathStale(int id) const;
    // Along the path to where the walk ends: the destination less the stopping distance, never below 0 (a
    // partial path adds the straight gap from its end to the destination, so an unreachable destination
    // never comes within 0.1). A walk ends within 0.01 of that, so every stopping distance passes the
    // arrival test. kNoDistance until the walk is planned and after a failed destination; 0 before any
    // walk. Kept as it was when the walk ended or the agent was stopped or switched off.
    float remainingDistance(int id) const;

    glm::vec3 position(int id) const;
    glm::vec3 velocity(int id) const;
    // Facing about y in degrees (0 looks along +z); turns toward the walking direction at angularSpeed.
    float yawDegrees(int id) const;
    void setYawDegrees(int id, float yawDegrees);

    // Teleports to the walkable point nearest position and drops the walk. False when no mesh is near;
    // a switched-off agent just takes the position (it snaps when switched on).
    bool warp(int id, const glm::vec3& position);
    // Follows a move made from outside (a tween): like warp, but an unfinished walk goes on from there.
    void moveTo(int id, const glm::vec3& position);

    // Plans, steers and moves all agents by dt seconds.
    void update(float dt);

private:
    struct Agent {
        bool used = false;
        // In the crowd only while on a walk and not stopped, so that standing, stopped and switched-off
        // agents neither push nor block anybody, and are not pushed themselves.
        int crowdIndex = -1;
        NavAgentParams params;
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float yaw = 0.0f;
        glm::vec3 target{0.0f};
        unsigned int brakingOn = 0; // the polygon under a stopped agent that is still braking
        bool enabled = true;
        bool stopped = false;
        bool walking = false; // a walk is under way (target set, not ended)
        bool pending = false; // the walk's path is being planned
        bool planned = false; // the walk's path has been planned at least once
        bool stale = false;
        bool finishing = false;    // reached its end in the last step; the walk ends in the next
        bool cornersFresh = false; // the crowd's corners belong to the current walk
        float remaining = 0.0f;
        float toEnd = kNoDistance; // along the path to its end, as of the last step
        // The straight path's length from tailCorner to its end, for a corridor ending at tailTarget
        // whose last tailPolys polygons hash to tailHash.
        bool tailValid = false;
        glm::vec3 tailCorner{0.0f};
        glm::vec3 tailTarget{0.0f};
        float tailLength = 0.0f;
        int tailPolys = 0;
        std::uint64_t tailHash = 0;
    };

    struct Mesh;

    Agent* find(int id);
    const Agent* find(int id) const;
    bool snap(const glm::vec3& p, float halfExtent, unsigned int& ref, glm::vec3& nearest) const;
    void place(Agent& a);
    bool enterCrowd(Agent& a);
    void leaveCrowd(Agent& a, bool keepBraking = false);
    bool requestWalk(Agent& a, const glm::vec3& target);
    bool steer(Agent& a);
    void endWalk(Agent& a, float remaining);
    void fillCrowdParams(const Agent& a, dtCrowdAgentParams& p) const;
    float crowdMaxSpeed(const Agent& a) const;
    void readBack(Agent& a, float dt);
    void brake(Agent& a, float dt);
    void turn(Agent& a, float dt);
    float corridorLength(Agent& a);

    std::unique_ptr<Mesh> mesh_;
    dtCrowd* crowd_ = nullptr;        // owned by mesh_
    dtNavMeshQuery* query_ = nullptr; // owned by mesh_
    std::vector<Agent> agents_;
    std::vector<float> straightPath_; // scratch for corridorLength
    std::vector<unsigned int> straightRefs_;
};

} // namespace engine
