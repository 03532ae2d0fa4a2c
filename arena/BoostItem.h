#pragma once
// A boost zone: walking in (at most every 3 s) opens the purchase modal; a bought boost runs for
// 120 s. "power2x" doubles the user's damage, "speed2x" makes the user walk 1.4 times as fast;
// any boost shows its indicator and switches its extra object while it runs. When two zones sell
// the same boost, the end of one keeps the effect while the other still runs.

#include <string>

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"
#include "platform/ui/sprite.h"

namespace engine::ui {
class image;
}
class AdvancedWalkerController;
class BoostsController;
class WithHealth;

class BoostItem : public engine::component, public engine::contact_listener {
public:
    static constexpr float boostTime = 120;
    static constexpr float ReopenSeconds = 3;

    std::string BoostName;
    engine::handle<BoostsController> boostsController;
    engine::ui::sprite_ptr BoostImage;
    int BoostPrice = 0;
    float _timer = 0;
    engine::handle<engine::ui::image> IndicatorBoostImage;
    engine::handle<engine::object> ItemToActivate;
    engine::handle<WithHealth> PlayerWithHealth;
    engine::handle<AdvancedWalkerController> playerWalker;
    float lastOrderTransformTime = 3;

    void start() override;
    void late_update() override;
    void on_trigger_enter(engine::collider& other) override;
    void on_trigger_exit(engine::collider& other) override;

    /// Runs the boost for 120 s from now, without payment.
    void ActivateTimer();
    bool Running() const { return _timer > 0; }

private:
    void SetBoost(bool on);
    /// Another zone of the scene runs the same boost.
    bool SameBoostRunsElsewhere() const;
};
