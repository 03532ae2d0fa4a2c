#pragma once
// A bot model's random items, drawn each time its object is switched on: one cap among the
// children of `CapsArr`, one pair of wings among those of `WingsArr` (both shown), and one body
// colour among the swatches of `MaterialsArr`, whose material is copied once and given to every
// part of `DetailsForMaterialView` (the first material slot of each part's mesh renderer).
//
// Switched on again, it hides the cap and wings it showed before, so a bot never wears two. An
// empty or missing parent skips its draw and its step (no random number is taken for it); a
// swatch without a renderer or material leaves the body as it is; a part without a mesh renderer
// is skipped.

#include <vector>

#include "platform/core/world.h"

class BotRandomSkin : public engine::component {
public:
    engine::handle<engine::object> CapsArr;
    engine::handle<engine::object> WingsArr;
    engine::handle<engine::object> MaterialsArr;
    std::vector<engine::handle<engine::object>> DetailsForMaterialView;
    /// The cap and wings on show from the last draw (empty before the first).
    engine::handle<engine::object> ShownCap;
    engine::handle<engine::object> ShownWings;

    void on_enable() override;

private:
    /// A child of `parent` drawn uniformly, or nullptr when there is none to draw.
    engine::object* DrawChild(engine::object* parent);
    /// Hides the earlier pick and shows `pick` in its place.
    static void Show(engine::handle<engine::object>& shown, engine::object& pick);
};
