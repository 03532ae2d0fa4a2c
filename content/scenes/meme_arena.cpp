// "MemeArena": the meme team arena. A walled square of sand; in its middle the fight area, which
// the fence "Cube.015" closes during a fight. The red team's zone and spawn lie to the west, the
// blue team's to the east, each team's picture board stands on the north side; the player starts
// and respawns in the south, near the gate where the roaming bots leave ("BotEnterToSceneTrigger").
// The two boost pads stand in the south corners.

#include <string>
#include <vector>

#include "arena/BoostItem.h"
#include "arena/BotEnterToSceneTrigger.h"
#include "arena/CharacterAttackController.h"
#include "arena/ItalianMemGameController.h"
#include "arena/SphereBost.h"
#include "arena/TeamPlaceTrigger.h"
#include "arena/AttackTrigger.h"
#include "arena/WithHealth.h"
#include "content/kit/scene_kit.h"
#include "content/models/meme_animator.h"
#include "content/models/meme_models.h"
#include "content/scenes/meme_arena_pieces.h"
#include "content/scenes/scene_setup.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sound_bank.h"
#include "content/templates/ad_screens.h"
#include "content/templates/arena_templates.h"
#include "content/templates/player_template.h"
#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/world_text.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_shapes.h"
#include "player/MouseCursorLock.h"
#include "player/Player.h"
#include "shell/InternationalText.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;

// Ground, walls and the bots' free area are all sized from this value, while spawn points, pads
// and the south wall's two halves are written as plain numbers and need moving by hand if it
// changes.
constexpr float kHalf = 30;          // the arena spans -30..30 on x and z
constexpr float kWallHeight = 4;
// The fight area is 44 wide and 28 deep, with its centre at z = (-10 + 18) / 2 = 4, north of the
// arena's centre. The floor patch and the fence are both derived from these values, so they keep
// matching.
constexpr float kFightMinZ = -10, kFightMaxZ = 18, kFightHalfX = 22;
// At z = -16 the point lies south of the fence line at z = -10, so the player starts and respawns
// outside the closed fight area.
constexpr vec3 kPlayerStart{-6, 0, -16};  // off the roaming bots' way to the gate
constexpr vec4 kSand{0.9f, 0.8f, 0.6f, 1};
constexpr vec4 kWall{0.55f, 0.75f, 0.9f, 1};
constexpr vec4 kRed{0.9f, 0.2f, 0.22f, 1};
constexpr vec4 kBlue{0.2f, 0.42f, 0.95f, 1};

void BuildGround(engine::world& w) {
    // The block is 1 thick and centred at y = -0.5, which puts its top at y = 0. Every other
    // height in this scene counts from there.
    kit::AddBlock(w, "Ground", {2 * kHalf, 1, 2 * kHalf}, kSand, {.position = {0, -0.5f, 0}}, kit::Nav::floor);
    // Raised by 0.01 so that the patch does not flicker against the ground's top face, which lies
    // at y = 0.
    kit::AddShape(w, "FightFloor", engine::shapes::plane({2 * kFightHalfX, kFightMaxZ - kFightMinZ}),
                  kit::Material(w, "FightFloor", {0.82f, 0.7f, 0.52f, 1}),
                  {.position = {0, 0.01f, (kFightMinZ + kFightMaxZ) * 0.5f}});
    // Each wall is 1 thick and centred half a unit outside the arena, so the inner faces stand
    // exactly at 30. The north wall is 2 longer to cover both corners. The south wall is two
    // pieces 29 long centred at x = -16.5 and 16.5: they span -31..-2 and 2..31 and leave a gate 4
    // wide.
    for (const auto& [name, at, size] :
         {std::tuple{"WallNorth", vec3{0, kWallHeight * 0.5f, kHalf + 0.5f}, vec3{2 * kHalf + 2, kWallHeight, 1}},
          std::tuple{"WallWest", vec3{-kHalf - 0.5f, kWallHeight * 0.5f, 0}, vec3{1, kWallHeight, 2 * kHalf}},
          std::tuple{"WallEast", vec3{kHalf + 0.5f, kWallHeight * 0.5f, 0}, vec3{1, kWallHeight, 2 * kHalf}},
          std::tuple{"WallSouthWest", vec3{-16.5f, kWallHeight * 0.5f, -kHalf - 0.5f}, vec3{29, kWallHeight, 1}},
          std::tuple{"WallSouthEast", vec3{16.5f, kWallHeight * 0.5f, -kHalf - 0.5f}, vec3{29, kWallHeight, 1}}})
        kit::AddBlock(w, name, size, kWall, {.position = at}, kit::Nav::obstacle);
    // The gate in the south wall, and the exit volume just inside it.
    kit::AddBlock(w, "GateArch", {6, 1, 1.2f}, {0.35f, 0.45f, 0.6f, 1}, {.position = {0, kWallHeight + 0.5f, -kHalf - 0.5f}});
    // The zone is as wide as the gate's gap and reaches from z = -29.75 to -28.25, so it lies
    // wholly inside the wall line and is met before the gate itself.
    kit::AddZone(w, "BotEnterToSceneTrigger", {4, 2, 1.5f}, {.position = {0, 1, -kHalf + 1}})
        .add_component<BotEnterToSceneTrigger>();
    // The free area covers the whole floor inside the walls.
    engine::object& free = w.create_object("FreeAreForBotsCollider");
    // The collider serves only as a description of an area. It has no height and is switched off,
    // so it must not be counted on to stop or detect anything.
    auto& freeBox = free.add_component<engine::box_collider>();
    // 60 - 6 = 54, so the area runs from -27 to 27 and keeps 3 units clear of the walls on each
    // side.
    freeBox.size = {2 * kHalf - 6, 0, 2 * kHalf - 6};
    freeBox.set_enabled(false);
}

// The fence round the fight area, on during a fight only.
void BuildFightWall(engine::world& w) {
    // All four sides hang under this one object, so switching it shows or hides the whole fence.
    // It stays at the origin, which lets the sides use world coordinates as local ones. It is left
    // active here.
    engine::object& fence = w.create_object("Cube.015");
    const auto rail = kit::Material(w, "FightFence", {0.95f, 0.45f, 0.1f, 0.8f}, 0.4f, engine::blend_mode::alpha);
    // With the present limits midZ is 4 and lenZ is 28, the same centre and depth as the floor
    // patch.
    const float midZ = (kFightMinZ + kFightMaxZ) * 0.5f, lenZ = kFightMaxZ - kFightMinZ;
    for (const auto& [at, size] : {std::pair{vec3{0, 1, kFightMinZ}, vec3{2 * kFightHalfX, 2, 0.3f}},
                                   std::pair{vec3{0, 1, kFightMaxZ}, vec3{2 * kFightHalfX, 2, 0.3f}},
                                   std::pair{vec3{-kFightHalfX, 1, midZ}, vec3{0.3f, 2, lenZ}},
                                   std::pair{vec3{kFightHalfX, 1, midZ}, vec3{0.3f, 2, lenZ}}})
        kit::AddBlock(w, "Fence", size, rail, {.position = at, .parent = &fence});
}

void BuildTeamPlaces(engine::world& w) {
    // Both teams are built from one row each and mirror each other about x = 0. A change to an
    // offset below therefore moves both sides alike.
    for (const auto& [team, x, color] : {std::tuple{"red", -10.0f, kRed}, std::tuple{"blue", 10.0f, kBlue}}) {
        // Object names take the capitalised form and TeamName the lower-case one. The comparison
        // goes through std::string because team is a plain character pointer, and comparing two
        // pointers would not compare their text.
        const std::string Team = team == std::string("red") ? "Red" : "Blue";
        kit::AddShape(w, Team + "TeamPad", engine::shapes::cylinder(3, 0.06f, 40), kit::Material(w, Team + "Pad", color, 0.35f),
                      {.position = {x, 0.03f, 0}});
        // The zone is 6 by 6 around the pad's centre: for red it covers x from -13 to -7 and z
        // from -3 to 3.
        engine::object& zone = kit::AddZone(w, Team + "TeamPlaceTrigger", {6, 2.5f, 6}, {.position = {x, 1.25f, 0}});
        zone.add_component<TeamPlaceTrigger>().TeamName = team;
        engine::object& sign = w.create_object(Team + "TeamSign");
        sign.transform().set_position({x, 3.2f, 0});
        const content::Caption caption = team == std::string("red") ? content::Caption{"RED", "КРАСНЫЕ", "KIRMIZI"}
                                                                    : content::Caption{"BLUE", "СИНИЕ", "MAVİ"};
        // The sign starts with the English text, and InternationalText below receives the same
        // caption in all three languages.
        auto& text = sign.add_component<engine::world_text>(caption.en);
        text.set_size(0.9f);
        text.set_color(color);
        text.set_face_camera(true);
        sign.add_component<InternationalText>(caption.en, caption.ru, caption.tr);
        // The team's spawn lies further out.
        engine::object& spawn = w.create_object(Team + "TeamSpawn");
        // 10 * 1.6 = 16, so the spawns are centred at x = -16 and 16, z = 9. The blue square spans
        // x from 13.5 to 18.5, which stays inside the fence at 22 and half a unit clear of the
        // team zone's edge at 13.
        spawn.transform().set_position({x * 1.6f, 0, 9});
        auto& box = spawn.add_component<engine::box_collider>();
        box.size = {5, 0, 5};
        // As with the free area, the switched-off box only marks where the spawn lies and how
        // large it is.
        box.set_enabled(false);
        // At y = 0.02 the translucent mark lies above the fight floor's 0.01, so the two planes do
        // not share a height.
        kit::AddShape(w, Team + "SpawnMark", engine::shapes::plane({5, 5}),
                      kit::Material(w, Team + "SpawnMark", color * vec4{1, 1, 1, 0.35f}, 0, engine::blend_mode::alpha),
                      {.position = {x * 1.6f, 0.02f, 9}});
    }
}

// The player: the shared player object, fighting with its fists in the arena (and with the
// meme's limbs once in a meme form).
engine::object* BuildPlayer(engine::world& w) {
    engine::object* player = w.instantiate(player_template, kPlayerStart, engine::quat_identity);
    // The caller checks for this null and then leaves out the boost pads, because the power
    // boost's orb has to be parented to a player.
    if (!player) return nullptr;
    auto& health = player->add_component<WithHealth>();
    health.isPlayer = true;
    // The player's team name is neither "red" nor "blue", so code that compares team names sees a
    // third side.
    health.TeamName = "player";
    health.DamageAmount = 3;
    AddFighterDisplay(w, *player, true);
    // The path must match the model's hierarchy in the player template. If it finds nothing, the
    // player is still returned, but without the melee controller and the melee parts.
    if (engine::object* figure = player->find_child("ModelRoot/Model/character2")) {
        if (auto* animator = figure->get_component<engine::animator>()) animator->set_controller(models::melee_player_controller());
        AddMeleeParts(w, *figure);
        // The component is used without a null check, so it has to be on the figure by the time
        // AddMeleeParts returns. Keep this line after that call.
        figure->get_component<CharacterAttackController>()->isPlayer = true;
    }
    if (engine::object* controls = player->find_child("PlayerControls")) {
        // The button keeps a handle instead of a pointer and resolves it on each press, so a press
        // after the Player is gone does nothing.
        engine::handle<Player> self = player->get_component<Player>();
        AddPressButton(w, *controls, "AttackButton", {"Hit", "Удар", "Vur"}, {-240, 60}, [self] {
            if (Player* p = self.get()) p->ShotItalianAnimal();
        });
    }
    // A separate object at the world's top level, not a child of the player, so it stays in place
    // while the player moves.
    w.create_object("PlayerRespawnPos").transform().set_position(kPlayerStart);
    return player;
}

// The boost pads, each with its picture and the indicator that runs down while it lasts.
void BuildBoosts(engine::world& w, engine::object& player) {
    engine::object& canvas = AddScreenCanvas(w, "BoostIndicators", 2);
    struct Pad {
        const char* name;
        struct {
            std::string en, ru, tr;
        } label;
        int price;
        vec3 at;
        vec4 color;
        engine::ui::icon icon;
    };
    // The name identifies the boost in the object names and in BoostName, and the value "power2x"
    // also decides below which pad gets the orb. The price feeds both the sign and BoostPrice, so
    // what is shown and what is set cannot drift apart.
    const Pad pads[] = {{"power2x", {"x2 POWER", "СИЛА x2", "GÜÇ x2"}, 300, {-22, 0, -22}, {0.95f, 0.3f, 0.2f, 1},
                         engine::ui::icon::star},
                        {"speed2x", {"x1.4 SPEED", "СКОРОСТЬ x1.4", "HIZ x1.4"}, 200, {22, 0, -22},
                         {0.2f, 0.85f, 0.45f, 1}, engine::ui::icon::play}};
    int slot = 0;
    for (const Pad& p : pads) {
        kit::AddShape(w, std::string(p.name) + "Pad", engine::shapes::cylinder(1.6f, 0.1f, 32),
                      kit::Material(w, std::string(p.name) + "Pad", p.color, 0.5f), {.position = p.at + vec3{0, 0.05f, 0}});
        kit::AddShape(w, std::string(p.name) + "Gem", engine::shapes::sphere(0.45f, 20, 12),
                      kit::Material(w, std::string(p.name) + "Gem", p.color, 1.2f), {.position = p.at + vec3{0, 1.6f, 0}});
        engine::object& sign = w.create_object(std::string(p.name) + "Sign");
        sign.transform().set_position(p.at + vec3{0, 2.6f, 0});
        // The leading space separates the label from the number: the first sign reads "x2 POWER
        // 300".
        const std::string price = " " + std::to_string(p.price);
        auto& text = sign.add_component<engine::world_text>(p.label.en + price);
        text.set_size(0.45f);
        text.set_face_camera(true);
        sign.add_component<InternationalText>(p.label.en + price, p.label.ru + price, p.label.tr + price);

        engine::object& zone = kit::AddZone(w, std::string("Boost") + p.name, {3.2f, 2.5f, 3.2f}, {.position = p.at + vec3{0, 1.25f, 0}});
        auto& boost = zone.add_component<BoostItem>();
        boost.BoostName = p.name;
        boost.BoostPrice = p.price;
        boost.BoostImage = engine::ui::icon_sprite(p.icon, 128);
        engine::object& indicator = w.create_object(std::string("Indicator") + p.name, &canvas);
        // Indicators are 60 wide and 70 apart: slot 0 stands at x = 24 and slot 1 at 94. The slot
        // advances here, before the continue below, so every pad takes its own place.
        Place(indicator, {0, 1}, {24 + 70.0f * static_cast<float>(slot++), -96}, {60, 60});
        auto& image = indicator.add_component<engine::ui::image>(p.color, engine::ui::circle_sprite(64));
        image.type = engine::ui::image_type::filled;
        // A radial fill lets the disc shrink like a clock face as its fill amount falls. The
        // amount itself is not set here; BoostItem is handed the image.
        image.fill = engine::ui::fill_method::radial_360;
        image.raycast_target = false;
        boost.IndicatorBoostImage = &image;
        // The rest of the loop body belongs to the power boost alone. The speed boost gets no
        // ItemToActivate.
        if (p.name != std::string("power2x")) continue;
        // The power boost's orb circles the player and burns one foe a second.
        engine::object& orb = w.create_object("SphereBoost", &player);
        orb.add_component<SphereBost>();
        auto& reach = orb.add_component<engine::sphere_collider>();
        // The trigger sphere is centred on the player's origin, while the visible orb sits 1.1
        // aside and 1.4 up, about 1.78 away. The orb's centre thus lies just inside the 1.8 reach.
        reach.radius = 1.8f;
        reach.is_trigger = true;
        orb.add_component<AttackTrigger>().isSphereBoost = true;
        // The ball is offset from its parent, so turning the parent about the vertical axis
        // carries the ball round the player.
        kit::AddShape(w, "Orb", engine::shapes::sphere(0.25f, 16, 10), kit::Material(w, "Orb", p.color, 1.5f),
                      {.position = {1.1f, 1.4f, 0}, .parent = &orb});
        // The orb starts switched off, and the boost receives it as the item to activate.
        orb.set_active(false);
        boost.ItemToActivate = &orb;
    }
}

void BuildSalute(engine::world& w) {
    engine::object& o = w.create_object("SalutParticles");
    // Above the centre of the fight area, whose z is 4. The value is written out here and does not
    // follow the fight limits.
    o.transform().set_position({0, 9, 4});
    auto& ps = o.add_component<engine::particle_system>();
    engine::particle_settings& s = ps.settings;
    s.duration = 2;
    s.looping = false;
    // Neither looping nor starting by itself, the effect stays silent until something plays it,
    // and then runs once.
    s.play_on_awake = false;
    s.start_lifetime = {1.2f, 2.2f};
    s.start_speed = {6, 11};
    s.start_size = {0.25f, 0.45f};
    s.start_color = {1, 0.85f, 0.3f, 1};
    s.gravity_modifier = 0.6f;
    // With no steady rate, all particles come from the bursts: 3 * 80 = 240, at 0, 0.5 and 1
    // second. The last ones live up to 2.2 seconds, so the effect is over about 3.2 seconds after
    // its start.
    s.rate_over_time = 0;
    s.bursts = {{0, 80}, {0.5f, 80}, {1.0f, 80}};
    s.shape = engine::particle_shape::sphere;
    s.radius = 0.5f;
    s.color_over_life = true;
    s.color_over_life_start = {1, 0.4f, 0.7f, 1};
    // The end colour has zero alpha, so particles fade out instead of vanishing at once.
    s.color_over_life_end = {0.3f, 0.8f, 1, 0};
}

void BuildController(engine::world& w, std::vector<engine::handle<InternationalText>> translated) {
    engine::object& o = w.create_object("ItalianMemGameController");
    auto& arena = o.add_component<ItalianMemGameController>();
    const sound_bank& bank = sound_bank::shared();
    // The design's name is the key for the picture, the voice clip and the voice object, so a meme
    // added to the designs gets its entry here without further code.
    for (const auto& d : models::meme_designs()) {
        MemItem m;
        m.MemeName = d.name;
        m.MemeImage = MemePicture(d.name);
        // The audio source lives on a child object of the controller, and the item holds only its
        // address. Moving the item into the list below therefore leaves the source where it is.
        m.MemeAudio = &w.create_object("Voice" + d.name, &o).add_component<engine::audio_source>(bank.find(MemeVoice(d.name)));
        arena.Memes.push_back(std::move(m));
    }
    arena.TranslateOnStart = std::move(translated);
    // Each pair is the object's name and the clip's key in the sound bank; the two are
    // independent.
    for (const auto& [name, clip] : {std::pair{"GongSound", "gong"}, std::pair{"ButtonSound", "click"},
                                     std::pair{"WinSound", "win"}, std::pair{"ClockSound", "clock"}}) {
        auto& s = w.create_object(name).add_component<engine::audio_source>(bank.find(clip));
        if (std::string(name) == "ClockSound") s.loop = true;
    }
}

}  // namespace

// Builds the scene from the ground up. Two orders matter: the player must exist before the boosts,
// whose orb hangs on it, and the navigation bake must come after all level geometry.
void build_meme_arena(engine::world& w) {
    add_persistent_services(w);
    w.instantiate(demo_controls_template);
    add_ads_object(w);

    engine::object& sun = w.create_object("Directional Light");
    sun.transform().set_rotation(engine::euler(55, -35, 0));
    sun.add_component<engine::directional_light>();
    engine::render_settings::of(w).ambient = vec3{0.5f, 0.48f, 0.46f};
    UsePhysicsForShadows(w);

    BuildGround(w);
    BuildFightWall(w);
    BuildTeamPlaces(w);
    // The boards stand at z = 28, between the fence's north side at 18 and the wall at 30, and
    // face south over the fight area.
    arena_pieces::AddMemeBoards(w, {-9, 4.5f, kHalf - 2}, {9, 4.5f, kHalf - 2});
    BuildSalute(w);
    engine::object* player = BuildPlayer(w);
    if (player) BuildBoosts(w, *player);

    // The overlay is built first, as the argument, and the caption handles it returns go straight
    // on to the controller's TranslateOnStart.
    BuildController(w, arena_pieces::AddArenaOverlay(w));
    arena_pieces::AddMemeOffer(w);
    arena_pieces::AddBoostsModal(w);
    AddAdCountdownScreen(w);
    w.create_object("CursorLock").add_component<MouseCursorLock>();

    // Baking comes last so that the ground, the walls and the board posts are all in place; an
    // obstacle added below this line would not be part of the result.
    engine::nav_world::of(w).bake();
}

}  // namespace content
