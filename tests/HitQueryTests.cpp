// The UI hit query: everything under a point that catches hits, front-most
// first, with hidden groups, pictures' alpha and transformed rectangles.
#include <gtest/gtest.h>

#include <functional>

#include "TestWorld.h"
#include "engine/PointerDispatch.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/TextLabel.h"
#include "platform/UiHits.h"

namespace {
using Names = std::vector<std::string>;

struct HitQueryTest : ::testing::Test {
    ResourceStore pictures{OUTWIT_TEST_DATA "/scenes"};
    TestWorld test;

    // Forwards to the world's helper and adds the usual size of 100 by 100 and no parent, so most
    // calls need just a name and a centre.
    SceneObject& Box(const std::string& name, Vector2 centre, Vector2 size = {100, 100}, SceneObject* parent = nullptr)
    {
        return test.Box(name, centre, size, parent);
    }

    // Reduces the hits to names, front-most first, so a test can compare them in one line. Each
    // query made through here also checks that depths fall strictly from one hit to the next; two
    // equal depths would fail.
    Names Query(Vector2 point)
    {
        std::vector<UiHit> hits;
        test.world.Pointers().Query(point, hits);
        Names names;
        for (std::size_t i = 0; i < hits.size(); ++i) {
            names.push_back(hits[i].object->Name());
            if (i > 0) {
                EXPECT_LT(hits[i].depth, hits[i - 1].depth) << "depth must fall from front to back";
            }
        }
        return names;
    }
};
}

TEST_F(HitQueryTest, FrontMostComesFirst)
{
    // Back covers x from 400 to 600, BackChild 450 to 550 and Front 470 to 570. So x = 510 hits
    // all three, 420 hits Back alone, 560 lies past BackChild but still in Front and Back, and 700
    // misses everything. A child lies in front of its parent, and a later root in front of an
    // earlier one.
    auto& back = Box("Back", {500, 500}, {200, 200});
    Box("BackChild", {500, 500}, {100, 100}, &back);
    Box("Front", {520, 500});
    EXPECT_EQ(Query({510, 500}), (Names{"Front", "BackChild", "Back"}));
    EXPECT_EQ(Query({420, 500}), (Names{"Back"}));
    EXPECT_EQ(Query({560, 500}), (Names{"Front", "Back"}));
    EXPECT_EQ(Query({700, 500}), Names{});

    // The facade the game uses gives the same answer, and refills the list.
    std::vector<UiHit> hits{{nullptr, 99}, {nullptr, 98}};
    UiHits::Query({510, 500}, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits.front().object->Name(), "Front");
}

TEST_F(HitQueryTest, HiddenOrSilentObjectsCatchNothing)
{
    struct Case {
        const char* what;
        std::function<void(SceneObject& cover, SceneObject& coverChild)> change;
        Names expected;
    };
    // The query point (505, 505) lies inside all three boxes, so a name missing from the result is
    // due to the change alone. Switching off an object or hiding its group removes the whole
    // subtree, while changing an Image affects that one object and leaves its children hittable.
    const Case cases[] = {
        {"all catch", [](SceneObject&, SceneObject&) {}, {"CoverChild", "Cover", "Behind"}},
        {"an inactive object hides its subtree", [](SceneObject& cover, SceneObject&) { cover.SetActive(false); }, {"Behind"}},
        {"an inactive child", [](SceneObject&, SceneObject& child) { child.SetActive(false); }, {"Cover", "Behind"}},
        {"a group that does not block the pointer hides its subtree",
            [](SceneObject& cover, SceneObject&) { cover.AddComponent<PanelGroup>().Hide(); }, {"Behind"}},
        {"a shown group lets everything catch", [](SceneObject& cover, SceneObject&) { cover.AddComponent<PanelGroup>().Show(); },
            {"CoverChild", "Cover", "Behind"}},
        {"a disabled group hides nothing",
            [](SceneObject& cover, SceneObject&) {
                auto& group = cover.AddComponent<PanelGroup>();
                // Hidden first and then disabled: the group still holds its hidden state, but a
                // disabled component must have no effect on the query.
                group.Hide();
                group.SetEnabled(false);
            },
            {"CoverChild", "Cover", "Behind"}},
        {"an image that does not catch hits is skipped, not its children",
            [](SceneObject& cover, SceneObject&) { cover.GetComponent<Image>()->catchesHits = false; }, {"CoverChild", "Behind"}},
        {"a disabled image", [](SceneObject& cover, SceneObject&) { cover.GetComponent<Image>()->SetEnabled(false); },
            {"CoverChild", "Behind"}},
        {"a destroyed object is gone at once", [](SceneObject& cover, SceneObject&) { cover.Destroy(); }, {"Behind"}},
        {"a text label catches only when told",
            [](SceneObject&, SceneObject& child) {
                // The child's own image is silenced first, so that a hit on the child could come
                // from the label alone.
                child.GetComponent<Image>()->catchesHits = false;
                child.AddComponent<TextLabel>();
            },
            {"Cover", "Behind"}},
        {"a text label told to catch",
            [](SceneObject&, SceneObject& child) {
                child.GetComponent<Image>()->catchesHits = false;
                child.AddComponent<TextLabel>().catchesHits = true;
            },
            {"CoverChild", "Cover", "Behind"}},
    };
    for (auto& item : cases) {
        // Each case starts from an empty world; otherwise boxes from the case before would add
        // their names. Behind is created first and is therefore the rearmost.
        test.world.Clear();
        Box("Behind", {500, 500}, {300, 300});
        auto& cover = Box("Cover", {500, 500});
        auto& child = Box("CoverChild", {500, 500}, {50, 50}, &cover);
        item.change(cover, child);
        EXPECT_EQ(Query({505, 505}), item.expected) << item.what;
    }
}

TEST_F(HitQueryTest, AMinimumHitAlphaTestsThePicturesPixels)
{
    // The picture's left half has alpha 0.4, its right half 0.6.
    struct Case {
        float minimumHitAlpha;
        Vector2 point;
        Names expected;
    };
    // Cover spans x from 400 to 600, so x = 450 is a quarter of the way across, in the half with
    // alpha 0.4, and 550 is in the half with 0.6. With a minimum of 0.5 the first lets the pointer
    // through to Behind and the second catches it; with 0.3 both halves would catch. A minimum of
    // 0 accepts the pixel at 450. The point at 620 is outside Cover whatever its pixels hold.
    const Case cases[] = {
        {0.5f, {450, 500}, {"Behind"}},
        {0.5f, {550, 500}, {"Cover", "Behind"}},
        {0.5f, {405, 460}, {"Behind"}},
        {0.5f, {595, 540}, {"Cover", "Behind"}},
        {0.3f, {450, 500}, {"Cover", "Behind"}},
        {0.7f, {550, 500}, {"Behind"}},
        {0.0f, {450, 500}, {"Cover", "Behind"}},
        {0.5f, {620, 500}, {"Behind"}},
    };
    Box("Behind", {500, 500}, {400, 400});
    auto& cover = Box("Cover", {500, 500}, {200, 100});
    auto& image = *cover.GetComponent<Image>();
    image.picture = pictures.LoadPicture("Pictures/halves");
    // Checks that the picture was really loaded, since the cases below depend on its pixels.
    ASSERT_EQ(image.picture.Width(), 8);
    for (auto& item : cases) {
        // The same image is reused with a new minimum, so the query has to read the current value
        // and not one remembered from an earlier case.
        image.minimumHitAlpha = item.minimumHitAlpha;
        EXPECT_EQ(Query(item.point), item.expected)
            << "tolerance " << item.minimumHitAlpha << " at " << item.point.x << ", " << item.point.y;
    }

    // Turned half way round, the transparent half is on the right.
    cover.SetLocalRotation(180);
    image.minimumHitAlpha = 0.5f;
    EXPECT_EQ(Query({450, 500}), (Names{"Cover", "Behind"}));
    EXPECT_EQ(Query({550, 500}), (Names{"Behind"}));
}

TEST_F(HitQueryTest, RotatedScaledAndPivotedRectangles)
{
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> shape;
        Vector2 inside;
        Vector2 outside;
    };
    // Each outside point is chosen to fail if one step of the transform were ignored. The upright
    // bar covers x 480 to 520 and y 400 to 600, so (590, 500) would hit only without the turn. The
    // turned square reaches 50 times the root of 2, about 70.7, along the axes: 69 above the
    // centre is inside, while (548, 548) is about 68 out along the diagonal, where the edge is
    // just 50 away.
    const Case cases[] = {
        {"a wide bar turned upright",
            [](SceneObject& box) {
                box.SetSize({200, 40});
                box.SetLocalRotation(90);
            },
            {500, 590}, {590, 500}},
        {"a square turned 45 degrees covers its diagonal, not its corners", [](SceneObject& box) { box.SetLocalRotation(45); },
            {500, 569}, {548, 548}},
        {"scaled wide and flat",
            [](SceneObject& box) {
                // The box becomes 200 wide and 50 high, so it spans y 475 to 525, and y = 540,
                // which the unscaled box covers, is outside.
                box.SetLocalScale({2, 0.5f, 1});
            },
            {590, 500}, {500, 540}},
        {"a pivot at the bottom-left corner",
            [](SceneObject& box) {
                // The position now marks the bottom-left corner, so the box spans 500 to 600 both
                // ways instead of 450 to 550.
                box.SetPivot({0, 0});
            },
            {590, 590}, {490, 490}},
        {"under a turned and scaled parent",
            [this](SceneObject& box) {
                auto& parent = test.world.CreateObject("Parent");
                parent.SetPosition({500, 500, 0});
                parent.SetLocalRotation(90);
                parent.SetLocalScale({2, 2, 1});
                box.SetParent(&parent);
                // The offset of 100 is doubled by the parent's scale and turned upright, which
                // puts the centre at (500, 700). The box is scaled as well and spans y 600 to 800,
                // so y = 790 hits. Without the parent's scale on its size it would end at 750.
                box.SetLocalPosition({100, 0, 0});
            },
            {500, 790}, {500, 500}},
    };
    for (auto& item : cases) {
        test.world.Clear();
        auto& box = Box("Box", {500, 500});
        item.shape(box);
        EXPECT_EQ(Query(item.inside), Names{"Box"}) << item.what;
        EXPECT_EQ(Query(item.outside), Names{}) << item.what;
    }
}

TEST_F(HitQueryTest, CanvasSortOrderOrdersTheRoots)
{
    // Makes a root with a Canvas and a panel inside it. The panel is what the query reports; the
    // root has no image of its own to catch the pointer.
    auto canvas = [&](const std::string& name, int sortOrder) -> SceneObject& {
        auto& root = test.world.CreateObject(name);
        root.AddComponent<Canvas>().sortOrder = sortOrder;
        Box(name + "Panel", {540, 960}, {300, 300}, &root);
        return root;
    };
    canvas("Top", 5);
    canvas("Middle", 0);
    Box("Loose", {540, 960});
    canvas("Bottom", -1);
    auto& kept = canvas("Kept", 0);
    kept.MarkPersistent();
    test.world.Step(1.0 / 60);
    // Equal sort orders keep the roots' order, the persistent ones first.
    EXPECT_EQ(Query({540, 960}), (Names{"TopPanel", "Loose", "MiddlePanel", "KeptPanel", "BottomPanel"}));
}
