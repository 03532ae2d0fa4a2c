// What the headless UI renderer records: passes, order, colours, textures and clipping.
#include <gtest/gtest.h>

#include "tests/platform/ui/ui_fixture.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_renderer.h"

namespace ui_test {
namespace {

struct DrawList : UiFixture {
    headless_ui_renderer r;
    const ui_draw_list& Draw() {
        r.render(w, 800, 600);
        return r.last_frame();
    }
    std::size_t IndexOf(const component& c) {
        const auto& cmds = r.last_frame().commands;
        for (std::size_t i = 0; i < cmds.size(); ++i)
            if (cmds[i].owner == &c) return i;
        return cmds.size();
    }
};

TEST_F(DrawList, CanvasesBySortingOrderThenGraphicsInHierarchyOrder) {
    image& panel = Image("Panel", {0, 0}, {400, 300});
    image& face = Image("Button", {10, 10}, {100, 40}, &panel.object());
    auto& label = w.create_object("Text", &face.object()).add_component<text>("OK");
    image& after = Image("Footer", {0, 300}, {400, 50});
    auto& popup_canvas = w.create_object("Popup").add_component<ui::canvas>();
    popup_canvas.sorting_order = 3;
    image& popup = Image("Dialog", {0, 0}, {50, 50}, &popup_canvas.object());
    auto& hud = w.create_object("Hud").add_component<ui::canvas>();
    hud.sorting_order = -1;
    image& badge = Image("Badge", {0, 0}, {50, 50}, &hud.object());
    face.object().set_as_last_sibling();

    const ui_draw_list& list = Draw();
    ASSERT_EQ(list.passes.size(), 3u);
    EXPECT_EQ(list.passes[0].canvas, &hud);
    EXPECT_EQ(list.passes[1].canvas, root);
    EXPECT_EQ(list.passes[2].canvas, &popup_canvas);
    EXPECT_LT(IndexOf(badge), IndexOf(panel));
    EXPECT_LT(IndexOf(panel), IndexOf(face));
    EXPECT_LT(IndexOf(face), IndexOf(label));
    EXPECT_LT(IndexOf(label), IndexOf(after));
    EXPECT_LT(IndexOf(after), IndexOf(popup));
    EXPECT_EQ(list.commands[IndexOf(panel)].texture, ui_texture::white);
}

TEST_F(DrawList, GroupOpacityMultipliesDownTheTreeWithColourAndTint) {
    auto& outer = Rect("Outer", {0, 0}, {400, 400});
    outer.object().add_component<canvas_group>().set_alpha(0.5f);
    auto& inner = Rect("Inner", {0, 0}, {400, 400}, &outer.object());
    inner.object().add_component<canvas_group>().set_alpha(0.5f);
    image& face = Image("Button", {0, 0}, {100, 100}, &inner.object());
    face.color = {1, 0.5f, 1, 0.8f};
    auto& b = face.object().add_component<button>();
    b.colors.normal = {0.5f, 1, 1, 1};
    image& hidden = Image("Hidden", {0, 0}, {10, 10}, &inner.object());
    hidden.color.a = 0;

    const ui_draw_list& list = Draw();
    const ui_draw_command* cmd = list.find(face);
    ASSERT_NE(cmd, nullptr);
    const vec4 c = list.vertices[cmd->first_vertex].color;
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.g, 0.5f, 1e-5f);
    EXPECT_NEAR(c.a, 0.8f * 0.25f, 1e-5f);
    EXPECT_EQ(list.find(hidden), nullptr) << "fully transparent graphics are left out";
}

TEST_F(DrawList, SpritesTexturesAndMasks) {
    image& panel = Image("Panel", {0, 0}, {300, 200});
    panel.set_sprite(rounded_rect_sprite(12));
    panel.type = image_type::sliced;
    panel.object().add_component<rect_mask>();
    image& spill = Image("Spill", {250, 150}, {100, 100}, &panel.object());

    const ui_draw_list& list = Draw();
    const ui_draw_command* p = list.find(panel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->texture, ui_texture::sprite);
    EXPECT_EQ(p->sprite, panel.sprite());
    EXPECT_EQ(p->vertex_count, 9u * 6u);
    const ui_draw_command* s = list.find(spill);
    ASSERT_NE(s, nullptr);
    for (std::uint32_t i = 0; i < s->vertex_count; ++i) {
        vec2 v = list.vertices[s->first_vertex + i].position;
        EXPECT_LE(v.x, 300 + 1e-3f);
        EXPECT_LE(v.y, 200 + 1e-3f);
    }
}

TEST_F(DrawList, PassesMapCanvasSpaceToPixelsOrToTheWorld) {
    root->scaling = scale_mode::scale_with_screen_size;
    root->reference_resolution = {400, 300};
    auto& board_obj = w.create_object("Scoreboard");
    board_obj.transform().set_position({0, 2, 5});
    board_obj.transform().set_local_scale(vec3{0.01f});
    auto& board = board_obj.add_component<ui::canvas>();
    board.mode = render_mode::world_space;
    board_obj.add_component<rect_transform>().size_delta = {200, 100};
    Image("Score", {0, 0}, {200, 100}, &board_obj);

    const ui_draw_list& list = Draw();
    ASSERT_EQ(list.passes.size(), 2u);
    const ui_canvas_pass& world_pass = list.passes[0];
    EXPECT_TRUE(world_pass.world_space);
    vec4 centre = world_pass.canvas_to_target * vec4{100, 50, 0, 1};
    EXPECT_NEAR(glm::distance(vec3(centre), vec3{0, 2, 5}), 0, 1e-4f);
    vec4 corner = world_pass.canvas_to_target * vec4{200, 100, 0, 1};
    EXPECT_NEAR(corner.x, 1, 1e-4f);
    EXPECT_NEAR(corner.y, 2.5f, 1e-4f);
    vec4 pixel = list.passes[1].canvas_to_target * vec4{400, 300, 0, 1};
    EXPECT_NEAR(pixel.x, 800, 1e-3f);
    EXPECT_NEAR(pixel.y, 600, 1e-3f);
}

TEST_F(DrawList, WorldSpaceCanvasTakesPointerPressesThroughTheCamera) {
    auto& cam = w.create_object("Camera");
    cam.add_component<camera>();
    auto& board_obj = w.create_object("Sign");
    board_obj.transform().set_position({0, 0, 10});
    board_obj.transform().set_local_scale(vec3{0.01f});
    auto& board = board_obj.add_component<ui::canvas>();
    board.mode = render_mode::world_space;
    board_obj.add_component<rect_transform>().size_delta = {200, 200};
    auto& left = Image("Left", {0, 0}, {100, 200}, &board_obj).object().add_component<button>();
    int clicks = 0;
    left.on_click.add([&] { ++clicks; });
    Click({395, 300});  // just left of the screen centre: the sign's left half
    Click({405, 300});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui_test
