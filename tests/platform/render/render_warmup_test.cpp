// What a coming scene is drawn with, read from its objects, and the queue the renderer takes
// those states from one a frame.
#include "platform/render/render_warmup.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/render/blob_shadow.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/render/world_text.h"

namespace engine {
namespace {

using ds = draw_state;

// The material has alpha 0.5 in either mode, so only the blend mode can decide whether a box
// counts as opaque or transparent. The renderer is returned so that a case can reach its object
// and add more parts to it.
mesh_renderer& add_box(world& w, const char* name, blend_mode mode = blend_mode::opaque) {
    return w.create_object(name).add_component<mesh_renderer>(shapes::box(),
                                                              material::create(name, vec4{1, 1, 1, 0.5f}, mode));
}

void add_sun(world& w, bool shadows) { w.create_object("sun").add_component<directional_light>().set_shadows(shadows); }

TEST(DrawsOf, ListsTheStatesTheScenesPartsDrawWithInDrawingOrder) {
    struct Case {
        const char* what;
        // Gets the game's settings as well as the scene, so a case can change either before
        // draws_of reads them.
        std::function<void(world&, render_settings&)> build;
        bool shadows;
        std::vector<ds> states;
    };
    const std::vector<Case> cases = {
        {"every kind of part, the sun casting shadows",
         [](world& w, render_settings&) {
             add_sun(w, true);
             add_box(w, "box").object().add_component<outline>();
             // Adds only the transparent state: a later case with glass alone expects the shadow
             // map but no shadow casters.
             add_box(w, "glass", blend_mode::alpha);
             w.create_object("blob").add_component<blob_shadow>();
             // Created after the blob yet expected before it, since the states follow the drawing
             // order and not the order of creation.
             w.create_object("label").add_component<world_text>("hi");
             w.create_object("dust").add_component<particle_system>();
         },
         true,
         {ds::shadow_map, ds::shadow_casters, ds::opaque, ds::outlines, ds::text, ds::blob_shadows, ds::transparent,
          ds::particles}},
        {"a sun without shadows",
         [](world& w, render_settings&) { add_sun(w, false), add_box(w, "box"); },
         false,
         {ds::opaque}},
        {"no sun", [](world& w, render_settings&) { add_box(w, "box"); }, false, {ds::opaque}},
        {"shadows with nothing opaque to cast them",
         [](world& w, render_settings&) { add_sun(w, true), add_box(w, "glass", blend_mode::alpha); },
         true,
         {ds::shadow_map, ds::transparent}},
        {"a renderer without materials is drawn grey",
         [](world& w, render_settings&) { w.create_object("bare").add_component<mesh_renderer>(shapes::box()); },
         false,
         {ds::opaque}},
        {"what starts switched off is drawn later",
         [](world& w, render_settings&) {
             auto& o = w.create_object("sparks");
             // Both the component and its object are off, and particles are still expected, so
             // neither switch may hide a part from the list.
             o.add_component<particle_system>().set_enabled(false);
             o.set_active(false);
         },
         false,
         {ds::particles}},
        {"the game's shadow distance at zero",
         [](world& w, render_settings& game) {
             game.shadow_distance = 0;
             add_sun(w, true), add_box(w, "box");
         },
         false,
         {ds::opaque}},
        {"the scene's own shadow distance wins",
         [](world& w, render_settings& game) {
             game.shadow_distance = 0;
             // The scene's 70 is used over the game's 0, so the shadow states come back; in the
             // case above, the same 0 alone removes them.
             render_settings::of(w).shadow_distance = 70;
             add_sun(w, true), add_box(w, "box");
         },
         true,
         {ds::shadow_map, ds::shadow_casters, ds::opaque}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene and fresh settings for each case keep a shadow distance set to zero from
        // reaching the next one.
        world scene;
        render_settings game;
        c.build(scene, game);
        scene_draws d = draws_of(scene, game);
        EXPECT_EQ(d.shadows, c.shadows);
        // Comparing the vectors whole checks order and repeats too, not just which states are
        // present.
        EXPECT_EQ(d.states, c.states);
    }
}

TEST(RenderWarmup, GivesOneStateAFrameFromTheFrameAfterItWasAskedAndALaterAskReplacesTheRest) {
    world w;
    render_warmup& q = render_warmup::of(w);
    EXPECT_EQ(&q, &render_warmup::of(w));
    // Written by take: it turns true with the first ask's state and must turn back to false with
    // the second's.
    bool shadows = false;
    EXPECT_FALSE(q.take(0, shadows));

    // Asked in frame 5, so the first state comes in frame 6 and the next in frame 7.
    q.expect({true, {ds::shadow_map, ds::opaque, ds::particles}}, 5);
    EXPECT_FALSE(q.take(5, shadows)) << "not in the frame that asked";
    EXPECT_EQ(q.take(6, shadows), ds::shadow_map);
    EXPECT_TRUE(shadows);
    EXPECT_FALSE(q.take(6, shadows)) << "one a frame";
    EXPECT_EQ(q.take(7, shadows), ds::opaque);

    // Particles are still waiting here. Frame 8 gives outlines in their place, and frame 9 gives
    // nothing, so the old rest is dropped and not queued behind.
    q.expect({false, {ds::outlines}}, 7);
    EXPECT_FALSE(q.take(7, shadows));
    EXPECT_EQ(q.take(8, shadows), ds::outlines);
    EXPECT_FALSE(shadows);
    // Taking the last state ends the wait at once, without another frame or an empty take.
    EXPECT_FALSE(q.is_pending());
    EXPECT_FALSE(q.take(9, shadows));
}

}  // namespace
}  // namespace engine
