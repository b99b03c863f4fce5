// Draws the phone screen of a World into an SDL_Renderer: the window's, or a
// software one on a surface for screenshots. Drawing has two halves: a walk
// of the scene that lists what to draw (no SDL involved, comparable from
// frame to frame so an unchanged screen need not be drawn again), and the
// execution of that list on a target.
#pragma once

#include <SDL.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/AnimationClips.h"
#include "app/FontMetrics.h"
#include "app/TextCache.h"
#include "platform/Math.h"
#include "platform/TextLabel.h"

class World;
struct PictureData;

// Where the logical screen (y up) lands on a target (y down): the target
// pixel of its top-left corner and the target pixels per logical pixel.
struct ScreenPlacement {
    float left = 0;
    float top = 0;
    float scale = 1;
    Vector2 logicalSize{1080, 1920};
};

Vector2 LogicalToTarget(const ScreenPlacement& placement, Vector2 logical);
Vector2 TargetToLogical(const ScreenPlacement& placement, Vector2 target);

// One thing to draw, in logical screen pixels. Rectangles are given by
// their centre and size (negative for a mirrored axis) and turn about the
// centre, counter-clockwise.
struct DrawItem {
    // A picture, the missing-picture checker, a plain rectangle of the
    // colour, a text label, or an input field's line.
    enum class Kind { Picture, Placeholder, Plain, Text, Field };
    Kind kind = Kind::Plain;
    PictureData* picture = nullptr;
    Vector2 centre;
    Vector2 size;
    float rotation = 0;
    // The part of the picture shown, as fractions from its bottom-left corner.
    Vector2 sourceMin{0, 0};
    Vector2 sourceMax{1, 1};
    Color color;  // alpha already multiplied by the groups and clips above
    // A radial fill draws a pie: this share of a full turn, clockwise from the top.
    bool radial = false;
    float fill = 1;
    // Text and fields: the text, the label's own box and sizes, the scale of
    // the objects above at rest, and a clip's stretch on top. Text is laid
    // out in the label's own box (TextFit) and drawn at the scaled size.
    std::string text;
    Vector2 box;
    float fontSize = 0;
    float minFontSize = 0;
    float textScale = 1;
    Vector2 stretch{1, 1};
    bool bold = false;
    TextAlignment alignment = TextAlignment::Center;
    bool placeholder = false;  // a field showing its placeholder
    bool caret = false;        // a focused field with its caret shown now

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// Lists the world's drawing in order: roots in draw order, each tree depth
// first in child order, skipping inactive and destroyed objects and
// subtrees whose groups leave no alpha.
std::vector<DrawItem> CollectDrawItems(World& world, AnimationClips& clips);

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
    void DrawText(const DrawItem& item, const ScreenPlacement& placement);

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
};
