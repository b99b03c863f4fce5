// Text drawn with SDL2_ttf, kept as textures: a label is rendered once for
// its text, pixel size, colour, weight, wrap width and alignment, and drawn
// from the cache on every later frame until it has not been drawn for a while.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "platform/TextLabel.h"

// The system's DejaVu font (the bold one when asked), or empty when missing.
std::filesystem::path FindSystemFont(bool bold);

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

    // The texture of a text in its colour (the caller applies alpha). A
    // wrap width of 0 keeps one line. nullptr for an empty text or when the
    // font is missing.
    const Entry* Get(const std::string& text, int pixelSize, SDL_Color color, bool bold, int wrapWidth = 0,
        TextAlignment alignment = TextAlignment::Left);
    // Ends a frame: texts not drawn for some frames are let go.
    void EndFrame();

    std::size_t Size() const { return entries_.size(); }
    // How many times text was rasterised; the cache keeps this low.
    long Renders() const { return renders_; }
    bool HasFont() const;

private:
    TTF_Font* Font(int pixelSize, bool bold);

    using Key = std::tuple<std::string, int, std::uint32_t, bool, int, int>;
    SDL_Renderer* renderer_;
    std::filesystem::path regular_;
    std::filesystem::path bold_;
    bool boldByStyle_ = false;
    bool ttfStarted_ = false;
    bool reportedMissing_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Entry> entries_;
    long frame_ = 0;
    long renders_ = 0;
};
