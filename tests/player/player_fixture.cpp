/*
 * Builds the world and the objects the player tests run on. The constructor creates the world
 * first, since the helpers add their objects to it; Floor() is a Block() of fixed size, and
 * MakeCharacter() assembles the player from the root down to the model and the camera. The
 * returned Character holds plain pointers to objects and components that live in the world, so
 * they must not be used once their object or the world is gone.
 */
#include "tests/player/player_fixture.h"

#include <vector>

#include "content/models/humanoid_rig.h"
#include "platform/input/input_state.h"
#include "platform/kit/ceiling_detector.h"
#include "platform/kit/mover.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "player/AdvancedWalkerController.h"
#include "player/AnimationControl.h"
#include "player/AudioControl.h"
#include "player/Player.h"

namespace player_test {

engine::audio_clip_ptr TestClip(const std::string& name) {
    // One channel of 2 * sample rate values gives the 2 s; the constant 0.25 is not zero, so the
    // clip is not silent.
    return engine::audio_clip::make(name, 1, std::vector<float>(2 * engine::audio_sample_rate, 0.25f));
}

PlayerFixture::PlayerFixture() { NewWorld(7); }

engine::object& PlayerFixture::Block(const std::string& name, engine::vec3 center, engine::vec3 size, int layer) {
    engine::object& o = w->create_object(name);
    o.set_layer(layer);
    o.transform().set_position(center);
    o.add_component<engine::box_collider>().size = size;
    return o;
}

// The box is placed by its centre: -0.5 plus half the height of 1 puts the top at 0.
engine::object& PlayerFixture::Floor() { return Block("Floor", {0, -0.5f, 0}, {80, 1, 80}); }

Character PlayerFixture::MakeCharacter(engine::vec3 feet, engine::controller_ptr controller) {
    Character c;
    engine::object& root = w->create_object("Player");
    root.set_tag("Player");
    root.transform().set_position(feet);
    c.root = &root;
    c.body = &root.add_component<engine::rigid_body>();
    root.add_component<engine::capsule_collider>();
    c.mover = &root.add_component<engine::mover>();
    c.mover->set_collider_height(1.9f);
    c.mover->set_collider_radius(0.4f);
    c.mover->set_step_height(0.35f);
    // Half the height of 1.9, so the capsule reaches from the feet at the root up to 1.9.
    c.mover->set_collider_offset({0, 0.95f, 0});
    root.add_component<engine::ceiling_detector>();
    c.input = &root.add_component<ScriptedInput>();
    c.walker = &root.add_component<AdvancedWalkerController>();

    engine::object& model = w->create_object("ModelRoot", &root);
    engine::object& figure = w->create_object("character2", &w->create_object("Model", &model));
    c.animator = &figure.add_component<engine::animator>();
    if (controller) {
        content::models::build_humanoid(figure);
        c.animator->set_controller(std::move(controller));
    }

    engine::object& cameraRoot = w->create_object("CameraRoot", &root);
    cameraRoot.transform().set_local_position({0, 1.6f, 0});
    c.camera = &w->create_object("Camera", &cameraRoot);
    c.camera->add_component<engine::camera>();

    c.animation = &root.add_component<AnimationControl>();
    c.audio = &root.add_component<AudioControl>();
    c.audio->audioSource = &w->create_object("FootstepsSound", &root).add_component<engine::audio_source>();
    c.player = &root.add_component<Player>();
    return c;
}

}  // namespace player_test
