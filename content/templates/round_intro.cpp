/*
 * Assembles a level's opening cut-scene under one root placed at the focus point, and separately a
 * countdown label. The camera path is computed by `PoseAt`, sampled into a clip, and wrapped in an
 * animator controller that waits in "Idle" until one of the level triggers is set. The clip moves
 * the camera and title children by their names and raises "BeginCutSceneEnd" at its end. Titles
 * and goal lines come from per-level captions in English, Russian and Turkish.
 */
#include "content/templates/round_intro.h"

#include <cmath>
#include <memory>

#include "challenge/intro/BeginRoundCutScene.h"
#include "challenge/intro/IntroGoal.h"
#include "challenge/intro/TimerGameScript.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/render/camera.h"
#include "platform/render/world_text.h"
#include "content/templates/ui_parts.h"
#include "platform/ui/image.h"
#include "shell/InternationalText.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;

// These two names serve both as object names and as track paths in the clip. The objects have to
// stay direct children of the object with the animator, or the paths no longer match.
constexpr const char* kCameraPath = "IntroCamera";
constexpr const char* kTitlePath = "IntroTitle";
// Six keys make five equal spans of 0.7 s over the 3.5 s clip; with the default sweep of 70
// degrees the camera turns 14 degrees in each.
constexpr int kShotKeys = 6;
constexpr float kTitleSize = 3;
// Also used for aiming: the camera looks at half this height, 2 above the focus, so that the
// ground and the title share the picture.
constexpr float kTitleHeight = 4;
// Saturated, so that it reads on the pale sand and on the blue yards alike.
constexpr vec3 kTitleColor{0.95f, 0.2f, 0.45f};

// Each entry gives the controller one trigger and one transition. A new enumerator has to be added
// here too, or its trigger would not exist in the animator.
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
// With the default shot, f = 0 gives yaw -35, height 12 and distance 22, so the camera stands at
// about (12.6, 12, -18.0) and looks down by atan2(10, 22), about 24 degrees. At f = 1 the yaw is
// 35, the height 6 and the distance 14.7, and the downward angle eases to about 15 degrees. The
// sweep is centred on `shot.yaw`, which is reached halfway through.
ShotPose PoseAt(const RoundIntroShot& shot, float f) {
    const float yaw = shot.yaw - shot.sweep * 0.5f + shot.sweep * f;
    const float height = shot.height * (1 - 0.5f * f);
    // The lower bound keeps the camera off the vertical line through the focus when a shot has a
    // tiny, zero or negative distance.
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
        // The cast matters: in whole numbers i / 5 would be 0 for the first five keys. As written,
        // the last key has f = 1 and falls exactly on the clip's end.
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
    // Raised at the clip's full length, when the camera has reached its last key. The clip does
    // not loop, so it comes once per play.
    clip->event(round_intro_seconds, "BeginCutSceneEnd");
    return clip;
}

engine::controller_ptr IntroController(RoundIntroLevel level, const RoundIntroShot& shot) {
    auto ctl = std::make_shared<engine::animator_controller>();
    for (RoundIntroLevel l : kLevels) ctl->add_parameter(RoundIntroTrigger(l), engine::parameter_type::trigger);
    // A state without a clip: until a trigger arrives the camera and title stay as `AddRoundIntro`
    // placed them.
    ctl->add_state("Idle", nullptr);
    ctl->default_state = "Idle";
    // Every trigger plays this level's fly-over: a scene whose flags disagree with the level it
    // was built for still ends its intro.
    const engine::clip_ptr clip = FlyOverClip(level, shot);
    ctl->add_state("FlyOver", clip);
    // One transition per trigger, each with zero blend time so the fly-over starts at once. No
    // transition leads out of "FlyOver", so a later trigger does not restart it.
    for (RoundIntroLevel l : kLevels)
        ctl->add_transition("Idle", "FlyOver", {engine::when_trigger(RoundIntroTrigger(l))}).duration = 0;
    return ctl;
}

}  // namespace

// The controller takes its parameter names and its transition conditions from this one function,
// which keeps the two equal. The last return is reached just for a value outside the enumerators.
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

// The strings are in the order English, Russian, Turkish. A value outside the enumerators gives
// empty strings, not a null pointer.
Caption TitleCaption(RoundIntroLevel level) {
    switch (level) {
        case RoundIntroLevel::GreenLight: return {"Green light", "Зелёный свет", "Yeşil ışık"};
        case RoundIntroLevel::Rooms: return {"Rooms", "Комнаты", "Odalar"};
        case RoundIntroLevel::Glasses: return {"Glass bridge", "Стеклянный мост", "Cam köprü"};
        case RoundIntroLevel::Cycles: return {"Tests", "Испытания", "Testler"};
        case RoundIntroLevel::Cookie: return {"Cookie", "Печенье", "Kurabiye"};
    }
    return {"", "", ""};
}

Caption GoalCaption(RoundIntroLevel level) {
    switch (level) {
        case RoundIntroLevel::GreenLight:
            return {"Run to the finish while the light is green, freeze when it turns red",
                    "Бегите к финишу на зелёный свет и замрите на красный",
                    "Işık yeşilken bitişe koş, kırmızı yanınca kıpırdama"};
        case RoundIntroLevel::Rooms:
            return {"When the music stops, get into a room for exactly that many players",
                    "Когда музыка стихнет, займите комнату ровно на столько игроков",
                    "Müzik durunca tam o kadar oyunculuk bir odaya gir"};
        case RoundIntroLevel::Glasses:
            return {"Cross the bridge: one pane of each pair breaks",
                    "Перейдите мост: в каждой паре одно стекло бьётся",
                    "Köprüyü geç: her çiftin bir camı kırılır"};
        case RoundIntroLevel::Cycles:
            return {"Pass all five tests before the time runs out",
                    "Пройдите все пять испытаний, пока не вышло время",
                    "Süre bitmeden beş testin hepsini geç"};
        case RoundIntroLevel::Cookie:
            return {"Cut the shape out of the cookie without breaking it",
                    "Вырежьте фигуру из печенья, не сломав её",
                    "Şekli kırmadan kurabiyeden çıkar"};
    }
    return {"", "", ""};
}

// The guard's task is the same in each level, so this line does not depend on `RoundIntroLevel`.
constexpr Caption kGuardGoal{"You are the guard: shoot the contestants the kill order names",
                             "Вы охранник: стреляйте в участников из приказа",
                             "Gardiyansın: emirdeki yarışmacıları vur"};

// The level's goal on a dark plate in the lower part of the screen, while the intro lasts (the plate lives
// under the intro's root, which hides itself at the end).
void AddGoalPlate(engine::world& w, engine::object& root, RoundIntroLevel level) {
    engine::object& canvas = AddScreenCanvas(w, "IntroGoalCanvas", 5);
    canvas.set_parent(&root, false);
    engine::object& plate = AddPanel(w, canvas, "IntroGoalPlate", {1040, 64}, vec4{0.04f, 0.05f, 0.09f, 0.85f});
    // High enough to clear the levels' own hint lines at the bottom of the screen.
    Place(plate, {0.5f, 0}, {0, 150}, {1040, 64});
    plate.get_component<engine::ui::image>()->raycast_target = false;
    // The contestant's and the guard's line both fill the same plate and would print over each
    // other, so one at most may show. `IntroGoal` receives both for that choice.
    engine::object& contestant = AddLabel(w, plate, "IntroGoal", GoalCaption(level), {1010, 56}, 28);
    Fill(contestant);
    engine::object& guard = AddLabel(w, plate, "IntroGuardGoal", kGuardGoal, {1010, 56}, 28);
    Fill(guard);
    WrapToWidth(plate);
    auto& goal = plate.add_component<IntroGoal>();
    goal.contestantLine = &contestant;
    goal.guardLine = &guard;
}

engine::object& AddRoundIntro(engine::world& w, RoundIntroLevel level, const RoundIntroShot& shot) {
    engine::object& root = w.create_object("RoundIntro");
    root.transform().set_position(shot.focus);

    engine::object& cameraObject = w.create_object(kCameraPath, &root);
    // Starts the camera where the clip's first key puts it, so there is no jump when "Idle" gives
    // way to the fly-over.
    const ShotPose first = PoseAt(shot, 0);
    cameraObject.transform().set_local_position(first.position);
    cameraObject.transform().set_local_euler_angles(first.euler);
    auto& cam = cameraObject.add_component<engine::camera>();
    cam.set_priority(round_intro_camera_priority);
    cam.set_clip_planes(0.1f, 500);

    engine::object& titleObject = w.create_object(kTitlePath, &root);
    titleObject.transform().set_local_position(vec3{0, kTitleHeight, 0});
    const Caption caption = TitleCaption(level);
    auto& title = titleObject.add_component<engine::world_text>(shot.title.empty() ? caption.en : shot.title);
    // A title given in the shot is a single string in one language, so it gets no translation
    // component. With an empty title the level's caption is used and all three languages are
    // attached.
    if (shot.title.empty()) titleObject.add_component<InternationalText>(caption.en, caption.ru, caption.tr);
    title.set_size(kTitleSize);
    title.set_color(engine::vec4{kTitleColor, 1});
    // The camera swings round the focus, so a label with a fixed direction would be seen at a
    // slant for part of the shot.
    title.set_face_camera(true);

    AddGoalPlate(w, root, level);

    // Added after the camera and the title, since the clip's tracks refer to both by path under
    // this root.
    root.add_component<engine::animator>().set_controller(IntroController(level, shot));

    auto& intro = root.add_component<BeginRoundCutScene>();
    // The five comparisons set exactly one flag for any enumerator, and clear the rest.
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
    // The timer holds a list of labels, so a caller can use the returned reference to have the
    // same countdown written to further displays. "00:00" is just the text before the first write.
    timer.TimersList.emplace_back(&label);
    timer.sectionCurrentTime = seconds;
    return timer;
}

}  // namespace content
