/*
 * Bakes boxes into a Detour mesh with Recast and walks agents over it with a Detour crowd.
 * buildNavData makes the mesh data, bake installs it, and update is the frame step: it hands
 * settings to the crowd, steps it and reads positions back. The crowd holds walking agents; a
 * stopped one brakes on its own and a standing one is not simulated. Setters such as setStopped
 * change values that the next update acts on. Polygon refs hold for one mesh, so positions and
 * targets are kept as points and snapped again after a bake.
 */
#include "platform/navigation/NavMeshWorld.h"

#include "platform/engine/Mathf.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Put on each polygon that is still walkable after the bake; Detour's default filter rejects
// polygons with no flag.
constexpr unsigned short kWalkableFlag = 1;
constexpr int kQueryNodes = 2048;
constexpr float kCrowdMaxRadius = 1.0f; // sizes the crowd's neighbour grid
constexpr int kMaxStraightPath = 258;   // a full corridor (256 polygons) plus its ends
// A walk ends this close to its end (plus the stopping distance); arrival needs 0.1, so this is well inside.
constexpr float kFinishDistance = 0.01f;
constexpr float kFacingMinSpeed = 0.05f;

glm::vec3 toVec(const float* p) {
    return {p[0], p[1], p[2]};
}

template <class T, void (*Free)(T*)> struct Freer {
    void operator()(T* p) const { Free(p); }
};
// A unique_ptr that frees through the library's own function, so the early returns in buildNavData
// leak nothing.
template <class T, void (*Free)(T*)> using Owned = std::unique_ptr<T, Freer<T, Free>>;

// Corners of the box's top face (y = top) or footprint, turned by its yaw.
std::array<glm::vec3, 4> topCorners(const NavBox& b) {
    // With yaw 90, local +x points to world -z and local +z to world +x.
    const float yaw = glm::radians(b.yawDegrees);
    const glm::vec3 ax(std::cos(yaw), 0.0f, -std::sin(yaw)); // local +x
    const glm::vec3 az(std::sin(yaw), 0.0f, std::cos(yaw));  // local +z
    const glm::vec3 top = b.center + glm::vec3(0.0f, b.halfExtents.y, 0.0f);
    const glm::vec3 x = ax * b.halfExtents.x;
    const glm::vec3 z = az * b.halfExtents.z;
    // The order (-x,-z), (-x,+z), (+x,+z), (+x,-z) matters: the triangle winding in buildNavData
    // relies on it.
    return {top - x - z, top - x + z, top + x + z, top + x - z};
}

// Runs the voxel pipeline; on success outData is owned by the caller (dtFree).
bool buildNavData(std::span<const NavBox> floors, std::span<const NavBox> obstacles, const NavBakeSettings& s,
                  unsigned char*& outData, int& outSize) {
    if (floors.empty() || s.cellSize <= 0.0f || s.cellHeight <= 0.0f) return false;

    std::vector<float> verts;
    std::vector<int> tris;
    float bmin[3] = {INFINITY, INFINITY, INFINITY};
    float bmax[3] = {-INFINITY, -INFINITY, -INFINITY};
    for (const NavBox& f : floors) {
        const int base = static_cast<int>(verts.size() / 3);
        for (const glm::vec3& c : topCorners(f)) {
            verts.insert(verts.end(), {c.x, c.y, c.z});
            dtVmin(bmin, &c[0]);
            dtVmax(bmax, &c[0]);
        }
        // Wound so the face points up.
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Floor faces are flat: a single level floor would leave bounds of no height. Room is added
    // below for a climb and above for a standing agent.
    bmin[1] -= s.agentMaxClimb + s.cellHeight;
    bmax[1] += s.agentHeight;
    const std::vector<unsigned char> areas(tris.size() / 3, RC_WALKABLE_AREA);

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlopeDegrees;
    // Recast wants whole cells, rounded toward caution: height and radius up, climb down. With
    // cellSize 0.2 a radius of 0.5 becomes 3 cells, 0.6 units; with cellHeight 0.2 a climb of 0.5
    // becomes 2 cells, 0.4 units.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = s.cellSize * 6.0f;
    cfg.detailSampleMaxError = s.cellHeight;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Owned<rcHeightfield, rcFreeHeightField> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(),
                              areas.data(), static_cast<int>(areas.size()), *hf, cfg.walkableClimb))
        return false;
    // The filters work on the solid spans, so they come before the compact field is built from
    // them; they drop ledges higher than the climb and spots without headroom.
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
        return false;
    hf.reset();

    // Obstacles are cut out before eroding, so walls keep the agent radius from them too. Floor under an
    // obstacle with less than an agent's height of room goes as well.
    for (const NavBox& o : obstacles) {
        float footprint[12];
        int i = 0;
        for (const glm::vec3& c : topCorners(o)) {
            footprint[i++] = c.x;
            footprint[i++] = c.y;
            footprint[i++] = c.z;
        }
        const float bottom = o.center.y - o.halfExtents.y;
        const float top = o.center.y + o.halfExtents.y;
        // With agent height 2, a box from y 1.5 to 2 clears y -0.5 to 2, so a floor at 0 goes; a
        // box with its bottom at 2.5 clears from 0.5 up and that floor stays.
        rcMarkConvexPolyArea(&ctx, footprint, 4, bottom - s.agentHeight, top, RC_NULL_AREA, *chf);
    }
    // Pulls the edges in by the agent's radius, so the mesh can treat an agent as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
    if (!rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;

    Owned<rcContourSet, rcFreeContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return false;
    Owned<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return false;
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return false;
    if (pmesh->npolys == 0) return false;
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    return dtCreateNavMeshData(&p, &outData, &outSize);
}

std::uint64_t hashRefs(const dtPolyRef* refs, int n) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (int i = 0; i < n; ++i)
        h = (h ^ refs[i]) * 1099511628211ull;
    return h;
}

} // namespace

// Owns the three Detour objects made by one bake; they are replaced together, since the query and
// the crowd both point into nav.
struct NavMeshWorld::Mesh {
    dtNavMesh* nav = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter filter; // every area

    ~Mesh() {
        // The users of nav go before nav itself; the free functions accept null, so a half-built
        // Mesh can be destroyed too.
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(nav);
    }
};

NavMeshWorld::NavMeshWorld() : straightPath_(kMaxStraightPath * 3), straightRefs_(kMaxStraightPath) {}
NavMeshWorld::~NavMeshWorld() = default;

bool NavMeshWorld::bake(std::span<const NavBox> floors, std::span<const NavBox> obstacles,
                        const NavBakeSettings& settings) {
    // The old crowd goes with the old mesh; every agent re-enters below at its last position.
    for (Agent& a : agents_) {
        a.crowdIndex = -1;
        a.brakingOn = 0;
        a.velocity = glm::vec3(0.0f);
    }
    // Cleared at once so that a failure below leaves the world plainly without a mesh: queries
    // return false and update does nothing.
    crowd_ = nullptr;
    query_ = nullptr;
    mesh_.reset();

    unsigned char* data = nullptr;
    int size = 0;
    // On failure, walking and target stay set, so a later successful bake takes the walks up
    // again.
    if (!buildNavData(floors, obstacles, settings, data, size)) return false;
    auto mesh = std::make_unique<Mesh>();
    mesh->nav = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns data once init succeeds; after a failure it is still
    // ours to free.
    if (!mesh->nav || dtStatusFailed(mesh->nav->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return false;
    }
    mesh->query = dtAllocNavMeshQuery();
    mesh->crowd = dtAllocCrowd();
    if (!mesh->query || dtStatusFailed(mesh->query->init(mesh->nav, kQueryNodes)) || !mesh->crowd ||
        !mesh->crowd->init(kMaxAgents, kCrowdMaxRadius, mesh->nav))
        return false;
    mesh_ = std::move(mesh);
    crowd_ = mesh_->crowd;
    query_ = mesh_->query;

    for (Agent& a : agents_) {
        if (!a.used || !a.enabled) continue;
        place(a);
        if (!a.walking) continue;
        const bool hadPath = a.planned;
        // Plans anew to the old target. Agents that had a path keep hasPath and read as stale
        // until the new one is valid; if the target or the agent is now off the mesh, the walk
        // ends.
        if (requestWalk(a, a.target))
            a.stale = hadPath;
        else
            endWalk(a, kNoDistance);
    }
    return true;
}

// Finds the nearest polygon within a cube reaching halfExtent from p. Detour reports success with
// ref 0 when it finds nothing, so the ref is tested too. ref is written only on success; nearest
// must not be read after false.
bool NavMeshWorld::snap(const glm::vec3& p, float halfExtent, unsigned int& ref, glm::vec3& nearest) const {
    if (!query_) return false;
    const float ext[3] = {halfExtent, halfExtent, halfExtent};
    dtPolyRef r = 0;
    if (dtStatusFailed(query_->findNearestPoly(&p[0], ext, &mesh_->filter, &r, &nearest[0])) || r == 0)
        return false;
    ref = r;
    return true;
}

bool NavMeshWorld::samplePosition(const glm::vec3& source, float maxDistance, glm::vec3& hit) const {
    unsigned int ref = 0;
    glm::vec3 nearest;
    // The query searches a box; only what lies inside the sphere counts.
    if (maxDistance < 0.0f || !snap(source, maxDistance, ref, nearest)) return false;
    // For maxDistance 4 a point 3 off in x and 3 in z lies in the box but 4.24 away, so it is
    // refused.
    if (glm::distance(nearest, source) > maxDistance) return false;
    hit = nearest;
    return true;
}

bool NavMeshWorld::findPath(const glm::vec3& from, const glm::vec3& to,
                            std::vector<glm::vec3>& corners) const {
    corners.clear();
    unsigned int startRef = 0, endRef = 0;
    glm::vec3 start, end;
    if (!snap(from, kSnapDistance, startRef, start) || !snap(to, kSnapDistance, endRef, end)) return false;
    std::vector<dtPolyRef> polys(kMaxStraightPath - 2);
    int npolys = 0;
    const dtStatus status = query_->findPath(startRef, endRef, &start[0], &end[0], &mesh_->filter,
                                             polys.data(), &npolys, static_cast<int>(polys.size()));
    // A partial result ends wherever the search came closest: no way there.
    if (dtStatusFailed(status) || (status & DT_PARTIAL_RESULT) || npolys == 0 || polys[npolys - 1] != endRef)
        return false;
    std::vector<float> points(kMaxStraightPath * 3);
    int n = 0;
    if (dtStatusFailed(query_->findStraightPath(&start[0], &end[0], polys.data(), npolys, points.data(),
                                                nullptr, nullptr, &n, kMaxStraightPath)))
        return false;
    for (int i = 0; i < n; ++i)
        corners.push_back(toVec(&points[static_cast<size_t>(i) * 3]));
    return !corners.empty();
}

// Ids are indices into agents_, and a freed slot counts as unknown. The functions taking an id go
// through this, so a bad id falls back to a default instead of failing.
NavMeshWorld::Agent* NavMeshWorld::find(int id) {
    if (id < 0 || id >= static_cast<int>(agents_.size()) || !agents_[static_cast<size_t>(id)].used)
        return nullptr;
    return &agents_[static_cast<size_t>(id)];
}

const NavMeshWorld::Agent* NavMeshWorld::find(int id) const {
    return const_cast<NavMeshWorld*>(this)->find(id);
}

// Takes the first free slot before growing, so an id may come back for another agent after
// removeAgent. Returns -1 when kMaxAgents slots are in use. The agent is only placed on the mesh
// here; it enters the crowd when it walks.
int NavMeshWorld::addAgent(const glm::vec3& position, const NavAgentParams& params, float yawDegrees) {
    auto it = std::find_if(agents_.begin(), agents_.end(), [](const Agent& a) { return !a.used; });
    if (it == agents_.end()) {
        if (agents_.size() >= static_cast<size_t>(kMaxAgents)) return -1;
        it = agents_.emplace(agents_.end());
    }
    Agent& a = *it;
    a = Agent{};
    a.used = true;
    a.params = params;
    a.position = position;
    a.target = position;
    a.yaw = yawDegrees;
    place(a);
    return static_cast<int>(it - agents_.begin());
}

void NavMeshWorld::removeAgent(int id) {
    if (Agent* a = find(id)) {
        leaveCrowd(*a);
        a->used = false;
    }
}

// Close to the end of its walk an agent keeps no neighbours, so nobody pushes it off the spot it walks to
// (others still keep clear of it).
void NavMeshWorld::fillCrowdParams(const Agent& a, dtCrowdAgentParams& p) const {
    // For radius 0.5 and no stopping distance this holds within 1 unit of the end; before that,
    // neighbours count up to 2 units away.
    const bool nearEnd = a.toEnd <= std::max(a.params.stoppingDistance, 0.0f) + a.params.radius * 2.0f;
    p = dtCrowdAgentParams{};
    p.radius = a.params.radius;
    p.height = a.params.height;
    p.maxAcceleration = a.params.acceleration;
    p.maxSpeed = crowdMaxSpeed(a);
    p.collisionQueryRange = nearEnd ? 0.0f : a.params.radius * 4.0f;
    p.pathOptimizationRange = a.params.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
}

// Caps the top speed so that the agent brakes at `acceleration` to stand at its stopping distance. The
// crowd also slows an agent linearly over the last two radii of its walk, which crawls for seconds at low
// speed, so there the cap is raised to undo that.
float NavMeshWorld::crowdMaxSpeed(const Agent& a) const {
    const float speed = std::max(a.params.speed, 0.0f);
    // The crowd's corners belong to the current walk only after readBack; enterCrowd also comes
    // here before there is a crowd index to look up.
    if (!a.cornersFresh) return speed;
    const dtCrowdAgent* ag = crowd_->getAgent(a.crowdIndex);
    if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) return speed;
    const float toEnd = dtVdist2D(ag->npos, &ag->cornerVerts[(ag->ncorners - 1) * 3]);
    if (toEnd < 1e-4f) return 0.0f;
    // The speed from which braking at a stops within d is sqrt(2ad). With acceleration 8, speed
    // 3.5 and 0.25 to go that is 2. Radius 0.5 gives a slow-down radius of 1, so the cap is raised
    // to 2 * 1 / 0.25 = 8, which the crowd scales by 0.25 back to 2.
    const float brakeDistance = std::max(toEnd - std::max(a.params.stoppingDistance, 0.0f), 0.0f);
    const float wanted =
        std::min(speed, std::sqrt(2.0f * std::max(a.params.acceleration, 0.0f) * brakeDistance));
    const float slowDownRadius = a.params.radius * 2.0f;
    return toEnd < slowDownRadius ? wanted * slowDownRadius / toEnd : wanted;
}

// With no mesh in reach the position stays as given; a later walk or bake tries again.
void NavMeshWorld::place(Agent& a) {
    unsigned int ref = 0;
    glm::vec3 nearest;
    if (snap(a.position, kSnapDistance, ref, nearest)) a.position = nearest;
}

bool NavMeshWorld::enterCrowd(Agent& a) {
    unsigned int ref = 0;
    glm::vec3 nearest;
    a.brakingOn = 0;
    a.velocity = glm::vec3(0.0f);
    if (!snap(a.position, kSnapDistance, ref, nearest)) return false;
    dtCrowdAgentParams p;
    // Must precede fillCrowdParams: a fresh mark would make crowdMaxSpeed look up crowdIndex,
    // which is still negative.
    a.cornersFresh = false;
    a.tailValid = false;
    a.toEnd = kNoDistance;
    fillCrowdParams(a, p);
    a.crowdIndex = crowd_->addAgent(&nearest[0], &p);
    if (a.crowdIndex < 0) return false;
    a.position = nearest;
    return true;
}

// keepBraking: a stopped agent coasts to a stand on its own (see brake).
void NavMeshWorld::leaveCrowd(Agent& a, bool keepBraking) {
    a.brakingOn = 0;
    if (crowd_ && a.crowdIndex >= 0) {
        // Read before removeAgent gives the crowd slot up; a zero ref means not braking.
        if (keepBraking) a.brakingOn = crowd_->getAgent(a.crowdIndex)->corridor.getFirstPoly();
        crowd_->removeAgent(a.crowdIndex);
    }
    a.crowdIndex = -1;
    if (!a.brakingOn) a.velocity = glm::vec3(0.0f);
}

// Sets up a walk to the mesh point nearest target. A stopped agent stays out of the crowd: its walk is
// handed to the crowd when it walks on. False when the target or the agent is off the mesh; the caller
// then ends the walk.
bool NavMeshWorld::requestWalk(Agent& a, const glm::vec3& target) {
    unsigned int ref = 0;
    glm::vec3 nearest, here;
    if (!crowd_ || !snap(target, kSnapDistance, ref, nearest) || !snap(a.position, kSnapDistance, ref, here))
        return false;
    // A walk already under way keeps its old path (hasPath) until the new one is planned.
    if (!a.walking) a.planned = false;
    a.walking = true;
    a.pending = true;
    a.finishing = false;
    a.target = nearest;
    a.remaining = kNoDistance;
    a.toEnd = kNoDistance;
    return a.stopped || steer(a);
}

// Hands the walk's target to the crowd, entering it first if needed.
bool NavMeshWorld::steer(Agent& a) {
    unsigned int ref = 0;
    glm::vec3 nearest;
    // The target was snapped before, but its polygon ref is not kept, so it is looked up on the
    // current mesh.
    if (!snap(a.target, kSnapDistance, ref, nearest)) return false;
    if (a.crowdIndex < 0 && !enterCrowd(a)) return false;
    a.pending = true;
    a.finishing = false;
    // The crowd may still hold corners of the previous way; marking them and the tail outdated
    // keeps the braking cap from acting on them.
    a.cornersFresh = false;
    a.tailValid = false;
    a.toEnd = kNoDistance;
    return crowd_->requestMoveTarget(a.crowdIndex, ref, &nearest[0]);
}

// Takes the agent out of the crowd and clears the walk's flags. The caller picks what remains:
// kNoDistance for a failure, 0 after a warp, the current value on arrival or switching off. target
// is kept, so destination still answers.
void NavMeshWorld::endWalk(Agent& a, float remaining) {
    leaveCrowd(a);
    a.walking = false;
    a.pending = false;
    a.planned = false;
    a.stale = false;
    a.finishing = false;
    a.remaining = remaining;
}

bool NavMeshWorld::setDestination(int id, const glm::vec3& target) {
    Agent* a = find(id);
    if (!a) return false;
    if (!a->enabled || !requestWalk(*a, target)) {
        endWalk(*a, kNoDistance);
        return false;
    }
    a->stale = false;
    return true;
}

glm::vec3 NavMeshWorld::destination(int id) const {
    const Agent* a = find(id);
    return a ? a->target : glm::vec3(0.0f);
}

void NavMeshWorld::setStopped(int id, bool stopped) {
    if (Agent* a = find(id)) a->stopped = stopped;
}

bool NavMeshWorld::isStopped(int id) const {
    const Agent* a = find(id);
    return a && a->stopped;
}

void NavMeshWorld::setEnabled(int id, bool enabled) {
    Agent* a = find(id);
    if (!a || a->enabled == enabled) return;
    a->enabled = enabled;
    if (enabled)
        place(*a);
    else
        endWalk(*a, a->remaining);
}

bool NavMeshWorld::isEnabled(int id) const {
    const Agent* a = find(id);
    return a && a->enabled;
}

void NavMeshWorld::setParams(int id, const NavAgentParams& params) {
    if (Agent* a = find(id)) a->params = params;
}

const NavAgentParams& NavMeshWorld::params(int id) const {
    static const NavAgentParams none;
    const Agent* a = find(id);
    return a ? a->params : none;
}

bool NavMeshWorld::pathPending(int id) const {
    const Agent* a = find(id);
    // After a failed bake walking stays set, so the crowd is tested as well.
    return a && a->walking && a->pending && crowd_ != nullptr;
}

bool NavMeshWorld::hasPath(int id) const {
    const Agent* a = find(id);
    return a && a->walking && a->planned && crowd_ != nullptr;
}

bool NavMeshWorld::isPathStale(int id) const {
    const Agent* a = find(id);
    return a && a->walking && a->stale;
}

float NavMeshWorld::remainingDistance(int id) const {
    const Agent* a = find(id);
    return a ? a->remaining : kNoDistance;
}

glm::vec3 NavMeshWorld::position(int id) const {
    const Agent* a = find(id);
    return a ? a->position : glm::vec3(0.0f);
}

glm::vec3 NavMeshWorld::velocity(int id) const {
    const Agent* a = find(id);
    return a ? a->velocity : glm::vec3(0.0f);
}

float NavMeshWorld::yawDegrees(int id) const {
    const Agent* a = find(id);
    return a ? a->yaw : 0.0f;
}

void NavMeshWorld::setYawDegrees(int id, float yawDegrees) {
    if (Agent* a = find(id)) a->yaw = yawDegrees;
}

bool NavMeshWorld::warp(int id, const glm::vec3& position) {
    Agent* a = find(id);
    if (!a) return false;
    if (!a->enabled) {
        a->position = position;
        return true;
    }
    unsigned int ref = 0;
    glm::vec3 nearest;
    if (!snap(position, kSnapDistance, ref, nearest)) return false;
    // Zero remaining makes a warped agent read as arrived. A warp that finds no mesh returns
    // earlier, leaving the walk running.
    endWalk(*a, 0.0f);
    a->position = nearest;
    return true;
}

void NavMeshWorld::moveTo(int id, const glm::vec3& position) {
    Agent* a = find(id);
    if (!a) return;
    unsigned int ref = 0;
    glm::vec3 nearest;
    if (!a->enabled || !snap(position, kSnapDistance, ref, nearest)) {
        a->position = position;
        return;
    }
    // The crowd has no call to move an agent, so it leaves, and steer enters it again at the new
    // position with the old target. A walk whose agent is stopped is not in the crowd; update
    // steers it once it walks on.
    const bool inCrowd = a->crowdIndex >= 0;
    leaveCrowd(*a);
    a->position = nearest;
    if (inCrowd && !steer(*a)) endWalk(*a, kNoDistance);
}

// The crowd already knows the next few corners. The rest of the way only changes when the last of them is
// passed or the corridor behind it changes, so its length is kept from that corner on, with a hash of the
// corridor's polygons from there to the end, and the whole straight path is walked again only when needed.
float NavMeshWorld::corridorLength(Agent& a) {
    const dtCrowdAgent* ag = crowd_->getAgent(a.crowdIndex);
    const dtPathCorridor& c = ag->corridor;
    const dtPolyRef* path = c.getPath();
    const int npath = c.getPathCount();
    // The count is tested first: the corridor may have become shorter than the tail, and the hash
    // would then read before its start.
    const bool tailValid = a.tailValid && a.tailPolys <= npath &&
                           dtVdistSqr(c.getTarget(), &a.tailTarget[0]) < 1e-6f &&
                           hashRefs(path + (npath - a.tailPolys), a.tailPolys) == a.tailHash;
    float length = 0.0f;
    const float* from = ag->npos;
    for (int i = 0; i < ag->ncorners; ++i) {
        const float* corner = &ag->cornerVerts[i * 3];
        length += dtVdist(from, corner);
        from = corner;
        if (ag->cornerFlags[i] & DT_STRAIGHTPATH_END) return length;
        // Crowd corners at 2, 5 and 9 of a way 20 long leave a tail of 11; after a step of 0.1 the
        // sum is 1.9 + 3 + 4 + 11 = 19.9, without walking the whole path again.
        if (tailValid && dtVdistSqr(corner, &a.tailCorner[0]) < 1e-6f) return length + a.tailLength;
    }

    int n = 0;
    query_->findStraightPath(ag->npos, c.getTarget(), path, npath, straightPath_.data(), nullptr,
                             straightRefs_.data(), &n, kMaxStraightPath);
    // Summed from the end, so the tail behind the crowd's last corner is at hand when that corner comes up.
    const float* lastCorner = ag->ncorners > 0 ? &ag->cornerVerts[(ag->ncorners - 1) * 3] : nullptr;
    a.tailValid = false;
    length = 0.0f;
    // At the top of a round, length is the way from point i to the end, so at the last crowd
    // corner it is the tail.
    for (int i = n - 1; i > 0; --i) {
        const float* p = &straightPath_[static_cast<size_t>(i) * 3];
        if (lastCorner && !a.tailValid && dtVdistSqr(p, lastCorner) < 1e-6f) {
            const dtPolyRef* entered = std::find(path, path + npath, straightRefs_[static_cast<size_t>(i)]);
            const int from = std::max(static_cast<int>(entered - path) - 1, 0); // and the polygon before it
            a.tailValid = entered != path + npath;
            a.tailCorner = toVec(p);
            a.tailTarget = toVec(c.getTarget());
            a.tailLength = length;
            // Counted from the end, because the agent drops polygons from the front as it walks.
            // With 10 polygons and from = 5 the tail is 5; when 8 are left it starts at index 3,
            // at the same polygon.
            a.tailPolys = npath - from;
            a.tailHash = hashRefs(path + from, a.tailPolys);
        }
        length += dtVdist(&straightPath_[static_cast<size_t>(i - 1) * 3], p);
    }
    return length;
}

void NavMeshWorld::readBack(Agent& a, float dt) {
    const dtCrowdAgent* ag = crowd_->getAgent(a.crowdIndex);
    a.position = toVec(ag->npos);
    a.velocity = toVec(ag->vel);
    const unsigned char state = ag->targetState;
    if (state == DT_CROWDAGENT_TARGET_FAILED || state == DT_CROWDAGENT_TARGET_NONE) {
        endWalk(a, kNoDistance);
        return;
    }
    a.pending = state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
    // Past REQUESTING the corridor already leads somewhere, if not yet all the way, so the agent
    // can walk while the rest is planned.
    if (state != DT_CROWDAGENT_TARGET_REQUESTING) {
        a.planned = true;
        a.cornersFresh = true;
        const float stop = std::max(a.params.stoppingDistance, 0.0f);
        a.toEnd = corridorLength(a);
        // The corridor stops short while planning goes on or when the target cannot be reached.
        // The straight gap is then added: 4 along the path, a gap of 3 and a stopping distance of
        // 0.5 give 6.5.
        const bool partial = ag->corridor.getLastPoly() != ag->targetRef;
        const float gap = partial ? dtVdist(ag->corridor.getTarget(), ag->targetPos) : 0.0f;
        // Counted to where the agent stops, so that any stopping distance passes the arrival test.
        a.remaining = std::max(a.toEnd + gap - stop, 0.0f);
        // Only a finished plan may end the walk; the end of a provisional corridor is no arrival.
        if (state == DT_CROWDAGENT_TARGET_VALID) {
            a.stale = false;
            if (a.toEnd <= stop + kFinishDistance) a.finishing = true;
        }
    }
    turn(a, dt);
}

// A stopped agent is out of the crowd; it slows at `acceleration` along the mesh until it stands.
void NavMeshWorld::brake(Agent& a, float dt) {
    constexpr int kMaxVisited = 16;
    const float speed = std::hypot(a.velocity.x, a.velocity.z);
    const float slower = speed - std::max(a.params.acceleration, 0.0f) * dt;
    // Without acceleration it stands at once. Returning here also keeps a zero speed out of the
    // division below.
    if (slower <= 1e-3f || a.params.acceleration <= 0.0f) {
        leaveCrowd(a);
        return;
    }
    a.velocity = glm::vec3(a.velocity.x, 0.0f, a.velocity.z) * (slower / speed);
    const glm::vec3 to = a.position + a.velocity * dt;
    float moved[3];
    dtPolyRef visited[kMaxVisited];
    int nvisited = 0;
    if (dtStatusFailed(query_->moveAlongSurface(a.brakingOn, &a.position[0], &to[0], &mesh_->filter, moved,
                                                visited, &nvisited, kMaxVisited)) ||
        nvisited == 0) {
        leaveCrowd(a);
        return;
    }
    a.brakingOn = visited[nvisited - 1];
    // moveAlongSurface does not follow the height, so it is looked up on the polygon reached.
    query_->getPolyHeight(a.brakingOn, moved, &moved[1]);
    a.position = toVec(moved);
    turn(a, dt);
}

void NavMeshWorld::turn(Agent& a, float dt) {
    const float speed2D = std::hypot(a.velocity.x, a.velocity.z);
    if (speed2D <= kFacingMinSpeed) return;
    // Yaw 0 faces +z and 90 faces +x, hence x comes first in atan2.
    const float heading = glm::degrees(std::atan2(a.velocity.x, a.velocity.z));
    const float d = Mathf::DeltaAngle(a.yaw, heading);
    const float step = std::max(a.params.angularSpeed, 0.0f) * dt;
    // With 120 degrees per second and dt 0.05 a step is 6 degrees; the last one lands on the
    // heading rather than swinging past.
    a.yaw = std::abs(d) <= step ? heading : a.yaw + std::copysign(step, d);
    a.yaw = Mathf::DeltaAngle(0.0f, a.yaw);
}

void NavMeshWorld::update(float dt) {
    if (!crowd_) return;
    dtCrowdAgentParams p;
    for (Agent& a : agents_) {
        if (!a.used) continue;
        // Ended only now, so that in the frame between it read as arrived while still on its path.
        if (a.finishing) endWalk(a, a.remaining);
        const bool walks = a.enabled && a.walking && !a.stopped;
        // Brings crowd membership in line with the flags set since the last step: stopped agents
        // leave and brake, new or resumed walks enter.
        if (!walks && a.crowdIndex >= 0)
            leaveCrowd(a, true);
        else if (walks && a.crowdIndex < 0 && !steer(a))
            endWalk(a, kNoDistance);
        if (a.crowdIndex < 0) continue;
        // Set every step, since the braking cap and the neighbour range follow the distance left.
        fillCrowdParams(a, p);
        crowd_->updateAgentParameters(a.crowdIndex, &p);
    }
    crowd_->update(dt, nullptr);
    for (Agent& a : agents_) {
        if (!a.used) continue;
        if (a.crowdIndex >= 0)
            readBack(a, dt);
        else if (a.brakingOn)
            brake(a, dt);
    }
}

} // namespace engine
