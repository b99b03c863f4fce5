// A sound's length comes from its file's header, so timing a sound (a
// player that stops at its end, a looping one that wraps) never decodes it:
// a headless run plays nothing and needs no audio library.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "app/Harness.h"
#include "engine/ResourceStore.h"
#include "platform/Picture.h"

namespace {
// The helpers build wave files byte by byte in memory, so a case can pair a header with samples
// that agree with it or not. Chunk frames a body with its name and size, Format describes the
// samples, and Wave puts the RIFF header around the result. The table test writes each file to
// disk and asks ResourceStore for its seconds; the other test loads a clip through the store and
// checks that its length is known while the samples stay undecoded.
std::string Little(std::uint32_t value, int bytes)
{
    std::string out;
    // Low byte first: 22050 is 0x5622, so two bytes come out as 22, then 56 in hex.
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xff);
    return out;
}

std::string Chunk(const std::string& id, const std::string& body)
{
    std::string chunk = id + Little(static_cast<std::uint32_t>(body.size()), 4) + body;
    // Chunks start at even offsets, so an odd body gets a padding byte that the size field leaves
    // out: "odd" states 3 and takes 4.
    return body.size() % 2 ? chunk + '\0' : chunk;
}

std::string Format(int channels, std::uint32_t rate, int bits)
{
    int block = channels * bits / 8;
    return Chunk("fmt ",
        Little(1, 2) + Little(channels, 2) + Little(rate, 4) + Little(rate * block, 4) + Little(block, 2) + Little(bits, 2));
}

std::string Wave(const std::string& chunks)
{
    return "RIFF" + Little(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

struct LengthCase {
    const char* what;
    std::string file;
    double seconds;  // negative: not readable by its header
};
}

TEST(SoundLength, ComesFromTheHeader)
{
    const std::string halfSecondMono(11025 * 2, '\0');
    // In the cut-short case the header claims 88200 bytes, 2 s at 44100 bytes a second, but 22050
    // follow, hence 0.5.
    const LengthCase cases[] = {
        {"16-bit mono at 22,050 Hz", Wave(Format(1, 22050, 16) + Chunk("data", halfSecondMono)), 0.5},
        {"16-bit stereo at 44,100 Hz", Wave(Format(2, 44100, 16) + Chunk("data", std::string(44100 * 4, '\0'))), 1.0},
        {"a list chunk of odd size before the samples",
            Wave(Format(1, 22050, 16) + Chunk("LIST", "odd") + Chunk("data", halfSecondMono)), 0.5},
        {"cut short: what is there counts", Wave(Format(1, 22050, 16) + "data" + Little(44100 * 2, 4) + halfSecondMono), 0.5},
        {"samples before any format", Wave(Chunk("data", halfSecondMono) + Format(1, 22050, 16)), -1},
        {"not a wave file", "ID3 and then some", -1},
        {"empty", "", -1},
    };
    TemporaryFolder folder{"outwit-sounds"};
    for (auto& test : cases) {
        SCOPED_TRACE(test.what);
        auto file = folder.Path() / "sound.wav";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // it is read.
        std::ofstream(file, std::ios::binary) << test.file;
        auto seconds = ResourceStore::WavSeconds(file);
        if (test.seconds < 0) {
            EXPECT_FALSE(seconds);
        } else {
            ASSERT_TRUE(seconds);
            EXPECT_DOUBLE_EQ(*seconds, test.seconds);
        }
    }
}

TEST(SoundLength, AClipIsTimedWithoutItsSamples)
{
    TemporaryFolder assets{"outwit-sounds"};
    std::filesystem::create_directories(assets.Path() / "Sounds");
    std::ofstream(assets.Path() / "Sounds" / "beep.wav", std::ios::binary)
        << Wave(Format(1, 22050, 16) + Chunk("data", std::string(22050 * 2 * 3, '\0')));
    ResourceStore store(assets.Path());
    SoundClip clip = store.LoadSound("Sounds/beep");
    EXPECT_DOUBLE_EQ(clip.Duration(), 3.0);
    EXPECT_FALSE(clip.Data()->decoded);
    EXPECT_TRUE(clip.Data()->samples.empty());
    EXPECT_EQ(store.LoadSound("Sounds/none").Duration(), 0);
}
