#pragma once
// Drawing ahead of a scene switch. A software GL driver compiles a shader variant the first time
// a program is drawn in a new combination of states, and makes the shadow map when it is first
// asked for: in a new scene's first frame that is tens of milliseconds. While the fade hides the
// switch, the loader tells the world what the next scene draws (`expect`, from a sketch of that
// scene); a GL backend then draws each of those states once, one a frame, with a triangle of a
// few pixels that the frame's own clear covers, so nothing shows and the scene's first frame
// finds them made. It also uploads the sketch's meshes, which the scene's own meshes (new ones,
// built the same) take over when they first draw. Backends without such first-use costs never
// ask.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/frame_plan.h"
#include "platform/render/mesh.h"
#include "platform/render/render_settings.h"

namespace engine {

/// The drawing states a frame can use, in the order they are made ahead.
enum class draw_state { shadow_map, shadow_casters, opaque, outlines, text, blob_shadows, transparent, particles };

/// What a scene draws, as far as its objects tell before it runs.
struct scene_draws {
    bool shadows = false;  // its light casts shadows (and the shadow distance is not zero)
    std::vector<draw_state> states;
};

/// Every renderer, particle system, label, blob shadow and outline of `scene`, switched on or
/// not (what starts switched off is drawn later on), and whether its light casts shadows.
/// `settings` decides the shadow distance when the scene sets none of its own. With `meshes`,
/// every renderer's mesh goes there too, each once.
scene_draws draws_of(const world& scene, const render_settings& settings, std::vector<mesh_ptr>* meshes = nullptr);

class render_warmup {
public:
    /// The world's queue, attached on first use.
    static render_warmup& of(world& w);

    /// Queues what the next scene draws and the meshes it draws, replacing whatever was still
    /// queued. Asked from within a frame, it is drawn from the next frame on.
    void expect(scene_draws next, long frame, std::vector<mesh_ptr> meshes = {});
    /// The state to draw ahead in the frame `frame` (at most one a frame), or nothing; taken off
    /// the queue. `shadows` tells whether lit surfaces are to read the shadow map.
    std::optional<draw_state> take(long frame, bool& shadows);
    /// The coming scene's meshes, once, in a frame where `take` could give a state (asked after
    /// `take` in the same frame: from the next one); empty otherwise.
    std::vector<mesh_ptr> take_meshes(long frame);
    /// Lets go of meshes no backend took (the switch has happened, or nothing draws ahead).
    void forget_meshes() { meshes_.clear(); }
    bool is_pending() const { return !queue_.empty(); }
    const std::vector<draw_state>& queued() const { return queue_; }

private:
    std::vector<draw_state> queue_;  // in drawing order, front first
    std::vector<mesh_ptr> meshes_;
    bool shadows_ = false;
    long from_frame_ = 0;
};

/// A plan that draws one triangle in `state`: a few pixels at the middle of a width x height
/// view, and for shadow casters one texel in a one-texel band of the shadow map. Lit surfaces
/// read the shadow map when `shadows`. Its camera stays null: the caller draws it as a view.
void build_warmup_plan(draw_state state, bool shadows, int width, int height, frame_plan& out);

}  // namespace engine
