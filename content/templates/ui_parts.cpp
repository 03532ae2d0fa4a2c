/*
 * Assembles the shell's widgets from engine objects: a builder creates named objects under a
 * parent, adds components and returns the object or component that a caller goes on to configure.
 * Most builders start from AddElement, which only gives a size, and leave placing to a layout
 * group; parts inside a widget are positioned with Place or Fill. Images take presses unless
 * raycast_target is switched off, so decoration drawn over a control has it off and the press
 * reaches the control. Handlers are attached afterwards through OnClick, except for
 * AddPressButton, which takes its action at once.
 */
#include "content/templates/ui_parts.h"

#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/scale_to_fit.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"
#include "shell/InternationalText.h"
#include "shell/PressAction.h"

namespace content {
namespace {

// Returns the image so that a caller can still switch off raycast_target. The sprite may be null,
// as in the invisible press area of AddToggle.
engine::ui::image& AddImage(engine::object& o, engine::vec4 color, engine::ui::sprite_ptr sprite, bool sliced) {
    auto& img = o.add_component<engine::ui::image>(color, std::move(sprite));
    if (sliced) img.type = engine::ui::image_type::sliced;
    return img;
}

// The label starts out with the English text, while InternationalText on the same object receives
// all three languages.
engine::ui::text& AddText(engine::object& o, const Caption& c, float fontSize, engine::ui::alignment align) {
    auto& t = o.add_component<engine::ui::text>(c.en);
    t.set_font_size(fontSize);
    t.align = align;
    t.raycast_target = false;  // presses go to the widget around the label
    o.add_component<InternationalText>(c.en, c.ru, c.tr);
    return t;
}

}  // namespace

engine::object& AddScreenCanvas(engine::world& w, const std::string& name, int sortingOrder) {
    engine::object& o = w.create_object(name);
    auto& c = o.add_component<engine::ui::canvas>();
    c.sorting_order = sortingOrder;
    return o;
}

// Because the pivot equals the anchor, `offset` runs between matching corners: anchor {1, 0} with
// offset {-20, 30} puts the element's bottom-right corner 20 left of and 30 above the parent's.
// With both anchors on one point, size_delta is the size itself. An existing rectangle is reused,
// so this can be called again to move an object.
engine::ui::rect_transform& Place(engine::object& o, engine::vec2 anchor, engine::vec2 offset, engine::vec2 size) {
    auto* rt = o.get_component<engine::ui::rect_transform>();
    if (!rt) rt = &o.add_component<engine::ui::rect_transform>();
    rt->set_anchors(anchor, anchor);
    rt->pivot = anchor;
    rt->anchored_position = offset;
    rt->size_delta = size;
    return *rt;
}

engine::ui::rect_transform& Fill(engine::object& o) {
    auto* rt = o.get_component<engine::ui::rect_transform>();
    if (!rt) rt = &o.add_component<engine::ui::rect_transform>();
    rt->stretch_to_parent();
    return *rt;
}

void ShrinkToFit(engine::object& o, float margin) { o.add_component<engine::ui::scale_to_fit>().margin = margin; }

// Call this once per plate, after its label has been added: it adds a layout group and fitters on
// every call, and only children present at that moment get a fitter. A plate without a rectangle
// is left alone.
void WrapToWidth(engine::object& plate, float side, float padding) {
    auto* rt = plate.get_component<engine::ui::rect_transform>();
    if (!rt) return;
    constexpr float kReferenceWidth = 1280;
    // Has to be read before the anchors are stretched below, while the rectangle still has its
    // built width. A plate 400 wide gives (1280 - 400) / 2 = 440 per side; one wider than 1280
    // gives 0.
    if (side < 0) side = std::max(0.0f, (kReferenceWidth - rt->size().x) * 0.5f);
    rt->anchor_min = {0, rt->anchor_min.y};
    // Both vertical anchors end on the same line and pivot.y is untouched, so added height extends
    // from the edge the plate was anchored by.
    rt->anchor_max = {1, rt->anchor_min.y};
    rt->pivot.x = 0.5f;
    rt->anchored_position.x = 0;
    // Across stretched anchors size_delta is the difference from the parent's width: a side of 440
    // gives -880, which is 400 on a 1280-wide parent.
    rt->size_delta.x = -2 * side;
    auto& column = AddColumn(plate, 0);
    // The label must take the column's width, or its lines would not wrap to the plate.
    column.control_child_width = true;
    column.padding = {padding * 2, padding * 2, padding, padding};
    plate.add_component<engine::ui::content_size_fitter>().vertical_fit = engine::ui::fit_mode::preferred_size;
    for (engine::object* child : plate.children())
        if (child->get_component<engine::ui::text>())
            child->add_component<engine::ui::content_size_fitter>().vertical_fit = engine::ui::fit_mode::preferred_size;
}

engine::ui::box_layout_group& AddColumn(engine::object& o, float spacing) {
    auto& g = o.add_component<engine::ui::vertical_layout_group>();
    g.spacing = spacing;
    g.child_alignment = engine::ui::alignment::middle_center;
    return g;
}

engine::ui::box_layout_group& AddRow(engine::object& o, float spacing) {
    auto& g = o.add_component<engine::ui::horizontal_layout_group>();
    g.spacing = spacing;
    g.child_alignment = engine::ui::alignment::middle_center;
    return g;
}

engine::object& AddElement(engine::world& w, engine::object& parent, const std::string& name, engine::vec2 size) {
    engine::object& o = w.create_object(name, &parent);
    o.add_component<engine::ui::rect_transform>().size_delta = size;
    return o;
}

engine::object& AddPanel(engine::world& w, engine::object& parent, const std::string& name, engine::vec2 size,
                         engine::vec4 color) {
    engine::object& o = AddElement(w, parent, name, size);
    AddImage(o, color, engine::ui::rounded_rect_sprite(24), true);
    return o;
}

engine::object& AddLabel(engine::world& w, engine::object& parent, const std::string& name, const Caption& c,
                         engine::vec2 size, float fontSize) {
    engine::object& label = AddElement(w, parent, name, size);
    AddText(label, c, fontSize, engine::ui::alignment::middle_center);
    return label;
}

engine::object& AddHintPlate(engine::world& w, engine::object& parent, const std::string& name, const Caption& c,
                             float side, float fontSize) {
    // Both sizes are only starting values: the width of 400 matters when `side` is negative, since
    // the margins are then derived from it, and the fitters replace the heights.
    engine::object& plate = AddElement(w, parent, name, {400, fontSize * 2});
    AddImage(plate, {0.05f, 0.06f, 0.10f, 0.9f}, engine::ui::rounded_rect_sprite(16), true).raycast_target = false;
    engine::object& label = AddElement(w, plate, "Text", {400, fontSize * 1.2f});
    AddText(label, c, fontSize, engine::ui::alignment::middle_center);
    WrapToWidth(plate, side);
    return plate;
}

engine::object& AddButton(engine::world& w, engine::object& parent, const std::string& name, const Caption& c,
                          engine::vec2 size, engine::vec4 color) {
    engine::object& b = AddElement(w, parent, name, size);
    AddImage(b, color, engine::ui::rounded_rect_sprite(18), true);
    b.add_component<engine::ui::button>();
    engine::object& caption = w.create_object("Text", &b);
    Fill(caption);
    // The default height of 72 gets the 30 font; a button lower than 64 gets 24.
    AddText(caption, c, size.y >= 64 ? 30.0f : 24.0f, engine::ui::alignment::middle_center);
    return b;
}

engine::ui::toggle& AddToggle(engine::world& w, engine::object& parent, const std::string& name, const Caption& c,
                              bool on, engine::vec2 size) {
    engine::object& o = AddElement(w, parent, name, size);
    AddImage(o, engine::vec4{0}, nullptr, false);  // invisible: the whole row takes the press
    auto& t = o.add_component<engine::ui::toggle>();
    engine::object& box = w.create_object("Box", &o);
    Place(box, {0, 0.5f}, {0, 0}, {44, 44});
    AddImage(box, palette::muted, engine::ui::rounded_rect_sprite(10), true).raycast_target = false;
    engine::object& mark = w.create_object("Checkmark", &box);
    Fill(mark);
    auto& check = AddImage(mark, palette::ink, engine::ui::icon_sprite(engine::ui::icon::check), false);
    check.raycast_target = false;
    // The toggle gets its check mark before its state, so the mark is already known when `on` is
    // applied.
    t.set_checkmark(&check);
    t.set_is_on_without_notify(on);
    engine::object& caption = w.create_object("Text", &o);
    auto& rt = Fill(caption);
    // Being 60 narrower and shifted right by 30, the caption runs from 60 to the row's right edge,
    // which leaves 16 between it and the box of 44.
    rt.size_delta = {-60, 0};
    rt.anchored_position = {30, 0};
    AddText(caption, c, 26, engine::ui::alignment::middle_left);
    return t;
}

engine::ui::slider& AddSlider(engine::world& w, engine::object& parent, const std::string& name, float lo, float hi,
                              float value, engine::vec2 size) {
    engine::object& o = AddElement(w, parent, name, size);
    auto& s = o.add_component<engine::ui::slider>();
    engine::object& track = w.create_object("Background", &o);
    auto& trackRt = Fill(track);
    // The track covers the middle 40% of the height, about 11 of the default 28 units, while the
    // handle hangs on the slider's root and may stand out beyond it.
    trackRt.set_anchors({0, 0.3f}, {1, 0.7f});
    AddImage(track, palette::muted, engine::ui::rounded_rect_sprite(6, 16), true);
    engine::object& fill = w.create_object("Fill", &track);
    auto& fillRt = Fill(fill);
    AddImage(fill, palette::teal, engine::ui::rounded_rect_sprite(6, 16), true).raycast_target = false;
    engine::object& handle = w.create_object("Handle", &o);
    auto& handleRt = Place(handle, {0, 0.5f}, {0, 0}, {size.y + 8, size.y + 8});
    // Replaces the left-edge pivot set by Place, so that the handle is centred on its position.
    handleRt.pivot = {0.5f, 0.5f};
    AddImage(handle, palette::ink, engine::ui::circle_sprite(), false);
    s.fill_rect = &fillRt;
    s.handle_rect = &handleRt;
    // The range goes in before the value, so that the value meets the limits it was chosen for.
    s.set_range(lo, hi);
    s.set_value_without_notify(value);
    return s;
}

// On an object without a button component `fn` is dropped silently.
void OnClick(engine::object& button, const engine::tracked& owner, std::function<void()> fn) {
    if (auto* b = button.get_component<engine::ui::button>()) b->on_click.add(owner, std::move(fn));
}

// There is no button component here, so OnClick has no effect on the returned object. The offset
// starts at the bottom-right corner: a negative x and a positive y move the control into the
// screen.
engine::object& AddPressButton(engine::world& w, engine::object& parent, const std::string& name, const Caption& c,
                               engine::vec2 offset, std::function<void()> action) {
    engine::object& b = w.create_object(name, &parent);
    Place(b, {1, 0}, offset, {150, 150});
    AddImage(b, {1, 1, 1, 0.35f}, engine::ui::circle_sprite(128), true);
    b.add_component<PressAction>().action = std::move(action);
    engine::object& caption = AddLabel(w, b, "Text", c, {150, 150}, 28);
    Fill(caption);
    return b;
}

}  // namespace content
