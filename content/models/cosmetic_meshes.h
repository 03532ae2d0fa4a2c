#pragma once
// The meshes of the cosmetic items, built once from primitives and shared by every model. Caps
// sit in cap-point space (on top of the head, the face looking along +Z); back items sit in
// wings-point space (on the upper back, spreading out behind, -Z).

#include "platform/render/mesh.h"

namespace content::models {

struct cosmetic_meshes {
    engine::mesh_ptr baseball_cap, crown, horns, top_hat, headband;
    engine::mesh_ptr angel_wings, bat_wings, butterfly_wings, backpack, jetpack;
    /// A small cube: colour swatches that only lend their material.
    engine::mesh_ptr swatch;
};

const cosmetic_meshes& cosmetics();

}  // namespace content::models
