// Font files and their measurements.
#include "app/window/FontMetrics.h"

#include <algorithm>

namespace {
// The one folder that is searched. On a system that keeps DejaVu elsewhere, FindSystemFont returns
// an empty path.
constexpr const char* fontFolder = "/usr/share/fonts/truetype/dejavu/";
// Sizes beyond this are clamped by the text drawing too.
constexpr int largestPixelSize = 600;
}

std::filesystem::path FindSystemFont(FontWeight weight)
{
    std::filesystem::path file
        = std::filesystem::path(fontFolder) / (weight == FontWeight::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    // With an error code the check does not throw: a folder that cannot be read counts as a
    // missing font.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) ? file : std::filesystem::path{};
}

GameFonts GameFonts::Choose(const std::filesystem::path& font)
{
    GameFonts fonts;
    // A given path is taken unchecked; Available tells later whether the file exists.
    if (!font.empty()) {
        fonts.regular = font;
        fonts.bold = font;
        fonts.boldByStyle = true;
        return fonts;
    }
    fonts.regular = FindSystemFont(FontWeight::Regular);
    fonts.bold = FindSystemFont(FontWeight::Bold);
    // Without a bold file the regular one serves both weights, and boldByStyle has FontAt thicken
    // it.
    if (fonts.bold.empty()) {
        fonts.bold = fonts.regular;
        fonts.boldByStyle = true;
    }
    if (fonts.regular.empty())
        fonts.regular = std::filesystem::path(fontFolder) / "DejaVuSans.ttf";  // named in the message when missing
    return fonts;
}

bool GameFonts::Available() const
{
    // Both weights must exist, even when they name the same file.
    std::error_code error;
    return std::filesystem::is_regular_file(regular, error) && std::filesystem::is_regular_file(bold, error);
}

FontMetrics::FontMetrics(const std::filesystem::path& font)
    : fonts_(GameFonts::Choose(font))
{
    // TTF_Init counts its callers, so every user may start and stop it.
    ttfStarted_ = TTF_Init() == 0;
}

FontMetrics::~FontMetrics()
{
    // Fonts are closed before TTF_Quit, which may shut down the library they belong to.
    for (TTF_Font* font : open_)
        if (font)
            TTF_CloseFont(font);
    if (ttfStarted_)
        TTF_Quit();
}

// Opens the weight's font on first use and resizes it afterwards. The pointer stays owned by this
// object, and the next call for the same weight may change its size, so callers measure at once
// and do not keep it.
TTF_Font* FontMetrics::FontAt(int pixelSize, bool bold)
{
    pixelSize = std::clamp(pixelSize, 1, largestPixelSize);
    int weight = bold ? 1 : 0;
    if (!open_[weight]) {
        if (!ttfStarted_)
            return nullptr;
        open_[weight] = TTF_OpenFont(fonts_.File(bold).c_str(), pixelSize);
        if (!open_[weight])
            return nullptr;
        // Set once on opening: the style belongs to the font and stays through later size changes.
        if (bold && fonts_.boldByStyle)
            TTF_SetFontStyle(open_[weight], TTF_STYLE_BOLD);
        sizes_[weight] = pixelSize;
    }
    // One font per weight, resized: the layout tries many sizes in turn.
    if (sizes_[weight] != pixelSize && TTF_SetFontSize(open_[weight], pixelSize) == 0)
        sizes_[weight] = pixelSize;
    return open_[weight];
}

float FontMetrics::Width(std::string_view text, int pixelSize, bool bold)
{
    TTF_Font* font = FontAt(pixelSize, bold);
    if (!font || text.empty())
        return 0;
    // A string_view need not end in a zero byte, which SDL_ttf relies on, hence the copy.
    std::string copy(text);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, copy.c_str(), &width, &height) != 0)
        return 0;
    return static_cast<float>(width);
}

float FontMetrics::LineSkip(int pixelSize, bool bold)
{
    TTF_Font* font = FontAt(pixelSize, bold);
    // Without a font a line counts as tall as its pixel size, so the layout still gets a usable
    // height.
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(pixelSize);
}

float FontMetrics::LineHeight(int pixelSize, bool bold)
{
    TTF_Font* font = FontAt(pixelSize, bold);
    return font ? static_cast<float>(TTF_FontHeight(font)) : static_cast<float>(pixelSize);
}
