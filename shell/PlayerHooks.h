#pragma once
// What the shell knows of the player without depending on the player library, which sits above
// it. `Player` derives from both: the flags read as `Player::_isMobile` and
// `Player::PlayerIsSecurity` everywhere, and the menu finds the death effect on the "Player"
// object by this type.

/// The two process-wide flags many components read: `_isMobile` (touch device; recomputed by
/// every Player when it is created) and `PlayerIsSecurity` (the challenge run is played as the
/// guard; written only by the run controller). Both outlive every scene load and are false at
/// launch.
struct PlayerFlags {
    static bool _isMobile;
    static bool PlayerIsSecurity;
};

/// The player's death pose and sound, as the in-level menu shows it when the player fails.
class PlayerDeathEffect {
public:
    virtual ~PlayerDeathEffect() = default;
    virtual void ShowDieEffect() = 0;
};
