// Pictures the game refuses before any decoder sees them, through the real
// loading path: a picture of any bytes loads as a placeholder or as itself,
// never aborting, hanging or taking gigabytes, and a refusal names the file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/Harness.h"
#include "engine/MemorySettings.h"
#include "engine/PictureFile.h"
#include "engine/ResourceStore.h"
#include "engine/World.h"
#include "platform/Picture.h"
#include "CaseName.h"

namespace {
// Wraps the attributes and body in a root element that carries the SVG namespace. The default body
// is one plain rectangle, so a case about size or units alone passes just the attributes.
std::string Svg(const std::string& rootAttributes, const std::string& body = "<rect width=\"10\" height=\"10\"/>")
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + rootAttributes + ">" + body + "</svg>";
}

// A PNG's signature and header chunk stating the size; no pixels follow.
std::string PngHeader(std::uint32_t width, std::uint32_t height, std::size_t padding = 0)
{
    // The length 16 is passed explicitly because the text holds NUL bytes, at which a plain C
    // string would end: 8 bytes of signature, 4 of chunk length (13, high byte first) and 4 of
    // chunk type.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the high byte first, width before height: 24000 is 0x5DC0 and goes
    // out as 00 00 5D C0.
    for (std::uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            png += static_cast<char>((side >> shift) & 0xff);
    // Bit depth 8, colour type 6 (red, green, blue, alpha), then compression, filter and interlace
    // methods 0. With the 8 bytes of size they make up the 13 the chunk length promises.
    png += std::string("\x08\x06\0\0\0", 5);
    png += std::string(4, '\0');  // the chunk's check sum
    // Without padding the result is 33 bytes: 16 + 8 + 5 + 4. Padding only makes the file longer;
    // the stated size stays the same.
    return png + std::string(padding, '\0');
}

// A 2 x 1 PNG, red then transparent, as a paint program writes it.
std::string SmallPng()
{
    // Declared as unsigned char because values above 0x7f would be narrowing errors in a braced
    // list of signed chars.
    static const unsigned char bytes[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00,
        0x00, 0x00, 0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x44, 0x0c, 0x0c, 0x00, 0x0c, 0xfc,
        0x01, 0xff, 0x5c, 0xfd, 0x14, 0x95, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // The size comes from the array, since the data holds zero bytes and a string built from the
    // pointer alone would stop at the first of them.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// One file to load and what must come of it. The bytes are written exactly as given, so they may
// disagree with the extension, as in the case of GIF bytes in a .png.
struct PictureCase {
    const char* name;
    const char* extension;
    std::string bytes;
    // Empty: the picture loads; otherwise part of the refusal.
    std::string refusal;
    // Read only when refusal is empty, so the refused cases leave both sizes at zero.
    int width = 0;
    int height = 0;
};

class BadPicture : public ::testing::TestWithParam<PictureCase> { };
}

// Writes the bytes to disk, loads them by name and rasterizes the result. Both steps run for
// refused pictures too, so a placeholder has to go through Rasterize and come out with no pixels.
TEST_P(BadPicture, LoadsAsItselfOrIsRefusedNamingTheFile)
{
    const PictureCase& given = GetParam();
    TemporaryFolder assets("outwit-pictures");
    // An output stream creates a file but not its folder, so without this nothing would be
    // written.
    std::filesystem::create_directories(assets.Path() / "Pictures");
    auto file = assets.Path() / "Pictures" / (std::string("tried") + given.extension);
    // The unnamed stream is closed at the end of the statement, so the bytes are on disk before
    // the store looks for them. Binary mode keeps them unaltered.
    std::ofstream(file, std::ios::binary) << given.bytes;
    MemorySettings settings;
    // The settings and the store are declared before the world that gets pointers to them, so they
    // are destroyed after it.
    ResourceStore store(assets.Path());
    World world;
    world.MakeCurrent();
    world.UseServices({.store = &settings, .resources = &store});

    // Asked for without the extension: the store has to find tried.svg or tried.png itself, and
    // the full path is expected in the refusal below.
    Picture picture = store.LoadPicture("Pictures/tried");
    int width = picture.Width(), height = picture.Height();
    PicturePixels pixels = ResourceStore::Rasterize(*picture.Data(), 64, 64);
    // Gathered after both loading and rasterizing, so an error from either step counts. A refused
    // picture that is reported again when rasterized would make two records and fail.
    auto errors = world.TraceLog().OfKind("error");
    if (given.refusal.empty()) {
        EXPECT_EQ(width, given.width);
        EXPECT_EQ(height, given.height);
        EXPECT_FALSE(pixels.rgba.empty());
        for (auto& record : errors)
            ADD_FAILURE() << record.text;
    } else {
        EXPECT_TRUE(pixels.rgba.empty());
        EXPECT_TRUE(picture.Data()->missing);
        // An ASSERT, because the lines after it index the first record and must not run on an
        // empty list.
        ASSERT_EQ(errors.size(), 1u) << "refused once, and said so once";
        EXPECT_NE(errors[0].text.find(file.string()), std::string::npos) << errors[0].text;
        EXPECT_NE(errors[0].text.find(given.refusal), std::string::npos) << errors[0].text;
    }
    world.Clear();
}

// The svg)svg delimiters are needed where the markup holds a parenthesis followed by a quote, as
// in url(#g)", which would end a plain raw string. A view box 30.5 wide gives width 31: fractions
// round up. The NUL case passes its length, 40, to keep the text after the NUL, whose offset
// counts from zero. TruncatedPng keeps 20 of 33 header bytes, so the width is there and the height
// is not. In SvgPastTheFileLimit the body alone is as long as the limit, so the root element
// around it takes the file past.
INSTANTIATE_TEST_SUITE_P(Pictures, BadPicture,
    ::testing::Values(PictureCase{"PlainSvg", ".svg", Svg(R"(width="120" height="80px")"), "", 120, 80},
        PictureCase{"SizeFromTheViewBox", ".svg", Svg(R"(viewBox="0,0 30.5 12")"), "", 31, 12},
        PictureCase{"SmallPng", ".png", SmallPng(), "", 2, 1},
        // A gradient coordinate past a double's range.
        PictureCase{"HugeGradientCoordinate", ".svg",
            Svg(R"(width="10" height="10")",
                R"svg(<linearGradient id="g" x2="1e400"/><rect width="10" height="10" fill="url(#g)"/>)svg"),
            "the number \"1e400\" is out of range"},
        PictureCase{"HugeCoordinateInAPath", ".svg", Svg(R"(width="10" height="10")", R"(<path d="M0 0L5e9 3z"/>)"),
            "the number \"5e9\" is out of range"},
        // Endless spaces inside a gradient's tag: read once, no deep matching.
        PictureCase{"SpacesInAGradientTag", ".svg",
            Svg(R"(width="10" height="10")",
                "<linearGradient id=\"g\"" + std::string(40000, ' ')
                    + "x2=\"100%\"/><rect width=\"10\" height=\"10\" fill=\"url(#g)\"/>"),
            "", 10, 10},
        // SDL_image's rasterizer reads past the stops of a gradient that has one; none or two are fine.
        PictureCase{"GradientWithOneStop", ".svg",
            Svg(R"(width="10" height="10")",
                R"svg(<radialGradient id="glow"><stop offset="0" stop-color="#fff"/></radialGradient><rect fill="url(#glow)"/>)svg"),
            "the gradient \"glow\" has a single stop"},
        PictureCase{"GradientsWithNoStopOrTwo", ".svg",
            Svg(R"(width="10" height="10")",
                R"svg(<linearGradient id="a"/><linearGradient id="b"><stop offset="0"/><stop offset="1"/></linearGradient>)svg"
                R"svg(<rect width="10" height="10" fill="url(#b)"/>)svg"),
            "", 10, 10},
        // A transform function short of its numbers is drawn with uninitialised ones.
        PictureCase{"RotateWithoutAnAngle", ".svg",
            Svg(R"(width="10" height="10")", R"svg(<rect width="5" transform="rotate()"/>)svg"),
            "the transform \"rotate()\" is not transform functions"},
        PictureCase{"MatrixShortOfNumbers", ".svg",
            Svg(R"(width="10" height="10")", R"svg(<linearGradient id="a" gradientTransform="matrix(1 2)"/>)svg"),
            "the transform \"matrix(1 2)\" is not"},
        PictureCase{"UnclosedTranslate", ".svg",
            Svg(R"(width="10" height="10")", R"svg(<rect width="5" transform="translate(3"/>)svg"),
            "the transform \"translate(3\" is not"},
        PictureCase{"TransformLists", ".svg",
            Svg(R"(width="10" height="10")",
                R"svg(<g transform="rotate(30 5 5) translate(1,2)  scale(2) matrix(1 0 0 1 0 0)"><rect width="5" height="5" transform="skewX(-3)"/></g>)svg"),
            "", 10, 10},
        PictureCase{"NulInTheRootElement", ".svg", std::string("<svg xmlns=\"x\0\" width=\"10\" height=\"10\"/>", 40),
            "a NUL byte at byte 13"},
        PictureCase{"HugeViewBox", ".svg", Svg(R"(viewBox="0 0 30000 30000")"), "width of 30000 pixels is larger than 4096"},
        PictureCase{"HugeWidth", ".svg", Svg(R"(width="5000" height="10")"), "width of 5000 pixels is larger than 4096"},
        PictureCase{
            "WidthNotInPixels", ".svg", Svg(R"(width="1e999" height="10")"), "the width \"1e999\" is not a length in pixels"},
        PictureCase{
            "WidthInAnotherUnit", ".svg", Svg(R"(width="30cm" height="10")"), "the width \"30cm\" is not a length in pixels"},
        PictureCase{"ZeroHeight", ".svg", Svg(R"(width="10" height="0")"), "its height is not positive"},
        PictureCase{"NoSize", ".svg", Svg(R"(id="x")"), "it states no size"},
        PictureCase{"NoSvgElement", ".svg", "<html></html>", "no <svg> element"},
        PictureCase{"UnclosedAttribute", ".svg", R"(<svg width="10 height="10">)", "no <svg> element"},
        PictureCase{"SvgPastTheFileLimit", ".svg", Svg(R"(width="10" height="10")", std::string(largestSvgBytes, ' ')),
            "larger than 1 MiB"},
        // The header of a 24000 x 24000 picture, padded to 600 KB.
        PictureCase{"HugePng", ".png", PngHeader(24000, 24000, 600000), "width of 24000 pixels is larger than 4096"},
        PictureCase{"EmptyPng", ".png", PngHeader(0, 10), "its width is not positive"},
        PictureCase{"NotAPng", ".png", "GIF89a", "not a PNG file"},
        PictureCase{"TruncatedPng", ".png", PngHeader(10, 10).substr(0, 20), "the PNG header is missing"},
        // Within its limits, a header with no pixels reaches the decoder, which refuses it.
        PictureCase{"PngWithoutPixels", ".png", PngHeader(10, 10), "cannot be read"}),
    CaseName());
