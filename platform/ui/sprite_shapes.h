#pragma once
// Sprites drawn from shapes at run time: white with anti-aliased edges, so an image's colour
// tints them. Each call with the same arguments returns the same shared sprite. Sizes are
// clamped to 4..512 pixels and radii to what the size allows.

#include "platform/ui/sprite.h"

namespace engine::ui {

enum class icon { play, pause, gear, coin, star, check, cross, arrow, lock };

/// A rounded square of `size` pixels with corners of `radius`, its borders set to the radius
/// for sliced images (panels and buttons of any size).
sprite_ptr rounded_rect_sprite(int radius = 16, int size = 64);
/// A filled disc `diameter` pixels across.
sprite_ptr circle_sprite(int diameter = 64);
/// An icon in a `size` pixel square (the arrow points right).
sprite_ptr icon_sprite(icon which, int size = 64);

}  // namespace engine::ui
