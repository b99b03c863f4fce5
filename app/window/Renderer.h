// Draws the phone screen of a World into an SDL_Renderer: the window's, or a
// software one on a surface for screenshots. It executes the list of what to
// draw (app/DrawList.h) on its target.
#pragma once

#include <SDL.h>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/AnimationClips.h"
#include "app/DrawList.h"
#include "app/window/FontMetrics.h"
#include "app/window/TextCache.h"
#include "platform/Math.h"
#include "platform/TextLabel.h"

class World;
struct PictureData;

class Renderer {
public:
    enum class TextureSharing { InPictureData, Private };

    // The window's renderer keeps its textures in each picture's cache
    // slot; a short-lived one (screenshots) keeps its own, so that two
    // renderers never use each other's textures.
    Renderer(SDL_Renderer* target, std::filesystem::path font = {}, TextureSharing sharing = TextureSharing::InPictureData);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Collects and draws in one go; the world's resources give the clips.
    void Draw(World& world, const ScreenPlacement& placement);
    // Draws a list (CollectDrawItems) clipped to the screen's rectangle.
    void Execute(const std::vector<DrawItem>& items, const ScreenPlacement& placement);
    // Draws the list again inside the area only, leaving the target's other pixels as they are.
    void ExecuteIn(const std::vector<DrawItem>& items, const ScreenPlacement& placement, SDL_Rect area);
    // The target pixels an item covers when drawn, its text as laid out.
    SDL_Rect Bounds(const DrawItem& item, const ScreenPlacement& placement);
    // A strip across the bottom of the screen, for the banner.
    void DrawBottomBand(const ScreenPlacement& placement, float logicalHeight, Color color);
    // Clip sets of a world's resources, kept while the resources stay the same.
    AnimationClips& ClipsFor(World& world);

    TextCache& Texts() { return texts_; }
    // The layout of a label's text, as it is drawn.
    const TextLayout& LayoutOf(const DrawItem& item);
    SDL_Renderer* Target() const { return target_; }

private:
    struct TextureSlot;
    struct PictureTextureView {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // The picture's texture for drawing it at about the given pixel size.
    PictureTextureView PictureTexture(const PictureData& picture, int drawnWidth, int drawnHeight);
    void DrawPicture(SDL_Texture* texture, int width, int height, const DrawItem& item, const ScreenPlacement& placement);
    void DrawPie(SDL_Texture* texture, const DrawItem& item, const ScreenPlacement& placement);
    void FillRectangle(const DrawItem& item, const ScreenPlacement& placement);
    struct PlacedText {
        const TextCache::Entry* entry = nullptr;
        DrawItem text;   // the entry's texture as a picture item
        DrawItem caret;  // a focused field's caret
    };
    PlacedText PlaceText(const DrawItem& item, const ScreenPlacement& placement);
    void DrawText(const DrawItem& item, const ScreenPlacement& placement);
    void ExecuteWithin(const std::vector<DrawItem>& items, const ScreenPlacement& placement, SDL_Rect clip, bool cull);

    SDL_Renderer* target_;
    TextCache texts_;
    FontMetrics metrics_;
    using LayoutKey = std::tuple<std::string, float, float, float, float, bool>;
    std::map<LayoutKey, TextLayout> layouts_;
    TextureSharing sharing_;
    SDL_Texture* white_ = nullptr;
    SDL_Texture* checker_ = nullptr;
    std::unordered_map<const PictureData*, std::shared_ptr<TextureSlot>> privateTextures_;
    std::vector<std::pair<PictureData*, std::weak_ptr<TextureSlot>>> sharedTextures_;
    std::unique_ptr<AnimationClips> clips_;
    // Lists executed so far: when each texture was last drawn.
    std::uint64_t drawCount_ = 0;
};
