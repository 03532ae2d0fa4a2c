// The shadow map keeps the still casters' depth between frames and draws again only what the
// cache names. A texel it wrongly thinks up to date shows a stale shadow (a trail behind a bot, a
// door's shadow after it opened), so the cache's work is played on a model of the map, where each
// texel holds the set of casters drawn into it, and every texel the view reads is checked against
// the set a fresh map would hold.
#include "platform/render/shadow_cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>

#include "platform/render/mesh_shapes.h"

namespace engine {
namespace {

constexpr int kSize = 128;  // four tiles a side

struct caster_state {
    int x = 0, y = 0, w = 4, h = 4;  // its world cells
    int shape = 0;                   // which of two meshes
    bool on = true;
};

class model_map {
public:
    std::vector<caster_state> casters;
    frame_plan plan;
    std::vector<std::uint64_t> texels = std::vector<std::uint64_t>(kSize * kSize, 0);

    model_map() {
        for (int i = 0; i < 2; ++i)
            meshes_[i] = shapes::box({1.0f + static_cast<float>(i), 1, 1});
        plan.shadows = true;
        plan.shadow_grid.texel = 0.25f;
    }

    // Builds the frame's plan from the casters, as build_frame lists them.
    void build(int origin_x, int origin_y, texel_rect region) {
        plan.shadow_origin_x = origin_x;
        plan.shadow_origin_y = origin_y;
        plan.shadow_region = {region};
        plan.shadow_cache_casters.clear();
        plan.shadow_cache_cells.clear();
        const texel_rect box{origin_x, origin_y, origin_x + kSize, origin_y + kSize};
        for (std::size_t i = 0; i < casters.size(); ++i) {
            const caster_state& c = casters[i];
            const texel_rect cells{std::max(c.x, box.x0), std::max(c.y, box.y0), std::min(c.x + c.w, box.x1),
                                   std::min(c.y + c.h, box.y1)};
            if (!c.on || cells.empty())
                continue;
            draw_item item;
            item.owner = reinterpret_cast<const component*>(&casters[i]);
            item.mesh = meshes_[c.shape];
            item.model = glm::translate(mat4(1.0f), vec3(static_cast<float>(c.x), static_cast<float>(c.y), 0));
            plan.shadow_cache_casters.push_back(item);
            plan.shadow_cache_cells.push_back(cells);
        }
    }

    // Plays the cache's work on the model map: each caster stands for a bit, by its mesh too.
    void play(const shadow_cache::work& work) {
        auto bit = [&](std::uint32_t i) {
            const auto* c = reinterpret_cast<const caster_state*>(plan.shadow_cache_casters[i].owner);
            return std::uint64_t{1} << ((c - casters.data()) * 2 + c->shape);
        };
        auto draw = [&](const shadow_cache::piece& p, bool clear) {
            ASSERT_GE(p.texels.x0, 0);
            ASSERT_LE(p.texels.x1, kSize);
            ASSERT_GE(p.texels.y0, 0);
            ASSERT_LE(p.texels.y1, kSize);
            for (int y = p.texels.y0; y < p.texels.y1; ++y)
                for (int x = p.texels.x0; x < p.texels.x1; ++x) {
                    std::uint64_t& t = texels[static_cast<std::size_t>(y * kSize + x)];
                    if (clear)
                        t = 0;
                    for (std::uint32_t i : p.casters) {
                        const texel_rect& c = plan.shadow_cache_cells[i];
                        const int cx = x + p.first_x, cy = y + p.first_y;
                        if (cx >= c.x0 && cx < c.x1 && cy >= c.y0 && cy < c.y1)
                            t |= bit(i);
                    }
                }
        };
        for (const auto& p : work.refresh)
            draw(p, true);
        for (const auto& p : work.moving)
            draw(p, false);
    }

    // How many texels the view reads hold other casters than a fresh map would.
    int wrong_texels() const {
        int wrong = 0;
        const texel_rect& r = plan.shadow_region.front();
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) {
                const int cx = x + plan.shadow_origin_x, cy = y + plan.shadow_origin_y;
                std::uint64_t want = 0;
                for (std::size_t i = 0; i < casters.size(); ++i) {
                    const caster_state& c = casters[i];
                    if (c.on && cx >= c.x && cx < c.x + c.w && cy >= c.y && cy < c.y + c.h)
                        want |= std::uint64_t{1} << (i * 2 + c.shape);
                }
                const int tx = ((cx % kSize) + kSize) % kSize, ty = ((cy % kSize) + kSize) % kSize;
                wrong += texels[static_cast<std::size_t>(ty * kSize + tx)] != want;
            }
        return wrong;
    }

private:
    mesh_ptr meshes_[2];
};

struct frame_work {
    long refreshed = 0;  // texels cleared and drawn again
    std::size_t moving = 0;
};

frame_work frame(shadow_cache& cache, model_map& m, int ox, int oy, texel_rect region) {
    shadow_cache::work work;
    m.build(ox, oy, region);
    cache.plan(m.plan, work);
    m.play(work);
    frame_work f;
    for (const auto& p : work.refresh)
        f.refreshed += p.texels.area();
    for (const auto& p : work.moving)
        f.moving += p.casters.size();
    return f;
}

TEST(ShadowCache, StillCastersCostNothingOnceKeptAndAMovedOneOnlyItsTiles) {
    shadow_cache cache(kSize);
    model_map m;
    m.casters = {{10, 10, 30, 6}, {40, 70, 8, 8}};
    const texel_rect all{0, 0, kSize, kSize};
    frame_work first = frame(cache, m, 0, 0, all);
    EXPECT_EQ(first.refreshed, kSize * kSize);
    EXPECT_EQ(first.moving, 2u);  // not still yet: drawn every frame
    for (int i = 0; i < shadow_cache::still_frames + 1; ++i)
        frame(cache, m, 0, 0, all);
    EXPECT_EQ(cache.still_casters(), 2u);
    frame_work kept = frame(cache, m, 0, 0, all);
    EXPECT_EQ(kept.refreshed, 0);
    EXPECT_EQ(kept.moving, 0u);
    EXPECT_EQ(m.wrong_texels(), 0);

    m.casters[1].x += 1;  // within one tile: its old tile drawn again, it drawn as moving
    frame_work moved = frame(cache, m, 0, 0, all);
    EXPECT_EQ(moved.refreshed, shadow_cache::tile_size * shadow_cache::tile_size);
    EXPECT_EQ(moved.moving, 1u);
    EXPECT_EQ(m.wrong_texels(), 0);
}

// As the box creeps, the cells coming in take the texels of those going out: only those strips
// are drawn again, and none of the cells that left shows through.
TEST(ShadowCache, ACreepingBoxDrawsOnlyTheStripsThatCameIn) {
    const struct {
        int dx, dy;
    } creeps[] = {{5, 0}, {-5, 0}, {0, 5}, {0, -5}, {3, -4}, {-31, 30}};
    for (const auto& step : creeps) {
        SCOPED_TRACE(testing::Message() << step.dx << ", " << step.dy);
        shadow_cache cache(kSize);
        model_map m;
        for (int i = 0; i < 10; ++i)
            m.casters.push_back({i * 30 - 140, i * 25 - 120, 20, 90});
        const texel_rect all{0, 0, kSize, kSize};
        for (int i = 0; i <= shadow_cache::still_frames + 1; ++i)
            frame(cache, m, 0, 0, all);
        for (int i = 1; i <= 6; ++i) {
            const frame_work f = frame(cache, m, step.dx * i, step.dy * i, all);
            ASSERT_EQ(m.wrong_texels(), 0) << "step " << i;
            // At most a column and a row of tiles, each two tiles wide where a strip straddles.
            EXPECT_LE(f.refreshed, 2 * 2 * shadow_cache::tile_size * kSize);
        }
    }
}

// Casters that move, switch off, come back with another mesh; a box that creeps across the
// map's wrap, jumps further than the map, and a view that reads another part each frame.
TEST(ShadowCache, TheMapAlwaysHoldsWhatAFreshOneWould) {
    shadow_cache cache(kSize);
    model_map m;
    std::mt19937 rng(7);
    auto roll = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < 12; ++i)
        m.casters.push_back({roll(-40, 160), roll(-40, 160), roll(1, 40), roll(1, 40), 0, true});
    int ox = -20, oy = 5;
    for (int f = 0; f < 400; ++f) {
        const int event = roll(0, 99);
        if (event < 40) {
            ox += roll(-3, 3), oy += roll(-3, 3);  // the camera's sway
        } else if (event < 43) {
            ox += roll(0, 1) ? kSize + 7 : -kSize - 40;  // a cut
        } else if (event < 45) {
            m.plan.shadow_grid.depth_near += 32;  // the depth range steps on
        } else if (event < 47) {
            cache.forget();  // something else drew over the map
            std::fill(m.texels.begin(), m.texels.end(), ~std::uint64_t{0});
        }
        for (caster_state& c : m.casters) {
            const int what = roll(0, 99);
            if (what < 1)
                c.on = !c.on;
            else if (what < 2)
                c.shape = 1 - c.shape;
            else if (what < 4)
                c.x += roll(-2, 2), c.y += roll(-2, 2);
        }
        m.casters[0].x += 1;  // one that never stops
        const int x0 = roll(0, kSize - 1), y0 = roll(0, kSize - 1);
        frame(cache, m, ox, oy, {x0, y0, roll(x0 + 1, kSize), roll(y0 + 1, kSize)});
        ASSERT_EQ(m.wrong_texels(), 0) << "frame " << f;
    }
}

}  // namespace
}  // namespace engine
