// The agents of a nav_world: joining and leaving the crowd, planning, and the fixed step
// (external moves, link crossings, arrival, writing the objects' poses).

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/nav/nav_world_impl.h"

namespace engine {

namespace {
constexpr int kMaxPath = 256;            // polygons in a planned corridor (the crowd's own limit)
constexpr float kDestinationSearch = 64;  // how far a destination is projected onto the mesh
constexpr float kSettle = 0.05f;          // closer than this to the end, the agent settles on it
constexpr float kMovedFromOutside = 1e-3f;
// The crowd takes a link within 2.25 radii of its start; we take it a little earlier, so that the
// crossing is always ours (straight, at the agent's speed) rather than the crowd's quick hop.
constexpr float kLinkTrigger = 2.25f * 1.2f;
// Re-planning to a destination that moved this little, this soon, slides the path's end instead.
constexpr float kSlideDistance = 1.0f;
constexpr float kSlideTime = 0.5f;

vec3 to_vec(const float* p) { return {p[0], p[1], p[2]}; }
void copy_to(float* dst, vec3 v) {
    dst[0] = v.x;
    dst[1] = v.y;
    dst[2] = v.z;
}
bool finite(vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
float horizontal_distance(vec3 a, vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
}  // namespace

// ---------------------------------------------------------------- joining and leaving

dtCrowdAgent* nav_world::impl::crowd_agent(const nav_agent& a) const {
    if (!crowd || a.crowd_index_ < 0) return nullptr;
    dtCrowdAgent* ag = crowd->getEditableAgent(a.crowd_index_);
    return ag && ag->active ? ag : nullptr;
}

dtCrowdAgentParams nav_world::impl::params_for(const nav_agent& a) const {
    const vec3 s = glm::abs(a.transform().lossy_scale());
    const float r = std::max(a.radius_ * std::max(s.x, s.z), 0.01f);
    dtCrowdAgentParams p{};
    p.radius = r;
    p.height = std::max(a.height_ * s.y, 0.01f);
    p.maxAcceleration = a.acceleration_;
    p.maxSpeed = a.stopped_ ? 0.0f : a.speed_;
    p.collisionQueryRange = r * 12.0f;
    p.pathOptimizationRange = r * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (a.obstacle_avoidance) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

vec3 nav_world::impl::feet_of(const nav_agent& a) const {
    const float offset = a.base_offset_ * std::abs(a.transform().lossy_scale().y);
    return a.transform().position() - vec3{0, offset, 0};
}

void nav_world::impl::place_object(nav_agent& a, vec3 feet) {
    feet = a.crossing_.active ? feet + vec3{0, a.crossing_.lift, 0} : on_ground(feet);
    const float offset = a.base_offset_ * std::abs(a.transform().lossy_scale().y);
    a.transform().set_position(feet + vec3{0, offset, 0});
    a.written_position_ = a.transform().position();
}

void nav_world::impl::add_agent(nav_agent& a) {
    if (std::find(agents.begin(), agents.end(), &a) == agents.end()) agents.emplace_back(&a);
    ensure_baked();  // a first bake attaches every registered agent, this one included
    if (a.crowd_index_ < 0 && mesh) attach(a, feet_of(a));
}

void nav_world::impl::remove_agent(nav_agent& a) {
    detach(a);
    std::erase_if(agents, [&](const handle<nav_agent>& h) { return !h || h.get() == &a; });
}

bool nav_world::impl::attach(nav_agent& a, vec3 near) {
    if (!crowd) return false;
    vec3 pos{0};
    const dtPolyRef ref = nearest(near, used.attach_distance, pos);
    if (!ref) {
        logf("nav_agent on '", a.object().path(), "': no nav mesh within ", used.attach_distance, " of ", format_vec3(near),
             "; the agent stays off the mesh");
        return false;
    }
    const dtCrowdAgentParams p = params_for(a);
    const int live = static_cast<int>(std::count_if(agents.begin(), agents.end(),
                                                    [](const handle<nav_agent>& h) { return h && h->crowd_index_ >= 0; }));
    if (p.radius > crowd_radius || live >= crowd_capacity) {
        rebuild_crowd(live >= crowd_capacity ? crowd_capacity * 2 : crowd_capacity, std::max(crowd_radius, p.radius));
        if (a.crowd_index_ >= 0) {
            relocate(a, pos, false);
            return true;
        }
    }
    const int idx = crowd->addAgent(&pos.x, &p);
    if (idx < 0) {
        logf("nav_agent on '", a.object().path(), "': the crowd refused the agent; it stays off the mesh");
        return false;
    }
    a.crowd_index_ = idx;
    a.has_path_ = a.has_destination_ = a.partial_ = false;
    a.crossing_ = {};
    a.velocity_ = vec3{0};
    a.destination_ = on_ground(pos);
    a.path_end_ = pos;
    a.remaining_valid_ = false;
    place_object(a, pos);
    return true;
}

void nav_world::impl::detach(nav_agent& a) {
    if (crowd && a.crowd_index_ >= 0) crowd->removeAgent(a.crowd_index_);
    a.crowd_index_ = -1;
    a.has_path_ = a.has_destination_ = a.partial_ = false;
    a.crossing_ = {};
    a.velocity_ = vec3{0};
    a.remaining_valid_ = false;
}

void nav_world::impl::rebuild_crowd(int capacity, float max_radius) {
    struct keep {
        handle<nav_agent> agent;
        vec3 feet;
        bool had_path;
        vec3 destination;
    };
    std::vector<keep> kept;
    std::erase_if(agents, [](const handle<nav_agent>& h) { return !h; });
    for (auto& h : agents) {
        nav_agent& a = *h;
        // An agent in the middle of a link is put down at its far end.
        kept.push_back({h, a.crossing_.active ? a.crossing_.end : feet_of(a), a.has_path_, a.destination_});
        a.crowd_index_ = -1;
        a.crossing_ = {};
    }
    crowd.reset();
    crowd_capacity = 0;
    if (!mesh) {
        for (auto& k : kept) detach(*k.agent);
        return;
    }
    max_radius = std::max({max_radius, used.agent_radius, 0.1f});
    for (auto& k : kept) max_radius = std::max(max_radius, params_for(*k.agent).radius);
    while (capacity < static_cast<int>(kept.size()) + 1) capacity *= 2;

    crowd.reset(dtAllocCrowd());
    if (!crowd || !crowd->init(capacity, max_radius, mesh.get())) {
        log("nav: could not create the crowd; agents stay off the mesh");
        crowd.reset();
        for (auto& k : kept) detach(*k.agent);
        return;
    }
    crowd_capacity = capacity;
    crowd_radius = max_radius;
    dtObstacleAvoidanceParams avoid;
    std::memcpy(&avoid, crowd->getObstacleAvoidanceParams(0), sizeof(avoid));
    avoid.velBias = 0.5f;
    avoid.horizTime = 1.0f;  // look a second ahead: longer, and agents crawl toward ends near walls
    avoid.adaptiveDivs = 7;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 3;
    crowd->setObstacleAvoidanceParams(0, &avoid);

    for (auto& k : kept) {
        nav_agent& a = *k.agent;
        if (attach(a, k.feet) && k.had_path) plan(a, k.destination, 0);
    }
}

// ---------------------------------------------------------------- paths

bool nav_world::impl::plan(nav_agent& a, vec3 target, dtPolyRef target_ref) {
    dtCrowdAgent* ag = crowd_agent(a);
    if (!ag || ag->state == DT_CROWDAGENT_STATE_INVALID || !finite(target)) return false;
    if (!target_ref) {
        if (a.asked_mesh_ != mesh_generation || std::memcmp(&a.asked_, &target, sizeof target) != 0) {
            a.asked_ = target;
            a.asked_ref_ = nearest(target, kDestinationSearch, a.asked_on_mesh_);
            a.asked_mesh_ = mesh_generation;
        }
        target_ref = static_cast<dtPolyRef>(a.asked_ref_);
        if (!target_ref) return false;
        target = a.asked_on_mesh_;
    }
    const float now = w.time().time();

    // A destination that crept a little since the last plan (a followed target): slide the end.
    if (a.has_path_ && !a.partial_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
        ag->corridor.getLastPoly() == ag->targetRef && now - a.planned_at_ < kSlideTime &&
        distance(target, a.path_end_) < kSlideDistance) {
        if (ag->corridor.moveTargetPosition(&target.x, query.get(), &filter) &&
            distance(to_vec(ag->corridor.getTarget()), target) < 1e-3f) {
            ag->targetRef = ag->corridor.getLastPoly();
            copy_to(ag->targetPos, target);
            a.destination_ = on_ground(target);
            a.path_end_ = target;
            a.remaining_valid_ = false;
            if (!a.crossing_.active) arrive_if_there(a, *ag);
            return true;
        }
    }

    dtPolyRef path[kMaxPath];
    int n = 0;
    const dtStatus status = query->findPath(ag->corridor.getFirstPoly(), target_ref, ag->corridor.getPos(), &target.x,
                                            &filter, path, &n, kMaxPath);
    if (dtStatusFailed(status) || n == 0) return false;

    vec3 corridor_end = target, path_end = target, crowd_target = target;
    dtPolyRef crowd_ref = target_ref;
    bool partial = false;
    if (path[n - 1] != target_ref) {
        query->closestPointOnPoly(path[n - 1], &target.x, &corridor_end.x, nullptr);
        if (!dtStatusDetail(status, DT_BUFFER_TOO_SMALL) && !dtStatusDetail(status, DT_OUT_OF_NODES)) {
            // Cut off: the path ends at the reachable point nearest the target.
            partial = true;
            crowd_ref = path[n - 1];
            crowd_target = path_end = corridor_end;
        }
        // Otherwise the path is only too long to plan at once; the crowd extends it on the way.
    }
    crowd->requestMoveTarget(a.crowd_index_, crowd_ref, &crowd_target.x);
    ag->corridor.setCorridor(&corridor_end.x, path, n);
    ag->boundary.reset();
    ag->partial = partial;
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    ag->targetReplanTime = 0;
    a.has_path_ = a.has_destination_ = true;
    a.partial_ = partial;
    a.destination_ = on_ground(target);
    a.path_end_ = path_end;
    a.planned_at_ = now;
    a.remaining_valid_ = false;
    // Already there (a destination set again at every step, say): nothing to walk.
    if (!a.crossing_.active) arrive_if_there(a, *ag);
    return true;
}

bool nav_world::impl::set_destination(nav_agent& a, vec3 target) {
    if (!a.is_active_and_enabled() || !crowd_agent(a)) return false;
    if (!finite(target)) {
        logf("nav_agent on '", a.object().path(), "': destination ", format_vec3(target), " is not a number; ignored");
        return false;
    }
    follow_outside_move(a, false);
    return crowd_agent(a) && plan(a, target, 0);
}

void nav_world::impl::follow_outside_move(nav_agent& a, bool keep_path) {
    if (distance(a.transform().position(), a.written_position_) > kMovedFromOutside) relocate(a, feet_of(a), keep_path);
}

void nav_world::impl::stop_moving(dtCrowdAgent& ag) {
    dtVset(ag.dvel, 0, 0, 0);
    dtVset(ag.nvel, 0, 0, 0);
    ag.desiredSpeed = 0;
}

void nav_world::impl::reset_path(nav_agent& a) {
    a.has_path_ = a.has_destination_ = a.partial_ = false;
    a.remaining_valid_ = false;
    dtCrowdAgent* ag = crowd_agent(a);
    if (!ag) return;
    crowd->resetMoveTarget(a.crowd_index_);
    ag->corridor.reset(ag->corridor.getFirstPoly(), ag->corridor.getPos());
    stop_moving(*ag);
}

bool nav_world::impl::warp(nav_agent& a, vec3 p) {
    if (!a.is_active_and_enabled() || !finite(p)) return false;
    ensure_baked();
    if (!crowd_agent(a)) return attach(a, p);
    vec3 pos{0};
    if (!nearest(p, used.attach_distance, pos)) return false;
    relocate(a, pos, false);
    return true;
}

void nav_world::impl::relocate(nav_agent& a, vec3 feet, bool keep_path) {
    dtCrowdAgent* ag = crowd_agent(a);
    if (!ag) return;
    vec3 pos{0};
    const dtPolyRef ref = nearest(feet, used.attach_distance, pos);
    if (!ref) {
        logf("nav_agent on '", a.object().path(), "': moved to ", format_vec3(feet),
             ", away from the nav mesh; the agent leaves the mesh until it is enabled or warped again");
        detach(a);
        return;
    }
    const bool had_path = a.has_path_;
    const vec3 destination = a.destination_;
    a.crossing_ = {};
    crowd->resetMoveTarget(a.crowd_index_);
    ag->corridor.reset(ref, &pos.x);
    ag->boundary.reset();
    copy_to(ag->npos, pos);
    dtVset(ag->vel, 0, 0, 0);
    stop_moving(*ag);
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    ag->ncorners = 0;
    ag->nneis = 0;
    a.has_path_ = a.partial_ = false;
    a.velocity_ = vec3{0};
    a.remaining_valid_ = false;
    if (keep_path && had_path) plan(a, destination, 0);
    place_object(a, pos);
}

float nav_world::impl::remaining_distance(const nav_agent& a) const {
    if (a.remaining_valid_) return a.remaining_;
    const dtCrowdAgent* ag = crowd_agent(a);
    float d = 0;
    if (!ag) {
        d = 0;
    } else if (!a.has_path_) {
        d = a.has_destination_ ? distance(to_vec(ag->npos), a.path_end_) : 0;
    } else {
        float pts[kMaxPath * 3];
        int n = 0;
        query->findStraightPath(ag->corridor.getPos(), ag->corridor.getTarget(), ag->corridor.getPath(),
                                ag->corridor.getPathCount(), pts, nullptr, nullptr, &n, kMaxPath);
        vec3 prev = to_vec(ag->corridor.getPos());
        for (int i = 1; i < n; ++i) {
            d += distance(prev, to_vec(pts + i * 3));
            prev = to_vec(pts + i * 3);
        }
        if (n > 0) d += distance(prev, to_vec(ag->corridor.getTarget()));
        d += distance(to_vec(ag->corridor.getTarget()), a.path_end_);  // a path still being extended
        if (a.crossing_.active) {
            const auto& c = a.crossing_;
            const float total = distance(c.from, c.start) + distance(c.start, c.end);
            d += std::max(total - c.travelled, 0.0f);
        }
    }
    a.remaining_ = d;
    a.remaining_valid_ = true;
    return d;
}

// ---------------------------------------------------------------- links

namespace {

/// Whether the agent's corridor crosses an off-mesh link anywhere (its corners can only hold one
/// when it does): far cheaper than finding the corners.
bool corridor_has_link(const dtNavMesh& mesh, const dtCrowdAgent& ag) {
    const dtPolyRef* path = ag.corridor.getPath();
    for (int i = 0, n = ag.corridor.getPathCount(); i < n; ++i) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        if (dtStatusFailed(mesh.getTileAndPolyByRef(path[i], &tile, &poly))) return true;  // let the corners decide
        if (poly->getType() == DT_POLYTYPE_OFFMESH_CONNECTION) return true;
    }
    return false;
}

}  // namespace

void nav_world::impl::try_take_link(nav_agent& a) {
    dtCrowdAgent* ag = crowd_agent(a);
    if (!ag || ag->state != DT_CROWDAGENT_STATE_WALKING) return;
    if (ag->targetState == DT_CROWDAGENT_TARGET_NONE || ag->targetState == DT_CROWDAGENT_TARGET_VELOCITY) return;
    if (mesh && !corridor_has_link(*mesh, *ag)) return;
    float verts[DT_CROWDAGENT_MAX_CORNERS * 3];
    unsigned char flags[DT_CROWDAGENT_MAX_CORNERS];
    dtPolyRef polys[DT_CROWDAGENT_MAX_CORNERS];
    const int n = ag->corridor.findCorners(verts, flags, polys, DT_CROWDAGENT_MAX_CORNERS, query.get(), &filter);
    if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) return;
    if (horizontal_distance(to_vec(ag->npos), to_vec(verts + (n - 1) * 3)) > ag->params.radius * kLinkTrigger) return;
    dtPolyRef refs[2];
    vec3 start{0}, end{0};
    if (!ag->corridor.moveOverOffmeshConnection(polys[n - 1], refs, &start.x, &end.x, query.get())) return;
    begin_crossing(a, *ag, polys[n - 1], start, end);
}

void nav_world::impl::begin_crossing(nav_agent& a, dtCrowdAgent& ag, dtPolyRef link_ref, vec3 start, vec3 end) {
    auto& c = a.crossing_;
    c = {};
    c.active = true;
    c.from = to_vec(ag.npos);
    c.start = start;
    c.end = end;
    c.lift_from = c.lift = on_ground(c.from).y - c.from.y;
    c.lift_start = on_ground(start).y - start.y;
    c.lift_end = on_ground(end).y - end.y;
    if (const dtOffMeshConnection* con = link_ref ? mesh->getOffMeshConnectionByRef(link_ref) : nullptr)
        if (con->userId < links.size()) c.link = links[con->userId];
    ag.state = DT_CROWDAGENT_STATE_OFFMESH;
    ag.ncorners = 0;
    ag.nneis = 0;
    dtVset(ag.vel, 0, 0, 0);
    stop_moving(ag);
}

void nav_world::impl::advance_crossing(nav_agent& a, dtCrowdAgent& ag, float dt) {
    auto& c = a.crossing_;
    const vec3 before = to_vec(ag.npos);
    const float first = distance(c.from, c.start), second = distance(c.start, c.end);
    c.travelled += std::max(a.speed_, 0.1f) * dt;
    vec3 pos = c.end;
    c.lift = c.lift_end;
    if (c.travelled < first) {
        pos = lerp(c.from, c.start, c.travelled / first);
        c.lift = lerp(c.lift_from, c.lift_start, c.travelled / first);
    } else if (c.travelled < first + second) {
        pos = lerp(c.start, c.end, (c.travelled - first) / second);
        c.lift = lerp(c.lift_start, c.lift_end, (c.travelled - first) / second);
    }
    a.velocity_ = dt > 0 ? (pos - before) / dt : vec3{0};
    copy_to(ag.npos, pos);
    dtVset(ag.vel, 0, 0, 0);
    if (c.travelled < first + second) {
        ag.state = DT_CROWDAGENT_STATE_OFFMESH;
        return;
    }
    // Off the link: walk on, keeping the horizontal part of the crossing's speed.
    c = {};
    ag.state = DT_CROWDAGENT_STATE_WALKING;
    vec3 carry = a.velocity_;
    carry.y = 0;
    if (magnitude(carry) > a.speed_) carry = normalized(carry) * a.speed_;
    copy_to(ag.vel, carry);
}

// ---------------------------------------------------------------- the step

void nav_world::impl::check_arrival(nav_agent& a, dtCrowdAgent& ag) {
    if (!a.has_path_) return;
    if (ag.targetState == DT_CROWDAGENT_TARGET_NONE || ag.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        a.has_path_ = false;  // the crowd lost the target (the mesh under it went away)
        return;
    }
    if (ag.state != DT_CROWDAGENT_STATE_WALKING || ag.targetState != DT_CROWDAGENT_TARGET_VALID) return;
    // The crowd's corners from this step: when they do not reach the end, it is farther than they go.
    if (ag.ncorners > 0 && !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) {
        float reach = 0;
        vec3 prev = to_vec(ag.npos);
        for (int i = 0; i < ag.ncorners; ++i) {
            reach += distance(prev, to_vec(ag.cornerVerts + i * 3));
            prev = to_vec(ag.cornerVerts + i * 3);
        }
        if (reach > std::max(a.stopping_distance_, kSettle)) return;
    }
    arrive_if_there(a, ag);
}

bool nav_world::impl::surely_farther(const nav_agent& a, const dtCrowdAgent& ag, float limit) const {
    // The path runs from the agent through its corners to the corridor's target, so it is no
    // shorter than the straight line there; the margin covers the rounding of the sum of legs.
    // The straight path has its first point whenever both ends of the corridor are on the mesh.
    if (a.remaining_valid_ || !a.has_path_ || !mesh) return false;
    const int n = ag.corridor.getPathCount();
    if (n <= 0 || !mesh->isValidPolyRef(ag.corridor.getPath()[0]) || !mesh->isValidPolyRef(ag.corridor.getPath()[n - 1]))
        return false;
    const vec3 target = to_vec(ag.corridor.getTarget());
    const float at_least = distance(to_vec(ag.corridor.getPos()), target) + distance(target, a.path_end_);
    return at_least > limit * 1.001f + 1e-4f;
}

bool nav_world::impl::arrive_if_there(nav_agent& a, dtCrowdAgent& ag) {
    // A path still being extended by the crowd ends short of the destination.
    if (ag.corridor.getLastPoly() != ag.targetRef) return false;
    const float limit = std::max(a.stopping_distance_, kSettle);
    if (surely_farther(a, ag, limit)) return false;
    const float d = remaining_distance(a);
    if (d > limit) return false;
    crowd->resetMoveTarget(a.crowd_index_);
    ag.corridor.reset(ag.corridor.getFirstPoly(), ag.corridor.getPos());
    stop_moving(ag);
    a.has_path_ = false;
    a.remaining_valid_ = false;
    if (d > a.stopping_distance_) {
        // Settle on the end of the path.
        ag.corridor.movePosition(&a.path_end_.x, query.get(), &filter);
        dtVcopy(ag.npos, ag.corridor.getPos());
        dtVset(ag.vel, 0, 0, 0);
        a.velocity_ = vec3{0};
    }
    return true;
}

void nav_world::impl::turn(nav_agent& a, float dt) {
    vec3 v = a.velocity_;
    v.y = 0;
    if (magnitude(v) < 0.1f) return;
    const quat target = look_rotation(v);
    a.transform().set_rotation(rotate_towards(a.transform().rotation(), target, a.angular_speed_ * dt));
}

void nav_world::impl::step(float dt) {
    std::erase_if(agents, [](const handle<nav_agent>& h) { return !h; });
    if (!baked && !agents.empty()) ensure_baked();
    if (!crowd || agents.empty()) return;

    // Agents that grew past what the crowd was made for need a new crowd.
    float widest = 0;
    for (auto& h : agents)
        if (h->crowd_index_ >= 0) widest = std::max(widest, params_for(*h).radius);
    if (widest > crowd_radius) rebuild_crowd(crowd_capacity, widest);
    if (!crowd) return;

    std::vector<nav_agent*> live;
    for (auto& h : agents)
        if (h->crowd_index_ >= 0) live.push_back(h.get());

    for (nav_agent* a : live) {
        dtCrowdAgent* ag = crowd_agent(*a);
        if (!ag) continue;
        follow_outside_move(*a, true);
        ag = crowd_agent(*a);
        if (!ag) continue;
        dtCrowdAgentParams p = params_for(*a);
        // On the last straight stretch to the end, steer straight at it: avoidance treats the
        // mesh's border as a wall to keep clear of, so an end near the border would never be reached.
        if (ag->ncorners == 1 && (ag->cornerFlags[0] & DT_STRAIGHTPATH_END) &&
            horizontal_distance(to_vec(ag->npos), to_vec(ag->cornerVerts)) < 2 * p.radius)
            p.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
        if (p.radius != ag->params.radius || p.height != ag->params.height || p.maxSpeed != ag->params.maxSpeed ||
            p.maxAcceleration != ag->params.maxAcceleration || p.updateFlags != ag->params.updateFlags)
            crowd->updateAgentParameters(a->crowd_index_, &p);
        if (a->crossing_.active)
            ag->state = DT_CROWDAGENT_STATE_OFFMESH;
        else
            try_take_link(*a);
    }

    crowd->update(dt, nullptr);

    for (nav_agent* a : live) {
        dtCrowdAgent* ag = crowd_agent(*a);
        if (!ag) continue;
        a->remaining_valid_ = false;
        if (a->crossing_.active) {
            advance_crossing(*a, *ag, dt);
            if (!a->crossing_.active) check_arrival(*a, *ag);  // a path may end where the link does
        } else if (ag->state == DT_CROWDAGENT_STATE_OFFMESH) {
            // The crowd took a link before we did: carry on from here in a straight line to its far
            // end (the crowd has already moved the corridor there).
            begin_crossing(*a, *ag, 0, to_vec(ag->npos), to_vec(ag->corridor.getPos()));
            advance_crossing(*a, *ag, dt);
        } else if (ag->state == DT_CROWDAGENT_STATE_INVALID) {
            logf("nav_agent on '", a->object().path(), "': lost the nav mesh; the agent leaves it until enabled or warped again");
            detach(*a);
            continue;
        } else {
            a->velocity_ = to_vec(ag->vel);
            check_arrival(*a, *ag);
        }
        place_object(*a, to_vec(ag->npos));
        if (a->update_rotation) turn(*a, dt);
    }
}

}  // namespace engine
