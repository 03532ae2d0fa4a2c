/*
 * Puts two round buttons on one canvas and connects each to a controller component on an object of
 * its own. The controllers work on objects under the player, handed over as handles: the big jump
 * gets the spring disc made here, the other gets a second figure plus the player's existing
 * "Model". The disc and the second figure are switched off as soon as they are built, so a level
 * starts with the player's ordinary look.
 */
#include "content/templates/power_ups.h"

#include "content/models/humanoid_rig.h"
#include "content/models/player_animator.h"
#include "content/templates/ui_parts.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_shapes.h"
#include "player/BigJumpController.h"
#include "player/ShrekController.h"

namespace content {
namespace {

engine::object& AddPowerButton(engine::world& w, engine::object& canvas, const std::string& name, const Caption& c,
                               engine::vec2 offset, engine::vec4 color) {
    engine::object& b = w.create_object(name, &canvas);
    Place(b, {0, 0.5f}, offset, {120, 120});
    auto& image = b.add_component<engine::ui::image>(color, engine::ui::circle_sprite(128));
    // A filled image can draw just a part of its disc, here a sweep round the centre starting at
    // twelve o'clock. The amount is not set here, so it starts at the image's default.
    image.type = engine::ui::image_type::filled;
    image.fill = engine::ui::fill_method::radial_360;
    image.fill_start = engine::ui::fill_origin::top;
    b.add_component<engine::ui::button>();
    // Child 0: the free-use marker; child 1: the video price.
    engine::object& free = AddLabel(w, b, "FreeMark", {"FREE", "БЕСПЛАТНО", "ÜCRETSİZ"}, {120, 30}, 20);
    Place(free, {0.5f, 0}, {0, -34}, {140, 30});
    engine::object& video = w.create_object("VideoIcon", &b);
    Place(video, {1, 1}, {8, 8}, {44, 44});
    // The icon takes no pointer hits, so a tap on it counts for the button's disc beneath.
    video.add_component<engine::ui::image>(palette::ink, engine::ui::icon_sprite(engine::ui::icon::play)).raycast_target = false;
    engine::object& caption = AddLabel(w, b, "Text", c, {120, 120}, 22);
    Fill(caption);
    return b;
}

}  // namespace

void AddPowerUps(engine::world& w, engine::object& player) {
    engine::object& canvas = AddScreenCanvas(w, "PowerUpsCanvas", 2);

    auto& jump = w.create_object("BigJumpController").add_component<BigJumpController>();
    jump.bigJumpButton = engine::handle<engine::object>(
        AddPowerButton(w, canvas, "BigJumpButton", {"BIG\nJUMP", "СУПЕР\nПРЫЖОК", "SÜPER\nZIPLAMA"}, {30, 80}, palette::teal));
    engine::object& spring = w.create_object("SpringParticles", &player);
    // The player's origin is at the feet; the small lift keeps the disc from lying in the same
    // plane as the floor.
    spring.transform().set_local_position({0, 0.05f, 0});
    spring.add_component<engine::mesh_renderer>(engine::shapes::cylinder(0.7f, 0.06f),
                                                engine::material::create("Spring", {0.45f, 1.0f, 0.55f, 1}));
    spring.set_active(false);
    jump.SpringParticles = engine::handle<engine::object>(spring);

    auto& shrek = w.create_object("ShrekController").add_component<ShrekController>();
    shrek.shrekButton = engine::handle<engine::object>(
        AddPowerButton(w, canvas, "ShrekButton", {"OGRE", "ОГР", "DEV"}, {30, -70}, {0.42f, 0.62f, 0.18f, 1}));
    // Both objects must exist. If either is missing, the button and its controller are still made,
    // but no second figure is built and the controller's `Shrek` and `BasicPlayer` are not set.
    engine::object* modelRoot = player.find_child("ModelRoot");
    engine::object* basic = player.find_child("ModelRoot/Model");
    if (modelRoot && basic) {
        engine::object& model = w.create_object("ShrekModel", modelRoot);
        // The stretch sits on the wrapper, so the figure below keeps its own transform for its
        // animator. Width and depth grow more than height, 1.35 against 1.15.
        model.transform().set_local_scale({1.35f, 1.15f, 1.35f});
        engine::object& figure = w.create_object("character2", &model);
        models::humanoid_look look;
        look.skin = {0.45f, 0.66f, 0.22f, 1};
        look.hair = {0.36f, 0.55f, 0.17f, 1};
        look.shirt = {0.85f, 0.78f, 0.6f, 1};
        look.shorts = {0.36f, 0.25f, 0.14f, 1};
        look.boots = {0.24f, 0.17f, 0.1f, 1};
        models::build_humanoid(figure, look);
        models::add_player_animator(figure);
        // It shares "ModelRoot" with the basic model and stands in the same spot, so the two would
        // overlap if both were on.
        model.set_active(false);
        shrek.Shrek = engine::handle<engine::object>(model);
        shrek.BasicPlayer = engine::handle<engine::object>(*basic);
    }
}

}  // namespace content
