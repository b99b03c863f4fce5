// Text drawn with SDL2_ttf, kept as textures: a label is rendered once for
// its text, pixel size, colour, weight and alignment, and drawn from the
// cache on every later frame until it has not been drawn for a while. Lines
// break only where the text has a line break: the layout (TextFit) decides.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "app/window/FontMetrics.h"
#include "platform/TextLabel.h"

class TextCache {
public:
    // An empty regular font means the system one; a given font serves both
    // weights, the bold one drawn with the bold style.
    TextCache(SDL_Renderer* renderer, std::filesystem::path font = {});
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };

    // The texture of a text in its colour (the caller applies alpha); the
    // lines of a text with line breaks are aligned to each other. nullptr
    // for an empty text or when the font is missing.
    const Entry* Get(
        const std::string& text, int pixelSize, SDL_Color color, bool bold, TextAlignment alignment = TextAlignment::Left);
    // Ends a frame: texts not drawn for some frames are let go.
    void EndFrame();

    std::size_t Size() const { return entries_.size(); }
    // How many times text was rasterised; the cache keeps this low.
    long Renders() const { return renders_; }
    bool HasFont() const;

private:
    TTF_Font* Font(int pixelSize, bool bold);

    using Key = std::tuple<std::string, int, std::uint32_t, bool, int>;
    SDL_Renderer* renderer_;
    GameFonts files_;
    bool ttfStarted_ = false;
    bool reportedMissing_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Entry> entries_;
    long frame_ = 0;
    long renders_ = 0;
};
