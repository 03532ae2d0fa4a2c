#pragma once
// Picks the size a game window opens at so that it fits the screen it opens on.

namespace engine {

struct window_size {
    int width = 0, height = 0;
    bool operator==(const window_size&) const = default;
};

/// The window size for a screen whose usable area is `usable` pixels.
/// - With a `requested` size (both sides > 0): that size, scaled down keeping its shape when it
///   does not fit the usable area.
/// - Without: 1280x720 (16:9) on a landscape screen and 720x1280 in the screen's own shape on a
///   portrait one, scaled down to fit when the screen is smaller.
/// An unknown screen (a side <= 0) fits anything. The result is never smaller than 16 pixels a side.
window_size fit_window(window_size usable, window_size requested = {});

}  // namespace engine
