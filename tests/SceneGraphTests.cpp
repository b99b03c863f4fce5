// The scene graph: lookups by path and index, sibling order, and world
// transforms composed through rotated and scaled parents.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "TestWorld.h"
#include "platform/Scenes.h"

namespace {
// Gives each case a chain four objects deep, Canvas/HeaderMenu/HintHolder/Text, in a world of its
// own.
struct SceneGraphTest : ::testing::Test {
    // Declared before the world, and so destroyed after it: a component that writes here as its
    // world ends still finds the list.
    std::vector<std::string> log;
    TestWorld test;
    SceneObject& canvas = test.world.CreateObject("Canvas");
    SceneObject& header = test.world.CreateObject("HeaderMenu", &canvas);
    SceneObject& holder = test.world.CreateObject("HintHolder", &header);
    SceneObject& text = test.world.CreateObject("Text", &holder);

    // The names in sibling order, so that a whole order can be compared at once and printed when
    // it is wrong.
    static std::vector<std::string> Names(const SceneObject& parent)
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            names.push_back(parent.Child(i)->Name());
        return names;
    }
};

// Positions pass through sines, cosines and float scales, so they are compared within a thousandth
// and not exactly.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}
}

// A path starts with a root's name, or with a direct child's when searched from an object. A slash
// at the end changes nothing, and a part that doesn't match gives null.
TEST_F(SceneGraphTest, PathsFindObjectsFromTheRootsAndFromAnObject)
{
    struct Case {
        const char* path;
        SceneObject* expected;
    };
    // "HeaderMenu" exists, but not as a root, so it isn't found from the top. An empty path names
    // no object.
    const Case fromRoots[] = {
        {"Canvas", &canvas},
        {"Canvas/HeaderMenu/HintHolder/Text", &text},
        {"Canvas/HeaderMenu/HintHolder/", &holder},
        {"Canvas/", &canvas},
        {"Canvas/HeaderMenu/Missing", nullptr},
        {"HeaderMenu", nullptr},
        {"", nullptr},
    };
    for (auto& item : fromRoots) {
        EXPECT_EQ(test.world.FindByPath(item.path), item.expected) << item.path;
        // The static lookup must give the same answers as the world's own.
        EXPECT_EQ(Scenes::Find(item.path), item.expected) << item.path;
    }
    // "Text" is a grandchild of the header, and a search doesn't go below the level that the path
    // names.
    const Case fromHeader[] = {
        {"HintHolder/Text", &text},
        {"HintHolder/Text/", &text},
        {"HintHolder", &holder},
        {"Text", nullptr},
    };
    for (auto& item : fromHeader)
        EXPECT_EQ(header.Find(item.path), item.expected) << item.path;
}

TEST_F(SceneGraphTest, ASecondRootOfTheSameNameIsSearchedToo)
{
    auto& other = test.world.CreateObject("Canvas");
    auto& popup = test.world.CreateObject("PopUp", &other);
    // Of two roots that both match, the one created first is found.
    EXPECT_EQ(test.world.FindByPath("Canvas"), &canvas);
    // The first Canvas has no PopUp, so the search must go on to the second and not stop at the
    // first root with the right name.
    EXPECT_EQ(test.world.FindByPath("Canvas/PopUp"), &popup);
}

TEST_F(SceneGraphTest, ChildIndexAndSiblingOrder)
{
    auto& parent = test.world.CreateObject("Parent");
    for (const char* name : {"A", "B", "C", "D"})
        test.world.CreateObject(name, &parent);
    EXPECT_EQ(parent.Child(0)->Name(), "A");
    EXPECT_EQ(parent.Child(3)->Name(), "D");
    // One past the last child gives null and no error.
    EXPECT_EQ(parent.Child(4), nullptr);
    EXPECT_EQ(parent.Child(2)->SiblingIndex(), 2);

    struct Move {
        const char* name;
        std::optional<int> index;  // none: SetAsLastSibling
        std::vector<std::string> expected;
    };
    // Each move starts from the order the one before it left. The index counts after the object is
    // taken out: B leaves D, C, A and goes in at 2, giving D, C, B, A. 99 is held to the last
    // place and -5 to the first. The last row moves an object that is already last.
    const Move moves[] = {
        {"A", std::nullopt, {"B", "C", "D", "A"}},
        {"D", 0, {"D", "B", "C", "A"}},
        {"B", 2, {"D", "C", "B", "A"}},
        {"C", 99, {"D", "B", "A", "C"}},
        {"A", -5, {"A", "D", "B", "C"}},
        {"C", std::nullopt, {"A", "D", "B", "C"}},
    };
    for (auto& move : moves) {
        SceneObject* object = parent.Find(move.name);
        ASSERT_NE(object, nullptr);
        if (move.index)
            object->SetSiblingIndex(*move.index);
        else
            object->SetAsLastSibling();
        // The -1 in a failure message stands for SetAsLastSibling, which takes no index.
        EXPECT_EQ(Names(parent), move.expected) << move.name << " to " << move.index.value_or(-1);
        // The index an object gives for itself must lead back to it through its parent.
        EXPECT_EQ(parent.Child(object->SiblingIndex()), object);
    }
}

// Follows numbers worked out by hand through two levels, with a quarter turn and unequal scales.
TEST_F(SceneGraphTest, WorldValuesComposeThroughRotatedAndScaledParents)
{
    auto& parent = test.world.CreateObject("Parent");
    parent.SetLocalPosition({100, 200, 1});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 3, 1});
    auto& child = test.world.CreateObject("Child", &parent);
    child.SetLocalPosition({10, 5, 2});
    child.SetLocalRotation(30);
    child.SetLocalScale({0.5f, 2, 1});
    auto& grandchild = test.world.CreateObject("Grandchild", &child);
    grandchild.SetLocalPosition({4, 0, 0});

    // The parent scales (10, 5) to (20, 15) and turns it a quarter
    // counter-clockwise: (-15, 20).
    ExpectNear(child.Position(), {85, 220, 3}, "child");
    // Rotations add up: 90 and 30.
    EXPECT_FLOAT_EQ(child.Rotation(), 120);
    // Scales multiply axis by axis, 2 * 0.5 and 3 * 2, whatever the rotation.
    EXPECT_FLOAT_EQ(child.WorldScale().x, 1);
    EXPECT_FLOAT_EQ(child.WorldScale().y, 6);
    // (4, 0) scaled by (1, 6) is (4, 0), turned by 120 degrees: (-2, 3.464).
    ExpectNear(grandchild.Position(), {83, 223.4641f, 3}, "grandchild");
}

TEST_F(SceneGraphTest, SetPositionRoundTripsThroughATransformedParent)
{
    auto& parent = test.world.CreateObject("Parent");
    parent.SetLocalPosition({540, 960, 0});
    parent.SetLocalRotation(-37);
    parent.SetLocalScale({1.5f, 0.75f, 1});
    auto& child = test.world.CreateObject("Child", &parent);
    // The last target is the parent's own position, where the child's local position must come out
    // as zero. The third also carries a depth.
    for (Vector3 target : {Vector3{0, 0, 0}, Vector3{700, 1300, 0}, Vector3{-20, 50, 4}, Vector3{540, 960, 0}}) {
        child.SetPosition(target);
        ExpectNear(child.Position(), target, "round trip");
    }
    // A point given in the parent's rectangle lands where the parent maps it.
    child.SetPosition({600, 900, 0});
    Vector2 local = child.LocalPosition().XY();
    // LocalToScreen must map the child's local position to the point just set, and ScreenToLocal
    // must undo it.
    Vector2 back = parent.LocalToScreen(local);
    EXPECT_NEAR(back.x, 600, 1e-3);
    EXPECT_NEAR(back.y, 900, 1e-3);
    Vector2 there = parent.ScreenToLocal({600, 900});
    EXPECT_NEAR(there.x, local.x, 1e-3);
    EXPECT_NEAR(there.y, local.y, 1e-3);
}

// The two parents differ in place, angle and scale, so keeping the local position by mistake would
// move the item visibly.
TEST_F(SceneGraphTest, SetParentKeepsTheWorldPosition)
{
    auto& from = test.world.CreateObject("From");
    from.SetLocalPosition({100, 100, 0});
    from.SetLocalRotation(45);
    from.SetLocalScale({2, 2, 1});
    auto& to = test.world.CreateObject("To");
    to.SetLocalPosition({-300, 50, 0});
    to.SetLocalRotation(-120);
    to.SetLocalScale({0.5f, 4, 1});
    auto& item = test.world.CreateObject("Item", &from);
    item.SetLocalPosition({30, -10, 0});
    // Noted before the first move, and compared after both of them.
    Vector3 world = item.Position();

    item.SetParent(&to);
    EXPECT_EQ(item.Parent(), &to);
    EXPECT_EQ(to.Find("Item"), &item);
    EXPECT_EQ(from.ChildCount(), 0u);
    ExpectNear(item.Position(), world, "under the new parent");

    // A null parent makes the object a root, which a path can then find by its own name.
    item.SetParent(nullptr);
    EXPECT_EQ(item.Parent(), nullptr);
    EXPECT_EQ(test.world.FindByPath("Item"), &item);
    ExpectNear(item.Position(), world, "as a root");
}

TEST_F(SceneGraphTest, SetParentRefusesACycleAndFollowsTheNewParentsActivity)
{
    text.AddComponent<RecordingComponent>(&log);
    // Drops what adding the component recorded, so that only the changes of parent are compared.
    log.clear();

    // The text lies below the header, two levels down. The move is refused and the header stays
    // where it was.
    header.SetParent(&text);
    EXPECT_EQ(header.Parent(), &canvas) << "an object cannot move under its own child";

    auto& hidden = test.world.CreateObject("Hidden");
    hidden.SetActive(false);
    // Moving under an inactive parent disables the component though the text's own flag is
    // unchanged, and moving back enables it. Each must be told exactly once.
    text.SetParent(&hidden);
    EXPECT_FALSE(text.ActiveInHierarchy());
    text.SetParent(&holder);
    EXPECT_TRUE(text.ActiveInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"Disabled", "Enabled"}));
}

TEST_F(SceneGraphTest, WorldValuesReadEarlierFollowEveryLaterChangeAbove)
{
    // World values are kept between reads; each change above the read
    // object must show in the next read, as it does in a tree never read.
    struct Case {
        const char* change;
        // A plain function pointer, so the same change can be made to both trees.
        void (*apply)(SceneObject& top, SceneObject& middle, SceneObject& other);
    };
    const Case cases[] = {
        {"top moved",
            [](SceneObject& top, SceneObject&, SceneObject&) {
                top.SetLocalPosition({40, -70, 2});
            }},
        {"top turned", [](SceneObject& top, SceneObject&, SceneObject&) { top.Rotate(25); }},
        {"top scaled",
            [](SceneObject& top, SceneObject&, SceneObject&) {
                top.SetLocalScale({3, 0.5f, 1});
            }},
        {"middle placed on the screen",
            [](SceneObject&, SceneObject& middle, SceneObject&) {
                middle.SetPosition({5, 5, 0});
            }},
        {"middle turned to an angle", [](SceneObject&, SceneObject& middle, SceneObject&) { middle.SetLocalRotation(-60); }},
        {"middle moved under another parent",
            [](SceneObject&, SceneObject& middle, SceneObject& other) {
                // A move keeps the world position, so a new local position follows to give the
                // middle object a place under its new parent.
                middle.SetParent(&other);
                middle.SetLocalPosition({1, 2, 0});
            }},
        {"middle kept across scene loads", [](SceneObject&, SceneObject& middle, SceneObject&) { middle.MarkPersistent(); }},
    };
    for (const Case& item : cases) {
        // Builds the same tree on each call, so two worlds differ only in whether they were read
        // before the change.
        auto build = [](TestWorld& world) {
            auto& top = world.world.CreateObject("Top");
            top.SetLocalPosition({100, 200, 0});
            top.SetLocalRotation(90);
            top.SetLocalScale({2, 2, 1});
            auto& middle = world.world.CreateObject("Middle", &top);
            middle.SetLocalPosition({10, 0, 0});
            middle.SetLocalRotation(15);
            auto& leaf = world.world.CreateObject("Leaf", &middle);
            leaf.SetLocalPosition({0, 30, 1});
            leaf.SetLocalScale({1, 2, 1});
            auto& other = world.world.CreateObject("Other");
            other.SetLocalPosition({-500, 300, 0});
            other.SetLocalRotation(180);
            other.SetLocalScale({0.25f, 4, 1});
            return std::array<SceneObject*, 4>{&top, &middle, &leaf, &other};
        };
        TestWorld readBefore;
        auto [top, middle, leaf, other] = build(readBefore);
        // This read is what fills the kept values. Without it nothing could be out of date later.
        Vector3 stale = leaf->Position();
        // 90 from the top and 15 from the middle. It also makes sure the rotation has been read.
        ASSERT_FLOAT_EQ(leaf->Rotation(), 105) << item.change;
        item.apply(*top, *middle, *other);

        TestWorld neverRead;
        auto [freshTop, freshMiddle, freshLeaf, freshOther] = build(neverRead);
        // The tree never read works its values out after the change, so it serves as the measure
        // for the other.
        item.apply(*freshTop, *freshMiddle, *freshOther);
        ExpectNear(leaf->Position(), freshLeaf->Position(), item.change);
        EXPECT_NEAR(leaf->Rotation(), freshLeaf->Rotation(), 1e-3) << item.change;
        ExpectNear(leaf->WorldScale(), freshLeaf->WorldScale(), item.change);
        Vector2 corner = leaf->LocalToScreen({50, 50});
        Vector2 freshCorner = freshLeaf->LocalToScreen({50, 50});
        EXPECT_NEAR(corner.x, freshCorner.x, 1e-3) << item.change;
        EXPECT_NEAR(corner.y, freshCorner.y, 1e-3) << item.change;
        // Guards against a change that does nothing, after which both trees would agree and prove
        // nothing. At least one of the leaf's place, its angle of 105 or its scale of 2 must
        // differ from before.
        EXPECT_FALSE(leaf->Position().x == stale.x && leaf->Position().y == stale.y && leaf->Rotation() == 105
            && leaf->WorldScale().x == 2)
            << item.change << ": the change must reach the leaf";
    }
}
