/*
 * Decides what a body reaching this pane means and reports it to the controller. Testers come in
 * through the trigger volume; other bodies come through solid contacts or the per-step mover
 * watch, which share OnBodyLanded. Whenever the real pane becomes known the order is fixed: store
 * it in `LastGlassesRightPlatform`, gather the bots there, then advance the active index, which
 * may replace the gathering with the walk to the finish.
 */
#include "challenge/glass_bridge/GlassesLevelPlatform.h"

#include <algorithm>

#include "challenge/glass_bridge/BotGlassesLevel.h"
#include "challenge/glass_bridge/GlassesLevelController.h"
#include "platform/audio/audio_source.h"
#include "platform/kit/mover.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "player/Player.h"

namespace {
constexpr float kBreakPitch = 1.0f;
constexpr float kCrackPitch = 0.7f;

void PlayBreakSound(GlassesLevelController* level, float pitch) {
    if (!level) return;
    if (engine::audio_source* s = level->glassesBrokeSound.get()) {
        s->set_pitch(pitch);
        s->play();
    }
}
}  // namespace

// The mover list is taken once, inactive ones included, so a character that is switched on later
// is watched too.
void GlassesLevelPlatform::start() {
    if (const engine::object* o = world().find("GlassesLevelController"))
        _glassesLevelController = o->get_component<GlassesLevelController>();
    // The characters' movers keep their capsules hovering over the ground, so standing on the pane
    // makes no solid contact; their ground probe tells when one lands here.
    for (engine::mover* m : world().find_components<engine::mover>(true)) movers_.push_back({m, false});
}

engine::collider* GlassesLevelPlatform::MeshCollider() const {
    for (engine::collider* c : object().get_components<engine::collider>())
        if (!c->is_trigger) return c;
    return nullptr;
}

engine::mesh_renderer* GlassesLevelPlatform::MeshRenderer() const {
    return object().get_component<engine::mesh_renderer>();
}

// Read from the collider rather than from `broken_`; a pane without a solid collider counts as
// whole.
bool GlassesLevelPlatform::IsBroken() const {
    const engine::collider* solid = MeshCollider();
    return solid && !solid->enabled();
}

engine::vec3 GlassesLevelPlatform::Center() const {
    if (const engine::mesh_renderer* r = MeshRenderer()) return r->world_bounds().center;
    return transform().position();
}

std::optional<int> GlassesLevelPlatform::GetIndexPairPlatform() const {
    const GlassesLevelController* level = _glassesLevelController.get();
    if (!level) return std::nullopt;
    const auto& pairs = level->PlatformsPairs;
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i].platform1.get() == this || pairs[i].platform2.get() == this) return static_cast<int>(i);
    return std::nullopt;
}

// The caller has to be in the active pair already, because any pane that is not its `platform1`
// gets `platform1` back.
GlassesLevelPlatform* GlassesLevelPlatform::GetPlatformPair() const {
    const GlassesLevelController* level = _glassesLevelController.get();
    if (!level) return nullptr;
    const int index = level->ActivePlatformPairIndex;
    if (index < 0 || index >= static_cast<int>(level->PlatformsPairs.size())) return nullptr;
    const MyStruct& pair = level->PlatformsPairs[static_cast<std::size_t>(index)];
    return pair.platform1.get() == this ? pair.platform2.get() : pair.platform1.get();
}

void GlassesLevelPlatform::DestroyFakePlatform() {
    // A real pane passes through unchanged, and a second call on a broken one does not replay the
    // shards and the sound.
    if (!isFakeGlass || broken_) return;
    broken_ = true;
    if (engine::collider* solid = MeshCollider()) solid->set_enabled(false);
    if (engine::mesh_renderer* r = MeshRenderer()) r->set_enabled(false);
    if (auto* shards = object().get_component_in_children<engine::particle_system>()) shards->play();
    PlayBreakSound(_glassesLevelController.get(), kBreakPitch);
    engine::logf("GlassesLevelPlatform: ", object().name(), " breaks");
}

void GlassesLevelPlatform::on_trigger_enter(engine::collider& other) {
    auto* bot = other.object().get_component<BotGlassesLevel>();
    if (!bot || !bot->IsBotCheckPlatform || bot->isDie) return;
    GlassesLevelController* level = _glassesLevelController.get();
    if (!level) return;
    // The tester walks to a pane of the pair under test; panes it passes on the way do not count.
    if (GetIndexPairPlatform() != level->ActivePlatformPairIndex) return;

    if (!isFakeGlass) {
        level->LastGlassesRightPlatform = this;
        level->GoToLastGlassesPlatform();
        level->IncrementActivePlatformPairIndex();
        return;
    }

    const bool guardMode = Player::PlayerIsSecurity;
    if (engine::nav_agent* a = bot->AgentInBot()) a->set_enabled(false);
    // With the agent off, nothing steers the bot along the mesh; the body is then left to physics
    // in contestant mode, so it can fall, or held in place as kinematic in guard mode.
    if (auto* body = bot->object().get_component_in_children<engine::rigid_body>()) body->is_kinematic = guardMode;
    if (auto* box = bot->object().get_component_in_children<engine::box_collider>()) box->is_trigger = false;
    bot->IsBotCheckPlatform = false;
    // Removed before the gathering, so the failed tester neither gets a new destination nor is
    // drawn for a later test.
    std::erase_if(level->bots, [bot](const engine::handle<BotGlassesLevel>& b) { return b.get() == bot; });

    // Has to come before the index moves on, since GetPlatformPair reads the active pair: at index
    // 2 it gives this pane's partner, but after the step it would look in pair 3.
    level->LastGlassesRightPlatform = GetPlatformPair();
    level->GoToLastGlassesPlatform();
    level->IncrementActivePlatformPairIndex();

    if (!guardMode) {
        DestroyFakePlatform();
        return;
    }
    bot->OnFailedBot();
    bot->_glassesLevelPlatform = this;
    PlayBreakSound(level, kCrackPitch);
    engine::logf("GlassesLevelPlatform: ", object().name(), " cracks under ", bot->object().name());
}

void GlassesLevelPlatform::on_collision_enter(const engine::collision& c) { OnBodyLanded(c.other_object()); }

void GlassesLevelPlatform::fixed_update() {
    const engine::collider* solid = MeshCollider();
    // A landing is the change from not standing to standing: over the steps no, yes, yes, no, yes
    // it reports the second and the fifth. A mover that is gone or switched off counts as not
    // standing, so being switched on again on the pane is a new landing.
    for (watched_mover& w : movers_) {
        const engine::mover* m = w.mover.get();
        const bool standing = m && solid && m->is_active_and_enabled() && m->ground_collider() == solid;
        const bool landed = standing && !w.standing;
        w.standing = standing;
        if (landed) OnBodyLanded(m->object());
    }
}

void GlassesLevelPlatform::OnBodyLanded(engine::object& body) {
    // A bot falling past the pane is not somebody landing on it.
    if (body.get_component_in_parent<BotCommon>()) return;
    // In guard mode a fake pane holds under a landing body, and the next line then ends the call.
    if (!Player::PlayerIsSecurity) DestroyFakePlatform();
    if (isFakeGlass) return;
    GlassesLevelController* level = _glassesLevelController.get();
    if (!level) return;
    const auto index = GetIndexPairPlatform();
    // Also stops repeats: a find at index 2 moves it to 3, so landing on the same pane again, or
    // one landing reported by both paths, does nothing more.
    if (!index || *index != level->ActivePlatformPairIndex) return;
    level->LastGlassesRightPlatform = this;
    level->GoToLastGlassesPlatform();
    level->IncrementActivePlatformPairIndex();
}
