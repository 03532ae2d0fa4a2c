#pragma once
// The GL backend's shader programs. Sources are written once in the GLSL subset shared by
// "#version 330 core" and "#version 300 es"; the header line (and, for ES, the precision
// lines) is added when they are compiled, chosen by the kind of context that is current.
// Needs a current GL context.

#include <epoxy/gl.h>

#include <string>
#include <string_view>

namespace engine::gl {

enum class glsl_dialect { desktop_330, es_300 };

/// The dialect of the current context.
glsl_dialect current_dialect();
/// `body` with the version header (and precision defaults for ES) in front.
std::string with_header(std::string_view body, glsl_dialect dialect);

/// Compiles and links; 0 with the compiler's log in `error` on failure.
GLuint build_program(std::string_view name, std::string_view vertex_body, std::string_view fragment_body,
                     std::string& error);

// Attribute locations shared by every program.
inline constexpr GLuint attr_position = 0, attr_normal = 1, attr_uv = 2, attr_smooth_normal = 3, attr_color = 4;

extern const std::string_view lit_vertex, lit_fragment;          // lit surfaces, with shadows
extern const std::string_view depth_vertex, depth_fragment;      // shadow map
extern const std::string_view outline_vertex, outline_fragment;  // inverted hull
extern const std::string_view sprite_vertex, sprite_fragment;    // particles, labels, blob shadows

}  // namespace engine::gl
