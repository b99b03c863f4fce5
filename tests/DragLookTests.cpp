// What a carried item looks like, drawn only: a press lifts nothing; once the
// finger carries it, it is drawn a little larger over its shadow, and the
// drop area that would take it glows while it hovers there, and only that
// area; let go, it is drawn as before. Its object never changes size, so
// hits and the detectors see the scene as it is. On real levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "app/AnimationClips.h"
#include "app/DrawList.h"
#include "app/Harness.h"
#include "engine/ResourceStore.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"

namespace {
struct CarryCase {
    const char* name;
    const char* scene;
    const char* item;
    const char* area;
    bool areaTakesIt;
};

void Expect(const ScriptOutcome& outcome) { ASSERT_TRUE(outcome) << outcome.Message(); }

std::string Point(Vector2 at) { return "[" + std::to_string(at.x) + ", " + std::to_string(at.y) + "]"; }

class DragLookTest : public ::testing::TestWithParam<CarryCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Start(GetParam().scene)) << game.StartFailure();
        ASSERT_TRUE(game.Frames(2));
    }
    std::vector<DrawItem> Drawn()
    {
        AnimationClips clips(game.Session().Resources());
        return CollectDrawItems(game.GetWorld(), clips);
    }
    // The items that draw the carried item's picture, in drawing order.
    std::vector<DrawItem> ItemDrawn()
    {
        const PictureData* picture = game.On<Image>(GetParam().item).picture.Data();
        std::vector<DrawItem> found;
        for (auto& item : Drawn())
            if (item.picture.get() == picture)
                found.push_back(item);
        return found;
    }
    bool Glows()
    {
        const PictureData* glow = game.Session().Resources().LoadPicture("Pictures/Ui/drop_glow").Data();
        for (auto& item : Drawn())
            if (item.picture.get() == glow)
                return true;
        return false;
    }
    void MoveTo(Vector2 at)
    {
        Expect(game.Do(R"({"move": )" + Point(at) + "}"));
        Expect(game.Frames(1));
    }

    TemporaryFolder profile{"outwit-drag-look"};
    Harness game{HarnessOptions{.profile = profile.Path()}};
};
}

TEST_P(DragLookTest, TheCarriedItemLiftsAndOnlyAnAreaThatWouldTakeItGlows)
{
    const CarryCase& c = GetParam();
    SceneObject& item = game.At(c.item);
    Vector2 home = item.Position().XY();
    Vector2 over = game.At(c.area).Position().XY();
    std::vector<DrawItem> resting = ItemDrawn();
    ASSERT_EQ(resting.size(), 1u);

    Expect(game.Do(R"({"press": )" + Point(home) + "}"));
    Expect(game.Frames(1));
    EXPECT_EQ(ItemDrawn().size(), 1u) << "a press lifts nothing";

    MoveTo(home + Vector2{0, 80});
    std::vector<DrawItem> carried = ItemDrawn();
    ASSERT_EQ(carried.size(), 2u) << "its shadow, then the item";
    EXPECT_EQ(carried[0].color.r, 0);
    EXPECT_LT(carried[0].color.a, carried[1].color.a);
    EXPECT_LT(carried[0].centre.y, carried[1].centre.y) << "the shadow falls below it";
    EXPECT_NEAR(carried[1].size.x, resting[0].size.x * 1.08f, 0.5f);
    EXPECT_FALSE(Glows()) << "not over the area yet";

    MoveTo(over);
    EXPECT_EQ(Glows(), c.areaTakesIt);
    EXPECT_FLOAT_EQ(item.LocalScale().x, 1) << "drawn larger, the object keeps its size";

    MoveTo(home + Vector2{0, 80});
    EXPECT_FALSE(Glows()) << "off the area again";
    Expect(game.Do(R"({"release": true})"));
    Expect(game.Frames(1));
    std::vector<DrawItem> letGo = ItemDrawn();
    ASSERT_EQ(letGo.size(), 1u);
    EXPECT_NEAR(letGo[0].size.x, resting[0].size.x, 0.5f);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Detectors, DragLookTest, ::testing::Values(
    CarryCase{"TheAnswerOverItsArea", "Level11", "CanvasLevel/Puzzle/Scarf", "CanvasLevel/Puzzle/Snowman", true},
    CarryCase{"AnItemTheAreaTakesThoughItIsWrong", "Level11", "CanvasLevel/Puzzle/HairDryer", "CanvasLevel/Puzzle/Snowman", true},
    CarryCase{"TheNextItemInOrder", "Level12", "CanvasLevel/Puzzle/Trousers", "CanvasLevel/Puzzle/Hero", true},
    CarryCase{"AnItemOutOfOrderIsRefused", "Level12", "CanvasLevel/Puzzle/Cape", "CanvasLevel/Puzzle/Hero", false}),
    CaseName());
// clang-format on
