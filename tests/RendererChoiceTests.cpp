// The desktop window's renderer follows what the machine has.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/desktop/RendererChoice.h"

namespace {
// Checks how the renderer choice weighs a device folder's contents against SDL_RENDER_DRIVER. Each
// test fills a scratch folder that stands for the machine's devices, and the variable is cleared
// before the test and put back after it, so the caller's environment cannot decide a result.
class RendererChoiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (const char* asked = std::getenv("SDL_RENDER_DRIVER"))
            saved_ = asked;
        unsetenv("SDL_RENDER_DRIVER");
        std::filesystem::create_directories(devices_);
    }
    void TearDown() override
    {
        // An empty saved_ stands for a variable that was not set, so it is removed again rather
        // than set to nothing.
        if (saved_.empty())
            unsetenv("SDL_RENDER_DRIVER");
        else
            setenv("SDL_RENDER_DRIVER", saved_.c_str(), 1);
        std::filesystem::remove_all(devices_);
    }
    std::filesystem::path devices_ = std::filesystem::temp_directory_path() / ("outwit-dri-" + std::to_string(getpid()));
    std::string saved_;
};
}

TEST_F(RendererChoiceTest, NoRenderNodeMeansSoftware)
{
    // The temporary stream leaves an empty file behind; the name is what counts.
    std::ofstream(devices_ / "card0");
    EXPECT_TRUE(ChooseRenderer(devices_).software);
    EXPECT_TRUE(ChooseRenderer(devices_ / "missing").software);
}

TEST_F(RendererChoiceTest, ARenderNodeKeepsTheAcceleratedRenderer)
{
    std::ofstream(devices_ / "renderD128");
    EXPECT_FALSE(ChooseRenderer(devices_).software);
}

TEST_F(RendererChoiceTest, AnExplicitDriverWins)
{
    std::ofstream(devices_ / "renderD128");
    setenv("SDL_RENDER_DRIVER", "software", 1);
    EXPECT_TRUE(ChooseRenderer(devices_).software);
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    EXPECT_FALSE(ChooseRenderer(devices_ / "missing").software);
}
