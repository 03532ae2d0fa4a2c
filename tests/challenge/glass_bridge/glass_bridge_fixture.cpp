/*
 * Builds the glass bridge level from primitives and gives the tests handles into it. Make sets the
 * mode flag, lays out platforms, panes, links, zones and bots along z inside the build callback,
 * then lets a short time pass so that the components have started. The bridge's z positions derive
 * from RowZ and kPaneSize, so colliders, walkable planes and links stay aligned when the number of
 * pairs changes. The query helpers read the live controller and bots, so they need a finished
 * Make, and a second Make points them at the new bridge.
 */
#include "tests/challenge/glass_bridge/glass_bridge_fixture.h"

#include <algorithm>
#include <string>

#include "challenge/glass_bridge/BotGlassesLevel.h"
#include "challenge/glass_bridge/FinalGlassesTrigger.h"
#include "challenge/glass_bridge/GlassesFailedTrigger.h"
#include "challenge/glass_bridge/GlassesLevelController.h"
#include "challenge/glass_bridge/GlassesLevelPlatform.h"
#include "content/models/bot_animator.h"
#include "content/models/humanoid_rig.h"
#include "platform/audio/audio_source.h"
#include "platform/kit/mover.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_off_mesh_link.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "player/Player.h"

namespace glass_test {

using engine::vec3;
using namespace challenge_test;

namespace {

// Link ends sit well inside the panes' walkable ground, in two lanes so that the crowd does not
// line up on one line.
constexpr float kLinkInset = 1.2f;
// Sideways offset of a lane from the column centre: the column at x = 2.5 gets lanes at 1.8 and
// 3.2, on panes that span 0.5 to 4.5.
constexpr float kLane = 0.7f;

/// Stands in for the walker: probes the ground every physics step and holds the character still.
class ProbeWalker : public engine::component {
public:
    // The zero velocity after each probe keeps the guard where a test puts it, even in mid-air, so
    // a change of place comes from the level. An object without a mover is left alone.
    void fixed_update() override {
        if (auto* m = object().get_component<engine::mover>()) {
            m->check_for_ground();
            m->set_velocity(vec3{0});
        }
    }
};

// One size serves both the solid box and the walkable plane. The plane is lifted by half the
// height because the box is centred on the object: centre y -0.5 with height 1 puts it at y = 0.
void AddPlatform(engine::world& w, const char* name, vec3 center, vec3 size) {
    engine::object& o = w.create_object(name);
    o.transform().set_position(center);
    o.add_component<engine::box_collider>().size = size;
    o.add_component<engine::nav_mesh_source>().add_plane(vec3{0, size.y * 0.5f, 0}, engine::vec2{size.x, size.z});
}

// Side 0 is the left pane, at negative x. The object's origin lies on the walking surface, so a
// pane's position is also the spot to stand on. Nothing here makes a pane fake; Pane() reads that
// from the started level.
GlassesLevelPlatform& AddPane(engine::world& w, int pair, int side) {
    engine::object& o = w.create_object("Pane" + std::to_string(pair) + (side == 0 ? "L" : "R"));
    o.transform().set_position(vec3{side == 0 ? -kPaneX : kPaneX, 0, RowZ(pair)});
    auto& solid = o.add_component<engine::box_collider>();
    solid.size = vec3{kPaneSize, 0.1f, kPaneSize};
    // Lowered by half the 0.1 thickness, so the slab's top is at y = 0, level with the platforms
    // and the pane's own walkable plane.
    solid.center = vec3{0, -0.05f, 0};
    auto& volume = o.add_component<engine::box_collider>();
    // The trigger stands on the slab and covers y 0 to 2, so a body with its feet on the pane
    // overlaps it.
    volume.size = vec3{kPaneSize, 2, kPaneSize};
    volume.center = vec3{0, 1, 0};
    volume.is_trigger = true;
    o.add_component<engine::mesh_renderer>(engine::shapes::box(solid.size),
                                           engine::material::create("glass", {0.7f, 0.9f, 1, 0.4f}));
    o.add_component<engine::nav_mesh_source>().add_plane(vec3{0}, engine::vec2{kPaneSize, kPaneSize});
    engine::object& shards = w.create_object("Shards", &o);
    shards.add_component<engine::particle_system>().settings.play_on_awake = false;
    // Added last, when the colliders, the renderer and the Shards child already exist.
    return o.add_component<GlassesLevelPlatform>();
}

void AddLink(engine::world& w, vec3 from, vec3 to) {
    auto& link = w.create_object("Link").add_component<engine::nav_off_mesh_link>();
    link.start = from;
    link.end = to;
}

BotGlassesLevel& AddGlassBot(engine::world& w, int n, vec3 at, bool animated) {
    engine::object& o = w.create_object("GlassBot" + std::to_string(n));
    o.set_tag("Bot");
    o.transform().set_position(at);
    // Kinematic, so gravity does not pull the bot down. A test that wants it to fall has to clear
    // this flag and switch the agent off.
    o.add_component<engine::rigid_body>().is_kinematic = true;
    auto& box = o.add_component<engine::box_collider>();
    // Centred at half its height, which puts the bot's origin at its feet; PutOn relies on that.
    box.size = vec3{0.8f, 1.8f, 0.8f};
    box.center = vec3{0, 0.9f, 0};
    auto& agent = o.add_component<engine::nav_agent>();
    agent.set_radius(0.4f);
    // The bots crowd a pane; the tester has to make its way through them, not round them.
    agent.obstacle_avoidance = false;
    engine::object& model = w.create_object("Model", &o);
    if (animated) {
        content::models::build_humanoid(model, content::models::humanoid_look{});
        content::models::add_contestant_bot_animator(model);
    } else {
        model.add_component<engine::animator>();
    }
    model.add_component<engine::outline>();
    w.create_object("stepSound", &o).add_component<engine::audio_source>(TestClip(0.1f));
    w.create_object("jumpSound", &o).add_component<engine::audio_source>(TestClip(0.2f));
    return o.add_component<BotGlassesLevel>();
}

}  // namespace

void GlassBridgeTest::Make(const BridgeSpec& spec) {
    // A static flag outlives a single level, so each Make writes it, and does so before Build so
    // that components see the right mode from their start.
    Player::PlayerIsSecurity = spec.guardMode;
    // A test may call Make twice; without this the new bots would be appended behind the earlier
    // ones and bots[0] would be stale.
    bots.clear();
    Build(
        [&](engine::world& s) {
            const float lastZ = RowZ(spec.pairs - 1);
            const float half = kPaneSize * 0.5f;
            // The last gap is 1.1, as between rows. With three pairs the last row is centred at 3
            // + 5.1 * 2 = 13.2, ends at 15.2, and the far platform starts at 16.3.
            const float farStart = lastZ + half + 1.1f;
            AddPlatform(s, "StartPlatform", vec3{0, -0.5f, -4}, vec3{4 * kPaneX, 1, 8});
            AddPlatform(s, "FarPlatform", vec3{0, -0.5f, farStart + 5}, vec3{4 * kPaneX, 1, 10});

            contestant = &AddContestant(s, vec3{3, 0, -6});
            guard = &AddGuardPlayer(s, vec3{-3, 0, -6});
            guard->add_component<engine::rigid_body>();
            guard->add_component<engine::capsule_collider>();
            guard->add_component<engine::mover>();
            guard->add_component<ProbeWalker>();
            order = &AddKillOrder(s);

            engine::object& controller = s.create_object("GlassesLevelController");
            level = &controller.add_component<GlassesLevelController>();
            s.create_object("glassesBrokeSound", &controller).add_component<engine::audio_source>(TestClip(0.5f));
            for (int i = 0; i < spec.pairs; ++i) {
                GlassesLevelPlatform& left = AddPane(s, i, 0);
                GlassesLevelPlatform& right = AddPane(s, i, 1);
                // The index in this list is the row number, so pairs must be pushed from the start
                // platform outwards.
                level->PlatformsPairs.push_back(MyStruct{&left, &right});
                for (float fromX : {-kPaneX, kPaneX}) {
                    // Row 0 is reached from just behind the start platform's edge at z = 0. For
                    // row 1 a link runs from 3 + 2 - 1.2 = 3.8 to 8.1 - 2 + 1.2 = 7.3.
                    const float fromZ = i == 0 ? -0.7f : RowZ(i - 1) + half - kLinkInset;
                    // Later rows get 2 x 2 x 2 = 8 links, so a bot can change columns whichever
                    // pane is real. Row 0 gets only the 4 straight ones, since the start platform
                    // already joins both columns.
                    for (float toX : {-kPaneX, kPaneX})
                        if (i > 0 || fromX == toX)
                            for (float lane : {-kLane, kLane})
                                AddLink(s, vec3{fromX + lane, 0, fromZ}, vec3{toX + lane, 0, RowZ(i) - half + kLinkInset});
                }
            }
            // These links land 0.7 past the far platform's edge, just short of the end zone, which
            // begins 1.0 past it.
            for (float x : {-kPaneX, kPaneX})
                for (float lane : {-kLane, kLane})
                    AddLink(s, vec3{x + lane, 0, lastZ + half - kLinkInset}, vec3{x + lane, 0, farStart + 0.7f});

            finishPoint = &s.create_object("FinishPoint");
            // The end zone covers 1 to 2 past the edge, so a bot walking here from the bridge
            // crosses it first.
            finishPoint->transform().set_position(vec3{0, 0, farStart + 7});
            engine::object& endZone = s.create_object("EndZone");
            endZone.transform().set_position(vec3{0, 1, farStart + 1.5f});
            auto& endBox = endZone.add_component<engine::box_collider>();
            endBox.size = vec3{8, 2, 1};
            endBox.is_trigger = true;
            endZone.add_component<FinalGlassesTrigger>();

            engine::object& fallZone = s.create_object("FallZone");
            fallZone.transform().set_position(vec3{0, -6, 0});
            auto& fallBox = fallZone.add_component<engine::box_collider>();
            fallBox.size = vec3{60, 2, 80};
            fallBox.is_trigger = true;
            fallZone.add_component<GlassesFailedTrigger>();

            initPoint = &s.create_object("InitPoint");
            initPoint->transform().set_position(vec3{-2, 0, -3});

            // Rows of four, 2 apart: bot 5 stands at x = -1, z = -4.
            for (int i = 0; i < spec.bots; ++i)
                bots.push_back(&AddGlassBot(s, i, vec3{-3.0f + 2.0f * static_cast<float>(i % 4), 0,
                                                       -2.0f - 2.0f * static_cast<float>(i / 4)},
                                            spec.animatedBots));
        },
        spec.seed);
    Step();
    Run(0.2f);
}

GlassesLevelPlatform& GlassBridgeTest::Pane(int pair, bool fake) const {
    const MyStruct& p = level->PlatformsPairs.at(static_cast<std::size_t>(pair));
    // Only platform1 is inspected; platform2 is returned on the assumption that exactly one pane
    // of a pair is fake. at() throws for a row that does not exist.
    return p.platform1->isFakeGlass == fake ? *p.platform1 : *p.platform2;
}

std::vector<BotGlassesLevel*> GlassBridgeTest::Testers() const {
    std::vector<BotGlassesLevel*> out;
    for (BotGlassesLevel* b : bots)
        if (b->IsBotCheckPlatform) out.push_back(b);
    return out;
}

void GlassBridgeTest::PutOn(BotGlassesLevel& bot, const GlassesLevelPlatform& pane) {
    const vec3 c = pane.transform().position();
    bot.transform().set_position(vec3{c.x, 0, c.z});
    Step();
}

// Height is dropped from both points, so a step between the walkable ground and the target does
// not count.
float GlassBridgeTest::DestinationOff(const BotGlassesLevel& bot, vec3 p) {
    const vec3 d = bot.AgentInBot()->destination();
    return engine::distance(vec3{d.x, 0, d.z}, vec3{p.x, 0, p.z});
}

// Searches the controller's own list, which shrinks as bots fail, whereas the fixture's bots keeps
// them all.
bool GlassBridgeTest::Listed(const BotGlassesLevel* bot) const {
    return std::any_of(level->bots.begin(), level->bots.end(), [bot](const auto& h) { return h.get() == bot; });
}

// Tests read the level's outcome from this player in both modes, even when the guard is the one
// playing.
Player& GlassBridgeTest::ContestantPlayer() const { return *contestant->get_component<Player>(); }

}  // namespace glass_test
