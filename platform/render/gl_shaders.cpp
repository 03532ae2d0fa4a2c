/*
 * Turns the GLSL bodies kept here as text into linked programs for whichever GL context is
 * current. build_program compiles the vertex body, then the fragment body, each behind the header
 * of that context's dialect, and links the two. The first step to fail ends the build with 0 and
 * its log in `error`, and the GL objects made so far are deleted.
 */
#include "platform/render/gl_shaders.h"

#include <vector>

namespace engine::gl {

glsl_dialect current_dialect() {
    return epoxy_is_desktop_gl() ? glsl_dialect::desktop_330 : glsl_dialect::es_300;
}

// GLSL accepts nothing but whitespace and comments before the version directive, so it goes in
// front and the bodies must not carry one. ES gives fragment floats and shadow samplers no default
// precision; without the extra lines the lit fragment body would not compile there.
std::string with_header(std::string_view body, glsl_dialect dialect) {
    std::string s = dialect == glsl_dialect::desktop_330
                        ? "#version 330 core\n"
                        : "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                          "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";
    s += body;
    return s;
}

namespace {

GLuint compile(GLenum stage, std::string_view body, std::string_view name, std::string& error) {
    std::string src = with_header(body, current_dialect());
    GLuint s = glCreateShader(stage);
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // When GL reports a length of 0, one zeroed byte remains, so log.data() still reads as an
        // empty string.
        std::vector<char> log(static_cast<std::size_t>(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        error = std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader: " + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GLuint build_program(std::string_view name, std::string_view vertex_body, std::string_view fragment_body,
                     std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex_body, name, error);
    if (!vs)
        return 0;
    // From here on a failure also has the vertex shader to clean up, since nothing else refers to
    // it yet.
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment_body, name, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Deleting an attached shader only flags it; GL frees it together with the program. The
    // failure path below therefore has just the program to delete.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(std::max(len, 1)));
        glGetProgramInfoLog(p, len, nullptr, log.data());
        error = std::string(name) + " program: " + log.data();
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// Both clip positions come from one world point. The normal can lose its unit length in the matrix
// and in interpolation, so the fragment stage normalises it again.
const std::string_view lit_vertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
uniform mat4 u_shadow_view_projection;
// A draw's material colours are the vertex stage's, passed on unchanged: the software driver
// keeps a copy of its fragment-stage state for every draw that changes a fragment uniform
// (some 25 KB each, hundreds a frame), and none for the vertex stage's.
uniform vec4 u_color;
uniform vec3 u_emission;
out vec3 v_normal;
out vec4 v_shadow;
flat out vec4 v_color;
flat out vec3 v_emission;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_color = u_color;
    v_emission = u_emission;
    v_normal = u_normal_matrix * a_normal;
    v_shadow = u_shadow_view_projection * world;
    gl_Position = u_view_projection * world;
}
)";

// u_to_light is used as it comes, so it must be a unit vector pointing at the light. The depth
// bias against self-shadowing grows as the surface turns away: 0.0005 head on, 0.001 at n_dot_l
// 0.5, 0.002 edge on. Points beyond the box's sides or far end count as lit. Each of the four
// averaged taps is clamped before the offset is added: 0.9 with an offset of 0.3 looks up 1.2,
// which wraps to 0.2. Emission is added after the light, so shadow never dims it.
const std::string_view lit_fragment = R"(
in vec3 v_normal;
in vec4 v_shadow;
flat in vec4 v_color;
flat in vec3 v_emission;
uniform vec3 u_to_light;
uniform vec3 u_light_color;
uniform vec3 u_ambient;
uniform int u_shadows;
uniform float u_shadow_texel;
// The map keeps the world's cells in place as the box moves and wraps at its edges: the box's uv
// plus xy is the map's, the box's depth times z plus w the map's.
uniform vec4 u_shadow_lookup;
uniform sampler2DShadow u_shadow_map;
layout(location = 0) out vec4 o_color;

float light_visibility(float n_dot_l) {
    if (u_shadows == 0) return 1.0;
    vec3 p = v_shadow.xyz / v_shadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float z = (p.z - max(0.002 * (1.0 - n_dot_l), 0.0005)) * u_shadow_lookup.z + u_shadow_lookup.w;
    float h = 0.5 * u_shadow_texel;
    // Taps past the box's edge read its edge texels, not the cells across the wrap.
    vec2 lo = vec2(h), hi = vec2(1.0 - h), o = u_shadow_lookup.xy;
    float sum = texture(u_shadow_map, vec3(clamp(p.xy + vec2(-h, -h), lo, hi) + o, z)) +
                texture(u_shadow_map, vec3(clamp(p.xy + vec2(h, -h), lo, hi) + o, z)) +
                texture(u_shadow_map, vec3(clamp(p.xy + vec2(-h, h), lo, hi) + o, z)) +
                texture(u_shadow_map, vec3(clamp(p.xy + vec2(h, h), lo, hi) + o, z));
    return sum * 0.25;
}

void main() {
    vec3 n = normalize(v_normal);
    float n_dot_l = max(dot(n, u_to_light), 0.0);
    vec3 light = u_ambient + u_light_color * (n_dot_l * light_visibility(n_dot_l));
    o_color = vec4(v_color.rgb * light + v_emission, v_color.a);
}
)";

const std::string_view depth_vertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_shadow_view_projection;
void main() {
    gl_Position = u_shadow_view_projection * (u_model * vec4(a_position, 1.0));
}
)";

// Writes no colour; the depth from rasterising is the pass's whole result.
const std::string_view depth_fragment = R"(
void main() {}
)";

// Pushes each vertex along its normal's screen direction by u_width pixels at any distance:
// multiplying by clip.w cancels the later perspective divide. With width 3 and a viewport 1200
// wide the shift is 2 * 3 / 1200 = 0.005 of a range 2 units long, which is 3 pixels. The normal
// has w 0 so that translation leaves it alone. One pointing straight along the view has no screen
// direction, and its vertex stays put instead of dividing by zero.
const std::string_view outline_vertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec3 a_smooth_normal;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
uniform vec2 u_viewport;
uniform float u_width;
void main() {
    vec4 clip = u_view_projection * (u_model * vec4(a_position, 1.0));
    vec4 clip_normal = u_view_projection * vec4(normalize(u_normal_matrix * a_smooth_normal), 0.0);
    vec2 dir = clip_normal.xy;
    float len = length(dir);
    dir = len > 1e-6 ? dir / len : vec2(0.0);
    clip.xy += dir * (2.0 * u_width / u_viewport) * clip.w;
    gl_Position = clip;
}
)";

const std::string_view outline_fragment = R"(
uniform vec4 u_color;
layout(location = 0) out vec4 o_color;
void main() { o_color = u_color; }
)";

// Positions are already in world space, so there is no model matrix; colour comes per vertex, so
// one draw can mix colours.
const std::string_view sprite_vertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 4) in vec4 a_color;
uniform mat4 u_view_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

// Mode 0: a soft disc (particles, blob shadows); mode 1: glyph coverage from the font atlas.
const std::string_view sprite_fragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform int u_mode;
uniform sampler2D u_atlas;
layout(location = 0) out vec4 o_color;
void main() {
    float a;
    if (u_mode == 1) {
        a = texture(u_atlas, v_uv).r;
    } else {
        float d = length(v_uv * 2.0 - 1.0);
        a = 1.0 - smoothstep(0.35, 1.0, d);
    }
    a *= v_color.a;
    if (a < 0.003) discard;
    o_color = vec4(v_color.rgb, a);
}
)";

}  // namespace engine::gl
