/*
 * Turns trigger overlaps into damage. The enter and exit callbacks keep the list of enemies inside
 * the volume, and late_update hits from that list, either once per swing while CanDamage is set or
 * on a timer in sphere mode. Both ways end in Hit, which also pays the reward for a kill. Fighters
 * are held by handle, because a hit can destroy them.
 */
#include "arena/AttackTrigger.h"

#include <algorithm>

#include "arena/LinkWithHealth.h"
#include "arena/MoneyControllerItalianAnimals.h"
#include "arena/WithHealth.h"
#include "platform/physics/collider.h"

namespace {
// Over a volume's life, open-window time before which it hurts no one.
constexpr float kFirstCheckSeconds = 0.2f;
constexpr float kSphereHitEvery = 1.0f;
constexpr int kSwingLimit = 2;

// `f` must not be null, since an expired handle also gives null and would count as a match.
bool Listed(const std::vector<engine::handle<WithHealth>>& list, const WithHealth* f) {
    return std::any_of(list.begin(), list.end(), [f](const auto& h) { return h.get() == f; });
}
}  // namespace

WithHealth* AttackTrigger::RootFighter(engine::object& o) {
    engine::object& root = o.root();
    if (auto* h = root.get_component<WithHealth>()) return h;
    return root.get_component_in_children<WithHealth>();
}

WithHealth* AttackTrigger::FighterOf(const engine::collider& c) {
    if (auto* h = c.object().get_component<WithHealth>()) return h;
    if (auto* link = c.object().get_component<LinkWithHealth>()) return link->withHealth.get();
    return nullptr;
}

void AttackTrigger::start() {
    // An owner assigned before start is kept.
    if (!owner) owner = RootFighter(object());
    wallet = world().find_component<MoneyControllerItalianAnimals>();
}

void AttackTrigger::on_trigger_enter(engine::collider& other) {
    WithHealth* f = FighterOf(other);
    const WithHealth* own = owner.get();
    if (!f || !own || f == own || Listed(ListToAttack, f) || f->TeamName == own->TeamName) return;
    ListToAttack.emplace_back(f);
}

void AttackTrigger::on_trigger_exit(engine::collider& other) {
    WithHealth* f = FighterOf(other);
    if (!f) return;
    std::erase_if(ListToAttack, [f](const auto& h) { return h.get() == f; });
}

void AttackTrigger::late_update() {
    const WithHealth* own = owner.get();
    if (!own || own->IsDie) return;
    const float dt = time().delta_time();
    if (isSphereBoost) {
        _damageTimerSphereBoost += dt;
        CanDamage = true;
    } else if (!CanDamage) {
        // A swing ends only in a frame that sees CanDamage false; closing and reopening it between
        // two late updates continues the old swing.
        HaveDamagedItems.clear();
        amountDamaged = 0;
        return;
    }
    // Never reset here: with frames of 0.03 s, the seventh open frame (0.21 s) is the first that
    // can hit.
    _timerToCheckAttack += dt;
    // Checked before the loop, not inside it: three enemies inside take the count from 0 to 3 in
    // one frame, and the next frame stops here.
    if (!isSphereBoost && amountDamaged >= kSwingLimit) return;
    std::erase_if(ListToAttack, [](const auto& h) { return !h; });
    if (_timerToCheckAttack < kFirstCheckSeconds) return;

    // A hit may end the fight or kill the owner's last foe; work on a copy of the list.
    const std::vector<engine::handle<WithHealth>> inside = ListToAttack;
    if (isSphereBoost) {
        WithHealth* first = inside.empty() ? nullptr : inside.front().get();
        // The timer keeps growing without a target, so an enemy entering after a long quiet spell
        // is hit at once.
        if (first && _damageTimerSphereBoost > kSphereHitEvery && !first->IsDie) {
            _damageTimerSphereBoost = 0;
            Hit(*first, 1);
        }
        return;
    }
    for (const auto& h : inside) {
        WithHealth* f = h.get();
        const WithHealth* attacker = owner.get();
        if (!f || !attacker || f->IsDie || Listed(HaveDamagedItems, f)) continue;
        amountDamaged += 1;
        HaveDamagedItems.emplace_back(f);
        // The bonus is multiplied too: damage 2 with 1 extra and a multiplier of 3 gives 9.
        Hit(*f, (attacker->DamageAmount + AdditionalDamage) * attacker->DamageMultiplier);
    }
}

void AttackTrigger::Hit(WithHealth& target, int damage) {
    // Read before the damage, which may destroy the owner as well as the target.
    const bool byUser = owner && owner->isPlayer;
    engine::handle<WithHealth> t = &target;
    target.DecrementHealth(damage);
    // A bot's death destroys it only at the end of the frame, so its health is still readable.
    WithHealth* after = t.get();
    if (after && after->Health <= 0 && byUser)
        if (MoneyControllerItalianAnimals* m = wallet.get()) m->IncrementMoney(KillReward);
}
