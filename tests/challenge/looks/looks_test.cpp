// The bots' random looks: the head kind with its hair colour and hat, and the caps, wings and body
// colour, on hand-made models so that every part can be left out.

#include <set>
#include <string>
#include <vector>

#include "challenge/bots/BotRandomSkin.h"
#include "challenge/bots/RandomBotSkinDravikGame.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "tests/challenge/challenge_fixture.h"

namespace challenge_test {
namespace {

using engine::vec4;

// The colour hair starts with; the tests take any other value as proof that the hair was coloured.
const vec4 kHairColor{0.1f, 0.1f, 0.1f, 1};

// Without a material the part gets no renderer. Heads, hats and caps are made that way, and so is
// the hair that cannot be coloured; a null parent makes a root object.
engine::object& Part(engine::world& s, engine::object* parent, const std::string& name,
                     const engine::material_ptr& material) {
    engine::object& o = s.create_object(name, parent);
    if (material) o.add_component<engine::mesh_renderer>(engine::shapes::box(), material);
    return o;
}

// A model with the four heads; the three alternatives' hair shares `hair` (as one imported
// material would), each head hidden but the default.
struct HeadModel {
    RandomBotSkinDravikGame* skin = nullptr;
    // Indexed by the kind the skin draws: 0 default, 1 with hats, 2 woman, 3 changing colour.
    engine::object* heads[4] = {};
    std::vector<engine::object*> hats;

    // Returns the index of the head on show, -1 for none and -2 for more than one, so comparing
    // with the drawn kind or with 0 catches both failures.
    int VisibleHead() const {
        int visible = -1;
        for (int i = 0; i < 4; ++i)
            if (heads[i]->active_self()) {
                if (visible >= 0) return -2;  // two heads at once
                visible = i;
            }
        return visible;
    }
    int VisibleHats() const {
        int n = 0;
        for (auto* h : hats) n += h->active_self() ? 1 : 0;
        return n;
    }
    // The hair is child 0 of heads 1 to 3. The default head has no children, so 0 must not be
    // passed, and the hair must have a renderer.
    engine::mesh_renderer& Hair(int head) const {
        return *heads[head]->child(0)->get_component<engine::mesh_renderer>();
    }
};

// Meant to run inside a Build callback, so that the skin's links are filled in before the first
// Step. A null `hair` still makes the hair objects, but without renderers.
HeadModel AddHeadModel(engine::world& s, const engine::material_ptr& hair, int hatCount = 3) {
    HeadModel m;
    engine::object& model = Part(s, nullptr, "BotModel", nullptr);
    m.skin = &model.add_component<RandomBotSkinDravikGame>();
    const char* names[] = {"DefaultHead", "ForHatHead", "WomanHead", "ChangeColorHead"};
    for (int i = 0; i < 4; ++i) {
        m.heads[i] = &Part(s, &model, names[i], nullptr);
        // The default head gets no hair and stays active, so a skin that skips its step leaves
        // exactly one head on show.
        if (i > 0) {
            // Added before the hats, which go under the same head, so that the hair remains child
            // 0 for Hair().
            Part(s, m.heads[i], "Hair", hair);
            m.heads[i]->set_active(false);
        }
    }
    for (int i = 0; i < hatCount; ++i) {
        m.hats.push_back(&Part(s, m.heads[1], "Hat" + std::to_string(i), nullptr));
        m.hats.back()->set_active(false);
        // Filled in the same order as m.hats, so an index drawn by the skin picks the same hat in
        // both lists.
        m.skin->hats.emplace_back(*m.hats.back());
    }
    m.skin->defaultHead = m.heads[0];
    m.skin->ForHatHead = m.heads[1];
    m.skin->WomanHead = m.heads[2];
    m.skin->changeColorHead = m.heads[3];
    return m;
}

class BotLooksTest : public ChallengeTest {};

// Predicts each look exactly by repeating the draws with a second generator. One draw added,
// dropped or moved in the skin shifts all later ones and fails here, even if the looks still seem
// plausible.
TEST_F(BotLooksTest, OneHeadOfFourWithItsHairColourAndAHatOnlyOnTheHatHead) {
    std::set<int> kinds;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // A new material for each seed, so a colour that leaks into it is caught at that seed and
        // does not carry over to the next.
        auto shared = engine::material::create("Hair", kHairColor);
        HeadModel m;
        Build([&](engine::world& s) { m = AddHeadModel(s, shared); }, seed);
        Step();

        // The draws in order: the kind, then red, green and blue, then the hat.
        engine::random expected(seed);
        // The upper bound is exclusive: 0 to 3 match the four heads, just as range(0, 3) below
        // matches three hats.
        const int kind = expected.range(0, 4);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", kind " + std::to_string(kind));
        ASSERT_EQ(m.VisibleHead(), kind);
        kinds.insert(kind);
        if (kind == 0) {
            EXPECT_EQ(m.VisibleHats(), 0);
            // The default head ends the draws here: it has no hair to colour, and Hair(0) would
            // have no child to read.
            continue;
        }
        // The initialisers in one declaration run from left to right, which keeps red, green, blue
        // in draw order; as arguments of a function call their order would not be fixed.
        const float r = expected.value(), g = expected.value(), b = expected.value();
        const vec4 color = m.Hair(kind).shared_material()->color();
        EXPECT_EQ(color, (vec4{r, g, b, 1}));
        EXPECT_EQ(shared->color(), kHairColor) << "the shared hair material must not change";
        if (kind == 1) {
            const int hat = expected.range(0, 3);
            ASSERT_EQ(m.VisibleHats(), 1);
            EXPECT_TRUE(m.hats[static_cast<std::size_t>(hat)]->active_self());
        } else {
            EXPECT_EQ(m.VisibleHats(), 0);
        }
    }
    // Makes sure that forty seeds reached all four kinds, so that none of the branches above went
    // untested.
    EXPECT_EQ(kinds.size(), 4u);
}

TEST_F(BotLooksTest, HairColourBelongsToEachBot) {
    auto shared = engine::material::create("Hair", kHairColor);
    HeadModel a, b;
    Build([&](engine::world& s) {
        a = AddHeadModel(s, shared);
        b = AddHeadModel(s, shared);
    });
    // Called directly, with no Step before it, so the checks see this one colouring and not a look
    // the bots drew.
    a.skin->setRandomHairsColor(a.heads[2]->child(0));
    EXPECT_NE(a.Hair(2).shared_material()->color(), kHairColor);
    EXPECT_EQ(b.Hair(2).shared_material()->color(), kHairColor);
    // Another head of the same bot keeps the shared material, so the copy belongs to the single
    // renderer and not to the whole bot.
    EXPECT_EQ(a.Hair(3).shared_material()->color(), kHairColor);
    EXPECT_EQ(shared->color(), kHairColor);
    // A second colouring changes the same copy rather than making another.
    const auto copy = a.Hair(2).shared_material();
    a.skin->setRandomHairsColor(a.heads[2]->child(0));
    // Compares pointers: the colour may change again, but the material object must be the same
    // one.
    EXPECT_EQ(a.Hair(2).shared_material(), copy);
    // Nothing to colour: no crash.
    a.skin->setRandomHairsColor(nullptr);
    // The default head was made without a renderer, so this covers an object that exists but has
    // nothing to colour, next to the null above.
    a.skin->setRandomHairsColor(a.heads[0]);
}

TEST_F(BotLooksTest, MissingPartsSkipTheirStep) {
    struct Case {
        const char* name;
        int hats;
        bool dropHeads;  // the three alternatives missing
        bool bareHair;   // hair without a renderer to colour
    };
    const Case cases[] = {
        {"no hats", 0, false, false},
        {"no alternative heads", 3, true, false},
        {"hair without a renderer", 3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The step with the missing part is reached only for some kinds, so several seeds are
        // tried for each case.
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            HeadModel m;
            Build([&](engine::world& s) {
                m = AddHeadModel(s, c.bareHair ? nullptr : engine::material::create("Hair", kHairColor), c.hats);
                if (c.dropHeads) {
                    // Only the skin's links are cleared. The hidden heads remain in the model, so
                    // VisibleHead() can still look at all four.
                    m.skin->ForHatHead.reset();
                    m.skin->WomanHead.reset();
                    m.skin->changeColorHead.reset();
                }
            }, seed);
            Step();
            const int head = m.VisibleHead();
            ASSERT_GE(head, 0) << "exactly one head stays on";
            if (c.dropHeads) {
                // Whatever kind is drawn, a missing alternative must leave the default head on.
                EXPECT_EQ(head, 0);
            }
            // Head 1 with three hats shows one, head 1 with none shows zero, and the other heads
            // show zero. Hair without a renderer skips only the colouring: the hat is still put
            // on.
            EXPECT_EQ(m.VisibleHats(), head == 1 && c.hats > 0 ? 1 : 0);
        }
    }
}

// ---- Caps, wings and body colour.

struct ItemModel {
    BotRandomSkin* skin = nullptr;
    engine::object* caps = nullptr;
    engine::object* wings = nullptr;
    engine::object* swatches = nullptr;
    std::vector<engine::object*> details;

    // Counts all active children instead of looking for one, so an earlier pick that was not
    // hidden gives 2.
    static int Shown(const engine::object* list) {
        int n = 0;
        if (list)
            for (auto* c : list->children()) n += c->active_self() ? 1 : 0;
        return n;
    }
};

const vec4 kBody{0.5f, 0.5f, 0.5f, 1};
const vec4 kSkin{0.9f, 0.7f, 0.6f, 1};
// None equals kBody, so a picked colour can be told from an untouched body. There are three, so
// AddItemModel takes at most three swatches.
const vec4 kSwatches[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};

ItemModel AddItemModel(engine::world& s, int caps, int wings, int swatches) {
    ItemModel m;
    engine::object& model = s.create_object("BotModel");
    m.caps = &s.create_object("CapsArr", &model);
    m.wings = &s.create_object("WingsArr", &model);
    m.swatches = &s.create_object("MaterialsArr", &model);
    for (int i = 0; i < caps; ++i) Part(s, m.caps, "Cap", nullptr).set_active(false);
    for (int i = 0; i < wings; ++i) Part(s, m.wings, "Wings", nullptr).set_active(false);
    // Each swatch has a material of its own, so the tests can tell a copy of it from the swatch's
    // material by comparing pointers.
    for (int i = 0; i < swatches; ++i) Part(s, m.swatches, "Swatch", engine::material::create("Swatch", kSwatches[i]));
    // Two body parts in two colours each (body, then skin), and one without a renderer.
    for (int i = 0; i < 2; ++i) {
        engine::object& part = s.create_object("Body", &model);
        part.add_component<engine::mesh_renderer>(engine::shapes::box())
            .set_shared_materials({engine::material::create("Body", kBody), engine::material::create("Skin", kSkin)});
        m.details.push_back(&part);
    }
    m.details.push_back(&s.create_object("Empty", &model));
    m.skin = &model.add_component<BotRandomSkin>();
    m.skin->CapsArr = m.caps;
    m.skin->WingsArr = m.wings;
    m.skin->MaterialsArr = m.swatches;
    for (auto* d : m.details) m.skin->DetailsForMaterialView.emplace_back(*d);
    return m;
}

// No Step is taken between switching the model on and the checks, so the new look must be complete
// as soon as set_active(true) returns.
TEST_F(BotLooksTest, OneCapOneWingAndACopiedBodyColourEveryTimeItIsSwitchedOn) {
    ItemModel m;
    Build([&](engine::world& s) { m = AddItemModel(s, 3, 3, 3); }, 5);
    std::set<const engine::object*> capsSeen;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Round 0 checks the look made by the build itself; later rounds check the ones made by
        // switching the model on again.
        if (round > 0) {
            m.skin->object().set_active(false);
            m.skin->object().set_active(true);
        }
        ASSERT_EQ(ItemModel::Shown(m.caps), 1);
        ASSERT_EQ(ItemModel::Shown(m.wings), 1);
        capsSeen.insert(m.skin->ShownCap.get());

        auto* first = m.details[0]->get_component<engine::mesh_renderer>();
        auto* second = m.details[1]->get_component<engine::mesh_renderer>();
        const engine::material_ptr body = first->shared_material();
        EXPECT_EQ(second->shared_material(), body) << "one copy for every part";
        // A valid body material has a swatch's colour but is a different object: a red body equals
        // the first swatch in colour and differs from it as a pointer.
        bool fromASwatch = false;
        for (auto* swatch : m.swatches->children()) {
            const auto& original = swatch->get_component<engine::mesh_renderer>()->shared_material();
            EXPECT_NE(original, body) << "the swatch's own material is never handed out";
            fromASwatch = fromASwatch || original->color() == body->color();
        }
        EXPECT_TRUE(fromASwatch);
        EXPECT_EQ(first->shared_materials()[1]->color(), kSkin) << "only the first slot takes the colour";
    }
    // Twelve rounds must show at least two different caps, so a skin that picks anew but always
    // lands on the same cap fails. The fixed seed makes the outcome repeatable.
    EXPECT_GT(capsSeen.size(), 1u);
}

TEST_F(BotLooksTest, EmptyItemListsSkipTheirStep) {
    struct Case {
        int caps, wings, swatches;
    };
    // After the case with nothing at all, each list is emptied in turn while the other two keep
    // two entries, so one empty list must not stop the steps for the others.
    const Case cases[] = {{0, 0, 0}, {0, 2, 2}, {2, 0, 2}, {2, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.caps << " caps, " << c.wings << " wings, " << c.swatches << " swatches");
        ItemModel m;
        Build([&](engine::world& s) { m = AddItemModel(s, c.caps, c.wings, c.swatches); });
        // The second round starts with items already on show, so it also checks that the last pick
        // is hidden.
        for (int round = 0; round < 2; ++round) {
            m.skin->object().set_active(false);
            m.skin->object().set_active(true);
            EXPECT_EQ(ItemModel::Shown(m.caps), c.caps > 0 ? 1 : 0);
            EXPECT_EQ(ItemModel::Shown(m.wings), c.wings > 0 ? 1 : 0);
            const vec4 body = m.details[0]->get_component<engine::mesh_renderer>()->shared_material()->color();
            if (c.swatches == 0) EXPECT_EQ(body, kBody);
            else EXPECT_NE(body, kBody);
        }
    }
    // No lists at all, and a swatch without a renderer.
    ItemModel m;
    Build([&](engine::world& s) {
        m = AddItemModel(s, 1, 1, 0);
        // The list is not empty here, but its only swatch has no renderer and so no colour to
        // copy; the body must keep its own.
        Part(s, m.swatches, "Bare", nullptr);
        // Only the links are cleared. The cap still exists and stays hidden, since nothing leads
        // the skin to it.
        m.skin->CapsArr.reset();
        m.skin->WingsArr.reset();
    });
    EXPECT_EQ(ItemModel::Shown(m.caps), 0);
    EXPECT_EQ(m.details[0]->get_component<engine::mesh_renderer>()->shared_material()->color(), kBody);
}

}  // namespace
}  // namespace challenge_test
