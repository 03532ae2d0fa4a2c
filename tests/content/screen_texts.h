#pragma once
// The texts a player sees in one frame, each as the screen rectangle its glyphs cover: the UI's
// labels from the draw list the renderer draws (masks applied, world-space canvases projected
// through the camera) and the world's labels from the frame the renderer draws, projected the
// same way. Pixels, origin bottom-left, for a width x height view. A world label that a solid
// collider hides from the camera is left out, as is one that a solid screen panel covers whole,
// and so is a screen label that a modal's panel (a quarter of the screen or more, or one over a
// dimmed screen) drawn later covers.

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/ui/rect.h"

namespace content_test {

struct ScreenText {
    std::string path;  // the label's object
    std::string text;
    bool world = false;    // a label in the scene (a world text or a world-space canvas)
    engine::ui::rect ink;  // what its glyphs cover on screen
    /// UI labels: how far (canvas units) the glyphs run past the label's own rectangle, and
    /// whether a mask above it cuts glyphs off.
    float overrun = 0;
    bool masked = false;
    int order = -1;  // drawing order of screen labels; -1 for the world's, drawn under the UI
};

/// A screen-space image solid enough to hide what is under it.
struct SolidPanel {
    std::string path;
    engine::ui::rect area;  // pixels
    int order = 0;
    bool large = false;  // a modal's: a quarter of the screen or more, or on a dimmed screen
};

struct ScreenView {
    std::vector<ScreenText> texts;
    std::vector<SolidPanel> panels;
    /// Whether a panel drawn after `order` covers all of `r` (only large panels with `large_only`).
    bool Covered(const engine::ui::rect& r, int order, bool large_only = false) const;
};

/// Lays the UI out for the view and lists the visible texts with glyphs.
ScreenView LookAtScreen(engine::world& w, int width, int height);

}  // namespace content_test
