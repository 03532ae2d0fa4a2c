#pragma once
// Health, team label and blow damage of an arena fighter (the player and every bot), on the
// fighter's root object. `DecrementHealth` is the only way damage is dealt; it works only while
// the arena controller's phase is "fight" and once the fighter's set-up (0.1 s after it starts)
// has run. A death takes the fighter out of its team list; a bot's root is destroyed and the
// "DestroyToCharacter" effect takes its place, the player respawns at "PlayerRespawnPos" with full
// health. Every hit flashes the fighter's renderers red. A `MaxHealth` of 0 or less shows an
// empty bar.

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "player/ArenaHooks.h"

namespace engine {
class audio_source;
class mesh_renderer;
namespace ui {
class text;
}
}  // namespace engine
class AttackTrigger;
class HealthCanvas;
class ItalianMemGameController;

class WithHealth : public ArenaFighterHook {
public:
    /// The preference key of the user's arena win count (int; absent reads 0).
    static constexpr const char* AmountWinsPlayerKey = "amount-wins-player";

    int Health = 30;
    int MaxHealth = 30;
    engine::handle<HealthCanvas> healthCanvas;
    bool IsDie = false;
    /// The hit volumes of the current model.
    std::vector<engine::handle<AttackTrigger>> ListAttackTriggers;
    /// The damage flash's renderers (the current model's, inactive included).
    std::vector<engine::handle<engine::mesh_renderer>> MeshRenderers;
    engine::handle<engine::audio_source> TakeDamageSound;
    /// Fighters with equal labels never hurt each other. The player's is "player".
    std::string TeamName;
    bool isPlayer = false;
    int DamageAmount = 1;
    int DamageMultiplier = 1;
    engine::handle<ItalianMemGameController> _italianMemGameController;
    engine::handle<engine::object> PlayerRespawnPos;
    engine::handle<engine::object> playerObject;
    engine::handle<engine::object> EnemyPointer;
    engine::handle<engine::ui::text> AmountWinsText;

    void start() override;
    /// The deferred set-up.
    void InvokeStart();
    /// True once the set-up has run (damage counts from then on).
    bool Ready() const { return ready_; }

    void DecrementHealth(int healthToDecrement);
    void IncrementHealth(int healthToIncrement);
    /// Shows Health / MaxHealth on the bar.
    void UpdateSliderUI();
    void GetAttackTriggers();
    void GetMeshRenderers();
    /// One more stored win for the user, shown on the win label.
    void IncrementWinsPlayer();
    void OnModelChanged() override;

private:
    void OnDie();
    void OnDiePlayer();
    engine::routine DamageFlash();
    engine::routine_handle flash_;
    bool ready_ = false;
};
