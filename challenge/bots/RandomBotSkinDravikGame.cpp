/*
 * Draws a head kind, swaps the head, then colours its hair and, for the hat head, switches on one
 * hat. Each step depends on the one before: without a swap there is neither a new colour nor a
 * hat. The look is built by switching existing child objects on and off, so nothing is created
 * here.
 */
#include "challenge/bots/RandomBotSkinDravikGame.h"

#include "platform/render/mesh_renderer.h"

namespace {
constexpr int kHeadKinds = 4;
enum HeadKind { kDefault = 0, kHatHead = 1, kWoman = 2, kChangeColor = 3 };
}  // namespace

void RandomBotSkinDravikGame::start() { GenerateRandomSkin(); }

void RandomBotSkinDravikGame::GenerateRandomSkin() {
    // The upper bound is exclusive for whole numbers, so this gives 0 to 3, one value for each
    // HeadKind.
    const int kind = random().range(0, kHeadKinds);
    engine::object* head = nullptr;
    switch (kind) {
        case kHatHead: head = ForHatHead.get(); break;
        case kWoman: head = WomanHead.get(); break;
        case kChangeColor: head = changeColorHead.get(); break;
        // Kind 0 keeps the default head with its hair colour untouched.
        default: return;
    }
    if (!SwapHead(head)) return;
    setRandomHairsColor(HairOf(*head));
    if (kind != kHatHead || hats.empty()) return;
    const int hat = random().range(0, static_cast<int>(hats.size()));
    if (engine::object* o = hats[static_cast<std::size_t>(hat)].get()) o->set_active(true);
}

bool RandomBotSkinDravikGame::SwapHead(engine::object* head) {
    if (!head) {
        engine::logf("RandomBotSkinDravikGame '", object().name(), "': drawn head is missing; keeping the default");
        return false;
    }
    // Hidden only after the null check above, so a missing drawn head cannot leave the bot
    // headless.
    if (engine::object* d = defaultHead.get()) d->set_active(false);
    head->set_active(true);
    return true;
}

engine::object* RandomBotSkinDravikGame::HairOf(engine::object& head) { return head.child(0); }

void RandomBotSkinDravikGame::setRandomHairsColor(engine::object* hairsGO) {
    if (!hairsGO) return;
    auto* renderer = hairsGO->get_component<engine::mesh_renderer>();
    if (!renderer) return;
    std::vector<engine::material_ptr> materials = renderer->materials();
    // Only the first material is recoloured; the others go back to the renderer as they were.
    if (materials.empty() || !materials.front()) return;
    const float r = random().value();
    const float g = random().value();
    const float b = random().value();
    materials.front()->set_color(engine::vec4{r, g, b, 1});
    renderer->set_materials(std::move(materials));
}
