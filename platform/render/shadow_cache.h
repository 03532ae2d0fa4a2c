#pragma once
// Which texels of the shadow map to draw again this frame, and with which casters. The map keeps
// the depth of the casters that stand still from frame to frame (see frame_plan::shadow_grid):
// a frame draws only the texels that entered the box since the last one, those under casters
// that moved, switched off or went away, and those last frame's moving casters covered; the
// moving casters whose shadow can fall inside the view are then drawn over the part it reads.
//
// A caster counts as still once its mesh and model matrix have stayed the same for a few frames
// in a row; the texels it covers are then drawn again with it among the still ones. The
// bookkeeping is by tile of the map; a caster is known by its owner and its mesh.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/frame_plan.h"

namespace engine {

class shadow_cache {
public:
    static constexpr int tile_size = 32;
    /// Frames a caster must stay unchanged before its depth is kept.
    static constexpr int still_frames = 8;

    /// A rectangle of the map that does not cross its wrap, and the casters to draw into it.
    struct piece {
        texel_rect texels;
        int first_x = 0, first_y = 0;  // world cell of texel (0, 0) for this piece: a multiple of the map size
        std::vector<std::uint32_t> casters;  // indices into the plan's shadow_cache_casters
    };
    struct work {
        std::vector<piece> refresh;  // cleared, then drawn with the still casters listed
        std::vector<piece> moving;   // the moving casters drawn over what is there
        void clear();
    };

    explicit shadow_cache(int map_size = frame_plan::shadow_map_size);

    /// Works out this frame's drawing for `plan` (its shadow grid, origin, region and cache
    /// casters), on the understanding that the map holds what the work of the earlier calls drew
    /// and nothing else.
    void plan(const frame_plan& plan, work& out);
    /// The map was drawn over by something else: every texel is drawn again when next read.
    void forget();

    std::size_t still_casters() const;

private:
    struct record {
        mesh_ptr mesh;
        mat4 model{1.0f};
        texel_rect cells;
        int unchanged = 0;
        bool still = false;
        long seen = 0;
    };

    void invalidate_cells(texel_rect cells);
    void invalidate_texels(const texel_rect& texels);
    // Splits a rectangle of world cells inside the box at the map's wrap.
    template <typename F>
    void each_piece(const texel_rect& cells, F&& f) const;

    int size_, tiles_;
    std::vector<char> valid_;  // by tile: holds the still casters' depth for the cells it stands for
    bool known_ = false;       // whether grid_ and the origin are last frame's
    frame_plan::shadow_layout grid_;
    int origin_x_ = 0, origin_y_ = 0;
    std::vector<texel_rect> dirty_;  // world cells last frame's moving casters were drawn into
    std::unordered_map<const void*, record> records_;
    long frame_ = 0;
    std::vector<std::uint32_t> still_, moving_;
    std::vector<char> marked_;
};

}  // namespace engine
