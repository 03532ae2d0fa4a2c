#include "content/templates/round_intro.h"

#include <cmath>
#include <memory>

#include "challenge/intro/BeginRoundCutScene.h"
#include "challenge/intro/TimerGameScript.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/render/camera.h"
#include "platform/render/world_text.h"

namespace content {
namespace {

using engine::vec3;

constexpr const char* kCameraPath = "IntroCamera";
constexpr const char* kTitlePath = "IntroTitle";
constexpr int kShotKeys = 6;
constexpr float kTitleSize = 3;
constexpr float kTitleHeight = 4;
constexpr vec3 kTitleColor{1.0f, 0.93f, 0.55f};

constexpr RoundIntroLevel kLevels[] = {RoundIntroLevel::GreenLight, RoundIntroLevel::Rooms, RoundIntroLevel::Glasses,
                                       RoundIntroLevel::Cycles, RoundIntroLevel::Cookie};

const char* ClipName(RoundIntroLevel level) {
    switch (level) {
        case RoundIntroLevel::GreenLight: return "IntroGreenLight";
        case RoundIntroLevel::Rooms: return "IntroRooms";
        case RoundIntroLevel::Glasses: return "IntroGlasses";
        case RoundIntroLevel::Cycles: return "IntroCycles";
        case RoundIntroLevel::Cookie: return "IntroCookie";
    }
    return "IntroGreenLight";
}

/// The camera's place and Euler angles at `f` (0..1) of the fly-over, relative to the focus.
struct ShotPose {
    vec3 position;
    vec3 euler;
};
ShotPose PoseAt(const RoundIntroShot& shot, float f) {
    const float yaw = shot.yaw - shot.sweep * 0.5f + shot.sweep * f;
    const float height = shot.height * (1 - 0.5f * f);
    const float distance = std::max(0.5f, shot.distance * (1 - f / 3));
    const float r = glm::radians(yaw);
    // Yaw is kept unwrapped so that the keys blend the short way round.
    return {vec3{-std::sin(r) * distance, height, -std::cos(r) * distance},
            vec3{glm::degrees(std::atan2(height - kTitleHeight * 0.5f, distance)), yaw, 0}};
}

engine::clip_ptr FlyOverClip(RoundIntroLevel level, const RoundIntroShot& shot) {
    auto clip = std::make_shared<engine::animation_clip>(ClipName(level), round_intro_seconds, false);
    engine::vec3_curve position, rotation, titleScale;
    for (int i = 0; i < kShotKeys; ++i) {
        const float f = static_cast<float>(i) / (kShotKeys - 1);
        const ShotPose pose = PoseAt(shot, f);
        position.add_key(f * round_intro_seconds, pose.position);
        rotation.add_key(f * round_intro_seconds, pose.euler);
    }
    // The title grows in over the first half second and holds.
    titleScale.add_key(0, vec3{0.2f});
    titleScale.add_key(0.5f, vec3{1});
    clip->add_track({kCameraPath, engine::transform_property::position, position});
    clip->add_track({kCameraPath, engine::transform_property::rotation, rotation});
    clip->add_track({kTitlePath, engine::transform_property::scale, titleScale});
    clip->event(round_intro_seconds, "BeginCutSceneEnd");
    return clip;
}

engine::controller_ptr IntroController(RoundIntroLevel level, const RoundIntroShot& shot) {
    auto ctl = std::make_shared<engine::animator_controller>();
    for (RoundIntroLevel l : kLevels) ctl->add_parameter(RoundIntroTrigger(l), engine::parameter_type::trigger);
    ctl->add_state("Idle", nullptr);
    ctl->default_state = "Idle";
    // Every trigger plays this level's fly-over: a scene whose flags disagree with the level it
    // was built for still ends its intro.
    const engine::clip_ptr clip = FlyOverClip(level, shot);
    ctl->add_state("FlyOver", clip);
    for (RoundIntroLevel l : kLevels)
        ctl->add_transition("Idle", "FlyOver", {engine::when_trigger(RoundIntroTrigger(l))}).duration = 0;
    return ctl;
}

}  // namespace

const char* RoundIntroTrigger(RoundIntroLevel level) {
    switch (level) {
        case RoundIntroLevel::GreenLight: return "greenLight";
        case RoundIntroLevel::Rooms: return "rooms";
        case RoundIntroLevel::Glasses: return "glasses";
        case RoundIntroLevel::Cycles: return "cycles";
        case RoundIntroLevel::Cookie: return "cookie";
    }
    return "greenLight";
}

const char* RoundIntroTitle(RoundIntroLevel level) {
    switch (level) {
        case RoundIntroLevel::GreenLight: return "Green light";
        case RoundIntroLevel::Rooms: return "Rooms";
        case RoundIntroLevel::Glasses: return "Glass bridge";
        case RoundIntroLevel::Cycles: return "Tests";
        case RoundIntroLevel::Cookie: return "Cookie";
    }
    return "";
}

engine::object& AddRoundIntro(engine::world& w, RoundIntroLevel level, const RoundIntroShot& shot) {
    engine::object& root = w.create_object("RoundIntro");
    root.transform().set_position(shot.focus);

    engine::object& cameraObject = w.create_object(kCameraPath, &root);
    const ShotPose first = PoseAt(shot, 0);
    cameraObject.transform().set_local_position(first.position);
    cameraObject.transform().set_local_euler_angles(first.euler);
    auto& cam = cameraObject.add_component<engine::camera>();
    cam.set_priority(round_intro_camera_priority);
    cam.set_clip_planes(0.1f, 500);

    engine::object& titleObject = w.create_object(kTitlePath, &root);
    titleObject.transform().set_local_position(vec3{0, kTitleHeight, 0});
    auto& title = titleObject.add_component<engine::world_text>(shot.title.empty() ? RoundIntroTitle(level) : shot.title);
    title.set_size(kTitleSize);
    title.set_color(engine::vec4{kTitleColor, 1});
    title.set_face_camera(true);

    root.add_component<engine::animator>().set_controller(IntroController(level, shot));

    auto& intro = root.add_component<BeginRoundCutScene>();
    intro.isGreenLight = level == RoundIntroLevel::GreenLight;
    intro.isRooms = level == RoundIntroLevel::Rooms;
    intro.isGlasses = level == RoundIntroLevel::Glasses;
    intro.isCycles = level == RoundIntroLevel::Cycles;
    intro.isCookie = level == RoundIntroLevel::Cookie;
    return root;
}

TimerGameScript& AddCountdownDisplay(engine::world& w, engine::object* parent, engine::vec3 position, float seconds,
                                     float size) {
    engine::object& o = w.create_object("CountdownDisplay", parent);
    o.transform().set_local_position(position);
    auto& label = o.add_component<engine::world_text>("00:00");
    label.set_size(size);
    auto& timer = o.add_component<TimerGameScript>();
    timer.TimersList.emplace_back(&label);
    timer.sectionCurrentTime = seconds;
    return timer;
}

}  // namespace content
