/*
 * Generates primitive shapes in code and joins existing meshes into one. Each primitive function
 * first replaces unusable arguments, then forms a key from the checked values and asks the shared
 * cache for the mesh. Its lambda runs when no live mesh has that key: it fills a builder, directly
 * or through the lathe and disc helpers, and passes it on to be named and finished. Combining
 * bypasses the cache and makes a new mesh on each call. The cache is the one piece of state shared
 * between calls, and a mutex guards it.
 */
#include "platform/render/mesh_shapes.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>

#include "platform/core/log.h"

namespace engine::shapes {
namespace {

constexpr float kPi = 3.14159265358979f;

// NaN and infinity fail isfinite, and zero and negatives fail the comparison, so what comes back
// can be divided by and used in a cache key.
float checked_size(const char* shape, const char* what, float v, float fallback) {
    if (std::isfinite(v) && v > 0)
        return v;
    logf(shape, ": ", what, " ", v, " is not a positive size; using ", fallback);
    return fallback;
}

// Both ends are inclusive. The lower limit depends on the shape: 3 segments are the fewest that
// enclose an area, while a plane can do with 1 division. The cap of 256 bounds the vertex count
// and keeps counts exact when they are stored as floats in a key.
int checked_count(const char* shape, const char* what, int v, int lo, int fallback) {
    if (v >= lo && v <= 256)
        return v;
    logf(shape, ": ", what, " ", v, " is out of range; using ", fallback);
    return fallback;
}

// Collects vertices and triangles; each triangle is wound to face along its vertices' normals.
struct builder {
    mesh m;

    // The three arrays grow together, so one index addresses position, normal and texture
    // coordinate alike.
    std::uint32_t vertex(vec3 p, vec3 n, vec2 uv) {
        m.positions.push_back(p);
        m.normals.push_back(n);
        m.uvs.push_back(uv);
        return static_cast<std::uint32_t>(m.positions.size() - 1);
    }
    // Callers may pass the corners in either order, because the winding is settled here. The
    // corners must already have been added, since their positions and normals are read.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& p = m.positions;
        // The cross product points to the side from which a, b, c run counter-clockwise; its
        // length is twice the triangle's area.
        vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
        if (glm::length(face) < 1e-9f)
            return;  // collapsed at a pole or apex
        // The sum has the direction of the average normal, which is enough for a sign test, so it
        // needs no normalizing.
        vec3 n = m.normals[a] + m.normals[b] + m.normals[c];
        if (glm::dot(face, n) < 0)
            std::swap(b, c);
        m.indices.insert(m.indices.end(), {a, b, c});
    }
    // The corners must follow each other round the edge, because the split runs along the diagonal
    // a-c. Each half is tested separately, so one can collapse while the other is kept.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
};

// One point of the outline that is turned around the axis; v is the texture coordinate for the
// whole ring made from it.
struct profile_point {
    float radius, y;
    vec2 normal;  // (outward, up)
    float v;
};

// Revolves a profile around Y; consecutive points form bands of quads.
void lathe(builder& b, const std::vector<profile_point>& profile, int segments) {
    // Taken before anything is added, so the indices stay right when the builder already holds
    // vertices.
    std::uint32_t base = static_cast<std::uint32_t>(b.m.positions.size());
    // A ring has one vertex more than it has segments: the last repeats the first position but
    // carries u = 1 instead of 0. Sharing one vertex there would squeeze the whole texture
    // backwards into the last segment.
    const std::uint32_t row = static_cast<std::uint32_t>(segments + 1);
    for (const profile_point& pt : profile)
        for (int j = 0; j <= segments; ++j) {
            float a = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
            float c = std::cos(a), s = std::sin(a);
            b.vertex({pt.radius * c, pt.y, pt.radius * s},
                     normalized(vec3{pt.normal.x * c, pt.normal.y, pt.normal.x * s}),
                     {static_cast<float>(j) / static_cast<float>(segments), pt.v});
        }
    // Written as i + 1 < size because size() - 1 would wrap around for an empty profile. With 24
    // segments a row is 25 vertices, so quad 0 of band 1 uses 25, 50, 51 and 26.
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i)
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
            std::uint32_t a = base + i * row + j, d = base + (i + 1) * row + j;
            b.quad(a, d, d + 1, a + 1);
        }
}

// A flat disc at height y facing `up_sign`.
void disc(builder& b, float radius, float y, float up_sign, int segments) {
    vec3 n{0, up_sign, 0};
    std::uint32_t centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
    std::uint32_t first = static_cast<std::uint32_t>(b.m.positions.size());
    for (int j = 0; j <= segments; ++j) {
        float a = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
        float c = std::cos(a), s = std::sin(a);
        // Maps the rim to the circle inscribed in the texture square: angle 0 gives (1, 0.5), a
        // quarter turn gives (0.5, 1).
        b.vertex({radius * c, y, radius * s}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    for (int j = 0; j < segments; ++j)
        b.triangle(centre, first + static_cast<std::uint32_t>(j), first + static_cast<std::uint32_t>(j) + 1);
}

// `closed`: the shape encloses its volume (see mesh::closed).
mesh_ptr done(builder& b, const char* name, bool closed) {
    b.m.name = name;
    b.m.closed = closed;
    return finish_mesh(std::move(b.m));
}

// Meshes are immutable and shared by pointer, so a shape asked for again with the same checked
// dimensions while the first one is still in use is that same mesh: a scene built twice (its
// sketch while the screen fades, then the scene itself) makes each shape once, and identical
// shapes share their buffers.
enum class kind { box, sphere, capsule, cylinder, cone, plane };
using shape_key = std::pair<kind, std::array<float, 4>>;

// The map holds weak pointers, so it doesn't keep a mesh alive once its users have let go. The
// lock is held while make runs, which stops two threads from building the same shape, but also
// means that make must not call back into this function: the mutex isn't recursive.
mesh_ptr kept(const shape_key& key, const std::function<mesh_ptr()>& make) {
    static std::mutex guard;
    static std::map<shape_key, std::weak_ptr<const mesh>> shapes;
    static std::size_t prune_at = 64;
    std::lock_guard<std::mutex> lock(guard);
    // Creates an empty entry for a new key. The reference stays valid while the mesh is made, as
    // the lock keeps other calls from changing the map.
    std::weak_ptr<const mesh>& slot = shapes[key];
    if (mesh_ptr alive = slot.lock())
        return alive;
    mesh_ptr made = make();
    slot = made;
    // Expired entries are swept once the map reaches the threshold, which is then set to twice the
    // survivors, so sweeps stay rare as the map grows. With 50 meshes alive after a sweep the next
    // comes at 100 entries; with 10 alive it stays at 64. The entry just made survives because
    // `made` still owns its mesh.
    if (shapes.size() >= prune_at) {
        std::erase_if(shapes, [](const auto& entry) { return entry.second.expired(); });
        prune_at = std::max<std::size_t>(64, shapes.size() * 2);
    }
    return made;
}

}  // namespace

mesh_ptr box(vec3 size) {
    for (int i = 0; i < 3; ++i)
        size[i] = checked_size("box", "size", size[i], 1.0f);
    const shape_key key{kind::box, {size.x, size.y, size.z, 0}};
    return kept(key, [size] {
        vec3 h = size * 0.5f;
        builder b;
        // Each face gets four vertices of its own, since a corner shared by three faces couldn't
        // hold three normals. For axis 0, u runs along Y and v along Z, and u x v is +X; on the -X
        // face the same order winds inward, and triangle() turns it round.
        for (int axis = 0; axis < 3; ++axis)
            for (float sign : {1.0f, -1.0f}) {
                vec3 n{0};
                n[axis] = sign;
                vec3 u{0}, v{0};
                u[(axis + 1) % 3] = 1;
                v[(axis + 2) % 3] = 1;
                vec3 c = n * h, du = u * h, dv = v * h;
                std::uint32_t a = b.vertex(c - du - dv, n, {0, 0});
                std::uint32_t bb = b.vertex(c + du - dv, n, {1, 0});
                std::uint32_t cc = b.vertex(c + du + dv, n, {1, 1});
                std::uint32_t d = b.vertex(c - du + dv, n, {0, 1});
                b.quad(a, bb, cc, d);
            }
        return done(b, "box", true);
    });
}

mesh_ptr sphere(float radius, int segments, int rings) {
    radius = checked_size("sphere", "radius", radius, 0.5f);
    segments = checked_count("sphere", "segments", segments, 3, 24);
    rings = checked_count("sphere", "rings", rings, 2, 16);
    const shape_key key{kind::sphere, {radius, static_cast<float>(segments), static_cast<float>(rings), 0}};
    return kept(key, [radius, segments, rings] {
        std::vector<profile_point> profile;
        for (int i = 0; i <= rings; ++i) {
            // Runs from +90 degrees at the top pole to -90 at the bottom. With 2 rings the rows
            // lie at 90, 0 and -90. The cosine and sine serve as both the scaled position and the
            // unit normal.
            float lat = kPi * 0.5f - kPi * static_cast<float>(i) / static_cast<float>(rings);
            float c = std::cos(lat), s = std::sin(lat);
            profile.push_back(
                {radius * c, radius * s, {c, s}, 1.0f - static_cast<float>(i) / static_cast<float>(rings)});
        }
        builder b;
        lathe(b, profile, segments);
        return done(b, "sphere", true);
    });
}

mesh_ptr capsule(float radius, float height, int segments, int rings) {
    radius = checked_size("capsule", "radius", radius, 0.5f);
    height = checked_size("capsule", "height", height, 2.0f);
    segments = checked_count("capsule", "segments", segments, 3, 24);
    rings = checked_count("capsule", "rings", rings, 1, 8);
    // Done before the key is built, so every height below the diameter shares one mesh: for radius
    // 0.5, heights 0.3 and 1 both become 1. It also keeps half_body from going negative.
    height = std::max(height, 2 * radius);
    const shape_key key{kind::capsule, {radius, height, static_cast<float>(segments), static_cast<float>(rings)}};
    return kept(key, [radius, height, segments, rings] {
        float half_body = height * 0.5f - radius;
        std::vector<profile_point> profile;
        // The equator is added twice, once at the end of each hemisphere, and the band between the
        // two rows is the straight body. With radius 0.5 and height 2, half_body is 0.5 and y goes
        // 1 to 0.5, then -0.5 to -1.
        for (int hemi = 0; hemi < 2; ++hemi)
            for (int i = 0; i <= rings; ++i) {
                // Top: from the pole down to the equator; bottom: from the equator down to the pole.
                float t = static_cast<float>(i) / static_cast<float>(rings);
                float lat = hemi == 0 ? kPi * 0.5f * (1 - t) : -kPi * 0.5f * t;
                float c = std::cos(lat), s = std::sin(lat);
                float y = radius * s + (hemi == 0 ? half_body : -half_body);
                // v follows the height rather than the ring number, so the texture isn't stretched
                // differently on body and caps along the axis: y = 0.5 of height 2 gives 0.75.
                profile.push_back({radius * c, y, {c, s}, 0.5f + y / height});
            }
        builder b;
        lathe(b, profile, segments);
        return done(b, "capsule", true);
    });
}

mesh_ptr cylinder(float radius, float height, int segments) {
    radius = checked_size("cylinder", "radius", radius, 0.5f);
    height = checked_size("cylinder", "height", height, 2.0f);
    segments = checked_count("cylinder", "segments", segments, 3, 24);
    const shape_key key{kind::cylinder, {radius, height, static_cast<float>(segments), 0}};
    return kept(key, [radius, height, segments] {
        float h = height * 0.5f;
        builder b;
        lathe(b, {{radius, h, {1, 0}, 1}, {radius, -h, {1, 0}, 0}}, segments);
        disc(b, radius, h, 1, segments);
        disc(b, radius, -h, -1, segments);
        return done(b, "cylinder", true);
    });
}

mesh_ptr cone(float radius, float height, int segments) {
    radius = checked_size("cone", "radius", radius, 0.5f);
    height = checked_size("cone", "height", height, 1.0f);
    segments = checked_count("cone", "segments", segments, 3, 24);
    const shape_key key{kind::cone, {radius, height, static_cast<float>(segments), 0}};
    return kept(key, [radius, height, segments] {
        float h = height * 0.5f;
        // The side runs along (radius, -height) from apex to base, and (height, radius) is
        // perpendicular to that: their dot product is 0. For radius 0.5 and height 1 it is about
        // (0.89, 0.45).
        vec2 slope = glm::normalize(vec2{height, radius});  // outward normal of the side
        builder b;
        // The apex is a whole row of vertices at one point, so each segment there can have its own
        // normal. One half of each quad has no area and is dropped, leaving one triangle per
        // segment.
        lathe(b, {{0, h, slope, 1}, {radius, -h, slope, 0}}, segments);
        disc(b, radius, -h, -1, segments);
        return done(b, "cone", true);
    });
}

mesh_ptr plane(vec2 size, int divisions) {
    size.x = checked_size("plane", "width", size.x, 10.0f);
    size.y = checked_size("plane", "depth", size.y, 10.0f);
    divisions = checked_count("plane", "divisions", divisions, 1, 1);
    const shape_key key{kind::plane, {size.x, size.y, static_cast<float>(divisions), 0}};
    return kept(key, [size, divisions] {
        builder b;
        const std::uint32_t row = static_cast<std::uint32_t>(divisions + 1);
        for (int i = 0; i <= divisions; ++i)
            for (int j = 0; j <= divisions; ++j) {
                float u = static_cast<float>(j) / static_cast<float>(divisions);
                float v = static_cast<float>(i) / static_cast<float>(divisions);
                b.vertex({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {u, v});
            }
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(divisions); ++i)
            for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(divisions); ++j) {
                std::uint32_t a = i * row + j;
                b.quad(a, a + 1, a + row + 1, a + row);
            }
        // Not closed: a flat sheet encloses no volume.
        return done(b, "plane", false);
    });
}

mesh_ptr combine(const std::vector<mesh_part>& parts, bool merge_submeshes, std::string name) {
    mesh out;
    out.name = std::move(name);
    out.closed = true;  // while every part is
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const mesh* src = parts[p].mesh.get();
        if (!src) {
            logf("combine '", out.name, "': part ", p, " has no mesh; skipped");
            continue;
        }
        out.closed = out.closed && src->closed;
        const mat4& m = parts[p].transform;
        // The inverse transpose keeps normals perpendicular to their surface when the scale
        // differs by axis; the plain matrix would tilt them.
        glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(m)));
        // A negative determinant means the transform mirrors, which reverses the winding of each
        // triangle. Swapping two corners below turns the faces outward again.
        bool mirrored = glm::determinant(glm::mat3(m)) < 0;
        // Source indices count from 0 within their own mesh. After a 24-vertex box, index 3 of the
        // next part becomes 27.
        std::uint32_t base = static_cast<std::uint32_t>(out.positions.size());
        for (std::size_t i = 0; i < src->positions.size(); ++i) {
            out.positions.push_back(vec3(m * vec4(src->positions[i], 1)));
            out.normals.push_back(normalized(normal_matrix * src->normals[i]));
            out.uvs.push_back(src->uvs[i]);
        }
        for (const submesh& s : src->submeshes) {
            submesh dst{static_cast<std::uint32_t>(out.indices.size()), s.index_count};
            for (std::uint32_t i = s.first_index; i + 2 < s.first_index + s.index_count; i += 3) {
                std::uint32_t a = src->indices[i], b = src->indices[i + 1], c = src->indices[i + 2];
                if (mirrored)
                    std::swap(b, c);
                out.indices.insert(out.indices.end(), {base + a, base + b, base + c});
            }
            if (!merge_submeshes)
                out.submeshes.push_back(dst);
        }
    }
    // Spans all indices, so submeshes within a single part are merged too, not just the parts.
    if (merge_submeshes)
        out.submeshes.push_back({0, static_cast<std::uint32_t>(out.indices.size())});
    return finish_mesh(std::move(out));
}

}  // namespace engine::shapes
