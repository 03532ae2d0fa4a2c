// Hook order: creation, activation, the phases of a frame, destruction, and hooks that change
// the world while they run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/world.h"
#include "tests/platform/core/probe.h"

namespace core_test {
namespace {

using engine::object;
using engine::world;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Builds objects the way a template does: hooks wait until `fn` returns.
object& spawn(world& w, const std::function<void(object&)>& fn) {
    // Instantiated right away, while fn is still alive, because the template holds only a
    // reference to it.
    w.register_template("spawn", [&](object& root) { fn(root); });
    return *w.instantiate("spawn");
}

// Writes the system phases into the same journal as the component hooks, so one list shows how the
// two interleave.
struct recorder : engine::frame_system {
    journal& j;
    explicit recorder(journal& jj) : j(jj) {}
    void fixed_step(world&) override { j.add("system:fixed"); }
    void input_phase(world&) override { j.add("system:input"); }
    void end_frame(world&) override { j.add("system:end"); }
};

TEST(Lifecycle, SceneAwakesAllRunBeforeAnyStart) {
    world w;
    journal j;
    w.register_template("spark", [&](object& root) { root.add_component<probe>(j); });
    w.register_scene("s", [&](world& sw) {
        // Hooks wait until the scene's builder has returned, so the field and the callback set
        // after add_probe are in place when awake runs.
        probe& a = add_probe(sw, j, "a");
        a.value = 5;  // a builder's field, seen by awake
        // An awake that instantiates: the new object's hooks still come before any start.
        a.on_awake = [&](probe& p) { p.world().instantiate("spark"); };
        add_probe(sw, j, "b", &a.object());
    });
    ASSERT_TRUE(w.load_scene_now("s"));
    // The instantiate inside a's awake runs the new object's awake and enable before it returns,
    // so both stand between a's awake and a's enable.
    EXPECT_THAT(j.lines, ElementsAre("a:awake", "spark(Clone):awake", "spark(Clone):enable", "a:enable", "b:awake",
                                     "b:enable"));
    EXPECT_EQ(w.find("a")->get_component<probe>()->value_at_awake, 5);
    j.clear();
    w.step(kFrame);
    // Then creation order: the builder's two, then the one created by an awake.
    EXPECT_THAT(j.lines, ElementsAre("a:start", "b:start", "spark(Clone):start",  //
                                     "a:fixed", "b:fixed", "spark(Clone):fixed",  //
                                     "a:update", "b:update", "spark(Clone):update",  //
                                     "a:late", "b:late", "spark(Clone):late"));
}

// A probe with a method for delayed calls and two routines, so that every kind of work in a frame
// can leave a line in the journal.
struct actor : probe {
    using probe::probe;
    void call() { log().add("call"); }
    engine::routine next_frame_routine() {
        co_await engine::next_frame{};
        log().add("routine:frame");
    }
    engine::routine end_routine() {
        co_await engine::end_of_frame{};
        log().add("routine:end");
    }
};

TEST(Lifecycle, PhasesOfOneFrameRunInOrder) {
    world w;
    journal j;
    recorder sys(j);
    w.add_system(sys);
    w.register_scene("next", [&](world&) { j.add("scene:built"); });
    auto& a = w.create_object("a").add_component<actor>(j);
    // The scene load requested below would otherwise be free to take a with it, and a's own
    // disable and destroy would mix into the expected lines.
    w.keep_across_loads(a.object());
    probe& doomed = add_probe(w, j, "doomed");
    const float dt = engine::time_state::fixed_step;  // one fixed step per frame
    // The first step gets the start hooks out of the way, so the frame under test holds none.
    w.step(dt);
    a.start_routine(a.next_frame_routine());
    a.invoke(&actor::call, 0);
    a.on_update = [&, done = false](probe& p) mutable {
        // Lets the body run in the first update only; the flag lives in the lambda, which is why
        // the lambda is mutable.
        if (std::exchange(done, true)) return;
        p.start_routine(static_cast<actor&>(p).end_routine());
        // The update of a comes first, so doomed loses its update and late hooks in this very
        // frame. Its disable and destroy follow only after the end-of-frame routine, and the new
        // scene is built after that.
        p.world().destroy(doomed.object());
        p.world().load_scene("next");
    };
    j.clear();
    w.step(dt);
    EXPECT_THAT(j.lines, ElementsAre("a:fixed", "doomed:fixed", "system:fixed", "system:input", "a:update", "call",
                                     "routine:frame", "a:late", "routine:end", "doomed:disable", "doomed:destroy",
                                     "scene:built", "system:end"));
    // sys is declared after the world and is destroyed before it, so it has to be taken off the
    // world's list first.
    w.remove_system(sys);
}

TEST(Lifecycle, ASystemMayRemoveItselfOrAnotherMidFrame) {
    world w;
    journal j;
    // Removes itself, and optionally a second system, while the world is in the middle of calling
    // its systems.
    struct quitter : engine::frame_system {
        journal& j;
        engine::frame_system* also = nullptr;
        explicit quitter(journal& jj) : j(jj) {}
        void input_phase(world& ww) override {
            j.add("quitter:input");
            ww.remove_system(*this);
            if (also) ww.remove_system(*also);
        }
    };
    // Held by pointers so that a removed system can really be freed while the world lives on.
    auto first = std::make_unique<quitter>(j);
    auto second = std::make_unique<recorder>(j);
    first->also = second.get();
    w.add_system(*first);
    w.add_system(*second);
    w.add_system(*first);  // added once only
    w.step(kFrame);
    // If the world still held the removed system, the next step would call into freed memory.
    second.reset();  // removed systems may go away
    w.step(kFrame);
    EXPECT_EQ(j.count("quitter:input"), 1);
    // first has its turn before second and removes it, so second never gets its input phase.
    EXPECT_EQ(j.count("system:input"), 0);
    EXPECT_EQ(j.count("system:fixed"), 1);  // it ran in the fixed step, before being removed
}

TEST(Lifecycle, OnEnableRunsInsideSetActiveBeforeStart) {
    world w;
    journal j;
    probe& p = *spawn(w, [&](object& root) {
        root.set_name("p");
        root.add_component<probe>(j);
        // Switched off while still being built, so instantiate returns without having run a hook.
        root.set_active(false);
    }).get_component<probe>();
    w.step(kFrame);
    EXPECT_THAT(j.lines, IsEmpty());  // inactive: not even awake yet
    p.object().set_active(true);
    EXPECT_THAT(j.lines, ElementsAre("p:awake", "p:enable"));  // before set_active returned
    w.step(kFrame);
    // Index 2 puts start directly after awake and enable, in the step that follows the activation.
    EXPECT_EQ(j.index("p:start"), 2);
    p.object().set_active(false);
    p.object().set_active(true);
    w.step(kFrame);
    // Every activation enables; awake and start only ever once.
    EXPECT_EQ(j.count("p:awake"), 1);
    EXPECT_EQ(j.count("p:start"), 1);
    // One enable for the first activation and one for the switch off and on again.
    EXPECT_EQ(j.count("p:enable"), 2);
    EXPECT_EQ(j.count("p:disable"), 1);
}

TEST(Lifecycle, StartSeesFieldsSetRightAfterInstantiate) {
    world w;
    journal j;
    w.register_template("t", [&](object& root) { root.add_component<probe>(j); });
    object* o = w.instantiate("t", engine::vec3{1, 2, 3}, engine::quat_identity);
    ASSERT_NE(o, nullptr);
    probe* p = o->get_component<probe>();
    EXPECT_EQ(p->value_at_awake, 0);  // awake ran inside instantiate
    // Set after awake has run but before the first step, so start is the first hook to see it.
    p->value = 7;
    w.step(kFrame);
    EXPECT_EQ(p->value_at_start, 7);
    EXPECT_EQ(o->name(), "t(Clone)");
    EXPECT_EQ(o->transform().position(), (engine::vec3{1, 2, 3}));
    // Under a parent, at the parent's pose; an unknown name logs and gives nothing.
    object& holder = w.create_object("holder");
    holder.transform().set_position({5, 0, 0});
    object* child = w.instantiate("t", &holder);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), &holder);
    // Zero local position places the child at the holder's {5, 0, 0} in the world.
    EXPECT_EQ(child->transform().local_position(), (engine::vec3{0, 0, 0}));
    engine::log_capture logs;
    EXPECT_EQ(w.instantiate("missing"), nullptr);
    EXPECT_TRUE(logs.contains("no template named 'missing'"));
}

TEST(Lifecycle, AddComponentWakesAtOnceOnlyOnActiveObjectsOutsideBuilding) {
    world w;
    journal j;
    add_probe(w, j, "live");
    EXPECT_THAT(j.lines, ElementsAre("live:awake", "live:enable"));
    j.clear();
    object& off = w.create_object("off");
    off.set_active(false);
    off.add_component<probe>(j);
    // The child is active itself; it is the parent being off that holds its hooks back.
    object& child = w.create_object("child", &off);
    child.add_component<probe>(j);
    EXPECT_THAT(j.lines, IsEmpty());
    // One switch wakes both objects, and each gets its awake directly followed by its enable,
    // parent before child.
    off.set_active(true);
    EXPECT_THAT(j.lines, ElementsAre("off:awake", "off:enable", "child:awake", "child:enable"));
}

// A component that leaves during its creation hooks never starts; one switched off waits.
struct awake_case {
    const char* name;
    std::function<void(probe&)> in_awake;
    // The complete journal after two frames, so an unexpected extra hook fails the case as well.
    std::vector<std::string> expected;
};

class DuringAwake : public ::testing::TestWithParam<awake_case> {};

TEST_P(DuringAwake, DecidesWhetherStartRuns) {
    world w;
    journal j;
    spawn(w, [&](object& root) {
        root.set_name("p");
        // The callback is set after the component was added, which is early enough only because
        // spawn holds the hooks back until the builder returns.
        root.add_component<probe>(j).on_awake = GetParam().in_awake;
    });
    w.step(kFrame);
    // The second step shows that no start comes late and no destroy comes twice.
    w.step(kFrame);
    EXPECT_EQ(j.lines, GetParam().expected);
}

// None of these cases lists an enable, because awake already took the component out of service.
// Without an enable there is no disable either, so the destroyed ones go from awake straight to
// destroy.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, DuringAwake,
    ::testing::Values(
        awake_case{"DestroysItself", [](probe& p) { p.world().destroy(p); }, {"p:awake", "p:destroy"}},
        awake_case{"DestroysItsObject", [](probe& p) { p.object().destroy(); }, {"p:awake", "p:destroy"}},
        awake_case{"DisablesItself", [](probe& p) { p.set_enabled(false); }, {"p:awake"}},
        awake_case{"SwitchesItsObjectOff", [](probe& p) { p.object().set_active(false); }, {"p:awake"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Per-frame hooks go only to started, enabled components on active objects not being destroyed.
struct silent_case {
    const char* name;
    // Applied after awake and enable but before the first step, so the start hook is still owed
    // and must be withheld too.
    std::function<void(probe&)> silence;
};

class NoFrameHooks : public ::testing::TestWithParam<silent_case> {};

TEST_P(NoFrameHooks, ForSilencedComponents) {
    world w;
    journal j;
    object& parent = w.create_object("parent");
    probe& p = add_probe(w, j, "p", &parent);
    GetParam().silence(p);
    // Drops the lines of the creation hooks and of any disable that silencing caused.
    j.clear();
    for (int i = 0; i < 3; ++i) w.step(kFrame);
    EXPECT_THAT(j.of("start"), IsEmpty());
    EXPECT_THAT(j.of("fixed"), IsEmpty());
    EXPECT_THAT(j.of("update"), IsEmpty());
    EXPECT_THAT(j.of("late"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, NoFrameHooks,
                         ::testing::Values(silent_case{"DisabledComponent", [](probe& p) { p.set_enabled(false); }},
                                           silent_case{"InactiveObject",
                                                       [](probe& p) { p.object().set_active(false); }},
                                           silent_case{"InactiveParent",
                                                       [](probe& p) { p.object().parent()->set_active(false); }},
                                           silent_case{"DestroyCalled", [](probe& p) { p.object().destroy(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, DisabledComponentStartsWhenEnabledAndHooksFollowTheSwitch) {
    world w;
    journal j;
    probe& p = add_probe(w, j, "p");
    // Switched off before its first frame, so start stays pending until the component is enabled
    // again.
    p.set_enabled(false);
    EXPECT_EQ(j.count("p:disable"), 1);  // at once
    w.step(kFrame);
    p.set_enabled(true);
    EXPECT_EQ(j.count("p:enable"), 2);
    // Enabling runs its own hook at once, but start still waits for the next frame.
    EXPECT_EQ(j.count("p:start"), 0);
    w.step(kFrame);
    EXPECT_EQ(j.count("p:start"), 1);
    // On an inactive object the switch itself runs no hook; activation enables once.
    p.object().set_active(false);
    p.set_enabled(false);
    // Both switches happen while the object is off and cancel out, so the journal shows a single
    // enable when the object comes back.
    p.set_enabled(true);
    j.clear();
    p.object().set_active(true);
    EXPECT_THAT(j.lines, ElementsAre("p:enable"));
}

TEST(Lifecycle, ActivationSwitchesTheWholeSubtreeBeforeItsHooks) {
    world w;
    journal j;
    object& parent = w.create_object("parent");
    probe& child = add_probe(w, j, "child", &parent);
    // The child's probe is awake by now and only gets disabled. The parent's probe is added
    // afterwards to an inactive object, so its awake is still to come when the parent is switched
    // on.
    parent.set_active(false);
    probe& pp = parent.add_component<probe>(j);
    bool saw_child = false, saw_child_off = false;
    engine::routine_handle started;
    // Never ends by itself, so the routine count at the end can only reach zero if switching the
    // object off stops it.
    auto idle = []() -> engine::routine {
        for (;;) co_await engine::next_frame{};
    };
    // Runs before the child's enable hook, yet the child must already be found by the lookups and
    // accept a routine. That holds only if the active state of the whole subtree is set before the
    // first hook runs.
    pp.on_enabled = [&](probe& p) {
        saw_child = p.object().get_component_in_children<probe>() == &pp &&
                    p.object().get_components_in_children<probe>().size() == 2;
        started = child.start_routine(idle());  // the child is already active
    };
    // The same rule for switching off: the child is already inactive when the parent's disable
    // hook looks at it.
    pp.on_disabled = [&](probe&) { saw_child_off = !child.object().active_in_hierarchy(); };
    j.clear();
    parent.set_active(true);
    EXPECT_TRUE(saw_child);
    EXPECT_TRUE(started);
    EXPECT_THAT(j.lines, ElementsAre("parent:awake", "parent:enable", "child:enable"));  // parents first
    parent.set_active(false);
    EXPECT_TRUE(saw_child_off);
    EXPECT_EQ(w.routine_count(), 0u);  // switched off with its object
}

TEST(Lifecycle, HooksThatCreateDestroyAndSwitchObjectsMidUpdate) {
    world w;
    journal j;
    probe& a = add_probe(w, j, "a");
    probe& b = add_probe(w, j, "b");
    probe& c = add_probe(w, j, "c");
    // All three are started after this, so a missing update later comes from the changes made by a
    // and not from a pending start.
    w.step(kFrame);
    a.on_update = [&, done = false](probe& p) mutable {
        if (std::exchange(done, true)) return;
        add_probe(p.world(), j, "new");  // awake at once; no update before its start
        b.object().destroy();            // later in the order: no update this frame
        c.object().set_active(false);
    };
    j.clear();
    w.step(kFrame);
    // b and c come after a in the order, so the changes made in a's update already silence them in
    // the same pass. The new object is awake but has no start yet.
    EXPECT_THAT(j.of("update"), ElementsAre("a:update"));
    EXPECT_THAT(j.of("awake"), ElementsAre("new:awake"));
    EXPECT_THAT(j.of("destroy"), ElementsAre("b:destroy"));
    EXPECT_EQ(w.find("b"), nullptr);
    j.clear();
    w.step(kFrame);
    EXPECT_THAT(j.of("start"), ElementsAre("new:start"));
    // c is still switched off, and the new object gets its start and its first update in the same
    // frame.
    EXPECT_THAT(j.of("update"), ElementsAre("a:update", "new:update"));
}

// Has update only: the world learns that it lacks the other two hooks and stops calling them.
struct updater : engine::component {
    journal& j;
    explicit updater(journal& jj) : j(jj) {}
    void update() override { j.add(object().name() + ":update"); }
};
// Overrides no hook; it only takes up room in the world's lists around the components under test.
struct hookless : engine::component {};

TEST(Lifecycle, PerFrameHooksKeepCreationOrderAsComponentsStartLateAndTheListsCompact) {
    world w;
    journal j;
    std::vector<object*> filler;
    auto add_filler = [&](int n) {
        for (int i = 0; i < n; ++i) filler.push_back(&w.create_object("filler"));
        // Runs over all objects collected so far, so the second call also gives the first 40
        // another component: 120 in total, with 80 of them created after u.
        for (object* o : filler) o->add_component<hookless>();
    };
    add_filler(40);
    add_probe(w, j, "a");
    probe& late = add_probe(w, j, "late");
    late.set_enabled(false);  // starts only once enabled, between a and u in the order
    w.create_object("u").add_component<updater>(j);
    add_filler(40);
    add_probe(w, j, "c");
    w.step(kFrame);
    // Two frames pass before late is enabled, so the world has already called the others and knows
    // which hooks they lack.
    w.step(kFrame);
    j.clear();
    late.set_enabled(true);
    // late starts in this frame and takes its place by creation, between a and u, not at the end
    // of the list.
    w.step(kFrame);
    EXPECT_THAT(j.of("update"), ElementsAre("a:update", "late:update", "u:update", "c:update"));
    // u has no late hook of its own and so leaves no line here.
    EXPECT_THAT(j.of("late"), ElementsAre("a:late", "late:late", "c:late"));

    // Most of the update list goes away at once (the world compacts it), and more come after.
    for (object* o : filler) o->destroy();
    // The fillers leave at the end of this step; d and u2 are then added to lists that may just
    // have been compacted and must still come last.
    w.step(kFrame);
    add_probe(w, j, "d");
    w.create_object("u2").add_component<updater>(j);
    j.clear();
    w.step(kFrame);
    EXPECT_THAT(j.of("update"), ElementsAre("a:update", "late:update", "u:update", "c:update", "d:update", "u2:update"));
    const auto fixed = j.of("fixed");  // one or two fixed steps in a frame
    // Guards the iterator arithmetic below, which would run past the end with fewer than four
    // lines.
    ASSERT_GE(fixed.size(), 4u);
    EXPECT_THAT(std::vector(fixed.begin(), fixed.begin() + 4), ElementsAre("a:fixed", "late:fixed", "c:fixed", "d:fixed"));
    // A component switched off and on again gets its hooks back in its place.
    late.object().set_active(false);
    late.object().set_active(true);
    j.clear();
    w.step(kFrame);
    EXPECT_THAT(j.of("late"), ElementsAre("a:late", "late:late", "c:late", "d:late"));
}

TEST(Lifecycle, OnEnableThatSwitchesItsObjectOffLeavesItOffWithoutStart) {
    world w;
    journal j;
    probe& p = *spawn(w, [&](object& root) {
        root.set_name("p");
        // The object is switched off while its own enable is still running. That adds a disable to
        // balance the enable, and the first start never comes.
        root.add_component<probe>(j).on_enabled = [](probe& self) { self.object().set_active(false); };
    }).get_component<probe>();
    w.step(kFrame);
    EXPECT_THAT(j.lines, ElementsAre("p:awake", "p:enable", "p:disable"));
    EXPECT_FALSE(p.is_active_and_enabled());
}

TEST(Lifecycle, OnDisableThatSwitchesBackOnLeavesEveryComponentEnabledOnce) {
    world w;
    journal j;
    object& parent = w.create_object("parent");
    probe& first = parent.add_component<probe>(j);
    probe& second = parent.add_component<probe>(j);
    probe& child = add_probe(w, j, "child", &parent);
    // Switches the object on again in the middle of being switched off, when second and child may
    // not have been disabled yet. The flag keeps a later disable from doing it again.
    first.on_disabled = [done = false](probe& p) mutable {
        if (std::exchange(done, true)) return;
        p.object().set_active(true);
    };
    parent.set_active(false);
    // The inner call was the last request, so it wins although the outer set_active(false) returns
    // after it.
    EXPECT_TRUE(parent.active_in_hierarchy());
    for (probe* p : {&first, &second, &child}) EXPECT_TRUE(p->is_active_and_enabled());
    // Balanced: whoever was disabled was enabled again, nobody twice.
    EXPECT_EQ(j.count("parent:enable") - j.count("parent:disable"), 2);
    EXPECT_EQ(j.count("child:enable") - j.count("child:disable"), 1);
}

TEST(Lifecycle, DestroyRunsDisableThenDestroyParentsFirstAtTheEndOfTheFrame) {
    world w;
    journal j;
    object& root = w.create_object("root");
    root.add_component<probe>(j);
    add_probe(w, j, "kid", &root);
    object& off = w.create_object("off", &root);
    off.set_active(false);
    off.add_component<probe>(j);  // never woken: gets no hook at all
    w.step(kFrame);
    j.clear();
    root.destroy();
    root.destroy();  // twice is safe
    // destroy only marks: the hooks wait for the end of the frame, while is_destroying already
    // holds for the whole subtree.
    EXPECT_THAT(j.lines, IsEmpty());
    EXPECT_TRUE(root.is_destroying());
    EXPECT_TRUE(off.is_destroying());
    w.step(kFrame);
    EXPECT_THAT(j.of("disable"), ElementsAre("root:disable", "kid:disable"));
    EXPECT_THAT(j.of("destroy"), ElementsAre("root:destroy", "kid:destroy"));
    // The disables of the whole subtree are over before the first destroy hook, so a destroy hook
    // meets no component that is still enabled.
    EXPECT_LT(j.index("kid:disable"), j.index("root:destroy"));
    EXPECT_EQ(w.object_count(), 0u);
}

TEST(Lifecycle, DestroyingAComponentRemovesItAtTheEndOfTheFrame) {
    world w;
    journal j;
    probe& p = add_probe(w, j, "p");
    object& o = p.object();
    w.step(kFrame);
    w.destroy(p);
    w.destroy(p);
    EXPECT_EQ(o.get_component<probe>(), nullptr);  // lookups skip it at once
    // The component list keeps the entry until the frame ends, even though lookups by type already
    // pass over it.
    EXPECT_EQ(o.components().size(), 1u);
    j.clear();
    w.step(kFrame);
    EXPECT_THAT(j.lines, ElementsAre("p:disable", "p:destroy"));
    EXPECT_TRUE(o.components().empty());
}

TEST(Lifecycle, DestructionHooksMayGrowTheDyingObject) {
    world w;
    journal j;
    object& o = w.create_object("o");
    probe& p = o.add_component<probe>(j);
    // Used by both destruction hooks, so the object grows once while it is being disabled and
    // again while it is being destroyed.
    auto grow = [&](probe& self) {
        // Enough components to move the list; the newcomers get no hooks and go with it.
        for (int i = 0; i < 16; ++i) self.object().add_component<probe>(j);
        self.world().create_object("late child", &self.object()).add_component<probe>(j);
    };
    p.on_disabled = grow;
    p.on_destroyed = [&](probe& self) {
        grow(self);
        self.world().create_object("spawned");  // a root of its own: stays
        engine::log_capture logs;
        // The disable hook has already added a child, so child(0) exists. Moving it out would let
        // it escape the destruction of its parent; the attempt is logged and the object count
        // below shows the child went too.
        self.object().child(0)->set_parent(nullptr);
        EXPECT_TRUE(logs.contains("being destroyed"));
    };
    o.destroy();
    w.step(kFrame);
    // The object was destroyed before its first frame, so there is no start. The list also shows
    // that none of the added components ran a hook.
    EXPECT_THAT(j.lines, ElementsAre("o:awake", "o:enable", "o:disable", "o:destroy"));
    EXPECT_EQ(w.object_count(), 1u);
    EXPECT_NE(w.find("spawned"), nullptr);
}

TEST(Lifecycle, ApplicationEventsReachOnlyLiveStartedComponents) {
    world w;
    journal j;
    add_probe(w, j, "on");
    add_probe(w, j, "disabled").set_enabled(false);
    add_probe(w, j, "off").object().set_active(false);
    // Gives on its start; the two that are switched off do not get theirs.
    w.step(kFrame);
    // Awake and enabled but without a frame since, so its start has not run and the events must
    // pass it by.
    add_probe(w, j, "unstarted");
    j.clear();
    w.set_application_focus(false);
    w.set_application_pause(true);
    EXPECT_THAT(j.lines, ElementsAre("on:blur", "on:pause"));
}

TEST(Lifecycle, ServicesOutliveEveryObject) {
    struct score {
        int* points;
    };
    struct scorer : engine::component {
        ~scorer() override {
            // Runs in the destructor, so the service has to be still registered whenever a
            // component is freed, including while the world is being torn down.
            if (auto* s = world().service<score>()) ++*s->points;  // still there at teardown
        }
    };
    int points = 0;
    {
        world w;
        EXPECT_EQ(w.service<score>(), nullptr);
        score& s = w.emplace_service<score>(&points);
        EXPECT_EQ(w.service<score>(), &s);
        w.create_object("a").add_component<scorer>();
        w.create_object("b").add_component<scorer>();
        w.step(kFrame);
        w.find("b")->destroy();
        w.step(kFrame);
        // b was freed during a normal frame; a is still alive and adds its point only when the
        // world goes.
        EXPECT_EQ(points, 1);
    }
    EXPECT_EQ(points, 2);
}

// Tests such as PhasesOfOneFrameRunInOrder declare the world before the journal, so there the
// journal is destroyed first. A hook run at teardown would write into a dead object. Here the
// journal is outside the block so that it can be read afterwards.
TEST(Lifecycle, TearingDownTheWorldRunsNoHooks) {
    journal j;
    {
        world w;
        probe& p = add_probe(w, j, "p");
        add_probe(w, j, "kid", &p.object());
        w.step(kFrame);
        j.clear();
    }
    EXPECT_THAT(j.lines, IsEmpty());
}

}  // namespace
}  // namespace core_test
