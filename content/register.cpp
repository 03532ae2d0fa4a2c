#include "content/register.h"

namespace content {

void register_content(engine::world& w) {
    w.register_scene(boot_scene, [](engine::world&) {});
}

}  // namespace content
