// The guard's view in every level he plays: once the intro is over his camera shows the field,
// where the contestants start and where they are headed, and neither his own figure nor the
// stand under his feet hides any part of it that is on screen, nor does the kill order. The number of the contestant under
// his crosshair reads large on screen, whatever the distance, and as the kill order writes it.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "challenge/bots/AimedBotNumber.h"
#include "challenge/bots/BotCommon.h"
#include "challenge/bots/KillPlayerNumberText.h"
#include "challenge/bots/SecurityController.h"
#include "challenge/red_light/WinnerBlockTrigger.h"
#include "challenge/rooms/RoomItem.h"
#include "challenge/cycle_tests/stations/CyclesTestLevelTrigger.h"
#include "platform/core/bounds.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/font_atlas.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "player/CameraController.h"
#include "player/Player.h"
#include "player/PlayerSecurity.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::vec3;

constexpr int kWidth = 1280, kHeight = 720;
const vec3 kChest{0, 1, 0};  // a contestant is seen by his body, not by the ground he stands on

// Where along the segment from `from` to `to` it enters the box, or a negative value if it misses.
float EntryAlong(const engine::bounds& b, vec3 from, vec3 to) {
    const vec3 d = to - from, lo = b.min(), hi = b.max();
    float t0 = 0, t1 = 1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-9f) {
            if (from[i] < lo[i] || from[i] > hi[i]) return -1;
            continue;
        }
        float a = (lo[i] - from[i]) / d[i], c = (hi[i] - from[i]) / d[i];
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        if (t0 > t1) return -1;
    }
    return t0;
}

struct FieldPoints {
    std::vector<vec3> mustShow;  // on screen, and seen
    std::vector<vec3> ifShown;   // seen wherever they are on screen
};

class GuardView : public ContentTest {
protected:
    void Open(const char* scene) {
        NewWorld();
        Boot();
        Player::PlayerIsSecurity = true;
        ASSERT_TRUE(w->load_scene_now(scene));
        Step();
        starts.clear();
        for (BotCommon* bot : w->find_components<BotCommon>()) starts.push_back(bot->transform().position() + kChest);
        ASSERT_FALSE(starts.empty());
        w->run_for(8.0f, kFrame);  // past the intro
        auto* marker = w->find_component<PlayerSecurity>();
        ASSERT_NE(marker, nullptr);
        guard = &marker->object();
        ASSERT_TRUE(guard->active_in_hierarchy()) << "the intro did not show the guard";
        cam = guard->get_component<Player>()->_camera.get();
        ASSERT_NE(cam, nullptr);
        ASSERT_EQ(engine::camera::current(*w), cam) << "the guard's camera does not render";
    }

    vec3 StartArea() const {
        vec3 sum{0};
        for (vec3 p : starts) sum += p;
        return sum / static_cast<float>(starts.size());
    }

    // The guard's own figure and what he stands on.
    std::vector<engine::bounds> Blockers() {
        std::vector<engine::bounds> out;
        for (auto* r : guard->get_components_in_children<engine::mesh_renderer>())
            if (r->enabled()) out.push_back(r->world_bounds());
        auto& physics = engine::physics_world::of(*w);
        const auto below = physics.raycast(guard->transform().position() + vec3{0, 0.3f, 0}, vec3{0, -1, 0}, 2.0f,
                                           engine::default_raycast_layers, false);
        if (below)
            for (auto* r : below->object().get_components_in_children<engine::mesh_renderer>())
                out.push_back(r->world_bounds());
        return out;
    }

    bool OnScreen(vec3 p) const {
        const vec3 s = cam->world_to_screen_point(p, kWidth, kHeight);
        return s.z > 0 && s.x >= 0 && s.x <= kWidth && s.y >= 0 && s.y <= kHeight;
    }

    // The first of `blockers` in the way from the camera to `p`, or nullptr.
    const engine::bounds* HiddenBy(vec3 p, const std::vector<engine::bounds>& blockers) const {
        const vec3 eye = cam->transform().position();
        for (const engine::bounds& b : blockers)
            if (EntryAlong(b, eye, p) >= 0) return &b;
        return nullptr;
    }

    std::vector<vec3> starts;
    engine::object* guard = nullptr;
    engine::camera* cam = nullptr;
};

TEST_F(GuardView, TheGuardsCameraShowsTheFieldUnhiddenByHisOwnFigure) {
    const struct {
        const char* scene;
        std::function<FieldPoints()> field;
    } levels[] = {
        {"GreenRedLight",
         [this] {
             FieldPoints f{{StartArea()}, starts};
             auto* finish = w->find_component<WinnerBlockTrigger>();
             if (finish) {
                 const vec3 c = finish->transform().position();
                 f.mustShow.push_back({c.x, 1, c.z});
                 for (float z = -12; z <= 55; z += 1) f.ifShown.push_back({c.x, 0.5f, z});  // the finish line
             }
             return f;
         }},
        {"Rooms",
         [this] {
             FieldPoints f{{StartArea()}, starts};
             // The dance area, where the dancers wander and the failed ones walk out to be shot.
             if (engine::object* area = w->find("RandomPosCollider"))
                 if (auto* r = area->get_component<engine::mesh_renderer>()) {
                     const engine::bounds b = r->world_bounds();
                     for (float x : {b.min().x, b.max().x})
                         for (float z : {b.min().z, b.max().z}) f.mustShow.push_back(vec3{x, 1, z});
                 }
             for (RoomItem* room : w->find_components<RoomItem>()) f.ifShown.push_back(room->transform().position() + kChest);
             return f;
         }},
        {"CyclesTests",
         [this] {
             FieldPoints f{{StartArea()}, starts};
             for (CyclesTestLevelTrigger* trigger : w->find_components<CyclesTestLevelTrigger>(true)) {
                 const vec3 p = trigger->transform().position() + kChest;
                 (trigger->LevelNumber == 99 ? f.mustShow : f.ifShown).push_back(p);
             }
             return f;
         }},
        {"GlassesPlatforms",
         [this] {
             FieldPoints f{{StartArea()}, starts};
             if (engine::object* finish = w->find("FinishPoint")) f.mustShow.push_back(finish->transform().position() + kChest);
             return f;
         }},
    };
    for (const auto& level : levels) {
        SCOPED_TRACE(level.scene);
        Open(level.scene);
        if (HasFatalFailure()) return;
        const FieldPoints f = level.field();
        ASSERT_GE(f.mustShow.size(), 2u) << "the level has lost its start or its goal";
        const std::vector<engine::bounds> blockers = Blockers();
        std::string hidden;
        int hiddenCount = 0;
        auto check = [&](vec3 p) {
            if (const engine::bounds* b = HiddenBy(p, blockers); b && ++hiddenCount <= 3)
                hidden += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) +
                          ") behind the box at (" + std::to_string(b->center.x) + ", " + std::to_string(b->center.y) +
                          ", " + std::to_string(b->center.z) + ");";
        };
        // The kill order, when it opens, covers none of them either.
        auto* killOrder = w->find_component<SecurityController>();
        ASSERT_NE(killOrder, nullptr);
        killOrder->MakeKillPlayerMessage(7);
        const engine::ui::rect order = ScreenRect("KillPlayerMessage");
        ASSERT_GT(order.width(), 0);
        for (vec3 p : f.mustShow) {
            EXPECT_TRUE(OnScreen(p)) << "(" << p.x << ", " << p.y << ", " << p.z << ") is out of the view";
            const vec3 s = cam->world_to_screen_point(p, kWidth, kHeight);
            EXPECT_FALSE(order.contains({s.x, s.y})) << "(" << p.x << ", " << p.y << ", " << p.z << ") is under the kill order";
            check(p);
        }
        for (vec3 p : f.ifShown)
            if (OnScreen(p)) check(p);
        EXPECT_EQ(hiddenCount, 0) << "points of the field hidden by the guard or his stand:" << hidden;
    }
}

// Where a bot's body is now (a circuit bot walks in a child of its object).
vec3 Body(const BotCommon& bot) {
    const auto* box = bot.object().get_component_in_children<engine::box_collider>();
    return (box ? box->transform().position() : bot.transform().position()) + kChest;
}

// The height on a 1280 x 720 screen of the tallest glyph the label draws, in pixels.
float GlyphPixels(engine::world& w, const engine::ui::text& label) {
    const engine::font_atlas* font = engine::font_atlas::shared_default();
    auto* rt = label.object().get_component<engine::ui::rect_transform>();
    const engine::ui::canvas* canvas = engine::ui::canvas::of(label.object());
    if (!font || !rt || !canvas) return 0;
    engine::ui::update_layout(w, {kWidth, kHeight});
    float tallest = 0;
    for (const auto& g : label.glyphs(*font, rt->resolve())) tallest = std::max(tallest, g.area.height());
    return tallest * canvas->scale_factor();
}

TEST_F(GuardView, TheNumberOfTheBotUnderTheCrosshairReadsLargeAndAsTheKillOrderWritesIt) {
    if (!engine::font_atlas::shared_default()) GTEST_SKIP() << "no default font on this machine";
    for (const char* scene : {"GreenRedLight", "Rooms", "CyclesTests", "GlassesPlatforms"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        if (HasFatalFailure()) return;
        auto* aimed = guard->get_component_in_children<AimedBotNumber>();
        auto* rig = guard->get_component_in_children<CameraController>();
        ASSERT_NE(aimed, nullptr);
        ASSERT_NE(rig, nullptr);
        engine::object* label = aimed->Label.get();
        engine::ui::text* number = aimed->Number.get();
        ASSERT_NE(label, nullptr);
        ASSERT_NE(number, nullptr);

        // Numbers of one to three digits, none shared, so that the label names one bot.
        std::vector<BotCommon*> bots = w->find_components<BotCommon>();
        const vec3 eye = cam->transform().position();
        std::sort(bots.begin(), bots.end(), [&](BotCommon* a, BotCommon* b) {
            return glm::distance(Body(*a), eye) > glm::distance(Body(*b), eye);
        });
        for (std::size_t i = 0; i < bots.size(); ++i) bots[i]->BotNumber = static_cast<int>(i * 37 % 1000) + 1;

        // The farthest living bot the crosshair can be put on, as the guard would turn to it.
        BotCommon* target = nullptr;
        for (BotCommon* bot : bots) {
            if (bot->isDie) continue;
            rig->RotateTowardPosition(Body(*bot), 1e6f);
            Step();
            if (label->active_in_hierarchy() && number->get() == std::to_string(bot->BotNumber)) {
                target = bot;
                break;
            }
        }
        ASSERT_NE(target, nullptr) << "the label named no bot the crosshair was put on";
        SCOPED_TRACE("at " + std::to_string(glm::distance(Body(*target), eye)) + " m");
        EXPECT_GE(GlyphPixels(*w, *number), 14.0f);

        // The kill order names it with the very text the guard reads over it.
        target->OnFailedBot();
        Step();
        auto* order = w->find_component<KillPlayerNumberText>(true);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->object().get_component<engine::ui::text>()->get(), number->get());
        EXPECT_TRUE(label->active_in_hierarchy());

        rig->SetRotationAngles(-rig->upperVerticalLimit, rig->currentYAngle);  // up at the sky
        Step();
        EXPECT_FALSE(label->active_in_hierarchy()) << "the label stays with nothing under the crosshair";
    }
}

}  // namespace
}  // namespace content_test
