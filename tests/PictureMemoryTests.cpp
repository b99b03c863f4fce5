// Pictures cost memory only while something shows them: vector pictures are
// rasterized at the size asked for, and a picture nobody holds is freed.
#include <gtest/gtest.h>

#include <fstream>

#include "app/Harness.h"
#include "engine/ResourceStore.h"
#include "platform/Picture.h"

namespace {
// Each test gets its own folder with three pictures: one with a stated size, one with only a view
// box and one that cannot be decoded. The tests then open their own store on that folder.
class PictureMemory : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(assets.Path() / "Pictures");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a store reads it. The ellipse touches all four edges, which leaves the
        // corners transparent.
        std::ofstream(assets.Path() / "Pictures" / "disc.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)"
               R"(<ellipse cx="100" cy="50" rx="100" ry="50" fill="#ff0000"/></svg>)";
        std::ofstream(assets.Path() / "Pictures" / "unsized.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 30"><rect width="40" height="30"/></svg>)";
        std::ofstream(assets.Path() / "Pictures" / "broken.png") << "not a png at all";
    }
    TemporaryFolder assets{"outwit-pictures"};
};
}

TEST_F(PictureMemory, AVectorPictureIsRasterizedAtTheSizeAskedForAndKeepsItsOwnSize)
{
    ResourceStore store(assets.Path());
    Picture disc = store.LoadPicture("Pictures/disc");
    EXPECT_EQ(disc.Width(), 200);
    EXPECT_EQ(disc.Height(), 100);
    // Half the picture's own size in both directions, made from the same data the picture holds.
    PicturePixels small = ResourceStore::Rasterize(*disc.Data(), 50, 25);
    EXPECT_EQ(small.width, 50);
    EXPECT_EQ(small.height, 25);
    // Four bytes to a pixel. This check must stop the test on failure, because the lines below
    // index into the bytes.
    ASSERT_EQ(small.rgba.size(), 50u * 25u * 4u);
    // The middle is the ellipse's red, the corner is outside it.
    EXPECT_EQ(small.rgba[(12 * 50 + 25) * 4], 255);
    // Byte 3 is the alpha of the first pixel. The red byte read before it is at (12 * 50 + 25) * 4
    // = 2500, which is row 12, column 25.
    EXPECT_EQ(small.rgba[3], 0);
    // A size unsaid in the file is learnt by rasterizing it once.
    EXPECT_EQ(store.LoadPicture("Pictures/unsized").Width(), 40);
}

TEST_F(PictureMemory, HitTestsReadAnAlphaMaskOfTheFilesSize)
{
    ResourceStore store(assets.Path());
    Picture disc = store.LoadPicture("Pictures/disc");
    EXPECT_GT(disc.AlphaAt(0.5f, 0.5f), 0.9f);
    // The position is given as fractions of the size: 0.01 of 200 by 100 is about (2, 1), well
    // outside the ellipse.
    EXPECT_LT(disc.AlphaAt(0.01f, 0.01f), 0.1f);
    // One alpha value for each pixel of the file's own size, without colours.
    EXPECT_EQ(disc.Data()->alpha.size(), 200u * 100u);
}

TEST_F(PictureMemory, APictureNobodyHoldsIsFreedAndLoadsAgainOnDemand)
{
    ResourceStore store(assets.Path());
    {
        Picture first = store.LoadPicture("Pictures/disc");
        Picture again = store.LoadPicture("Pictures/disc");
        EXPECT_TRUE(first == again) << "one picture for one name while it is in use";
        // Two handles but one picture: the count is of pictures, not of those who hold them.
        EXPECT_EQ(store.PicturesInUse(), 1u);
    }
    // Both handles went out of scope while the store lives on, so the store's own bookkeeping must
    // not keep a picture alive.
    EXPECT_EQ(store.PicturesInUse(), 0u);
    EXPECT_EQ(store.LoadPicture("Pictures/disc").Width(), 200);
}

TEST_F(PictureMemory, AFileThatCannotBeRasterizedBecomesMissing)
{
    ResourceStore store(assets.Path());
    Picture broken = store.LoadPicture("Pictures/broken");
    EXPECT_EQ(broken.Width(), 0);
    // A failed load still gives a picture with data to look at; the failure shows in its flag and
    // its zero width.
    EXPECT_TRUE(broken.Data()->missing);
    EXPECT_TRUE(ResourceStore::Rasterize(*broken.Data(), 10, 10).rgba.empty());
}
