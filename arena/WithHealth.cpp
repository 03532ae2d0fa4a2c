/*
 * Set-up is deferred from `start` to `InvokeStart`, which collects the scene handles, labels, hit
 * volumes and renderers that the other methods use. Damage enters through `DecrementHealth`, which
 * updates the bar, restarts the flash and passes to `OnDie` at zero health. `OnDie` and
 * `OnDiePlayer` report back to the arena controller, whose `roundState` in turn decides whether
 * damage counts.
 */
#include "arena/WithHealth.h"

#include <limits>
#include <string>

#include "arena/ArenaMarkers.h"
#include "arena/AttackTrigger.h"
#include "arena/HealthCanvas.h"
#include "arena/ItalianMemGameController.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "player/Player.h"

namespace {
constexpr float kSetUpDelay = 0.1f;
constexpr const char* kDeathEffect = "DestroyToCharacter";

// Finds a child by its marker component rather than by name, inactive children included; null when
// there is none.
template <class Marker>
engine::object* MarkedChild(const engine::object& root) {
    Marker* m = root.get_component_in_children<Marker>(true);
    return m ? &m->object() : nullptr;
}

// With uniform draws, about 10% of bots use the widest range, 36% (0.4 of the remaining 90%) the
// middle one and 54% the smallest, so high counts stay rare.
int InventedWins(engine::random& r) {
    if (r.value() > 0.9f) return r.range(0, 150);
    if (r.value() > 0.6f) return r.range(0, 100);
    return r.range(0, 15);
}
}  // namespace

void WithHealth::start() { invoke(&WithHealth::InvokeStart, kSetUpDelay); }

void WithHealth::InvokeStart() {
    engine::world& w = world();
    playerObject = w.find("Player");
    PlayerRespawnPos = w.find("PlayerRespawnPos");
    if (engine::object* arena = w.find("ItalianMemGameController"))
        _italianMemGameController = arena->get_component<ItalianMemGameController>();
    engine::object& self = object();
    if (engine::object* sound = MarkedChild<TakeDamageSoundForSearch>(self))
        TakeDamageSound = sound->get_component<engine::audio_source>();
    healthCanvas = self.get_component_in_children<HealthCanvas>(true);
    EnemyPointer = MarkedChild<EnemyPointerToSearch>(self);
    if (engine::object* label = MarkedChild<AmountWinsForSearch>(self))
        AmountWinsText = label->get_component<engine::ui::text>();

    if (isPlayer)
        if (engine::object* pointer = EnemyPointer.get()) pointer->set_active(false);
    UpdateSliderUI();
    GetAttackTriggers();
    GetMeshRenderers();

    // A bot's count is made up for its label and never saved; only the user's comes from the
    // preferences.
    const int wins = isPlayer ? engine::preferences::of(w).get_int(AmountWinsPlayerKey) : InventedWins(random());
    if (engine::ui::text* label = AmountWinsText.get()) label->set(std::to_string(wins));
    // Set last, so no hit is accepted before the handles and lists above are filled.
    ready_ = true;
}

void WithHealth::DecrementHealth(int healthToDecrement) {
    const ItalianMemGameController* arena = _italianMemGameController.get();
    // `IsDie` stays true on a dead bot, so several blows landing together can't run its death
    // twice.
    if (!ready_ || IsDie || !arena || arena->roundState != "fight") return;
    if (engine::audio_source* s = TakeDamageSound.get()) s->play();
    Health -= healthToDecrement;
    UpdateSliderUI();
    // A flash still running is stopped first, since two routines would paint different reds on the
    // same materials.
    if (flash_) stop_routine(flash_);
    flash_ = start_routine(DamageFlash());
    if (Health <= 0) {
        // An overkill is levelled out before the death handling: 3 health minus 5 damage gives -2,
        // then 0.
        Health = 0;
        OnDie();
    }
}

void WithHealth::IncrementHealth(int healthToIncrement) {
    Health += healthToIncrement;
    UpdateSliderUI();
}

void WithHealth::UpdateSliderUI() {
    HealthCanvas* bar = healthCanvas.get();
    if (!bar) return;
    // A fighter without a health scale shows an empty bar rather than dividing by zero.
    bar->UpdateHealthBar(MaxHealth > 0 ? static_cast<float>(Health) / static_cast<float>(MaxHealth) : 0.0f);
}

void WithHealth::GetAttackTriggers() {
    ListAttackTriggers.clear();
    for (AttackTrigger* t : object().get_components_in_children<AttackTrigger>()) ListAttackTriggers.emplace_back(t);
}

void WithHealth::GetMeshRenderers() {
    MeshRenderers.clear();
    for (engine::mesh_renderer* r : object().get_components_in_children<engine::mesh_renderer>(true))
        MeshRenderers.emplace_back(r);
    engine::logf("MeshRenderers length ", MeshRenderers.size());
}

void WithHealth::IncrementWinsPlayer() {
    engine::preferences& prefs = engine::preferences::of(world());
    const int stored = prefs.get_int(AmountWinsPlayerKey);
    // At the largest int the count stays where it is instead of overflowing.
    const int wins = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    prefs.set_int(AmountWinsPlayerKey, wins);
    if (engine::ui::text* label = AmountWinsText.get()) label->set(std::to_string(wins));
}

// The hit volumes and renderers belong to the model, so both lists are rebuilt after a swap. The
// bar and labels found at set-up are not looked up again and have to outlive the old model.
void WithHealth::OnModelChanged() {
    GetAttackTriggers();
    GetMeshRenderers();
    UpdateSliderUI();
}

void WithHealth::OnDie() {
    IsDie = true;
    ItalianMemGameController* arena = _italianMemGameController.get();
    // The fighter leaves its team list before `CheckGameEnd` below, so that check sees the list
    // without it.
    if (arena) arena->RemoveFromTeamAfterDie(*this);
    if (isPlayer) {
        OnDiePlayer();
    } else {
        engine::object& root = object().root();
        // Position and rotation are read before the root is destroyed; the effect appears one unit
        // above the fighter's origin.
        const engine::vec3 at = transform().position() + engine::vec3{0, 1, 0};
        const engine::quat turn = transform().rotation();
        world().destroy(root);
        if (world().has_template(kDeathEffect)) world().instantiate(kDeathEffect, at, turn);
    }
    if (arena) arena->CheckGameEnd();
}

void WithHealth::OnDiePlayer() {
    // The respawn point is handed to `Player` through `PosToFixedUpdate` instead of moving the
    // transform here.
    if (engine::object* player = playerObject.get())
        if (Player* p = player->get_component<Player>())
            if (const engine::object* spot = PlayerRespawnPos.get()) p->PosToFixedUpdate = spot->transform().local_position();
    Health = MaxHealth;
    UpdateSliderUI();
    // The player object survives its death, so the flag is cleared again or later hits would be
    // ignored.
    IsDie = false;
    // Set before `OnDie` goes on to `CheckGameEnd`, so the death is known when the round is
    // judged.
    if (ItalianMemGameController* arena = _italianMemGameController.get()) arena->PlayerWasDie = true;
}

// Fades by 0.01 per frame, not per second: about 100 frames, or roughly 1.7 s at 60 frames per
// second.
engine::routine WithHealth::DamageFlash() {
    auto paint = [this](engine::vec4 c) {
        for (const auto& h : MeshRenderers) {
            engine::mesh_renderer* r = h.get();
            if (!r || r->materials().empty()) continue;
            const engine::material_ptr& m = r->materials().front();
            m->enable_keyword(engine::material::emission_keyword);
            m->set_color(engine::material::emission_property, c);
        }
    };
    paint({1, 0, 0, 255});
    float v = 1;
    while (true) {
        v -= 0.01f;
        paint({v > 0 ? v : 0, 0, 0, v > 0 ? v : 0});
        // Checked after painting, so the last step leaves the emission at zero rather than a faint
        // red.
        if (v <= 0) co_return;
        co_await engine::end_of_frame{};
    }
}
