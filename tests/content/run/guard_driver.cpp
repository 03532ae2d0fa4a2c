#include "tests/content/run/guard_driver.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "challenge/bots/BotCommon.h"
#include "challenge/bots/SecurityController.h"
#include "platform/kit/ray_probe.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "player/Player.h"
#include "player/PlayerSecurity.h"

namespace run_test {
namespace {

// The shot's reach, and how far a contestant may run in the frames before the shot.
constexpr float kRange = 100;
constexpr float kMargin = 0.25f;

float Degrees(float radians) { return radians * 57.29578f; }

class GuardDriver : public LevelDriver {
public:
    explicit GuardDriver(engine::world& w) : w_(w) {}

    void Frame(Hands& hands) override {
        engine::input_state& in = engine::input_state::of(w_);
        if (in.get_mouse_button(0)) in.mouse_button_up(0);
        const PlayerSecurity* me = w_.find_component<PlayerSecurity>();
        const Player* guard = me ? me->object().get_component<Player>() : nullptr;
        const engine::camera* cam = guard ? guard->_camera.get() : nullptr;
        if (!cam || !IntroOver(w_) || guard->PlayerWin || guard->PlayerDie) return;
        body_ = me->object().get_component<engine::rigid_body>();
        const engine::vec3 from = cam->transform().position();
        const std::optional<engine::vec3> aim = Aim(from);
        if (!aim) return;
        const engine::vec3 view = cam->transform().forward();
        const engine::vec3 to = engine::normalized(*aim - from);

        // Fire only with the sights well on a contestant to shoot, so that his running a step
        // before the shot does not take it past him, and hold the mouse still for the shot.
        if (OnTarget(from, view)) {
            in.set_mouse_position(hands.ScreenSize() * 0.5f);
            in.mouse_button_down(0);
            return;
        }
        // Turn: yaw in the ground plane, pitch (positive looks down) from the heights.
        const float yaw = engine::signed_angle({view.x, 0, view.z}, {to.x, 0, to.z}, engine::vec3_up);
        const float pitch = Degrees(std::asin(std::clamp(-to.y, -1.0f, 1.0f))) -
                            Degrees(std::asin(std::clamp(-view.y, -1.0f, 1.0f)));
        hands.Look({std::clamp(yaw * 2.0f, -150.0f, 150.0f), std::clamp(-pitch * 2.0f, -150.0f, 150.0f)});
    }

private:
    // What the guard sees along a line from his camera, as his shot does: past his own body.
    std::optional<engine::raycast_hit> Ray(engine::vec3 from, engine::vec3 direction) const {
        return engine::raycast_past_body(engine::physics_world::of(w_), from, direction, kRange,
                                         engine::default_raycast_layers, body_);
    }

    // Outlined (failed) and alive: every such contestant is on the kill order.
    static bool ToShoot(const BotCommon& bot) { return bot.BotFailed && !bot.isDie; }

    // The ray the shot takes meets a contestant to shoot first, and so do rays a hand's breadth
    // to either side of it and above and below
    // it at his distance.
    bool OnTarget(engine::vec3 from, engine::vec3 view) const {
        const auto hit = Ray(from, view);
        const BotCommon* sighted = hit ? hit->object().root().get_component<BotCommon>() : nullptr;
        if (!sighted || !ToShoot(*sighted)) return false;
        const engine::vec3 side = engine::normalized(engine::cross(view, engine::vec3_up)) * kMargin;
        const engine::vec3 up = engine::normalized(engine::cross(side, view)) * kMargin;
        for (const engine::vec3 off : {side, -side, up, -up}) {
            const engine::vec3 beside = engine::normalized(view * hit->distance + off);
            const auto near = Ray(from, beside);
            if (!near || &near->object().root() != &sighted->object().root()) return false;
        }
        return true;
    }

    // Where to aim: at the contestant whose number the kill order shows or, while he is out of
    // sight, at another outlined one; at the part of him the guard can see.
    std::optional<engine::vec3> Aim(engine::vec3 from) const {
        const SecurityController* order = w_.find_component<SecurityController>();
        const engine::object* panel = order ? order->KillPlayerMessage.get() : nullptr;
        const engine::ui::text* label = order ? order->KillPlayerNumberText.get() : nullptr;
        // The panel shows one number; the outline marks every contestant to shoot, also one
        // whose number left the order with the death of another that wore it too.
        const std::string shown = panel && panel->active_in_hierarchy() && label ? label->get() : "";
        std::vector<const BotCommon*> bots;
        for (const BotCommon* bot : w_.find_components<BotCommon>())
            if (ToShoot(*bot)) bots.push_back(bot);
        std::stable_sort(bots.begin(), bots.end(), [&](const BotCommon* a, const BotCommon* b) {
            return (std::to_string(a->BotNumber) == shown) > (std::to_string(b->BotNumber) == shown);
        });
        for (const BotCommon* bot : bots)
            if (auto point = SeenPart(from, *bot)) return point;
        return std::nullopt;
    }

    // A point of the bot's body that the guard sees from `from`, within reach.
    std::optional<engine::vec3> SeenPart(engine::vec3 from, const BotCommon& bot) const {
        const auto* body = bot.object().get_component_in_children<engine::box_collider>();
        if (!body || !body->enabled() || body->is_trigger) return std::nullopt;
        const engine::bounds b = body->world_bounds();
        for (float y : {0.0f, 0.6f, -0.5f})
            for (engine::vec2 xz : {engine::vec2{0, 0}, engine::vec2{0.6f, 0}, engine::vec2{-0.6f, 0},
                                    engine::vec2{0, 0.6f}, engine::vec2{0, -0.6f}}) {
                const engine::vec3 p = b.center + engine::vec3{xz.x, y, xz.y} * b.extents;
                const engine::vec3 d = p - from;
                if (engine::magnitude(d) > kRange) return std::nullopt;
                const auto hit = Ray(from, engine::normalized(d));
                if (hit && &hit->object().root() == &bot.object().root()) return p;
            }
        return std::nullopt;
    }

    engine::world& w_;
    const engine::rigid_body* body_ = nullptr;
};

}  // namespace

std::unique_ptr<LevelDriver> Guard(engine::world& w) { return std::make_unique<GuardDriver>(w); }

}  // namespace run_test
