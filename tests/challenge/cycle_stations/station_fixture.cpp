/*
 * Builds the small scenes in which the station tests run, and the helpers that act on them. Build
 * makes a new world, registers one scene made of the level frame and the station given by the
 * test, loads it and runs a frame so that the level starts. The station object is created switched
 * off and starts only when Open switches it on. Where a builder sets no field for a part, the
 * station has to find that part itself, so the object names and the parent chosen here matter.
 */
#include "tests/challenge/cycle_stations/station_fixture.h"

#include <string>

#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "challenge/cycle_tests/stations/EnvelopeBlueForClicker.h"
#include "challenge/cycle_tests/stations/EnvelopeFlipGameController.h"
#include "challenge/cycle_tests/stations/EnvelopeGameController.h"
#include "challenge/cycle_tests/stations/OrderNumberGameController.h"
#include "challenge/cycle_tests/stations/OrderNumberGameItem.h"
#include "challenge/cycle_tests/stations/PurpleGameButtonsController.h"
#include "challenge/cycle_tests/stations/PurpleGameButtonsPlayer.h"
#include "challenge/cycle_tests/stations/StoneGameController.h"
#include "platform/anim/animator.h"
#include "platform/anim/property_animation.h"
#include "platform/input/input_state.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "player/Player.h"
#include "player/PlayerBasic.h"
#include "shell/DemoMenu.h"

namespace station_test {

using engine::vec3;

namespace {

// The clip holds 5 * 44100 samples, 5 s of sound, so a source started by an action is still
// playing when the test looks at it a few frames later.
engine::audio_source& AddSound(engine::world& w, engine::object& parent, const std::string& name) {
    engine::object& o = w.create_object(name, &parent);
    auto clip = engine::audio_clip::make("tone", 1, std::vector<float>(5 * 44100, 0.25f));
    return o.add_component<engine::audio_source>(std::move(clip));
}

// The object is switched off before the caller adds components to it, so a station placed on it
// does not start with the level.
engine::object& AddHidden(engine::world& w, const std::string& name, engine::object* parent = nullptr) {
    engine::object& o = w.create_object(name, parent);
    o.set_active(false);
    return o;
}

// The level's own objects, shared by the stations: the triggers, two sounds, the contestant, the
// menu and the place where a station puts the contestant.
void AddLevel(engine::world& w) {
    engine::object& o = w.create_object("CycleTestLevelController");
    auto& level = o.add_component<CycleTestLevelController>();
    // Fields and names are paired by index, so both lists must keep the same order; the sixth pair
    // ties FinalTrigger to "Trigger99", which OpenTrigger reports as 99.
    engine::handle<engine::object>* triggers[] = {&level.TriggerTest1, &level.TriggerTest2, &level.TriggerTest3,
                                                  &level.TriggerTest4, &level.TriggerTest5, &level.FinalTrigger};
    const char* names[] = {"Trigger1", "Trigger2", "Trigger3", "Trigger4", "Trigger5", "Trigger99"};
    for (int i = 0; i < 6; ++i) *triggers[i] = &w.create_object(names[i]);
    level.SuccessSound = &AddSound(w, o, "SuccessSound");
    level.triggerEnterSound = &AddSound(w, o, "triggerEnterSound");

    engine::object& avatar = w.create_object("Player");
    avatar.set_tag("Player");
    avatar.add_component<PlayerBasic>();
    // Without gravity the body does not fall, as the scene has no floor, so a change of position
    // comes from the station or the test.
    avatar.add_component<engine::rigid_body>().use_gravity = false;
    w.create_object("Model", &avatar).add_component<engine::animator>();
    w.create_object("CameraRoot", &avatar);

    w.create_object("DemoControls").add_component<DemoMenu>();
    // The avatar gets no position of its own above, so finding it at this place shows that a
    // station moved it there.
    w.create_object("userPlace").transform().set_position(kUserPlace);
}

// The order of the materials is the order of the renderer's slots; the lamps pass the body first
// and the lamp material second.
engine::mesh_renderer& AddRenderer(engine::world& w, engine::object& parent, const std::string& name,
                                   std::vector<engine::material_ptr> materials) {
    engine::object& o = w.create_object(name, &parent);
    auto& r = o.add_component<engine::mesh_renderer>();
    r.set_shared_materials(std::move(materials));
    return r;
}

// Builds either slider station, as the two differ only in their type and in the names of the two
// shown objects. The bar sits under a canvas of its own, outside the station object, so it is
// there before the station opens and stays when the station is switched off.
template <class Station>
Station& AddSlider(engine::world& w, const std::string& name, bool animated, const char* shown1,
                   const char* shown2) {
    engine::object& canvas = w.create_object(name + "Canvas");
    canvas.add_component<engine::ui::canvas>();
    engine::object& barObject = w.create_object("Bar", &canvas);
    auto& bar = barObject.add_component<engine::ui::rect_transform>();
    bar.size_delta = engine::vec2{200, 40};

    engine::object& o = AddHidden(w, name);
    auto& station = o.add_component<Station>();
    station.bar = &bar;
    if (animated) {
        auto& sweep = barObject.add_component<engine::property_animation>();
        // Linear keys from 200 at 0 s to 500 at 3 s give 100 units a second, so the width is
        // between 320 and 400 from 1.2 s to 2.0 s of each loop. The lambda's reference is to the
        // bar component itself, not to a local, so it stays valid after this function returns; the
        // sweep sits on the same object as the bar.
        sweep.add_track(engine::float_curve({{0, 200}, {3, 500}}, engine::interpolation::linear), bar,
                        [&bar](float width) { bar.set_size_along(0, width); });
        sweep.loop = true;
        station.StoneGameSliderAniamtor = &sweep;
    }
    // Neither the camera nor the drop sound is assigned to a field: the station looks them up
    // among its children. The camera starts off, so a test can see the station switch it on.
    AddHidden(w, "StationCamera", &o).add_component<engine::camera>();
    AddSound(w, o, "DropSound");
    // The result objects have no parent and start off, so their own active flags show exactly what
    // the station did with them.
    station.SuccessDropAnim = &AddHidden(w, "SuccessDrop");
    station.FailDownDropAnim = &AddHidden(w, "FailDown");
    station.FailUpDropAnim = &AddHidden(w, "FailUp");
    engine::object& a = AddHidden(w, shown1);
    engine::object& b = AddHidden(w, shown2);
    // The two station types name these fields differently, so the branch for the other type must
    // be dropped at compile time; a plain if would not compile.
    if constexpr (std::is_same_v<Station, StoneGameController>) {
        station.Stone1 = &a;
        station.Stone2 = &b;
    } else {
        station.Envelopes1 = &a;
        station.Envelopes2 = &b;
    }
    return station;
}

}  // namespace

// Builds two panels of nine buttons, numbered 0 to 8 on both sides, so a shown button and the one
// to press for it share a number. The lamps per side are a parameter, so tests can choose how many
// there are.
PurpleGameButtonsController& AddMemoryStation(engine::world& w, int lamps) {
    engine::object& o = AddHidden(w, "PurpleGameButtonsController");
    auto& station = o.add_component<PurpleGameButtonsController>();
    station.BasicMaterial = engine::material::create("Basic");
    station.ClickedMaterial = engine::material::create("Clicked");
    station.LampBasicMaterial = engine::material::create("LampOff");
    station.LampActiveMaterial = engine::material::create("LampOn");
    engine::object& showPanel = w.create_object("ShowPanel", &o);
    engine::object& playerPanel = w.create_object("PlayerPanel", &o);
    for (int side = 0; side < 2; ++side) {
        for (int n = 0; n < 9; ++n) {
            engine::object& b = w.create_object((side ? "Press" : "Show") + std::to_string(n),
                                                side ? &playerPanel : &showPanel);
            b.add_component<engine::mesh_renderer>();
            b.add_component<engine::box_collider>();
            auto& button = b.add_component<PurpleGameButtonsPlayer>();
            button.number = n;
            button.isForPlayer = side == 1;
            // Only the display side goes into the list, in rising order, so the entry at index n
            // is the button with number n.
            if (!side) station.ButtonsForShowCombinations.emplace_back(button);
        }
    }
    // One body material serves every lamp in slot 0; slot 1 starts with the station's unlit
    // material.
    const auto base = engine::material::create("LampBody");
    for (int i = 0; i < lamps; ++i) {
        station.ExampleLamps.emplace_back(AddRenderer(w, showPanel, "ExampleLamp" + std::to_string(i),
                                                      {base, station.LampBasicMaterial}));
        station.PlayerLamps.emplace_back(AddRenderer(w, playerPanel, "PlayerLamp" + std::to_string(i),
                                                     {base, station.LampBasicMaterial}));
    }
    station.FailSound = &AddSound(w, o, "FailSound");
    station.SuccessSound = &AddSound(w, o, "StationSuccess");
    station.PressSound = &AddSound(w, o, "PressSound");
    return station;
}

StoneGameController& AddStoneStation(engine::world& w, bool animated) {
    return AddSlider<StoneGameController>(w, "StoneGame", animated, "Stone1", "Stone2");
}

EnvelopeFlipGameController& AddEnvelopeSlider(engine::world& w, bool animated) {
    return AddSlider<EnvelopeFlipGameController>(w, "EnvelopeFlipGame", animated, "Envelopes1", "Envelopes2");
}

// No field of the station is set here, so it has to look up the parts it uses. The label is under
// its own canvas and not under the station, while the envelope and the sound are the station's
// children.
EnvelopeGameController& AddClicker(engine::world& w) {
    engine::object& canvas = w.create_object("ClickerCanvas");
    canvas.add_component<engine::ui::canvas>();
    w.create_object("ClickText", &canvas).add_component<engine::ui::text>();

    engine::object& o = AddHidden(w, "EnvelopeGame");
    auto& station = o.add_component<EnvelopeGameController>();
    AddSound(w, o, "PressSound");
    engine::object& envelope = w.create_object("Envelope", &o);
    envelope.add_component<engine::animator>();
    envelope.add_component<engine::box_collider>();
    envelope.add_component<EnvelopeBlueForClicker>();
    return station;
}

// The canvas is a child of the station object, so the buttons are inactive until the station is
// opened. The tests reach them by the path "NumbersCanvas/orderNumbersWrapper", so these names
// must stay in step.
OrderNumberGameController& AddNumbers(engine::world& w) {
    engine::object& o = AddHidden(w, "OrderNumberGame");
    auto& station = o.add_component<OrderNumberGameController>();
    AddSound(w, o, "PressSound");
    engine::object& canvas = w.create_object("NumbersCanvas", &o);
    canvas.add_component<engine::ui::canvas>();
    engine::object& wrapper = w.create_object("orderNumbersWrapper", &canvas);
    wrapper.add_component<engine::ui::rect_transform>();
    // The name, the item's number and the label's text all come from n, which lets a test press by
    // number wherever a shuffle has put the button. The text is the button's only child, and a
    // test counts on that.
    for (int n = 1; n <= 5; ++n) {
        engine::object& b = w.create_object("Number" + std::to_string(n), &wrapper);
        b.add_component<engine::ui::rect_transform>();
        b.add_component<engine::ui::button>();
        b.add_component<OrderNumberGameItem>().number = n;
        w.create_object("Text", &b).add_component<engine::ui::text>(std::to_string(n));
    }
    const char* marks[] = {"LevelStatus1", "LevelStatus2"};
    engine::handle<engine::object>* fields[] = {&station.LevelStatus1, &station.LevelStatus2};
    // The circle is created active, so a mark shows as not done until the station switches its
    // circle off.
    for (int i = 0; i < 2; ++i) {
        engine::object& mark = w.create_object(marks[i], &o);
        w.create_object("redCircle", &mark);
        *fields[i] = &mark;
    }
    return station;
}

// Starts from an empty world each time, so a test may call it in a loop; pointers into the
// previous world are dead afterwards. One frame has already run when it returns. The scene keeps
// its own copy of the builder, so the registration does not depend on the caller's temporary.
engine::world& StationTest::Build(const std::function<void(engine::world&)>& station, std::uint64_t seed) {
    NewWorld(seed);
    w->register_scene("Stations", [station](engine::world& s) {
        AddLevel(s);
        station(s);
    });
    // An ASSERT cannot be used here, as it returns without a value and this function returns a
    // reference.
    EXPECT_TRUE(w->load_scene_now("Stations"));
    // Both pointers are fetched again on each build, since the old ones belong to the world just
    // replaced.
    level = w->find_component<CycleTestLevelController>(true);
    menu = w->find_component<DemoMenu>(true);
    Step();  // the level and the menu start; the level opens trigger 1
    if (menu) menu->ForceShowCursor();  // as the station's trigger does
    return *w;
}

// The station starts in the frame run here, so what its start does can be checked as soon as this
// returns.
void StationTest::Open(engine::component& station) {
    station.object().set_active(true);
    Step();
}

// The effects of the press are there on return, but the release is only entered: it is seen in the
// next frame that runs. A second click therefore needs no pause in between.
void StationTest::Click() {
    engine::input_state& in = engine::input_state::of(*w);
    in.mouse_button_down(0);
    Step();
    in.mouse_button_up(0);
}

// A trigger counts as open when the world finds its object by name. With triggers 1 and 3 open,
// the first sets open to 1 and the second makes the result 0, so a test that expects 3 also proves
// that the others are closed.
int StationTest::OpenTrigger() const {
    const char* names[] = {"Trigger1", "Trigger2", "Trigger3", "Trigger4", "Trigger5", "Trigger99"};
    const int numbers[] = {1, 2, 3, 4, 5, 99};
    int open = 0;
    for (int i = 0; i < 6; ++i) {
        if (!w->find(names[i])) continue;
        if (open) return 0;
        open = numbers[i];
    }
    return open;
}

// The search passes true because a station may have switched the avatar off, as the numbers
// station does while it is open.
engine::object& StationTest::Avatar() const { return w->find_component<PlayerBasic>(true)->object(); }

engine::rigid_body& StationTest::AvatarBody() const { return *Avatar().get_component<engine::rigid_body>(); }

// This is the sound of the level, not one of the station's own, so it tells that the level was
// told of a pass.
engine::audio_source& StationTest::LevelSuccess() const { return *level->SuccessSound.get(); }

engine::audio_source& StationTest::Sound(const engine::handle<engine::audio_source>& h) { return *h.get(); }

}  // namespace station_test
