#pragma once
// A hit volume on a fighter's limb (or on a boost's sphere). In swing mode it hurts every enemy
// inside it while its owner's damage window is open, each at most once per swing, and once two
// have been hit it hurts no one more in that swing; the enemies inside when the window opens are
// all hit in that frame. In sphere mode it hurts the first enemy inside by 1 every second. A kill
// by a volume whose owner is the user pays 100 arena coins. The owner is the `WithHealth` of the
// root of the volume's hierarchy (else the first one under that root); without one the volume
// does nothing. Over a volume's whole life the first 0.2 s of open window pass without hits.

#include <vector>

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class MoneyControllerItalianAnimals;
class WithHealth;

class AttackTrigger : public engine::component, public engine::contact_listener {
public:
    static constexpr int KillReward = 100;

    std::vector<engine::handle<WithHealth>> ListToAttack;
    engine::handle<WithHealth> owner;
    bool CanDamage = false;
    int AdditionalDamage = 0;
    std::vector<engine::handle<WithHealth>> HaveDamagedItems;
    engine::handle<MoneyControllerItalianAnimals> wallet;
    bool isSphereBoost = false;
    float _timerToCheckAttack = 0;
    int amountDamaged = 0;
    float _damageTimerSphereBoost = 0;

    void start() override;
    void late_update() override;
    void on_trigger_enter(engine::collider& other) override;
    void on_trigger_exit(engine::collider& other) override;

    /// The fighter a collider belongs to: its own object's `WithHealth`, else the one its
    /// `LinkWithHealth` names, else none.
    static WithHealth* FighterOf(const engine::collider& c);
    /// The `WithHealth` of `o`'s root, else the first one under that root.
    static WithHealth* RootFighter(engine::object& o);

private:
    void Hit(WithHealth& target, int damage);
};
