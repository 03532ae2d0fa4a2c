/*
 * Plans which parts of a wrapping shadow map to redraw, keeping one valid flag per tile. Each call
 * to `plan` first drops tiles whose cells changed because the box moved, last frame's moving
 * casters covered them, or a still caster changed, appeared or vanished. It then merges the
 * invalid tiles the view reads into rectangles with the still casters to draw there, and finally
 * lists the moving casters, remembering what they cover for the next call. Tiles are flagged valid
 * during planning, so the caller has to carry out all the work it is given.
 */
#include "platform/render/shadow_cache.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

// Rounds towards minus infinity, where plain division rounds towards zero: -1 over 2048 gives -1,
// so cells left of the origin fall in the right map copy.
int floor_div(int a, int b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

int wrap(int a, int size) {
    return ((a % size) + size) % size;
}

texel_rect shifted(texel_rect r, int dx, int dy) {
    return {r.x0 + dx, r.y0 + dy, r.x1 + dx, r.y1 + dy};
}

// Rectangles that do not meet can come out with x1 below x0, so results are tested with empty()
// before use.
texel_rect common(const texel_rect& a, const texel_rect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

}  // namespace

void shadow_cache::work::clear() {
    refresh.clear();
    moving.clear();
}

// The tile count rounds up: a map of 100 texels has 4 tiles a side, the last one partly outside.
// All tiles start invalid.
shadow_cache::shadow_cache(int map_size)
    : size_(map_size), tiles_((map_size + tile_size - 1) / tile_size),
      valid_(static_cast<std::size_t>(tiles_ * tiles_), 0), marked_(valid_.size(), 0) {}

// The caster records stay, so still casters remain still and are redrawn at once without a new
// waiting period.
void shadow_cache::forget() {
    std::fill(valid_.begin(), valid_.end(), 0);
    dirty_.clear();
}

std::size_t shadow_cache::still_casters() const {
    return static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& r) { return r.second.still; }));
}

template <typename F>
void shadow_cache::each_piece(const texel_rect& cells, F&& f) const {
    if (cells.empty())
        return;
    // With a map of 2048, cells 2000 to 2100 become texels 2000 to 2048 with offset 0, then texels
    // 0 to 52 with offset 2048.
    for (int fy = floor_div(cells.y0, size_) * size_; fy < cells.y1; fy += size_)
        for (int fx = floor_div(cells.x0, size_) * size_; fx < cells.x1; fx += size_) {
            const texel_rect t = shifted(common(cells, {fx, fy, fx + size_, fy + size_}), -fx, -fy);
            if (!t.empty())
                f(t, fx, fy);
        }
}

void shadow_cache::invalidate_texels(const texel_rect& t) {
    // The end is exclusive, hence the - 1: texels 0 to 32 touch tile 0 only. One touched texel
    // invalidates its whole tile.
    for (int ty = t.y0 / tile_size; ty <= (t.y1 - 1) / tile_size; ++ty)
        for (int tx = t.x0 / tile_size; tx <= (t.x1 - 1) / tile_size; ++tx)
            valid_[static_cast<std::size_t>(ty * tiles_ + tx)] = 0;
}

void shadow_cache::invalidate_cells(texel_rect cells) {
    // Cells outside the current box share texels with cells inside it, so without this cut they
    // would invalidate unrelated tiles. `plan` must therefore store the new origin first.
    cells = common(cells, {origin_x_, origin_y_, origin_x_ + size_, origin_y_ + size_});
    each_piece(cells, [&](const texel_rect& t, int, int) { invalidate_texels(t); });
}

void shadow_cache::plan(const frame_plan& p, work& out) {
    out.clear();
    ++frame_;
    const int ox = p.shadow_origin_x, oy = p.shadow_origin_y;
    const int dx = ox - origin_x_, dy = oy - origin_y_;
    const bool same_grid = known_ && p.shadow_grid == grid_;
    known_ = true;
    grid_ = p.shadow_grid;
    origin_x_ = ox;
    origin_y_ = oy;
    // With another grid, or a move of a whole map or more, no texel keeps its cell. Forgetting
    // also drops the dirty cells, which were counted in the old grid.
    if (!same_grid || std::abs(dx) >= size_ || std::abs(dy) >= size_) {
        forget();
    } else {
        // The cells that came into the box take the texels of those that left it.
        if (dx > 0)
            invalidate_cells({ox + size_ - dx, oy, ox + size_, oy + size_});
        else if (dx < 0)
            invalidate_cells({ox, oy, ox - dx, oy + size_});
        if (dy > 0)
            invalidate_cells({ox, oy + size_ - dy, ox + size_, oy + size_});
        else if (dy < 0)
            invalidate_cells({ox, oy, ox + size_, oy - dy});
    }
    // Last frame's moving casters overwrote the still depth here. This list must be used up before
    // the end of this call fills it again.
    for (const texel_rect& r : dirty_)
        invalidate_cells(r);
    dirty_.clear();

    still_.clear();
    moving_.clear();
    const auto& casters = p.shadow_cache_casters;
    for (std::uint32_t i = 0; i < casters.size(); ++i) {
        const draw_item& c = casters[i];
        const texel_rect& cells = p.shadow_cache_cells[i];
        auto [it, fresh] = records_.try_emplace(c.owner);
        record& r = it->second;
        if (fresh || r.mesh != c.mesh || r.model != c.model) {
            if (r.still)
                invalidate_cells(r.cells);  // drawn again without it
            r.mesh = c.mesh;
            r.model = c.model;
            r.unchanged = 0;
            // The first sighting sets the count to 0, so a caster becomes still on the ninth
            // consecutive frame it is seen unchanged.
            r.still = false;
        } else if (!r.still && ++r.unchanged >= still_frames) {
            r.still = true;
            invalidate_cells(cells);  // drawn again with it
        }
        // Stored after the checks above, which need the cells the caster covered last frame.
        r.cells = cells;
        r.seen = frame_;
        (r.still ? still_ : moving_).push_back(i);
    }
    for (auto it = records_.begin(); it != records_.end();) {
        if (it->second.seen == frame_) {
            ++it;
            continue;
        }
        // Only a still caster left depth in the kept tiles; a moving one was covered by the dirty
        // list.
        if (it->second.still)
            invalidate_cells(it->second.cells);
        it = records_.erase(it);
    }

    // The tiles the view reads that do not hold the still casters' depth: drawn again whole, in
    // rectangles of tiles, each cut where the map wraps.
    std::fill(marked_.begin(), marked_.end(), 0);
    std::vector<texel_rect> region;
    region.reserve(p.shadow_region.size());
    // The region is counted from the box's corner, while the casters' cells are world cells.
    for (const texel_rect& r : p.shadow_region)
        region.push_back(shifted(r, ox, oy));
    for (const texel_rect& cells : region)
        each_piece(cells, [&](const texel_rect& t, int, int) {
            for (int ty = t.y0 / tile_size; ty <= (t.y1 - 1) / tile_size; ++ty)
                for (int tx = t.x0 / tile_size; tx <= (t.x1 - 1) / tile_size; ++tx) {
                    const auto k = static_cast<std::size_t>(ty * tiles_ + tx);
                    marked_[k] = !valid_[k];
                }
        });
    std::vector<texel_rect> spans, open;  // in tiles
    for (int ty = 0; ty < tiles_; ++ty) {
        std::vector<texel_rect> row;
        for (int tx = 0; tx < tiles_; ++tx) {
            if (!marked_[static_cast<std::size_t>(ty * tiles_ + tx)])
                continue;
            if (!row.empty() && row.back().x1 == tx)
                ++row.back().x1;
            else
                row.push_back({tx, ty, tx + 1, ty + 1});
        }
        std::vector<texel_rect> next;
        for (texel_rect r : row) {
            // A run joins the rectangle above only if both its ends match: tiles 2 to 5 in rows 0
            // and 1 become one rectangle two rows high.
            auto above = std::find_if(open.begin(), open.end(),
                                      [&](const texel_rect& o) { return o.x0 == r.x0 && o.x1 == r.x1; });
            if (above != open.end()) {
                r.y0 = above->y0;
                open.erase(above);
            }
            next.push_back(r);
        }
        // Rectangles still open here were not continued by this row, so they are finished.
        spans.insert(spans.end(), open.begin(), open.end());
        open = std::move(next);
    }
    spans.insert(spans.end(), open.begin(), open.end());

    const int seam_x = wrap(ox, size_), seam_y = wrap(oy, size_);
    for (const texel_rect& s : spans) {
        const texel_rect texels{s.x0 * tile_size, s.y0 * tile_size, std::min(s.x1 * tile_size, size_),
                                std::min(s.y1 * tile_size, size_)};
        for (int k = 0; k < static_cast<int>(s.x1 - s.x0) * (s.y1 - s.y0); ++k) {
            const int tx = s.x0 + k % (s.x1 - s.x0), ty = s.y0 + k / (s.x1 - s.x0);
            valid_[static_cast<std::size_t>(ty * tiles_ + tx)] = 1;
        }
        // Texels from the seam on hold the cells from the box's origin on; those before it, the
        // cells a map's width further.
        for (const texel_rect& part_y : {texel_rect{0, 0, 1, seam_y}, texel_rect{0, seam_y, 1, size_}})
            for (const texel_rect& part_x : {texel_rect{0, 0, seam_x, 1}, texel_rect{seam_x, 0, size_, 1}}) {
                const texel_rect t = common(texels, {part_x.x0, part_y.y0, part_x.x1, part_y.y1});
                if (t.empty())
                    continue;
                // With a map of 2048 and the box at 100, the seam is at texel 100: texel 100 holds
                // cell 100, but texel 5 holds cell 2053, so its offset is 2048.
                piece pc{t, ox - seam_x + (t.x0 < seam_x ? size_ : 0), oy - seam_y + (t.y0 < seam_y ? size_ : 0), {}};
                const texel_rect cells = shifted(t, pc.first_x, pc.first_y);
                for (std::uint32_t i : still_)
                    if (p.shadow_cache_cells[i].overlaps(cells))
                        pc.casters.push_back(i);
                // A piece without casters is kept too, because its old depth still has to be
                // cleared.
                out.refresh.push_back(std::move(pc));
            }
    }

    // The moving casters over the part the view reads; what they cover is drawn again next frame.
    if (moving_.empty())
        return;
    for (const texel_rect& cells : region)
        each_piece(cells, [&](const texel_rect& t, int fx, int fy) {
            piece pc{t, fx, fy, {}};
            const texel_rect piece_cells = shifted(t, fx, fy);
            for (std::uint32_t i : moving_) {
                const texel_rect& c = p.shadow_cache_cells[i];
                // A caster with no entry in the reach list counts as reaching the view.
                if (!c.overlaps(piece_cells) || (i < p.shadow_cache_reach.size() && !p.shadow_cache_reach[i]))
                    continue;
                pc.casters.push_back(i);
                // Only the part actually drawn becomes dirty; the rest of the caster's footprint
                // still holds the still depth.
                dirty_.push_back(common(c, piece_cells));
            }
            if (!pc.casters.empty())
                out.moving.push_back(std::move(pc));
        });
}

}  // namespace engine
