/*
 * Turns a driver's wishes into key and mouse events, and keeps track of the one click that may be
 * in progress. Clicks on elements and on world points are reduced to a pixel and end in ClickAt,
 * which refuses a new one until BeginFrame has released the last.
 */
#include "tests/content/run/hands.h"

#include "platform/render/camera.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace run_test {

void Hands::BeginFrame() {
    // Only a button pressed through ClickAt is released here; one pressed on the input directly
    // stays down.
    if (!clicking_) return;
    in_.mouse_button_up(0);
    clicking_ = false;
}

void Hands::Hold(engine::key_code k, bool held) {
    if (held == in_.get_key(k)) return;
    if (held)
        in_.key_down(k);
    else
        in_.key_up(k);
}

void Hands::ReleaseAll() {
    for (engine::key_code k : {engine::key_code::w, engine::key_code::a, engine::key_code::s, engine::key_code::d,
                               engine::key_code::e, engine::key_code::space})
        Hold(k, false);
}

bool Hands::ClickAt(engine::vec2 px) {
    if (clicking_) return false;
    in_.set_mouse_position(px);
    in_.mouse_button_down(0);
    clicking_ = true;
    return true;
}

bool Hands::ClickElement(const std::string& name) {
    const engine::object* o = w_.find(name);
    return o && ClickElement(*o);
}

bool Hands::ClickElement(const engine::object& o) {
    if (!o.active_in_hierarchy()) return false;
    // Lay out first, so that the rectangle read below fits the current screen size.
    engine::ui::update_layout(w_, in_.screen_size());
    auto* rt = o.get_component<engine::ui::rect_transform>();
    if (!rt) return false;
    const engine::ui::rect r = rt->screen_rect();
    const engine::vec2 c = r.center();
    if (r.width() <= 0 || c.x < 0 || c.y < 0 || c.x > in_.screen_size().x || c.y > in_.screen_size().y) return false;
    return ClickAt(c);
}

engine::vec3 Hands::OnScreen(engine::vec3 p) const {
    const engine::camera* cam = engine::camera::current(w_);
    // The negative depth makes ClickWorld refuse the point when no camera renders.
    if (!cam) return engine::vec3{-1, -1, -1};
    const engine::vec2 s = in_.screen_size();
    return cam->world_to_screen_point(p, static_cast<int>(s.x), static_cast<int>(s.y));
}

bool Hands::ClickWorld(engine::vec3 p) {
    const engine::vec3 px = OnScreen(p);
    const engine::vec2 s = in_.screen_size();
    // A point behind the camera can still project to a pixel within the screen, so depth is
    // checked too.
    if (px.z <= 0 || px.x < 0 || px.y < 0 || px.x > s.x || px.y > s.y) return false;
    return ClickAt({px.x, px.y});
}

}  // namespace run_test
