// Text textures, rasterised once and drawn many times.
#include "app/window/TextCache.h"

#include <algorithm>

#include "platform/Application.h"

namespace {
// A text not drawn for this many frames is let go; labels that change every
// frame (a countdown) thus keep only a handful of textures.
constexpr long framesKept = 90;
constexpr std::size_t fontsKept = 24;

// Alpha is fixed at 255, so a fading text keeps one key: red at alpha 128 and red at alpha 10 both
// give 0xFF0000FF and share a texture.
std::uint32_t PackColor(SDL_Color color)
{
    return (std::uint32_t(color.r) << 24) | (std::uint32_t(color.g) << 16) | (std::uint32_t(color.b) << 8) | 255u;
}

int WrapAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Center:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignment::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::Left:
        break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}
}

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path font)
    : renderer_(renderer)
    , files_(GameFonts::Choose(font))
{
    // TTF_Init counts its callers, so every cache may start and stop it.
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_)
        Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
}

// Textures and fonts are released while their libraries still run: the SDL renderer must outlive
// this cache, and fonts close before TTF_Quit. The quit is skipped when the start failed, which
// keeps the library's count of callers balanced.
TextCache::~TextCache()
{
    for (auto& [key, entry] : entries_)
        SDL_DestroyTexture(entry.texture);
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
    if (ttfStarted_)
        TTF_Quit();
}

bool TextCache::HasFont() const { return ttfStarted_ && files_.Available(); }

// Returns a font the cache owns. Get uses it at once and does not store it, because a later call
// for a new size may close every open font.
TTF_Font* TextCache::Font(int pixelSize, bool bold)
{
    auto key = std::pair{pixelSize, bold};
    if (auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    if (!ttfStarted_)
        return nullptr;
    const std::filesystem::path& file = files_.File(bold);
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        // A failed open is not remembered, so each later request tries the file again; the flag
        // only keeps the log to one message.
        if (!reportedMissing_) {
            reportedMissing_ = true;
            Log::Error("Font not found: \"" + file.string() + "\"; text is not drawn");
        }
        return nullptr;
    }
    if (bold && files_.boldByStyle)
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Resizing the window asks for ever new sizes; fonts reopen cheaply.
    if (fonts_.size() >= fontsKept) {
        // With 24 fonts open, a 25th size or weight closes them all and starts again with itself
        // alone. Finished textures do not depend on their font, so cached texts stay drawable.
        for (auto& [oldKey, oldFont] : fonts_)
            TTF_CloseFont(oldFont);
        fonts_.clear();
    }
    fonts_.emplace(key, font);
    return font;
}

// Looks the text up first and rasterises only on a miss, stamping the entry with the current frame
// either way. The map keeps its nodes in place, so the returned pointer holds until EndFrame drops
// the entry; a failed render is not cached and is tried again next time.
const TextCache::Entry* TextCache::Get(
    const std::string& text, int pixelSize, SDL_Color color, bool bold, TextAlignment alignment)
{
    if (text.empty() || pixelSize <= 0)
        return nullptr;
    // Clamped before the key is built, so sizes 700 and 900 share the entry made at 600, whose
    // width and height are those of the smaller texture.
    pixelSize = std::min(pixelSize, 600);
    bool lines = text.find('\n') != std::string::npos;
    // Alignment changes nothing in a single line, so it counts as 0 there and differently aligned
    // labels share one texture.
    Key key{text, pixelSize, PackColor(color), bold, lines ? static_cast<int>(alignment) : 0};
    if (auto found = entries_.find(key); found != entries_.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font)
        return nullptr;
    SDL_Color opaque{color.r, color.g, color.b, 255};
    SDL_Surface* surface = nullptr;
    // The alignment stays set on the shared font, so it is set anew before each wrapped render.
    if (lines) {
        // A wrap length of 0 breaks at the text's own line breaks only.
        TTF_SetFontWrappedAlign(font, WrapAlignment(alignment));
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), opaque, 0);
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), opaque);
    }
    if (!surface)
        return nullptr;
    ++renders_;
    Entry entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    entry.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (!entry.texture)
        return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return &entries_.emplace(std::move(key), entry).first->second;
}

// Call once per frame, after drawing. A text last drawn in frame 0 survives while the counter
// reaches 90 and is dropped when it becomes 91.
void TextCache::EndFrame()
{
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > framesKept) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}
