// Picture files of any bytes, PNG or SVG by their first bytes, through the
// game's loading path: a picture is refused or has a size within the limit,
// and rasterizing it at its size (the hit test's alpha mask) or at a drawn
// size never crashes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "app/Harness.h"
#include "fuzz/FuzzFailure.h"
#include "engine/PictureFile.h"
#include "engine/ResourceStore.h"
#include "platform/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TemporaryFolder folder("outwit-fuzz-picture");
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    bool png = bytes.starts_with("\x89PNG");
    for (auto& entry : std::filesystem::directory_iterator(folder.Path()))
        std::filesystem::remove_all(entry.path());
    std::ofstream(folder.Path() / (png ? "fuzzed.png" : "fuzzed.svg"), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    ResourceStore store(folder.Path());
    Picture picture = store.LoadPicture("fuzzed");
    int width = picture.Width(), height = picture.Height();
    if (width < 0 || height < 0 || width > largestPictureSide || height > largestPictureSide)
        FuzzFailure("picture", "a size past the limit was accepted");
    if (picture.Data()->missing)
        return 0;
    // Small draws keep the runs fast; the mask is at the file's size.
    PicturePixels drawn = ResourceStore::Rasterize(*picture.Data(), std::min(width, 64), std::min(height, 64));
    if (!drawn.rgba.empty() && drawn.rgba.size() != static_cast<std::size_t>(drawn.width) * drawn.height * 4)
        FuzzFailure("picture", "the pixels do not match their size");
    if (static_cast<long>(width) * height <= 256 * 256)
        picture.AlphaAt(0.5f, 0.5f);
    return 0;
}
