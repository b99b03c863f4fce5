// The game's font: which files draw its text, and their measurements for the
// text layout. Measuring needs SDL_ttf only, not a window or a renderer, so
// `outwit check` measures with exactly the font the game draws with.
#pragma once

#include <SDL_ttf.h>
#include <filesystem>
#include <string>

#include "app/TextFit.h"

enum class FontWeight { Regular, Bold };

// The system's DejaVu font of that weight, or empty when missing.
std::filesystem::path FindSystemFont(FontWeight weight);

struct GameFonts {
    std::filesystem::path regular;
    std::filesystem::path bold;
    bool boldByStyle = false;  // one file for both weights, bold drawn with the bold style

    // A given font serves both weights; an empty one means the system's.
    static GameFonts Choose(const std::filesystem::path& font);
    bool Available() const;
    // The file of a weight, for messages.
    const std::filesystem::path& File(bool isBold) const { return isBold ? bold : regular; }
};

class FontMetrics : public TextMeasure {
public:
    explicit FontMetrics(const std::filesystem::path& font = {});
    ~FontMetrics() override;
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    bool HasFont() const { return fonts_.Available() && ttfStarted_; }
    const GameFonts& Fonts() const { return fonts_; }

    float Width(std::string_view text, int pixelSize, bool bold) override;
    float LineSkip(int pixelSize, bool bold) override;
    float LineHeight(int pixelSize, bool bold) override;

private:
    TTF_Font* FontAt(int pixelSize, bool bold);

    GameFonts fonts_;
    bool ttfStarted_ = false;
    TTF_Font* open_[2] = {nullptr, nullptr};
    int sizes_[2] = {0, 0};
};
