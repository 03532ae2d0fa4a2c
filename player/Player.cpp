/*
 * Holds the player's round state and the shooting of the security role. A shot goes from Shoot
 * through the camera ray to the hit object's root, where a living bot is scored first and then
 * killed; too many wrong shots lead to the same death path that other failures can use.
 * `PlayerDie` and `PlayerWin` block each other, so the first outcome stands. Ending a round stops
 * the body, the mover and the walker together, and queued position changes in the physics step
 * respect that.
 */
#include "player/Player.h"

#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/input/input_state.h"
#include "platform/kit/mover.h"
#include "platform/kit/ray_probe.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "player/AdvancedWalkerController.h"
#include "player/AnimationControl.h"
#include "player/HazardFailure.h"
#include "player/ShotTarget.h"
#include "player/WonRunLeaderboard.h"
#include "shell/DemoMenu.h"
#include "shell/GameControllerDravikGame.h"
#include "shell/MusicManager.h"
#include "shell/RoundEndBlock.h"

namespace {
constexpr float kShotRange = 100;
constexpr int kWrongShotsToFail = 3;
constexpr float kSuccessSoundDelay = 0.5f;
constexpr const char* kHitEffectTemplate = "HitEffect";
const LocalText kTooManyWrongShots{"Too many shots at players who did nothing wrong",
                                   "Слишком много выстрелов в невиновных", "Masum oyunculara fazla ateş ettin"};

engine::audio_source* ChildSource(const engine::object& o, const char* name) {
    const engine::object* child = o.find_child(name);
    return child ? child->get_component<engine::audio_source>() : nullptr;
}

// A missing object or animator is skipped silently, so scenes without the panel need no special
// case.
void FireTriggerOn(engine::world& w, const char* objectName, const char* trigger) {
    if (engine::object* o = w.find(objectName))
        if (auto* a = o->get_component<engine::animator>()) a->set_trigger(trigger);
}
}  // namespace

void Player::awake() {
    // Set in awake because other components read this shared flag, MouseCursorLock already in its
    // start.
    _isMobile = _checkIsMobileDevice();
    if (_isMobile) engine::input_state::of(world()).lock_state = engine::cursor_lock::none;
}

bool Player::_checkIsMobileDevice() const {
    const engine::device& d = engine::device::of(world());
    return d.handheld() || d.web_on_mobile() || d.mobile_platform() || d.android();
}

void Player::start() {
    _camera = object().get_component_in_children<engine::camera>();
    // The remaining references are filled one second later, so code running before that must cope
    // with empty handles, as Shoot does.
    invoke(&Player::InvokeStart, 1.0f);
}

void Player::InvokeStart() {
    engine::object& self = object();
    MuzzleEffect = self.get_component_in_children<engine::particle_system>();
    PlayerAnimator = self.get_component_in_children<engine::animator>();
    ShootSound = ChildSource(self, "shootSound");
    // An empty name tells Shoot to skip the effect, so a scene without the template is never asked
    // to create it.
    HitEffect = world().has_template(kHitEffectTemplate) ? kHitEffectTemplate : "";

    ModelObject = self.find_child("ModelRoot/Model");
    PlayerModelObject = ModelObject ? ModelObject->find_child("character2") : nullptr;

    if (PlayerIsSecurity) {
        ypsSound = ChildSource(self, "ypsSound");
        ShootSuccessSound = ChildSource(self, "succesShot");
    }
    if (world().active_scene_name() == GameControllerDravikGame::lastLevelSceneName) FindLeaderBoard();

    _musicManager = MusicManager::Live(world());
    WithHealth = self.get_component<ArenaFighterHook>();
    _animationControl = self.get_component<AnimationControl>();

    moneyConrol = world().find_component<ArenaWalletHook>();
    if (engine::object* arena = world().find("ItalianMemGameController"))
        _italianMemGameController = arena->get_component<ArenaRoundHook>();
    // The search includes inactive objects, since the panel is normally switched off at this
    // point.
    if (auto* marker = world().find_component<TransformToAnimalOrderForSearch>(true))
        TransformToAnimalOrder = &marker->object();
    engine::object* panel = TransformToAnimalOrder.get();
    engine::logf("TransformToAnimalOrder ", panel ? panel->path() : std::string("null"));

    if (engine::object* menu = world().find("DemoControls")) demoMenu = menu->get_component<DemoMenu>();
    GetCharacterAttackController();
}

void Player::FindLeaderBoard() { LeaderboardManager = world().find_component<WonRunLeaderboard>(true); }

void Player::GetCharacterAttackController() {
    _CharacterAttackController = object().get_component_in_children<ArenaAttackHook>();
}

void Player::update() {
    if (_isMobile || !PlayerIsSecurity) return;
    // Holding the button calls this each frame; the reload timer in Shoot sets the actual rate of
    // fire.
    if (engine::input_state::of(world()).get_mouse_button(0)) Shoot();
}

void Player::Shoot() {
    if (_timerShoot < timeReload) return;
    // Reset before aiming, so a shot that hits nothing costs a full reload too.
    _timerShoot = 0;
    if (engine::animator* a = PlayerAnimator.get()) a->set_trigger("shoot");

    if (!_camera) return;
    HitInfo = AimedHit();
    engine::collider* hit = HitInfo.collider.get();
    if (!hit) return;

    if (auto* flash = MuzzleEffect.get()) flash->play();
    if (auto* s = ShootSound.get()) s->play();
    if (!HitEffect.empty())
        if (engine::object* fx = world().instantiate(HitEffect, HitInfo.point, engine::quat_identity))
            fx->transform().set_up(HitInfo.normal);
    // The ray may strike a collider deep in a bot's hierarchy, while the name and the bot's
    // components are looked up on the root.
    HitObject(hit->object().root());
}

// Without a camera or a hit within range the result has an empty collider, which is what Shoot
// tests.
Player::ShotHit Player::AimedHit() const {
    const engine::camera* cam = _camera.get();
    if (!cam) return {};
    // The shot passes through the shooter's own body and through triggers (they block nothing).
    const auto hit = engine::raycast_past_body(engine::physics_world::of(world()), cam->transform().position(),
                                               cam->transform().forward(), kShotRange, engine::default_raycast_layers,
                                               object().get_component<engine::rigid_body>());
    if (!hit) return {};
    return ShotHit{hit->point, hit->normal, hit->distance, hit->collider};
}

void Player::HitObject(engine::object& top) {
    if (top.name().find("Bot") == std::string::npos) return;
    // Only a living bot is scored and killed, so a dead one is never killed twice.
    ShotTarget* target = top.get_component<ShotTarget>();
    // Casting a null target yields null, so the check below covers both a missing target and one
    // that is not a component.
    auto* bot = dynamic_cast<engine::component*>(target);
    // The bot's state is read for scoring before DieByShot runs, and listeners are told after it.
    if (!bot || !OnShootInBot(*bot, target->IsDeadForShot(), target->FailedForShot())) return;
    target->DieByShot();
    for (ShotKillListener* listener : top.get_components<ShotKillListener>()) listener->OnKilledByShot();
}

// Returns false for a dead bot, which stops the caller from killing it. A bot that has failed is a
// rightful target and gets the delayed success sound; any other adds to the wrong shots, and the
// third of these ends the round.
bool Player::OnShootInBot(engine::component& bot, bool isDie, bool botFailed) {
    if (isDie) return false;
    bool listed = false;
    for (const auto& b : KilledBots) listed = listed || b.get() == &bot;
    // Listed once per bot, even if it is passed in again.
    if (!listed) KilledBots.emplace_back(bot);

    if (botFailed) {
        invoke(&Player::PlaySuccessShotSound, kSuccessSoundDelay);
    } else {
        failedShootsAmount += 1;
        if (auto* s = ypsSound.get()) {
            s->set_pitch(random().range(0.8f, 1.2f));
            s->play();
        }
    }
    if (failedShootsAmount == kWrongShotsToFail) ShowDieEffectGreenLight(kTooManyWrongShots);
    return true;
}

void Player::PlaySuccessShotSound() {
    if (auto* s = ShootSuccessSound.get()) s->play();
}

void Player::late_update() {
    // Advanced ahead of the early returns, so reloading does not depend on an animator or on
    // playing clips.
    _timerShoot += time().delta_time();
    engine::animator* a = PlayerAnimator.get();
    if (!a) return;
    animatorinfo = a->current_clips();
    if (animatorinfo.empty()) return;
    current_animation = animatorinfo.front().clip_name;
    if (_isMobile) return;
    const engine::input_state& in = engine::input_state::of(world());
    // The trigger is repeated while the right button is held, until the aiming clip is the first
    // one playing.
    if (in.get_mouse_button(1) && current_animation != "shoot-aim")
        a->set_trigger("pkm");
    else if (in.get_mouse_button_up(1))
        a->set_trigger("idle");
}

// Body, mover and walker are switched as a group, each if present; passing false undoes all three.
void Player::SetPhysicsStopped(bool stop) {
    engine::object& self = object();
    if (auto* body = self.get_component<engine::rigid_body>()) body->is_kinematic = stop;
    if (auto* m = self.get_component<engine::mover>()) m->set_enabled(!stop);
    if (auto* walker = self.get_component<AdvancedWalkerController>()) walker->set_enabled(!stop);
}

// Swaps the whole body for its pieces and stops movement, but does not set `PlayerDie` or open the
// restart panel.
void Player::ShowDieEffect() {
    SetPhysicsStopped(true);
    if (engine::object* details = PlayerDetailsForDie.get()) details->set_active(true);
    if (engine::object* body = PlayerBasicBody.get()) body->set_active(false);
}

void Player::ShowDieEffectGreenLight() {
    // A win already reached cannot turn into a loss; ShowWinEffectGreenLight has the mirrored
    // check.
    if (PlayerWin) return;
    PlayerDie = true;
    SetPhysicsStopped(true);
    if (auto* control = object().get_component<AnimationControl>())
        if (engine::animator* a = control->animator.get()) a->set_trigger("DiePlayer");
    FireTriggerOn(world(), "RestartBlock", "BlockRestartView");
    engine::input_state::of(world()).lock_state = engine::cursor_lock::none;
}

void Player::ShowDieEffectGreenLight(const LocalText& cause) {
    if (PlayerWin) return;
    // The cause is set for the first death alone, so a later failure does not replace the reason.
    // It has to happen before the call below, which sets `PlayerDie`.
    if (!PlayerDie)
        if (engine::object* block = world().find("RestartBlock"))
            if (auto* view = block->get_component<RoundEndBlock>()) view->SetCause(cause);
    ShowDieEffectGreenLight();
}

void Player::ShowWinEffectGreenLight() {
    if (PlayerDie) return;
    engine::input_state::of(world()).lock_state = engine::cursor_lock::none;
    // Captured before the flag is set; afterwards a first win could not be told from a repeated
    // one.
    const bool firstWin = !PlayerWin;
    PlayerWin = true;
    SetPhysicsStopped(true);
    // A full run counts when it ends in the last level, outside single-level mode and not as
    // security.
    const bool wonFullRun = world().active_scene_name() == GameControllerDravikGame::lastLevelSceneName &&
                            !GameControllerDravikGame::isSingleLevelMode && !PlayerIsSecurity;
    if (wonFullRun && ShowLeaderboardAfterRun(firstWin)) return;
    FireTriggerOn(world(), "WinBlock", "BlockRestartView");
}

bool Player::ShowLeaderboardAfterRun(bool firstWin) {
    // A scene without a leaderboard ends the won run on the win panel, whose continue button
    // leads back to the menu. A repeated win call counts the run once.
    if (!LeaderboardManager) FindLeaderBoard();
    WonRunLeaderboard* board = LeaderboardManager.get();
    if (!board) return false;
    // Still true on a repeat, so the caller does not open the win panel over the leaderboard.
    if (!firstWin) return true;
    board->IncrementScore();
    board->InvokeStart();
    return true;
}

void Player::fixed_update() {
    // The zero vector means that no move is queued. The test is on squared length, so a target
    // within 0.00001 units of the local origin also counts as none.
    if (glm::dot(PosToFixedUpdate, PosToFixedUpdate) < 1e-10f) return;
    MovePlayerToPos(PosToFixedUpdate);
    // Cleared so that one request moves the player once rather than at each physics step.
    PosToFixedUpdate = engine::vec3{0};
}

void Player::MovePlayerToPos(engine::vec3 nextPos) {
    // Movement is halted while the position is written, then resumed if the round is still on.
    SetPhysicsStopped(true);
    transform().set_local_position(nextPos);
    // A player whose round is over stays where the end left it: stopped, body kinematic.
    if (!RoundEnded()) SetPhysicsStopped(false);
}

void Player::OnParticleCollision(engine::object& other) {
    if (other.name() != "BubbleGunParticles") return;
    // Any hazard in the scene will do, as it serves just to run the common failure; without one
    // the hit has no effect.
    if (HazardFailure* hazard = world().find_component<HazardFailure>()) hazard->OnPlayerCollision(object());
}
