#pragma once
// What the guard's shot kills, declared here so that the player does not depend on the bots and
// levels above it. A shot that hits an object whose root is named "...Bot..." takes the first
// `ShotTarget` on that root: it is scored through `Player::OnShootInBot` with the target's flags,
// and when that returns true (the bot was alive) the target dies (`DieByShot`) and then every
// `ShotKillListener` on the root hears it, in component order. A root without a target is left
// alone.

class ShotTarget {
public:
    virtual ~ShotTarget() = default;
    /// Dead already: the shot neither scores nor kills it.
    virtual bool IsDeadForShot() const = 0;
    /// Broke the level's rule: shooting it is a right shot.
    virtual bool FailedForShot() const = 0;
    virtual void DieByShot() = 0;
};

class ShotKillListener {
public:
    virtual ~ShotKillListener() = default;
    /// The shot has just killed the target beside this component.
    virtual void OnKilledByShot() = 0;
};
