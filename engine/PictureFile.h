// A picture file (PNG or SVG) as the game accepts it, checked before any
// decoder sees it: the decoders trust the sizes a file states and allocate
// for them, and the SVG one reads numbers past the range of a float. So the
// file's size, the picture's sides and every number in an SVG's tags are
// bounded here, and only the bytes checked are handed on.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Result.h"

// A few times the longer side of the 1080 x 1920 screen: room for a
// background that pans, not for a picture that takes gigabytes.
inline constexpr int largestPictureSide = 4096;
inline constexpr std::size_t largestSvgBytes = 1 << 20;
inline constexpr std::size_t largestPngBytes = 16 << 20;

struct PictureFileContents {
    std::string bytes;
    bool vector = false;  // SVG
    int width = 0;        // the size the file states, in pixels
    int height = 0;
};

// The file's bytes and stated size, or why the game refuses it.
Result<PictureFileContents> ReadPictureFile(const std::filesystem::path& file);
// The first gradient in the filled shape's units (the default) whose
// coordinates are bare fractions (y2="1"): SDL_image's SVG reader takes them
// as pixels and draws one flat colour. Percentages are read as meant.
std::optional<std::string> GradientDrawnFlat(std::string_view svg);
// The same checks on bytes already read; the file names the errors.
Result<PictureFileContents> CheckPictureBytes(std::string bytes, bool vector, const std::string& file);
