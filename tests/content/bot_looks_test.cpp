// The random items of a bot that is no contestant, in the real course that holds it: one cap, one
// pair of wings and one body colour on show, drawn anew when the model is switched on again.

#include "challenge/bots/BotRandomSkin.h"
#include "platform/render/mesh_renderer.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

class WanderingBotLook : public ContentTest {};

int Shown(const engine::object& parent) {
    int n = 0;
    for (const engine::object* c : parent.children()) n += c->active_self() ? 1 : 0;
    return n;
}

TEST_F(WanderingBotLook, WearsOneCapOneWingAndABodyColour) {
    Boot();
    ASSERT_TRUE(w->load_scene_now("Main3"));
    Step(2);
    engine::object* bot = w->find("WanderingBot");
    ASSERT_NE(bot, nullptr);
    auto* skin = bot->get_component_in_children<BotRandomSkin>();
    ASSERT_NE(skin, nullptr) << "the wandering bot wears no random items";
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Shown(*skin->CapsArr), 1);
        EXPECT_EQ(Shown(*skin->WingsArr), 1);
        ASSERT_FALSE(skin->DetailsForMaterialView.empty());
        const auto* body = skin->DetailsForMaterialView.front()->get_component<engine::mesh_renderer>();
        ASSERT_NE(body, nullptr);
        bool swatch = false;
        for (const engine::object* s : skin->MaterialsArr->children())
            if (const auto* r = s->get_component<engine::mesh_renderer>())
                swatch = swatch || body->shared_materials()[0]->color() == r->shared_materials()[0]->color();
        EXPECT_TRUE(swatch) << "the body wears none of the colours";
        skin->object().set_active(false);
        skin->object().set_active(true);
    }
}

}  // namespace
}  // namespace content_test
