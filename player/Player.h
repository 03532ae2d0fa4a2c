#pragma once
// The player component of a player object (named and tagged "Player"; a challenge scene holds
// two, the contestant and the guard). It carries the two process-wide flags many components
// read: `_isMobile` (touch device; recomputed by every Player when it is created) and
// `PlayerIsSecurity` (the challenge run is played as the guard; written only by the run
// controller). Both outlive every scene load and are false at launch; they are declared by
// `PlayerFlags` in the shell, which reads them too.
//
// Per player it ends a level through two latched operations (the first of win and failure to
// arrive decides; neither is ever cleared), shows the hazard death pose, lets the guard shoot with
// a reload time and a three-wrong-shots rule, plays the right-mouse aim pose on desktop and
// applies forced moves at its next physics step. A forced move of a player whose round has ended
// moves it but leaves it stopped. Its references are looked up 1 s after it starts; missing
// objects leave them empty and the steps that need them are skipped.
//
// In the meme arena it also offers the team's meme form and takes it for arena coins, returns to
// the human model, and attacks through the current model's attack driver. It reaches the arena
// only through the hooks of player/ArenaHooks.h.

#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/render/particle_collisions.h"
#include "player/ArenaHooks.h"
#include "shell/LocalText.h"
#include "shell/PlayerHooks.h"

namespace engine {
class audio_source;
class camera;
class collider;
class particle_system;
}  // namespace engine
class AnimationControl;
class DemoMenu;
class MusicManager;
class WonRunLeaderboard;

class Player : public engine::component,
               public engine::particle_collision_listener,
               public PlayerFlags,
               public PlayerDeathEffect {
public:
    /// The last shot's hit (empty collider when the shot missed or its target is gone).
    struct ShotHit {
        engine::vec3 point{0};
        engine::vec3 normal{0};
        float distance = 0;
        engine::handle<engine::collider> collider;
    };

    engine::handle<engine::object> PlayerDetailsForDie;
    engine::handle<engine::object> PlayerBasicBody;
    float _timerShoot = 0;
    float timeReload = 1;
    engine::handle<engine::camera> _camera;
    engine::handle<engine::particle_system> MuzzleEffect;
    /// The name of the hit effect's template, or "" when no template "HitEffect" is registered.
    std::string HitEffect;
    engine::handle<engine::audio_source> ShootSound;
    engine::handle<engine::animator> PlayerAnimator;
    std::vector<engine::animator_clip_info> animatorinfo;
    std::string current_animation;
    bool PlayerDie = false;
    bool PlayerWin = false;
    engine::handle<engine::audio_source> ypsSound;
    /// Every living bot the guard has shot, each once: the bots' own components.
    std::vector<engine::handle<engine::component>> KilledBots;
    engine::handle<engine::audio_source> ShootSuccessSound;
    /// The scene's leaderboard, looked up on the run's last level.
    engine::handle<WonRunLeaderboard> LeaderboardManager;
    engine::handle<MusicManager> _musicManager;
    /// The arena health model on this object.
    engine::handle<ArenaFighterHook> WithHealth;
    engine::handle<AnimationControl> _animationControl;
    /// The arena coin wallet (the first active one).
    engine::handle<ArenaWalletHook> moneyConrol;
    /// The arena controller on "ItalianMemGameController".
    engine::handle<ArenaRoundHook> _italianMemGameController;
    /// The meme-form offer panel.
    engine::handle<engine::object> TransformToAnimalOrder;
    engine::handle<DemoMenu> demoMenu;
    engine::handle<engine::object> ModelObject;
    engine::handle<engine::object> PlayerModelObject;
    engine::handle<engine::object> animalTransformedPlayer;
    std::string AnimalToTransformName = "Bober";
    /// Pending move position (local); zero means no request.
    engine::vec3 PosToFixedUpdate{0};
    /// The attack driver of the current model (the first among the active children).
    engine::handle<ArenaAttackHook> _CharacterAttackController;
    ShotHit HitInfo;
    int failedShootsAmount = 0;

    /// True on a handheld device, a web player on a mobile platform, a mobile platform or Android.
    bool _checkIsMobileDevice() const;
    /// The deferred set-up, 1 s after the start.
    void InvokeStart();
    /// `LeaderboardManager` = the scene's first leaderboard, inactive objects included.
    void FindLeaderBoard();
    /// One guard shot from the camera along its view, at most one per `timeReload`.
    void Shoot();
    /// What a shot fired now would hit (past this player's own body and through triggers), with
    /// the collider set; an empty collider when it would miss or there is no camera.
    ShotHit AimedHit() const;
    /// Scores a shot at a bot: a dead bot (`isDie`) is ignored and the call returns false; a
    /// living one is listed in `KilledBots` (once), and an innocent one (not `botFailed`) counts
    /// as a wrong shot, the third of which fails the level. Returns true when the bot was alive,
    /// that is when the shot kills it.
    bool OnShootInBot(engine::component& bot, bool isDie, bool botFailed);
    void PlaySuccessShotSound();
    /// The hazard death pose (no latch).
    void ShowDieEffect() override;
    /// The user fails the level, unless it was already won.
    void ShowDieEffectGreenLight();
    /// The same failure, with why it happened for the restart panel's cause line ("RestartBlock").
    /// The first failure's cause stands.
    void ShowDieEffectGreenLight(const LocalText& cause);
    /// The user wins the level, unless it was already failed. A contestant's win of the last
    /// level of a full run shows the leaderboard instead of the win panel when the scene has one.
    void ShowWinEffectGreenLight();
    /// The leaderboard step of a won full run (counted only on the `firstWin` call); false when
    /// there is no leaderboard to show.
    bool ShowLeaderboardAfterRun(bool firstWin);
    void SetPosToMovePlayer(engine::vec3 nextPos) { PosToFixedUpdate = nextPos; }
    /// Moves the object to the local position `nextPos` at once, with its physics suspended
    /// around the move. The walker's momentum stays as it was.
    void MovePlayerToPos(engine::vec3 nextPos);
    void GetCharacterAttackController();

    // The meme arena.
    /// Price of the meme form in arena coins.
    static constexpr int AnimalTransformPrice = 1000;
    /// Shows the offer panel with the meme of `teamName` ("blue", else red) and forces the cursor.
    void ShowTransformToAnimalOrder(const std::string& teamName);
    /// Releases the forced cursor and hides the offer panel.
    void HideTransformToAnimalOrder();
    /// The panel's buy button: pays and takes the form on offer. A meme without a template costs
    /// nothing; too few coins change nothing.
    void OnBuyAnimalTransform();
    /// Takes the meme form `animalName` (replacing a form in place); false, with nothing changed,
    /// when no such template exists.
    bool TransformToAnimal(const std::string& animalName);
    /// Back to the human model; nothing without a form in place.
    void TransformToDefault();
    /// The on-screen attack button.
    void ShotItalianAnimal();
    /// A particle of `other` hit the player: a hit from "BubbleGunParticles" fails the player
    /// through the scene's first hazard (`HazardFailure`); without one the hit is ignored.
    void OnParticleCollision(engine::object& other);
    void on_particle_collision(engine::object& emitter) override { OnParticleCollision(emitter); }

    /// Sets `_isMobile` from the device facts; on a touch device the cursor lock is freed.
    void awake() override;
    void start() override;
    void update() override;
    void late_update() override;
    void fixed_update() override;

private:
    bool RoundEnded() const { return PlayerWin || PlayerDie; }
    /// Kinematic body, mover and walker off (`stop`), or the reverse.
    void SetPhysicsStopped(bool stop);
    void HitObject(engine::object& top);
    /// The transformation effect under the model root and its sound.
    void PlayTransformEffect();
    /// The first animator under `model` drives the player's animation from now on.
    void UseAnimatorOf(engine::object& model);
    /// After a model change: the health model's lists and bar, and the attack driver.
    void AfterModelChange();
};
