/*
 * Runs on green and stops on any other state, while stepping out of the way of rockets aimed at
 * somebody else. Each frame settles the light first, notes where the avatar stood when a red spell
 * began, sets the forward key, and then lets Dodge adjust the keys. Dodge relies on that order,
 * because it may press forward again during a red light.
 */
#include "tests/content/run/red_light_driver.h"

#include <cmath>

#include "challenge/red_light/RedLightController.h"
#include "challenge/red_light/RocketScript.h"
#include "platform/render/camera.h"
#include "player/PlayerBasic.h"

namespace run_test {
namespace {

class Contestant : public LevelDriver {
public:
    explicit Contestant(engine::world& w) : w_(w) {}

    void Frame(Hands& hands) override {
        const RedLightController* level = w_.find_component<RedLightController>();
        const PlayerBasic* me = w_.find_component<PlayerBasic>(true);
        // The intro shows the field first; the player gets the avatar when it ends.
        const bool playing = level && me && me->object().active_in_hierarchy();
        const bool green = playing && level->StateGame == "GreenLight";
        // Taken only in the first red frame; updating it later would let the avatar creep away
        // without limit.
        if (playing && !green && !wasRed_) redStart_ = me->object().transform().position();
        wasRed_ = playing && !green;
        hands.Hold(engine::key_code::w, green);
        Dodge(hands, playing ? &me->object() : nullptr, green);
    }

private:
    // A rocket kills whoever it touches on its way: step aside from a contestant a rocket is
    // flying at, with the side keys, and in a red light only as far as the rule allows.
    void Dodge(Hands& hands, const engine::object* me, bool green) {
        engine::vec3 away{0};
        if (me)
            for (const RocketScript* rocket : w_.find_components<RocketScript>()) {
                const engine::object* target = rocket->Player.get();
                // A rocket aimed at this player is not dodged.
                if (!target || target == me) continue;
                // Near its target, where it circles in...
                engine::vec3 d = me->transform().position() - target->transform().position();
                d.y = 0;
                if (engine::magnitude(d) < 6.0f) away += engine::normalized(d);
                // ...and on its way there.
                engine::vec3 heading = rocket->transform().forward();
                heading.y = 0;
                engine::vec3 to = me->transform().position() - rocket->transform().position();
                to.y = 0;
                if (engine::magnitude(heading) < 1e-3f || engine::magnitude(to) > 10.0f) continue;
                heading = engine::normalized(heading);
                const float along = engine::dot(to, heading);
                // What is left of the offset after removing the part along the flight line. A
                // rocket at the origin heading along +z with the player at (1, 0, 5) gives along 5
                // and side (1, 0, 0), so the push is towards +x.
                const engine::vec3 side = to - heading * along;
                if (along > 0 && engine::magnitude(side) < 2.5f)
                    away += engine::magnitude(side) > 1e-3f ? engine::normalized(side)
                                                            : engine::cross(heading, engine::vec3_up);
            }
        const engine::camera* cam = engine::camera::current(w_);
        // Past 6 units from the red light's starting point dodging stops, and the keys below are
        // released.
        const bool tooFar = !green && me && engine::distance(me->transform().position(), redStart_) > 6.0f;
        float right = 0, forward = 0;
        if (cam && engine::magnitude(away) > 1e-3f && !tooFar) {
            right = engine::dot(away, cam->transform().right());
            forward = engine::dot(away, cam->transform().forward());
        }
        // Only the stronger axis is used, and a tie goes sideways: right 0.7 with forward -0.3
        // presses the right key alone.
        const bool sideways = std::abs(right) >= std::abs(forward);
        hands.Hold(engine::key_code::d, sideways && right > 0.1f);
        hands.Hold(engine::key_code::a, sideways && right < -0.1f);
        hands.Hold(engine::key_code::s, !green && !sideways && forward < -0.1f);
        // In green Frame already holds this key, so it is added only in red; the next frame's Hold
        // lets it go.
        if (!green && !sideways && forward > 0.1f) hands.Hold(engine::key_code::w, true);
    }

    engine::world& w_;
    bool wasRed_ = false;
    engine::vec3 redStart_{0};
};

}  // namespace

std::unique_ptr<LevelDriver> RedLightContestant(engine::world& w) { return std::make_unique<Contestant>(w); }

}  // namespace run_test
