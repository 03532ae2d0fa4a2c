#pragma once
// Small builders for the shell's screens: labels in the three text languages, buttons, toggles,
// sliders and panels, each on its own named object with its rectangle. Sizes are canvas units of
// a 1280 x 720 reference screen; a layout group on the parent places them, or `Place` does.

#include <functional>
#include <string>

#include "platform/core/world.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace content {

/// One text in English, Russian and Turkish.
struct Caption {
    const char* en;
    const char* ru;
    const char* tr;
};

namespace palette {
inline constexpr engine::vec4 backdrop{0.06f, 0.07f, 0.11f, 1.0f};
inline constexpr engine::vec4 panel{0.10f, 0.11f, 0.17f, 0.92f};
inline constexpr engine::vec4 panel_solid{0.12f, 0.13f, 0.20f, 1.0f};
inline constexpr engine::vec4 accent{0.90f, 0.18f, 0.44f, 1.0f};
inline constexpr engine::vec4 teal{0.10f, 0.62f, 0.58f, 1.0f};
inline constexpr engine::vec4 muted{0.28f, 0.30f, 0.40f, 1.0f};
inline constexpr engine::vec4 ink{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::vec4 soft_ink{0.78f, 0.80f, 0.88f, 1.0f};
}  // namespace palette

/// A screen-space canvas scaled from the 1280 x 720 reference, on a new root object.
engine::object& AddScreenCanvas(engine::world& w, const std::string& name, int sortingOrder = 0);
/// Anchors `o` at `anchor` of its parent (both anchors), pivot there too, moved by `offset`.
engine::ui::rect_transform& Place(engine::object& o, engine::vec2 anchor, engine::vec2 offset, engine::vec2 size);
/// Makes `o` fill its parent.
engine::ui::rect_transform& Fill(engine::object& o);
/// Lets a block built for the 1280-wide reference shrink, keeping its proportions, where its
/// parent is narrower (a portrait screen), `margin` in from the parent's edges.
void ShrinkToFit(engine::object& o, float margin = 16);
/// Lets a hint plate holding one label fit any screen width: it spans its parent less `side` on
/// each side (by default the margins it was built with on the 1280-wide reference, so there it
/// keeps its width) and grows from its anchored edge to hold the label's wrapped lines.
void WrapToWidth(engine::object& plate, float side = -1, float padding = 10);
/// A column (or row) that places its children in order, centred.
engine::ui::box_layout_group& AddColumn(engine::object& o, float spacing);
engine::ui::box_layout_group& AddRow(engine::object& o, float spacing);

/// A plain element of `size` (a layout group places it).
engine::object& AddElement(engine::world& w, engine::object& parent, const std::string& name, engine::vec2 size);
/// A rounded panel of `size` in `color`.
engine::object& AddPanel(engine::world& w, engine::object& parent, const std::string& name, engine::vec2 size,
                         engine::vec4 color = palette::panel);
/// A label that shows `c` in the current language.
engine::object& AddLabel(engine::world& w, engine::object& parent, const std::string& name, const Caption& c,
                         engine::vec2 size = {560, 48}, float fontSize = 30);
/// A hint on a solid plate (so that nothing in the scene shows through it): the plate is `name`,
/// its label the child "Text"; the plate spans its parent less `side` on each side (callers may
/// set other horizontal anchors afterwards) and grows to hold the wrapped lines (see WrapToWidth).
engine::object& AddHintPlate(engine::world& w, engine::object& parent, const std::string& name, const Caption& c,
                             float side, float fontSize = 26);
/// A rounded button with its caption on the child "Text".
engine::object& AddButton(engine::world& w, engine::object& parent, const std::string& name, const Caption& c,
                          engine::vec2 size = {440, 72}, engine::vec4 color = palette::accent);
/// A toggle row in state `on` (set without firing): a box with a check mark, and its caption on
/// the child "Text".
engine::ui::toggle& AddToggle(engine::world& w, engine::object& parent, const std::string& name, const Caption& c,
                              bool on, engine::vec2 size = {440, 52});
/// A slider over [lo, hi] at `value` (set without firing), with its track, fill and handle.
engine::ui::slider& AddSlider(engine::world& w, engine::object& parent, const std::string& name, float lo, float hi,
                              float value, engine::vec2 size = {280, 28});
/// Calls `fn` on every click of the button on `button`, for as long as `owner` lives.
void OnClick(engine::object& button, const engine::tracked& owner, std::function<void()> fn);
/// A round touch control at `offset` from the parent's bottom-right corner that runs `action`
/// when pressed (not on release), as a jump or a swing should.
engine::object& AddPressButton(engine::world& w, engine::object& parent, const std::string& name, const Caption& c,
                               engine::vec2 offset, std::function<void()> action);

}  // namespace content
