#pragma once
// The cookie level's pieces: the honey cookies with a shape pressed into them.

#include <string>

#include "platform/core/world.h"

class GameCookie;

namespace content {

enum class CookieShape { Circle, Triangle, Square };

/// Radius of a cookie, units; a cookie lies flat with its top face at its object's origin.
inline constexpr float cookie_radius = 2.0f;

/// A cookie "Cookie <number>" under `controller` (at its origin), with its `GameCookie` and its
/// pieces, each with a `CookieNewScript` and a triangle-mesh collider:
///   "Body"      the cookie itself, neutral (no body: it never moves);
///   "Edge <i>"  the dark groove round the shape, in segments: the winning pieces, all listed in
///               the cookie's `WinList`, each with a kinematic body, its local +X+Z pointing
///               away from the cookie's centre so that a tapped segment flies outwards;
///   "Shape"     the pale shape inside the groove: the losing piece, with a kinematic body;
/// and the child "Counter", a label "<number> / <of>" past the cookie's far edge.
GameCookie& AddCookie(engine::world& w, engine::object& controller, CookieShape shape, int number, int of);

/// The number of winning pieces a cookie of `shape` has.
int CookieEdgePieces(CookieShape shape);

const char* CookieShapeName(CookieShape shape);

}  // namespace content
