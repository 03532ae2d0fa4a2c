// Lookups across the world and within one object's hierarchy.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"

namespace core_test {
namespace {

using engine::object;
using engine::world;
using ::testing::ElementsAre;

// Checks how a world finds objects and components by name, tag, type and path, and how the
// hierarchy shapes the answers. The tests on the shared tree compare lists of labels or names, so
// a wrong match and a wrong order both show up in the failure text. GoogleTest builds a new
// fixture for each test, so a test may destroy, retag or deactivate objects without affecting the
// next. The later tests build small worlds of their own for sibling order, reparenting, transform
// revisions, repeated type lookups and services.
struct part : engine::component {
    std::string label;
};
// Adds nothing to its base, so a lookup for part must return it too, while a lookup for
// special_part must skip plain parts.
struct special_part : part {};
// Shares only the component base with part and is on no object of the fixture, so lookups for it
// start out empty.
struct other_part : engine::component {};

part& add_part(object& o, std::string label) {
    auto& p = o.add_component<part>();
    p.label = std::move(label);
    return p;
}

// Keeps the order of the input and dereferences each pointer, so the list must not hold null.
std::vector<std::string> labels(const std::vector<part*>& parts) {
    std::vector<std::string> out;
    for (auto* p : parts) out.push_back(p->label);
    return out;
}

std::vector<std::string> names(const std::vector<object*>& objects) {
    std::vector<std::string> out;
    for (auto* o : objects) out.push_back(o->name());
    return out;
}

// root1 { a { a1 (inactive) { a1x } a2 } b }, root2 (inactive) { c }, kept { k }
struct LookupWorld : ::testing::Test {
    world w;
    // Members are initialised in declaration order: the world has to come first and a parent
    // before its children. Creation order also sets sibling order, which the expected lists below
    // rely on.
    object& root1 = w.create_object("root1");
    object& a = w.create_object("a", &root1);
    object& a1 = w.create_object("a1", &a);
    object& a1x = w.create_object("a1x", &a1);
    object& a2 = w.create_object("a2", &a);
    object& b = w.create_object("b", &root1);
    object& root2 = w.create_object("root2");
    object& c = w.create_object("c", &root2);
    object& kept = w.create_object("kept");
    object& k = w.create_object("k", &kept);

    LookupWorld() {
        // Label equals object name, so "a2" in a result means the part on a2. Only b gets a second
        // part, added afterwards, and so it is listed as "b" and then "b special".
        for (object* o : {&root1, &a, &a1, &a1x, &a2, &b, &root2, &c, &kept, &k}) add_part(*o, o->name());
        special_part& s = b.add_component<special_part>();
        s.label = "b special";
        // Only a1 and root2 are switched off. a1x and c keep their own active state and drop out
        // of lookups through their parents.
        a1.set_active(false);
        root2.set_active(false);
        w.keep_across_loads(kept);  // created last, yet found first
    }
};

TEST_F(LookupWorld, FindByNameSeesActiveObjectsKeptOnesFirst) {
    EXPECT_EQ(w.find("a2"), &a2);
    EXPECT_EQ(w.find("A2"), nullptr);  // case-sensitive
    EXPECT_EQ(w.find("a1"), nullptr);  // inactive
    EXPECT_EQ(w.find("a1x"), nullptr);  // active itself, under an inactive parent
    EXPECT_EQ(w.find("c"), nullptr);
    object& twin = w.create_object("k");  // a scene object with a kept object's name
    EXPECT_EQ(w.find("k"), &k);
    // With the kept k inactive, the search goes on to the scene object of the same name instead of
    // giving up.
    k.set_active(false);
    EXPECT_EQ(w.find("k"), &twin);
}

TEST_F(LookupWorld, LookupsSkipObjectsFromTheirDestroyCallOn) {
    // The twin is a root created after root1, so the a2 under root1 would be found first if it
    // still counted.
    object& twin = w.create_object("a2");
    // No frame is run after this call, so the checks below hold as soon as destroy() returns.
    a.destroy();
    EXPECT_EQ(w.find("a2"), &twin);  // a2 goes with its parent
    EXPECT_EQ(root1.find_child("a"), nullptr);
    EXPECT_EQ(w.find_component<special_part>(), &*b.get_component<special_part>());
    // The twin is in neither list because it carries no part. Asking for inactive objects as well
    // brings in root2 and c, but nothing from the destroyed branch under a.
    EXPECT_THAT(labels(w.find_components<part>()), ElementsAre("kept", "k", "root1", "b", "b special"));
    EXPECT_THAT(labels(w.find_components<part>(true)),
                ElementsAre("kept", "k", "root1", "b", "b special", "root2", "c"));
}

TEST_F(LookupWorld, FindComponentWithAndWithoutInactiveObjects) {
    // Hierarchy order: kept roots, then scene roots, each depth first.
    EXPECT_THAT(labels(w.find_components<part>()), ElementsAre("kept", "k", "root1", "a", "a2", "b", "b special"));
    EXPECT_THAT(labels(w.find_components<part>(true)),
                ElementsAre("kept", "k", "root1", "a", "a1", "a1x", "a2", "b", "b special", "root2", "c"));
    EXPECT_EQ(w.find_component<special_part>()->label, "b special");  // derived types match
    EXPECT_EQ(w.find_component<other_part>(), nullptr);
    // c is active itself but sits under the inactive root2, so only the search that includes
    // inactive objects finds this component.
    c.add_component<other_part>();
    EXPECT_EQ(w.find_component<other_part>(), nullptr);
    EXPECT_NE(w.find_component<other_part>(true), nullptr);
}

TEST_F(LookupWorld, ComponentsInChildrenSelfFirstThenDepthFirst) {
    EXPECT_EQ(root1.get_component_in_children<part>()->label, "root1");
    EXPECT_EQ(a1.get_component_in_children<part>(), nullptr);  // inactive self
    EXPECT_EQ(a1.get_component_in_children<part>(true)->label, "a1");
    // root1 has no special_part, so the search passes through the branch of a before it reaches b.
    EXPECT_EQ(root1.get_component_in_children<special_part>()->label, "b special");
    EXPECT_THAT(labels(root1.get_components_in_children<part>()), ElementsAre("root1", "a", "a2", "b", "b special"));
    EXPECT_THAT(labels(root1.get_components_in_children<part>(true)),
                ElementsAre("root1", "a", "a1", "a1x", "a2", "b", "b special"));
    EXPECT_THAT(labels(b.get_components<part>()), ElementsAre("b", "b special"));
}

TEST_F(LookupWorld, ComponentInParentSelfFirstThenUp) {
    EXPECT_EQ(a2.get_component_in_parent<part>()->label, "a2");
    EXPECT_EQ(a2.get_component_in_parent<special_part>(), nullptr);
    // a1x and a1 both count as inactive, so the walk a1x, a1, a passes over two parts before it
    // stops.
    EXPECT_EQ(a1x.get_component_in_parent<part>()->label, "a");  // the first active one up
    EXPECT_EQ(a1x.get_component_in_parent<part>(true)->label, "a1x");
    // Removes only the component. The object a1x stays in the tree, so the same search now moves
    // one step up and stops at a1.
    w.destroy(*a1x.get_component<part>());
    EXPECT_EQ(a1x.get_component_in_parent<part>(true)->label, "a1");
}

TEST_F(LookupWorld, FindByTag) {
    // Tags are set in the order b, a2, c, k, but the results follow the hierarchy: the kept k
    // first, then a2 before b. c is left out because its root is inactive.
    for (object* o : {&b, &a2, &c, &k}) o->set_tag("Enemy");
    EXPECT_EQ(w.find_with_tag("Enemy"), &k);
    EXPECT_THAT(names(w.find_all_with_tag("Enemy")), ElementsAre("k", "a2", "b"));
    EXPECT_TRUE(b.compare_tag("Enemy"));
    EXPECT_EQ(w.find_with_tag("enemy"), nullptr);
    EXPECT_EQ(root1.tag(), "Untagged");
}

// One row: a path handed to root1.find_child, and the full path from the root that the object
// found must report.
struct path_case {
    const char* path;
    const char* found;  // nullptr: nothing
};

class FindChild : public LookupWorld, public ::testing::WithParamInterface<path_case> {};

TEST_P(FindChild, FollowsAPathOfNames) {
    object* o = root1.find_child(GetParam().path);
    if (!GetParam().found) {
        EXPECT_EQ(o, nullptr);
    } else {
        // Ends the test on null, because the next line dereferences the result.
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->path(), GetParam().found);
    }
}

// Paths start at the children of root1, so "root1" itself finds nothing. An empty step matches
// nothing either, whether it comes from an empty path, a leading slash or a doubled one.
INSTANTIATE_TEST_SUITE_P(Lookup, FindChild,
                         ::testing::Values(path_case{"a", "root1/a"}, path_case{"b", "root1/b"},
                                           path_case{"a/a2", "root1/a/a2"},
                                           path_case{"a/a1/a1x", "root1/a/a1/a1x"},  // inactive included
                                           path_case{"a1", nullptr},                 // not a direct child
                                           path_case{"a/missing", nullptr}, path_case{"", nullptr},
                                           path_case{"a//a2", nullptr}, path_case{"/a", nullptr},
                                           path_case{"root1", nullptr}));

TEST_F(LookupWorld, HierarchyQueries) {
    EXPECT_EQ(a1x.parent(), &a1);
    EXPECT_EQ(&a1x.root(), &root1);
    EXPECT_EQ(root1.child_count(), 2u);
    EXPECT_EQ(root1.child(1), &b);
    // An index equal to the child count gives null rather than an error.
    EXPECT_EQ(root1.child(2), nullptr);
    EXPECT_TRUE(a1x.is_child_of(root1));
    EXPECT_FALSE(root1.is_child_of(root1));
    // Only the parent of k was passed to keep_across_loads, so being kept extends to descendants.
    EXPECT_TRUE(w.is_kept(k));
    EXPECT_FALSE(w.is_kept(a));
}

// The index asked for x, and the order of the three children afterwards.
struct sibling_case {
    int index;
    std::vector<std::string> order;
};

class SiblingIndex : public ::testing::TestWithParam<sibling_case> {};

TEST_P(SiblingIndex, IsClampedToTheSiblings) {
    world w;
    object& p = w.create_object("p");
    for (const char* n : {"x", "y", "z"}) w.create_object(n, &p);
    object& x = *p.child(0);
    // x starts at index 0 of x, y, z. Index 1 puts it between the other two, giving y, x, z; 99 is
    // clamped to 2 and gives y, z, x; -5 is clamped to 0 and changes nothing.
    x.set_sibling_index(GetParam().index);
    EXPECT_THAT(names(p.children()), ::testing::ElementsAreArray(GetParam().order));
    EXPECT_EQ(x.sibling_index(), std::clamp(GetParam().index, 0, 2));
}

INSTANTIATE_TEST_SUITE_P(Lookup, SiblingIndex,
                         ::testing::Values(sibling_case{-5, {"x", "y", "z"}}, sibling_case{0, {"x", "y", "z"}},
                                           sibling_case{1, {"y", "x", "z"}}, sibling_case{2, {"y", "z", "x"}},
                                           sibling_case{99, {"y", "z", "x"}}));

// Both roots have the same name, so the one found shows which comes first in sibling order.
TEST(Lookup, SiblingOrderOfRootsDrivesLookupOrder) {
    world w;
    object& first = w.create_object("same");
    object& second = w.create_object("same");
    EXPECT_EQ(w.find("same"), &first);
    second.set_as_first_sibling();
    EXPECT_EQ(second.sibling_index(), 0);
    EXPECT_EQ(w.find("same"), &second);
    second.set_as_last_sibling();
    EXPECT_EQ(w.find("same"), &first);
}

TEST(Lookup, SetParentRefusesCyclesWithALogLine) {
    world w;
    object& p = w.create_object("p");
    object& kid = w.create_object("kid", &p);
    // Has to exist before the refused calls so that it records both log lines.
    engine::log_capture logs;
    // The first call would put p under its own child, the second under itself. Both leave the tree
    // as it was.
    p.set_parent(&kid);
    p.set_parent(&p);
    EXPECT_EQ(logs.count("set_parent refused"), 2);
    EXPECT_EQ(kid.parent(), &p);
    EXPECT_EQ(p.parent(), nullptr);
    // A null parent turns kid into a root, placed after p, hence sibling index 1.
    kid.set_parent(nullptr);
    EXPECT_EQ(w.scene_roots().size(), 2u);
    EXPECT_EQ(kid.sibling_index(), 1);
}

TEST(Lookup, WorldRevisionMovesWithEveryWriteUpTheChainAndOnlyThen) {
    world w;
    object& old_parent = w.create_object("old");
    object& new_parent = w.create_object("new");  // written before the child: an older revision
    object& o = w.create_object("o", &old_parent);
    object& kid = w.create_object("kid", &o);
    object& other = w.create_object("other");
    engine::transform& t = o.transform();

    // Runs one write and requires the revision of o to rise strictly; the trace names the step
    // that failed.
    auto moves = [&](const char* what, auto&& write) {
        SCOPED_TRACE(what);
        std::uint64_t before = t.world_revision();
        write();
        EXPECT_GT(t.world_revision(), before);
    };
    moves("position", [&] { t.set_position({1, 2, 3}); });
    moves("local position", [&] { t.set_local_position({1, 2, 3}); });
    moves("rotation", [&] { t.set_rotation(engine::euler(0, 90, 0)); });
    moves("local rotation", [&] { t.set_local_rotation(engine::euler(0, 45, 0)); });
    moves("scale", [&] { t.set_local_scale({2, 2, 2}); });
    // A write counts even when the value does not change, so an equal revision means no write, not
    // merely an equal pose.
    moves("the same value again", [&] { t.set_local_scale({2, 2, 2}); });
    moves("a parent's write", [&] { old_parent.transform().set_local_scale({3, 1, 1}); });
    // old was written just before and new much earlier, so taking the newest revision along the
    // chain would not rise here. The change of parent has to count as a write itself.
    moves("a new parent, world pose kept", [&] { o.set_parent(&new_parent); });
    moves("a new parent, local pose kept", [&] { o.set_parent(&old_parent, false); });

    // o is back under old by now, which puts new_parent off its chain along with kid and other.
    std::uint64_t now = t.world_revision();
    (void)t.position(), (void)t.local_to_world();
    kid.transform().set_local_position({0, 1, 0});
    other.transform().set_position({5, 0, 0});
    new_parent.transform().set_position({5, 0, 0});
    EXPECT_EQ(t.world_revision(), now) << "reads and writes off the chain leave it";
    EXPECT_GT(kid.transform().world_revision(), now);
}

// Lookups by type remember the classes that are not the type asked for; asking again (and asking
// for other types of the same classes, or the same type of other classes) must give the same
// answers as the first time. An interface beside the component base is a cross cast.
struct tagged {
    virtual ~tagged() = default;
};
struct plain : engine::component {};
// Holds tagged as a second base, so a tagged pointer comes from a cast across the object, not from
// one down the component chain.
struct marked : engine::component, tagged {};
struct marked_special : marked {};

TEST(Lookup, ComponentsByTypeGiveTheSameAnswersWhenAskedAgain) {
    world w;
    object& o = w.create_object("o");
    plain& p = o.add_component<plain>();
    // Added before the plain marked, so a lookup for marked returns this derived one first.
    marked_special& ms = o.add_component<marked_special>();
    marked& m = o.add_component<marked>();
    part& pt = o.add_component<part>();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(o.get_component<plain>(), &p);
        EXPECT_EQ(o.get_component<marked>(), &ms);
        EXPECT_EQ(o.get_component<marked_special>(), &ms);
        EXPECT_EQ(o.get_component<part>(), &pt);
        EXPECT_EQ(o.get_component<special_part>(), nullptr);
        EXPECT_EQ(o.get_component<other_part>(), nullptr);
        // The cast gives the address of the tagged base inside ms, which is what the lookup has to
        // return.
        EXPECT_EQ(o.get_component<tagged>(), static_cast<tagged*>(&ms));
        EXPECT_EQ(o.get_components<tagged>(), (std::vector<tagged*>{&ms, &m}));
        // Exactly the four components added above: the object brings none of its own to this list.
        EXPECT_EQ(o.get_components<engine::component>().size(), 4u);
    }
    // A class seen before as "not a special_part" does not hide one added later.
    special_part& sp = o.add_component<special_part>();
    EXPECT_EQ(o.get_component<special_part>(), &sp);
}

// Services are looked up by type within one world. A type that was never placed gives null, and a
// second emplace of the same type makes lookups return the newer one.
TEST(Lookup, EachWorldFindsItsOwnServicesAndTheLatestOfAType) {
    struct counter {
        int n = 0;
    };
    struct other {};
    world a, b;
    EXPECT_EQ(a.service<counter>(), nullptr);
    a.emplace_service<counter>().n = 1;
    EXPECT_EQ(b.service<counter>(), nullptr);
    b.emplace_service<counter>().n = 2;
    EXPECT_EQ(a.service<counter>()->n, 1);
    EXPECT_EQ(b.service<counter>()->n, 2);
    EXPECT_EQ(a.service<other>(), nullptr);
    a.emplace_service<counter>().n = 3;  // replaces the first
    EXPECT_EQ(a.service<counter>()->n, 3);
}

}  // namespace
}  // namespace core_test
