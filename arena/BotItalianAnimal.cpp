/*
 * Drives a bot in two passes per frame: first the decisions, which set destinations and start
 * attacks, then the animation, which follows from the agent's movement. `AiStep` chooses between
 * roaming and `AttackStep` by the attack mode flag. The passes share the agent, the animator and
 * the time since the last attack began, which keeps walk and idle from cutting into a swing. A
 * meme form replaces the animator and attack driver that both passes use.
 */
#include "arena/BotItalianAnimal.h"

#include <array>
#include <string_view>

#include "arena/ArenaMarkers.h"
#include "arena/CharacterAttackController.h"
#include "arena/ItalianMemGameController.h"
#include "arena/WithHealth.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/nav/nav_agent.h"
#include "player/Player.h"

namespace {
constexpr float kJumpSeconds = 1;
constexpr float kAttackPause = 1.3f;
constexpr float kArrivedDistance = 2;
constexpr float kStepEvery = 0.35f;
constexpr float kSearchEvery = 2, kRepathEvery = 1, kCheckEvery = 0.2f;
constexpr float kMemeDrop = 0.09f;
constexpr float kTransformDelay = 0.5f;
constexpr const char* kTransformEffect = "TransformEffect";

// Several clips stand for one state. A trigger is fired only when the current clip is outside the
// wanted group, so it is not fired again while such a clip plays.
constexpr std::array<std::string_view, 4> kMoving{"walk.002", "run", "run.001", "run.002"};
constexpr std::array<std::string_view, 3> kStanding{"idle.001", "idle", "stay.001"};
constexpr std::array<std::string_view, 3> kAttacking{"attack", "attack.001", "attack.002"};

template <std::size_t N>
bool In(const std::array<std::string_view, N>& group, std::string_view clip) {
    for (std::string_view g : group)
        if (g == clip) return true;
    return false;
}

engine::audio_source* ChildSource(const engine::object& o, const char* name) {
    const engine::object* c = o.find_child(name);
    return c ? c->get_component<engine::audio_source>() : nullptr;
}
}  // namespace

void BotItalianAnimal::start() {
    engine::object& self = object();
    agent = self.get_component<engine::nav_agent>();
    if (engine::nav_agent* a = agent.get()) a->update_rotation = true;
    animator = self.get_component_in_children<engine::animator>();
    StepSound = ChildSource(self, "stepSound");
    jumpSound = ChildSource(self, "jumpSound");
    WrapperToMeshBot = self.find_child("BotWrapper/BOT_WITH_RANDOM_SKIN");
    TransformSound = ChildSource(self, "transformSound");
    _withHealth = self.get_component<WithHealth>();
    if (Player* p = world().find_component<Player>()) _withHealthPlayer = p->object().get_component<WithHealth>();
    _characterAttackController = self.get_component_in_children<CharacterAttackController>();
    if (auto* marker = self.get_component_in_children<EnemyPointerToSearch>(true)) EnemyPointer = &marker->object();
    _italianMemGameController = world().find_component<ItalianMemGameController>();
    freeArea = world().find("FreeAreForBotsCollider");

    const WithHealth* own = _withHealth.get();
    const WithHealth* user = _withHealthPlayer.get();
    // The pointer marks bots of another team than the user's. It is also shown when either
    // `WithHealth` is missing, and it is decided only once, here.
    if (engine::object* pointer = EnemyPointer.get())
        pointer->set_active(own && user ? own->TeamName != user->TeamName : true);
}

void BotItalianAnimal::late_update() {
    const float dt = time().delta_time();
    // Decisions come first so that the animation pass sees an attack begun in this same frame.
    AiStep(dt);
    _timerStep += dt;
    AnimationStep(dt);
}

void BotItalianAnimal::AiStep(float dt) {
    if (isDie) return;
    const ItalianMemGameController* arena = _italianMemGameController.get();
    engine::nav_agent* a = agent.get();
    if (!IsAttackMode) {
        // No roaming point may be set now, or it would replace the exit that the controller gave
        // as destination. The roaming timer stands still meanwhile.
        if (arena && arena->roundState == "choose") return;
        freeTimeWalkTimer -= dt;
        if (freeTimeWalkTimer > 0) return;
        // The integer range leaves out its upper end, so the result is 3, 4 or 5.
        freeTimeWalkTimer = static_cast<float>(random().range(3, 6));
        if (a) a->set_destination(ItalianMemGameController::RandomPointInBounds(
                   ItalianMemGameController::ZoneBounds(freeArea.get()), random()));
        return;
    }
    AttackStep(dt);
}

void BotItalianAnimal::AttackStep(float dt) {
    engine::nav_agent* a = agent.get();
    const ItalianMemGameController* arena = _italianMemGameController.get();
    // These clocks also run during a detour, so whatever has become due happens on the first frame
    // after it.
    _timerToFindNearestEnemy += dt;
    _timerToSetDestination += dt;
    _timerToCheckAttack += dt;
    _timerAttackFromBegin += dt;
    _timerToGetNextRandomPoint -= dt;

    if (_timerToWalkRandomPlace > 0) {
        _timerToWalkRandomPlace -= dt;
        // The detour's destination is chosen once; later frames only let the time run out.
        if (wasGoneToRandomPlace) return;
        const bool blue = random().value() > 0.5f;
        const engine::object* zone =
            arena ? (blue ? arena->BlueTeamPlaceTrigger : arena->RedTeamPlaceTrigger).get() : nullptr;
        if (a) a->set_destination(
                   ItalianMemGameController::RandomPointInBounds(ItalianMemGameController::ZoneBounds(zone), random()));
        wasGoneToRandomPlace = true;
        return;
    }
    // The interval includes the detour itself: with 5 s drawn and a 2 s detour, about 3 s remain
    // for hunting. The longest detour (2 s) is shorter than the shortest interval (3 s), so two
    // never overlap. The rest of this frame still hunts; the detour starts on the next one.
    if (_timerToGetNextRandomPoint <= 0) {
        _timerToWalkRandomPlace = static_cast<float>(random().range(1, 3));
        _timerToGetNextRandomPoint = static_cast<float>(random().range(3, 6));
        wasGoneToRandomPlace = false;
    }
    if (_timerToFindNearestEnemy > kSearchEvery) {
        ToAttackEnemy = GetNearestEnemy();
        _timerToFindNearestEnemy = 0;
    }
    const WithHealth* target = ToAttackEnemy.get();
    // After the target dies the bot picks no new one until the next search, at most about 2 s
    // later.
    if (!target || target->IsDie) return;
    const engine::vec3 at = target->transform().position();
    // The target moves, so the path is renewed about once a second rather than every frame.
    if (_timerToSetDestination > kRepathEvery) {
        _timerToSetDestination = 0;
        if (a) a->set_destination(at);
    }
    if (_timerToCheckAttack > kCheckEvery) {
        _timerToCheckAttack = 0;
        const engine::animator* anim = animator.get();
        const std::string clip = anim ? anim->current_clip_name() : std::string();
        // A swing that is still playing blocks a new one, even when the target is within reach.
        if (glm::distance(transform().position(), at) < AttackDistance && !In(kAttacking, clip)) {
            if (a) a->set_destination(at);
            // Restarting this clock holds back walk, idle and jump triggers for 1.3 s. It restarts
            // even if the driver refuses the attack because its reload time has not passed.
            _timerAttackFromBegin = 0;
            if (CharacterAttackController* driver = _characterAttackController.get()) driver->MakeAttack();
        }
    }
}

// Scans the fighters linearly and keeps the closest by straight distance, not by path length. At
// equal distances the first one found stays. The result is null when nobody qualifies.
WithHealth* BotItalianAnimal::GetNearestEnemy() const {
    const WithHealth* self = _withHealth.get();
    const ItalianMemGameController* arena = _italianMemGameController.get();
    const bool userInTeam = arena && !arena->TeamNamePlayer.empty();
    WithHealth* best = nullptr;
    float bestDistance = 0;
    const engine::vec3 here = transform().position();
    for (WithHealth* f : world().find_components<WithHealth>()) {
        if (f->isPlayer && !userInTeam) continue;
        // The team test also excludes the bot itself, as its own team name equals itself.
        if (f->IsDie || (self && f->TeamName == self->TeamName)) continue;
        const float d = glm::distance(here, f->transform().position());
        if (!best || d < bestDistance) {
            best = f;
            bestDistance = d;
        }
    }
    return best;
}

// Works by priority: a running jump blocks everything, then a recent attack does, and only then do
// walking, standing or a new jump get their turn. Step sounds come last and are therefore silent
// during the first two.
void BotItalianAnimal::AnimationStep(float dt) {
    engine::nav_agent* a = agent.get();
    if (!a || !a->is_active_and_enabled()) return;
    if (isJump) {
        jumpTimer += dt;
        // For one second after take-off no other trigger is fired, so the jump clip is not
        // replaced by walk or idle.
        if (jumpTimer < kJumpSeconds) return;
        isJump = false;
    }
    engine::animator* anim = animator.get();
    const std::string clip = anim ? anim->current_clip_name() : std::string();
    if (_timerAttackFromBegin < kAttackPause) return;
    if (!a->is_on_off_mesh_link()) {
        const float left = a->remaining_distance();
        // More than 2 units to go means walking, 2 or less means standing: at 2.5 the walk trigger
        // fires, at exactly 2 the idle one.
        if (left > kArrivedDistance && !In(kMoving, clip)) {
            if (anim) anim->set_trigger("walk");
            SetStepSounds(true);
        } else if (left <= kArrivedDistance && !In(kStanding, clip)) {
            if (anim) anim->set_trigger("idle");
            SetStepSounds(false);
        }
    } else if (clip != "jump.001") {
        isJump = true;
        jumpTimer = 0;
        if (anim) anim->set_trigger("jump");
        SetStepSounds(false);
        if (engine::audio_source* s = jumpSound.get()) s->play();
    }
    // `_timerStep` grows in `late_update` and is reset only when a step is due, which leaves more
    // than 0.35 s between steps.
    if (!canPlayStepSound || isDie || _timerStep <= kStepEvery) return;
    _timerStep = 0;
    if (engine::audio_source* s = StepSound.get()) {
        s->set_pitch(random().range(0.5f, 0.8f));
        s->play_one_shot(s->clip());
    }
}

// Switching off also stops a step that is still sounding; switching on only permits the next ones.
void BotItalianAnimal::SetStepSounds(bool on) {
    canPlayStepSound = on;
    if (!on)
        if (engine::audio_source* s = StepSound.get()) s->stop();
}

void BotItalianAnimal::TransformToAnimal(const std::string& animalName) {
    if (wasTrasnformed) return;
    // Set before the checks below, so a failed attempt counts as the single one allowed.
    wasTrasnformed = true;
    engine::object* holder = WrapperToMeshBot.get();
    if (!holder || !world().has_template(animalName)) return;
    // The holder's place and rotation are used for both the effect and the meme, so the new model
    // stands where the human one stood, 0.09 lower.
    const engine::vec3 at = holder->transform().position();
    const engine::quat turn = holder->transform().rotation();
    if (world().has_template(kTransformEffect)) world().instantiate(kTransformEffect, at, turn, holder);
    if (engine::audio_source* s = TransformSound.get()) s->play();
    if (engine::object* human = holder->find_child("character2")) human->set_active(false);
    engine::object* meme = world().instantiate(animalName, at - engine::vec3{0, kMemeDrop, 0}, turn, holder);
    if (!meme) return;
    // The handles must move to the new model; otherwise triggers and attacks would still go to the
    // hidden human.
    animator = meme->get_component_in_children<engine::animator>();
    if (WithHealth* h = _withHealth.get()) h->OnModelChanged();
    _characterAttackController = object().get_component_in_children<CharacterAttackController>();
}

// Both parameters are taken by value because the routine outlives the call: a reference to the
// caller's string could dangle after the wait.
engine::routine BotItalianAnimal::transformToAnimalWithDelat(engine::handle<BotItalianAnimal> bot,
                                                            std::string animalName) {
    co_await engine::wait_seconds{kTransformDelay};
    // The bot may have been destroyed during the wait, so its handle is resolved only now.
    if (BotItalianAnimal* b = bot.get()) b->TransformToAnimal(animalName);
}
