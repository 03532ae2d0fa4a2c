#include "tests/content/run/glass_driver.h"

#include <vector>

#include "challenge/glass_bridge/GlassesLevelController.h"
#include "challenge/glass_bridge/GlassesLevelPlatform.h"
#include "platform/physics/physics_world.h"
#include "player/AdvancedWalkerController.h"
#include "player/PlayerBasic.h"
#include "tests/content/run/walk.h"

namespace run_test {
namespace {

class Contestant : public LevelDriver {
public:
    explicit Contestant(engine::world& w) : w_(w) {}

    void Frame(Hands& hands) override {
        hands.Hold(engine::key_code::space, false);
        const PlayerBasic* me = w_.find_component<PlayerBasic>();
        if (!me || !IntroOver(w_)) return;
        if (route_.empty()) Plan();
        if (next_ >= route_.size()) return hands.Hold(engine::key_code::w, false);

        const engine::object& avatar = me->object();
        const auto* walker = avatar.get_component<AdvancedWalkerController>();
        const bool grounded = walker && walker->IsGrounded();
        const engine::vec3 at = avatar.transform().position();
        engine::vec3 to = route_[next_].at - at;
        to.y = 0;
        if (grounded && engine::magnitude(to) < 0.8f) ++next_;
        if (next_ >= route_.size()) return hands.Hold(engine::key_code::w, false);
        WalkToward(hands, w_, avatar, route_[next_].at, 0.3f);
        if (!grounded) {
            // In the air: let go before overshooting the pane.
            if (engine::magnitude(to) < 4.0f) hands.Hold(engine::key_code::w, false);
            return;
        }
        // The glass ends ahead on the way to the next pane: jump.
        if (!route_[next_].across) return;
        const engine::vec3 ahead = at + engine::normalized(to) * 0.5f + engine::vec3{0, 1, 0};
        if (!engine::physics_world::of(w_).raycast(ahead, {0, -1, 0}, 2.0f, engine::default_raycast_layers, false))
            hands.Hold(engine::key_code::space, true);
    }

private:
    // Which pane of a pair holds is what a player on the bridge has to guess; the driver takes
    // the real one, so that the run does not hang on a coin toss.
    // From the middle of one pane to the middle of the next; a change of side goes by the inner
    // corners, so that the jump passes through the hole between the four panes and touches
    // neither fake one.
    void Plan() {
        const GlassesLevelController* level = w_.find_component<GlassesLevelController>();
        if (!level) return;
        const engine::vec3* last = nullptr;
        std::vector<engine::vec3> panes;
        for (const MyStruct& pair : level->PlatformsPairs) {
            const GlassesLevelPlatform* a = pair.platform1.get();
            const GlassesLevelPlatform* b = pair.platform2.get();
            if (a && b) panes.push_back((a->isFakeGlass ? b : a)->transform().position());
        }
        const float half = 2.0f;  // half a pane's length along the bridge
        for (const engine::vec3& pane : panes) {
            if (last && (pane.x > 0) != (last->x > 0)) {
                const float from = last->x > 0 ? 1 : -1, to = -from;
                route_.push_back({{from * 1.0f, last->y, last->z + half - 0.4f}, false});
                route_.push_back({{to * 1.6f, pane.y, pane.z - half + 1.0f}, true});
                route_.push_back({pane, false});
            } else {
                route_.push_back({pane, true});
            }
            last = &pane;
        }
        if (const engine::object* zone = w_.find("FinalZone"))
            route_.push_back({zone->transform().position() + engine::vec3{0, 0, 3}, true});
    }

    struct Waypoint {
        engine::vec3 at;
        bool across;  // a gap lies on the way
    };

    engine::world& w_;
    std::vector<Waypoint> route_;
    std::size_t next_ = 0;
};

}  // namespace

std::unique_ptr<LevelDriver> GlassContestant(engine::world& w) { return std::make_unique<Contestant>(w); }

}  // namespace run_test
