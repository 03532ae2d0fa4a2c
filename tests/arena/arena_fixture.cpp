/*
 * Builds a small playable arena in code for the tests, with floor, team zones, memes, wallet,
 * boost panels, bots and player. Make creates the world, registers the templates and the scene,
 * loads it and then looks up the objects that tests use most. AddFighter, AddVolume and
 * AddBoostZone put single pieces into a world for tests that need only those. The remaining
 * methods steer a built arena by moving the player, setting coins, waiting for a round phase or
 * holding the fight open.
 */
#include "tests/arena/arena_fixture.h"

#include "arena/ArenaMarkers.h"
#include "arena/AttackTrigger.h"
#include "arena/BoostItem.h"
#include "arena/BoostsController.h"
#include "arena/BotEnterToSceneTrigger.h"
#include "arena/BotItalianAnimal.h"
#include "arena/CharacterAttackController.h"
#include "arena/DestroyToCharacter.h"
#include "arena/ItalianMemGameController.h"
#include "arena/MoneyControllerItalianAnimals.h"
#include "arena/TeamPlaceTrigger.h"
#include "arena/WithHealth.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input_state.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/ArenaHooks.h"
#include "player/Player.h"
#include "tests/support/process_state.h"

namespace arena_test {

using engine::vec3;

// A constant signal with 44100 samples per second, so 0.5 s gives 22050 samples; the tests need
// its length, not its sound.
engine::audio_clip_ptr TestClip(float seconds) {
    return engine::audio_clip::make("tone", 1, std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.25f));
}

namespace {

// The position is set after parenting and in world space, so a child placed at 0 sits at the world
// origin, not at its parent.
engine::object& Named(engine::world& w, const std::string& name, vec3 at = vec3{0}, engine::object* parent = nullptr) {
    engine::object& o = w.create_object(name, parent);
    o.transform().set_position(at);
    return o;
}

// With enabled false the object still carries a box with a place and a size, but the collider is
// switched off; the spawn areas use this.
engine::box_collider& Box(engine::object& o, vec3 size, bool trigger, bool enabled = true) {
    auto& b = o.add_component<engine::box_collider>();
    b.size = size;
    b.is_trigger = trigger;
    if (!enabled) b.set_enabled(false);
    return b;
}

void AddSound(engine::world& w, const char* name, float seconds) {
    Named(w, name).add_component<engine::audio_source>(TestClip(seconds));
}

// A model with its animator, attack driver and hit volume (in front, radius 1).
engine::object& AddModel(engine::world& w, engine::object& parent, const std::string& name) {
    // The caller's parent may be a bot holder, a meme template or the player's model, so
    // everything here is placed relative to the model.
    engine::object& model = w.create_object(name, &parent);
    model.add_component<engine::animator>();
    model.add_component<CharacterAttackController>();
    model.add_component<engine::mesh_renderer>(engine::shapes::box(vec3{0.5f}),
                                               engine::material::create(name, {1, 1, 1, 1}));
    engine::object& sword = w.create_object("Sword", &model);
    // With radius 1, the volume reaches from 0.2 behind the model to 1.8 in front of it, centred 1
    // above its origin.
    sword.transform().set_local_position({0, 1, 0.8f});
    auto& s = sword.add_component<engine::sphere_collider>();
    s.radius = 1;
    s.is_trigger = true;
    sword.add_component<AttackTrigger>();
    return model;
}

// Fills the root that the template hands over. The model sits three levels down, under BotWrapper
// and BOT_WITH_RANDOM_SKIN, and the names of these levels have to match what the arena code looks
// up.
void BuildBot(engine::object& root) {
    engine::world& w = root.world();
    root.add_component<engine::rigid_body>().is_kinematic = true;
    auto& box = root.add_component<engine::box_collider>();
    box.size = vec3{0.8f, 1.8f, 0.8f};
    // Half the height of 1.8, so the box stands on the root's origin instead of sinking into the
    // floor.
    box.center = vec3{0, 0.9f, 0};
    auto& agent = root.add_component<engine::nav_agent>();
    agent.set_radius(0.4f);
    agent.set_speed(4);
    root.add_component<WithHealth>().DamageAmount = 1;
    root.add_component<BotItalianAnimal>();
    engine::object& wrapper = w.create_object("BotWrapper", &root);
    engine::object& holder = w.create_object("BOT_WITH_RANDOM_SKIN", &wrapper);
    AddModel(w, holder, "character2");
    w.create_object("transformSound", &root).add_component<engine::audio_source>(TestClip(0.2f));
    w.create_object("Pointer", &root).add_component<EnemyPointerToSearch>();
}

void RegisterTemplates(engine::world& w) {
    w.register_template(ItalianMemGameController::BotTemplate, BuildBot);
    // MemeA to MemeH: these eight names must match the i % 8 in BuildArena, or a meme would name a
    // template that does not exist.
    for (char c = 'A'; c <= 'H'; ++c)
        w.register_template(std::string("Meme") + c, [](engine::object& root) { AddModel(root.world(), root, "Rig"); });
    w.register_template("TransformEffect", [](engine::object& root) { root.add_component<DestroyToCharacter>(); });
    w.register_template("DestroyToCharacter", [](engine::object& root) { root.add_component<DestroyToCharacter>(); });
}

void BuildPlayer(engine::world& w) {
    engine::object& p = Named(w, "Player", {0, 0, 25});
    p.set_tag("Player");
    auto& body = p.add_component<engine::rigid_body>();
    // Unlike the bots, the player's body is not kinematic, so without this, contacts could tip the
    // capsule over.
    body.freeze_rotation = true;
    auto& capsule = p.add_component<engine::capsule_collider>();
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    capsule.center = vec3{0, 0.9f, 0};
    auto& health = p.add_component<WithHealth>();
    health.isPlayer = true;
    health.TeamName = "player";
    health.DamageAmount = 2;
    p.add_component<Player>();
    engine::object& root = w.create_object("ModelRoot", &p);
    engine::object& model = w.create_object("Model", &root);
    // The player flag is set twice, on the health above and on the attack driver here, because
    // they are separate components.
    AddModel(w, model, "character2").get_component<CharacterAttackController>()->isPlayer = true;
}

void BuildArena(engine::world& w, const ArenaSpec& spec) {
    // The box is 1 high and centred at -0.5, so its top is at y = 0. The walkable plane is raised
    // by 0.5 from the same centre and lands on that height too.
    engine::object& floor = Named(w, "Floor", {0, -0.5f, 0});
    Box(floor, {100, 1, 100}, false);
    floor.add_component<engine::nav_mesh_source>().add_plane(vec3{0, 0.5f, 0}, engine::vec2{100, 100});

    engine::object& c = Named(w, "ItalianMemGameController");
    auto& arena = c.add_component<ItalianMemGameController>();
    for (int i = 0; i < spec.memes; ++i) {
        MemItem m;
        // Names repeat after eight memes: number 8 is MemeA again, with its own image and voice.
        m.MemeName = std::string("Meme") + static_cast<char>('A' + i % 8);
        // The index goes into the first byte of the single pixel, so the first 256 memes have
        // different images.
        std::vector<std::uint8_t> px{static_cast<std::uint8_t>(i), 0, 0, 255};
        m.MemeImage = engine::ui::sprite::create(1, 1, px, engine::vec4{0}, m.MemeName);
        // Even memes get the red clip length and odd ones the blue, so a test can give the two
        // different durations.
        m.MemeAudio = &w.create_object("Voice" + std::to_string(i), &c)
                           .add_component<engine::audio_source>(TestClip(i % 2 ? spec.blueClip : spec.redClip));
        arena.Memes.push_back(m);
    }

    Named(w, "FightBeginFrom");
    Named(w, "TimerText").add_component<engine::ui::text>();
    Named(w, "BlueTimeSpriteImage").add_component<engine::ui::image>();
    Named(w, "RedTimeSpriteImage").add_component<engine::ui::image>();
    for (const char* s : {"GongSound", "ButtonSound", "WinSound", "ClockSound"}) AddSound(w, s, 0.5f);
    // Red is on the negative x side and blue on the positive, as are the spawn areas at -15 and 15
    // below.
    for (const auto& [name, team, x] : {std::tuple{"RedTeamPlaceTrigger", "red", -10.0f},
                                        std::tuple{"BlueTeamPlaceTrigger", "blue", 10.0f}}) {
        engine::object& zone = Named(w, name, {x, 1, 0});
        Box(zone, {4, 2, 4}, true);
        zone.add_component<TeamPlaceTrigger>().TeamName = team;
    }
    Box(Named(w, "RedTeamSpawn", {-15, 0, 10}), {4, 0, 4}, true, false);
    Box(Named(w, "BlueTeamSpawn", {15, 0, 10}), {4, 0, 4}, true, false);
    Named(w, "Cube.015");
    Named(w, "SalutParticles").add_component<engine::particle_system>();
    for (const char* s : {"RedWinsText", "BlueWinsText", "DrawWinsText"}) Named(w, s);
    Box(Named(w, "FreeAreForBotsCollider", {0, 0, -20}), {20, 0, 10}, true, false);
    engine::object& exit = Named(w, "BotEnterToSceneTrigger", {0, 1, -35});
    Box(exit, {6, 2, 2}, true);
    exit.add_component<BotEnterToSceneTrigger>();
    Named(w, "PlayerRespawnPos", {0, 0, 25});

    engine::object& walletObject = Named(w, "ArenaWallet");
    auto& wallet = walletObject.add_component<MoneyControllerItalianAnimals>();
    // The texts are children of the wallet object, and the wallet holds plain pointers to them, so
    // they have to live as long as it does.
    wallet.AmountMoneyText = &Named(w, "CoinsText", vec3{0}, &walletObject).add_component<engine::ui::text>();
    wallet.MoneyAmountToAnim = &Named(w, "CoinsPopUp", vec3{0}, &walletObject).add_component<engine::ui::text>();

    engine::object& offer = Named(w, "TransformOffer");
    offer.add_component<TransformToAnimalOrderForSearch>();
    Named(w, "imageAnimalToTransform", vec3{0}, &offer).add_component<engine::ui::image>();
    // Switched off only after its child is in place, so the panel starts hidden but complete.
    offer.set_active(false);

    Named(w, "BoostsController").add_component<BoostsController>();
    engine::object& modal = Named(w, "BoostsModal");
    modal.add_component<BostsOrderModalForSearch>();
    Named(w, "imageBoost", vec3{0}, &modal).add_component<engine::ui::image>();
    engine::object& buy = Named(w, "BuyBtn", vec3{0}, &modal);
    // The label sits two levels below the button, as BuyBtn/Caption/Label.
    Named(w, "Label", vec3{0}, &Named(w, "Caption", vec3{0}, &buy)).add_component<engine::ui::text>();
    modal.set_active(false);

    BuildPlayer(w);
}

}  // namespace

// A target with health and a team but no bot or player script, so it does nothing by itself. The
// box stands on the object's origin, as for the bots.
WithHealth& AddFighter(engine::world& w, const std::string& name, vec3 at, const std::string& team) {
    engine::object& o = Named(w, name, at);
    o.add_component<engine::rigid_body>().is_kinematic = true;
    auto& b = Box(o, {0.6f, 1.8f, 0.6f}, false);
    b.center = vec3{0, 0.9f, 0};
    auto& h = o.add_component<WithHealth>();
    h.TeamName = team;
    return h;
}

// The volume is a child of its owner and moves with it. It gets no offset, unlike the sword of a
// full model.
AttackTrigger& AddVolume(engine::world& w, WithHealth& owner, float radius) {
    engine::object& o = w.create_object("Volume", &owner.object());
    auto& s = o.add_component<engine::sphere_collider>();
    s.radius = radius;
    s.is_trigger = true;
    return o.add_component<AttackTrigger>();
}

BoostItem& AddBoostZone(engine::world& w, const std::string& name, int price, vec3 at) {
    engine::object& o = Named(w, "Boost" + name, at);
    Box(o, {3, 2, 3}, true);
    auto& b = o.add_component<BoostItem>();
    b.BoostName = name;
    b.BoostPrice = price;
    // The indicator is a separate object outside the zone, so moving or hiding the zone does not
    // affect it.
    b.IndicatorBoostImage = &Named(w, "Indicator" + name).add_component<engine::ui::image>();
    return b;
}

void ArenaTest::Make(const ArenaSpec& spec, const std::function<void(engine::world&)>& extra) {
    NewWorld(spec.seed);
    RegisterTemplates(*w);
    // The lambda holds spec and extra by reference, so the scene has to be loaded before Make
    // returns, as it is below.
    w->register_scene("ArenaFixture", [&](engine::world& s) {
        BuildArena(s, spec);
        if (extra) extra(s);
        // Baked last, so that walkable surfaces added by extra are included.
        engine::nav_world::of(s).bake();
    });
    // On failure ASSERT leaves only Make, and the pointers below are not set for the new world.
    ASSERT_TRUE(w->load_scene_now("ArenaFixture"));
    arena = w->find_component<ItalianMemGameController>();
    player = w->find("Player");
    playerScript = player->get_component<Player>();
    playerHealth = player->get_component<WithHealth>();
    wallet = w->find_component<MoneyControllerItalianAnimals>();
    boosts = w->find_component<BoostsController>();
    // The offer panel starts inactive, so it is fetched through FindAny rather than through the
    // find used for the player.
    offerPanel = test_support::FindAny(*w, "TransformOffer");
}

// The phase is compared as a whole string with roundState, for example 'fight'; the result is that
// of RunUntil.
bool ArenaTest::RunToPhase(const std::string& phase, float maxSeconds) {
    return RunUntil([&] { return arena->roundState == phase; }, maxSeconds);
}

// Moves the player at once, without walking through the space between.
void ArenaTest::PutPlayer(vec3 at) { player->transform().set_position(at); }

// Reads the stored preference under the wallet's own key, not the number shown in its text.
int ArenaTest::Coins() const { return engine::preferences::of(*w).get_int(MoneyControllerItalianAnimals::MoneyAmountKey); }

// Writes only the preference; nothing here refreshes the wallet's text.
void ArenaTest::SetCoins(int coins) {
    engine::preferences::of(*w).set_int(MoneyControllerItalianAnimals::MoneyAmountKey, coins);
}

// Puts the arena straight into a fight, skipping the phases before it. The timer is set so high
// that it will not run out during a test, and the fighters' start code is called before the step
// so that they are ready on its first frame. Fighters added later are not covered.
void ArenaTest::HoldFight() {
    arena->roundState = "fight";
    arena->_fightTimer = 1e6f;
    arena->FreeTimeWasStarted = true;
    for (WithHealth* f : w->find_components<WithHealth>(true)) f->InvokeStart();
    Step();
}

}  // namespace arena_test
