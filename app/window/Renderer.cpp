// Draws a list of what is on the screen (app/DrawList.h) on an SDL target.
#include "app/window/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/ResourceStore.h"
#include "engine/World.h"

namespace {

// Clamps before scaling, so 1.2 becomes 255 instead of wrapping round; 0.5 gives 127.5 and rounds
// to 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

// Copies tightly packed rows of four bytes per pixel into a new texture, which the caller must
// destroy. Returns null when SDL cannot create it.
SDL_Texture* MakeTexture(SDL_Renderer* target, int width, int height, const unsigned char* rgba, SDL_ScaleMode scaleMode)
{
    SDL_Texture* texture = SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture)
        return nullptr;
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, scaleMode);
    return texture;
}

SDL_Rect ScreenRect(const ScreenPlacement& placement)
{
    int left = static_cast<int>(std::floor(placement.left));
    int top = static_cast<int>(std::floor(placement.top));
    int right = static_cast<int>(std::ceil(placement.left + placement.BoxSize().x));
    int bottom = static_cast<int>(std::ceil(placement.top + placement.BoxSize().y));
    return {left, top, right - left, bottom - top};
}
}

// The textures of one picture kept in its cache slot, one per size bucket,
// and the renderer they belong to.
struct Renderer::TextureSlot {
    // The bucket pair is the lookup key and stays 0, 0 for a picture that is not a vector. width
    // and height are the texture's real pixels, and lastUsed is the drawCount_ of the last pass
    // that used it.
    struct Sized {
        int bucketWidth = 0;
        int bucketHeight = 0;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    std::vector<Sized> textures;
    // Textures belong to one SDL renderer, so a slot may be used only by the Renderer named here.
    const Renderer* owner = nullptr;
    void DestroyTextures()
    {
        for (auto& sized : textures)
            SDL_DestroyTexture(sized.texture);
        // Leaves an empty slot behind, so the destructor may run later, when a picture lets go of
        // it, without destroying anything twice.
        textures.clear();
    }
    ~TextureSlot() { DestroyTextures(); }
};

Renderer::Renderer(SDL_Renderer* target, std::filesystem::path font, TextureSharing sharing)
    : target_(target)
    , texts_(target, font)
    , metrics_(font)
    , sharing_(sharing)
{
    const unsigned char white[4] = {255, 255, 255, 255};
    // One white texel tinted by the colour modulation gives a plain area of any colour; the caret
    // and turned plain rectangles use it.
    white_ = MakeTexture(target_, 1, 1, white, SDL_ScaleModeNearest);
    // Magenta and black cells: a missing picture is plain to see.
    std::array<unsigned char, 8 * 8 * 4> checker{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Neighbouring cells alternate: (0, 0) is magenta, (1, 0) and (0, 1) are black.
            bool magenta = (x + y) % 2 == 0;
            unsigned char* pixel = &checker[(y * 8 + x) * 4];
            pixel[0] = magenta ? 255 : 0;
            pixel[1] = 0;
            pixel[2] = magenta ? 255 : 0;
            pixel[3] = 255;
        }
    checker_ = MakeTexture(target_, 8, 8, checker.data(), SDL_ScaleModeNearest);
}

Renderer::~Renderer()
{
    // The pictures outlive this renderer; their slots must not keep its textures.
    for (auto& [picture, weakSlot] : sharedTextures_)
        if (auto slot = weakSlot.lock()) {
            // Only a slot that still lives is touched. The lock also guards the raw picture
            // pointer beside it: once a picture has gone and dropped its slot, the lock fails and
            // the pointer is not followed.
            slot->DestroyTextures();
            if (picture->rendererCache == slot)
                picture->rendererCache.reset();
        }
    // Dropping these slots destroys their textures, which needs the SDL renderer, so target_ must
    // outlive this object.
    privateTextures_.clear();
    SDL_DestroyTexture(white_);
    SDL_DestroyTexture(checker_);
}

AnimationClips& Renderer::ClipsFor(World& world)
{
    // The clips refer to one resource store. A world with another store gets new ones, which ends
    // the life of any reference returned before.
    if (!clips_ || &clips_->Resources() != &world.Resources())
        clips_ = std::make_unique<AnimationClips>(world.Resources());
    return *clips_;
}

namespace {
// Target pixels that the whole picture would cover along one side, when the
// part shown (a fill) spans the given fraction of it.
int DrawnPixels(float logicalSize, float shownFraction, const ScreenPlacement& placement)
{
    // A quarter-filled bar 100 units long at scale 2 shows 200 pixels for a fraction of 0.25, so
    // the whole picture counts as 800. The floor of 0.01 keeps an empty fill from dividing by
    // zero.
    float whole = std::abs(logicalSize) * placement.scale / std::max(shownFraction, 0.01f);
    // The cap keeps the value within what an int can hold before the cast.
    return static_cast<int>(std::ceil(std::min(whole, 1e5f)));
}

// A vector picture is rasterized at the size it is drawn, rounded up to a
// half-octave step: a picture drawn at several sizes (a button on the menu
// and in a popup) keeps one texture per step instead of evicting the other
// every frame, and a scaling animation rasterizes once per step, not per
// frame. The smallest step covers every size up to 16 pixels.
int SizeBucket(int pixels) { return static_cast<int>(std::ceil(2 * std::log2(std::max(pixels, 16)))); }
// Turns a bucket back into pixels: 100 pixels fall in bucket 14, which is 128. The small
// subtraction keeps a result a hair above a whole number from rounding up to 129.
int BucketPixels(int bucket) { return static_cast<int>(std::ceil(std::exp2(bucket / 2.0) - 1e-3)); }
// Beyond this many sizes of one picture, the one drawn longest ago goes.
constexpr std::size_t texturesPerPicture = 8;
}

// Finds or makes the texture of a picture for the size it is drawn at. An empty view means there
// is nothing to show, and ExecuteWithin then draws the checker. The texture stays owned by its
// slot and may be evicted by a later call, so it is to be drawn straight away.
Renderer::PictureTextureView Renderer::PictureTexture(const PictureData& constPicture, int drawnWidth, int drawnHeight)
{
    // Decoding and the cache slot both change the picture's own data, though drawing leaves what
    // it shows alone.
    auto& picture = const_cast<PictureData&>(constPicture);
    // Must come before the checks below, which read the state it leaves.
    ResourceStore::Decode(picture);
    if (picture.missing || picture.width <= 0 || picture.height <= 0)
        return {};
    // Other pictures keep bucket 0, 0 and their own size, so they have a single texture however
    // large they are drawn.
    int bucketWidth = 0, bucketHeight = 0;
    int wantedWidth = picture.width, wantedHeight = picture.height;
    if (picture.vector) {
        constexpr int largest = 4096;
        // Each side has its own step: 100 by 30 pixels are rasterized at 128 by 32.
        bucketWidth = SizeBucket(drawnWidth);
        bucketHeight = SizeBucket(drawnHeight);
        wantedWidth = std::clamp(BucketPixels(bucketWidth), 1, largest);
        wantedHeight = std::clamp(BucketPixels(bucketHeight), 1, largest);
    }

    std::shared_ptr<TextureSlot> slot;
    bool shared = false;
    if (sharing_ == TextureSharing::InPictureData) {
        // The cast is unchecked, so whatever is stored in rendererCache must be a TextureSlot.
        auto cached = std::static_pointer_cast<TextureSlot>(picture.rendererCache);
        // An empty cache counts as free, and this renderer claims it below once it has a texture
        // to put there.
        if (!cached || cached->owner == this) {
            slot = cached;
            shared = true;
        }
        // Another renderer's slot: textures of our own instead.
    }
    // Indexing adds an empty entry for a new picture. It is filled below, or stays empty when
    // rasterizing fails and the next draw tries again.
    if (!shared)
        slot = privateTextures_[&picture];
    if (slot)
        for (auto& sized : slot->textures)
            if (sized.bucketWidth == bucketWidth && sized.bucketHeight == bucketHeight) {
                // Marks the texture as used in this pass, which protects it from eviction longer
                // than those drawn earlier.
                sized.lastUsed = drawCount_;
                return {sized.texture, sized.width, sized.height};
            }

    PicturePixels pixels = ResourceStore::Rasterize(picture, wantedWidth, wantedHeight);
    if (pixels.rgba.empty())
        return {};
    // Linear scaling, because the texture is usually somewhat larger than the area it is drawn on.
    SDL_Texture* texture = MakeTexture(target_, pixels.width, pixels.height, pixels.rgba.data(), SDL_ScaleModeLinear);
    if (!texture)
        return {};
    // The slot is made only now that a texture exists, so a failed attempt does not claim the
    // picture's cache.
    if (!slot) {
        slot = std::make_shared<TextureSlot>();
        slot->owner = this;
        if (shared) {
            picture.rendererCache = slot;
            // Entries of slots that have gone are dropped whenever one is added, which keeps the
            // list from growing as pictures come and go.
            std::erase_if(sharedTextures_, [](const auto& entry) { return entry.second.expired(); });
            sharedTextures_.emplace_back(&picture, slot);
        } else {
            privateTextures_[&picture] = slot;
        }
    }
    // Room is made before the new texture goes in, so a slot holds eight at the most and the
    // newcomer cannot be the one evicted.
    if (slot->textures.size() >= texturesPerPicture) {
        auto oldest = std::min_element(
            slot->textures.begin(), slot->textures.end(), [](const auto& a, const auto& b) { return a.lastUsed < b.lastUsed; });
        SDL_DestroyTexture(oldest->texture);
        slot->textures.erase(oldest);
    }
    slot->textures.push_back({bucketWidth, bucketHeight, texture, pixels.width, pixels.height, drawCount_});
    return {texture, pixels.width, pixels.height};
}

void Renderer::Draw(World& world, const ScreenPlacement& placement)
{
    // Collecting the items and drawing them are separate steps, so Execute and ExecuteIn can also
    // take a list made elsewhere.
    Execute(CollectDrawItems(world, ClipsFor(world)), placement);
}

void Renderer::Execute(const std::vector<DrawItem>& items, const ScreenPlacement& placement)
{
    ExecuteWithin(items, placement, ScreenRect(placement), false);
}

// Redraws only the part of the screen inside the area. When the two do not meet, nothing is drawn
// and the pass is not counted.
void Renderer::ExecuteIn(const std::vector<DrawItem>& items, const ScreenPlacement& placement, SDL_Rect area)
{
    SDL_Rect screen = ScreenRect(placement);
    SDL_Rect clip;
    if (SDL_IntersectRect(&screen, &area, &clip))
        ExecuteWithin(items, placement, clip, true);
}

void Renderer::ExecuteWithin(const std::vector<DrawItem>& items, const ScreenPlacement& placement, SDL_Rect clip, bool cull)
{
    // Counted before any item is drawn, since the textures used in this pass are stamped with the
    // number.
    ++drawCount_;
    SDL_RenderSetClipRect(target_, &clip);
    // Without blending, the black fill replaces whatever the target held inside the clip.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderFillRect(target_, &clip);
    for (const DrawItem& item : items) {
        // A turned picture is turned whole before SDL clips it: what lies outside is skipped.
        if (cull) {
            // For a label this already places the text, and DrawText places it again; the layout
            // cache spares fitting it twice.
            SDL_Rect bounds = Bounds(item, placement);
            if (!SDL_HasIntersection(&bounds, &clip))
                continue;
        }
        switch (item.kind) {
        case DrawItem::Kind::Picture:
            // The fraction shown goes along with the size, so a partly filled picture asks for the
            // texture of the whole one and does not change bucket as its fill moves.
            if (auto view
                = PictureTexture(*item.picture, DrawnPixels(item.size.x, item.sourceMax.x - item.sourceMin.x, placement),
                    DrawnPixels(item.size.y, item.sourceMax.y - item.sourceMin.y, placement));
                view.texture) {
                if (item.radial)
                    DrawPie(view.texture, item, placement);
                else
                    DrawPicture(view.texture, view.width, view.height, item, placement);
                break;
            }
            // Reached only when the picture gave no texture: it is drawn as a placeholder.
            [[fallthrough]];
        case DrawItem::Kind::Placeholder:
            if (item.radial)
                DrawPie(checker_, item, placement);
            else
                DrawPicture(checker_, 8, 8, item, placement);
            break;
        case DrawItem::Kind::Plain:
            if (item.radial)
                DrawPie(white_, item, placement);
            else if (std::fmod(item.rotation, 360.0f) == 0)
                FillRectangle(item, placement);
            else
                DrawPicture(white_, 1, 1, item, placement);
            break;
        case DrawItem::Kind::Text:
        case DrawItem::Kind::Field:
            DrawText(item, placement);
            break;
        }
    }
    // The clip belongs to the target, not to this pass: left in place it would cut off what is
    // drawn next, such as the bottom band.
    SDL_RenderSetClipRect(target_, nullptr);
    // Comes after the last item, when no text entry taken from the cache is still in use here.
    texts_.EndFrame();
}

namespace {
// The target rectangle that holds a turned rectangle, rounded out by a pixel
// for the scaler's edge.
SDL_Rect TurnedBounds(const DrawItem& item, const ScreenPlacement& placement)
{
    // Works on the centre and half extents, so mirrored items with a negative size need no case of
    // their own.
    Vector2 centre = LogicalToTarget(placement, item.centre);
    float halfWidth = std::abs(item.size.x) * placement.scale / 2;
    float halfHeight = std::abs(item.size.y) * placement.scale / 2;
    // The phone held on its side turns every picture a quarter with it.
    float radians = (item.rotation + 90.0f * placement.Turns()) * std::numbers::pi_v<float> / 180;
    float c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
    // The reach of a turned rectangle along each axis. One of 100 by 20 pixels has halves of 50
    // and 10; turned by 90 degrees it reaches 10 sideways and 50 up and down.
    float extentX = c * halfWidth + s * halfHeight, extentY = s * halfWidth + c * halfHeight;
    int left = static_cast<int>(std::floor(centre.x - extentX)) - 1;
    int top = static_cast<int>(std::floor(centre.y - extentY)) - 1;
    int right = static_cast<int>(std::ceil(centre.x + extentX)) + 1;
    int bottom = static_cast<int>(std::ceil(centre.y + extentY)) + 1;
    return {left, top, right - left, bottom - top};
}

SDL_Rect Union(SDL_Rect a, SDL_Rect b)
{
    // An empty rectangle adds nothing. Joined as it is, the 0, 0 corner of a missing text would
    // stretch the bounds to the target's corner.
    if (a.w <= 0 || a.h <= 0)
        return b;
    if (b.w <= 0 || b.h <= 0)
        return a;
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}
}

SDL_Rect Renderer::Bounds(const DrawItem& item, const ScreenPlacement& placement)
{
    if (item.kind != DrawItem::Kind::Text && item.kind != DrawItem::Kind::Field)
        return TurnedBounds(item, placement);
    // A label's box draws nothing of its own: only its text and caret show.
    PlacedText placed = PlaceText(item, placement);
    // With neither text nor caret this stays empty, meets no clip, and the item is skipped.
    SDL_Rect bounds{};
    if (placed.entry)
        bounds = TurnedBounds(placed.text, placement);
    if (item.caret)
        bounds = Union(bounds, TurnedBounds(placed.caret, placement));
    return bounds;
}

void Renderer::DrawPicture(SDL_Texture* texture, int width, int height, const DrawItem& item, const ScreenPlacement& placement)
{
    // Whole texels that cover the part shown; a tiny texture keeps at least one.
    int left = std::clamp(static_cast<int>(std::floor(item.sourceMin.x * width)), 0, width - 1);
    // Source coordinates run upwards while texture rows run downwards, so the top row comes from
    // sourceMax.y: the range 0 to 0.25 of a 64-row texture is rows 48 to 64.
    int top = std::clamp(static_cast<int>(std::floor((1 - item.sourceMax.y) * height)), 0, height - 1);
    int right = std::clamp(static_cast<int>(std::ceil(item.sourceMax.x * width)), left + 1, width);
    int bottom = std::clamp(static_cast<int>(std::ceil((1 - item.sourceMin.y) * height)), top + 1, height);
    SDL_Rect source{left, top, right - left, bottom - top};
    Vector2 centre = LogicalToTarget(placement, item.centre);
    float w = std::abs(item.size.x) * placement.scale;
    float h = std::abs(item.size.y) * placement.scale;
    if (w <= 0 || h <= 0)
        return;
    // The rectangle is given unturned around its centre; SDL then turns it about that centre, as
    // no other pivot is passed below.
    SDL_FRect destination{centre.x - w / 2, centre.y - h / 2, w, h};
    // A negative size means mirrored along that side; the destination itself needs positive
    // lengths.
    int flip = (item.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (item.size.y < 0 ? SDL_FLIP_VERTICAL : 0);
    // The modulation stays with the texture, and one texture serves many items, so it is set anew
    // for each draw.
    SDL_SetTextureColorMod(texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
    SDL_SetTextureAlphaMod(texture, Byte(item.color.a));
    // SDL turns clockwise on a y-down target; the scene and the phone turn counter-clockwise.
    double turned = -item.rotation - 90.0 * placement.Turns();
    SDL_RenderCopyExF(target_, texture, &source, &destination, turned, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// A plain upright rectangle is a fill: SDL scales its one-texel texture
// across a clip by rounding the texel away, so a part drawn alone lost it.
void Renderer::FillRectangle(const DrawItem& item, const ScreenPlacement& placement)
{
    Vector2 centre = LogicalToTarget(placement, item.centre);
    float w = std::abs(item.size.x) * placement.scale;
    float h = std::abs(item.size.y) * placement.scale;
    if (w <= 0 || h <= 0)
        return;
    // A fill cannot be turned, but a quarter turn only swaps the sides: 200 by 50 becomes 50 by
    // 200. Half turns leave them as they are.
    if (placement.Turns() % 2)
        std::swap(w, h);  // on its side with the phone
    SDL_FRect rectangle{centre.x - w / 2, centre.y - h / 2, w, h};
    // ExecuteWithin switched blending off for the background; without this a translucent rectangle
    // would cover what lies beneath.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a));
    SDL_RenderFillRectF(target_, &rectangle);
}

// Draws the part of a rectangle swept clockwise from the top by the fill, as triangles that share
// the centre.
void Renderer::DrawPie(SDL_Texture* texture, const DrawItem& item, const ScreenPlacement& placement)
{
    float halfWidth = std::abs(item.size.x) / 2;
    float halfHeight = std::abs(item.size.y) / 2;
    if (halfWidth <= 0 || halfHeight <= 0)
        return;
    // Angles are in radians from straight up: a fill of 0.25 ends at half of pi, pointing right.
    double end = item.fill * 2 * std::numbers::pi;
    // The pie is cut at the rectangle's edges; its outline bends only at the
    // corners, so those and the two ends are all the points it needs.
    double corner = std::atan2(halfWidth, halfHeight);
    // For a square filled to 0.25 the first corner lies at a quarter of pi, so the angles are 0,
    // pi/4 and pi/2, which makes two triangles.
    std::vector<double> angles{0};
    for (double at : {corner, std::numbers::pi - corner, std::numbers::pi + corner, 2 * std::numbers::pi - corner})
        if (at < end)
            angles.push_back(at);
    angles.push_back(end);

    SDL_Color color{Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a)};
    // Texture coordinates come from the point before it is turned, so the picture turns with its
    // rectangle. LogicalToTarget adds the turn of the phone.
    auto vertex = [&](Vector2 local) {
        Vector2 target = LogicalToTarget(placement, item.centre + RotateBy(local, item.rotation));
        float u = (local.x + halfWidth) / (2 * halfWidth);
        float v = (halfHeight - local.y) / (2 * halfHeight);
        if (item.size.x < 0)
            u = 1 - u;
        if (item.size.y < 0)
            v = 1 - v;
        return SDL_Vertex{{target.x, target.y}, color, {u, v}};
    };
    auto edgePoint = [&](double angle) {
        double dx = std::sin(angle);
        double dy = std::cos(angle);
        // The ray stops at whichever edge it meets first. With halves of 50 and 20 at 45 degrees
        // the distances are about 70.7 and 28.3, giving the point (20, 20). The huge value stands
        // for an edge the ray runs parallel to.
        double reach = std::min(
            std::abs(dx) > 1e-9 ? halfWidth / std::abs(dx) : 1e30, std::abs(dy) > 1e-9 ? halfHeight / std::abs(dy) : 1e30);
        return Vector2{static_cast<float>(dx * reach), static_cast<float>(dy * reach)};
    };
    // A fill of 0 still makes one triangle, whose two outer points coincide, so it covers no area.
    std::vector<SDL_Vertex> vertices;
    for (std::size_t i = 1; i < angles.size(); ++i) {
        vertices.push_back(vertex({0, 0}));
        vertices.push_back(vertex(edgePoint(angles[i - 1])));
        vertices.push_back(vertex(edgePoint(angles[i])));
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    // No index list is passed: each three vertices in a row form a triangle.
    SDL_RenderGeometry(target_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// Fits a label's text once and keeps the result. The reference lasts only until a later call
// empties the cache, so it is to be used at once.
const TextLayout& Renderer::LayoutOf(const DrawItem& item)
{
    // The key must hold everything the request below is built from; a value missing here would
    // return the layout of another label. The window's scale is left out because layouts are in
    // logical units, so resizing the window keeps them.
    LayoutKey key{item.text, item.box.x, item.box.y, item.fontSize, item.minFontSize, item.bold};
    if (auto found = layouts_.find(key); found != layouts_.end())
        return found->second;
    // Labels that change every frame (a countdown) must not grow this without end.
    if (layouts_.size() >= 512)
        layouts_.clear();
    TextFitRequest request{item.text, item.box, item.fontSize, item.minFontSize, item.bold};
    return layouts_.emplace(std::move(key), FitText(request, metrics_)).first->second;
}

// Works out where a text and its caret go, as items of their own that DrawPicture can draw. Bounds
// and DrawText both use it, so what is culled agrees with what is drawn.
Renderer::PlacedText Renderer::PlaceText(const DrawItem& item, const ScreenPlacement& placement)
{
    PlacedText placed;
    bool field = item.kind == DrawItem::Kind::Field;
    float fontSize = item.fontSize * item.textScale;
    // The text is requested opaque, and the item's opacity is applied when it is drawn: a fading
    // label does not ask for a different text at each step.
    SDL_Color color{Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), 255};
    if (field) {
        // A field's text is not fitted to its box as a label's is; it keeps its own font size.
        int pixelSize = static_cast<int>(std::lround(fontSize * placement.scale));
        if (pixelSize < 1)
            return placed;
        placed.entry = texts_.Get(item.text, pixelSize, color, item.bold, item.alignment);
    } else {
        const TextLayout& layout = LayoutOf(item);
        // The fitted size is logical and is scaled only here: 24 at a scale of 1.5 is drawn with a
        // 36-pixel font.
        int pixelSize = static_cast<int>(std::lround(layout.pixelSize * item.textScale * placement.scale));
        if (pixelSize < 1)
            return placed;
        placed.entry = texts_.Get(layout.Joined(), pixelSize, color, item.bold, item.alignment);
    }
    const TextCache::Entry* entry = placed.entry;

    float width = std::abs(item.size.x);
    // Fields keep their text off the frame's edge.
    float padding = field ? 0.3f * fontSize * std::abs(item.stretch.x) : 0;
    // Texture pixels are turned back into logical units, since DrawPicture multiplies by the scale
    // again: 120 pixels at 1.5 are 80 units.
    float textWidth = entry ? entry->width / placement.scale * std::abs(item.stretch.x) : 0;
    float textHeight = entry ? entry->height / placement.scale * std::abs(item.stretch.y) : 0;
    // Gives the centre of the content relative to the centre of the box. In a box 200 wide with a
    // padding of 6, content 80 wide sits at -54 when aligned left and at 54 when aligned right.
    auto offsetFor = [&](float contentWidth) {
        switch (item.alignment) {
        case TextAlignment::Left:
            return -width / 2 + padding + contentWidth / 2;
        case TextAlignment::Right:
            return width / 2 - padding - contentWidth / 2;
        case TextAlignment::Center:
            break;
        }
        return 0.0f;
    };
    if (entry) {
        // Starts from a copy of the item to keep its rotation and the rest, then replaces what
        // differs for the text alone.
        placed.text = item;
        // The offset is turned with the item, so the text stays on the axis of a rotated box.
        placed.text.centre = item.centre + RotateBy({offsetFor(textWidth), 0}, item.rotation);
        placed.text.size = {textWidth, textHeight};
        // White, because the letters already carry their colour; tinting them with it again would
        // darken them.
        placed.text.color = {1, 1, 1, item.color.a};
    }
    if (item.caret) {
        // Beside a placeholder the caret stands where typed text will begin, not behind the hint.
        float shown = item.placeholder ? 0 : textWidth;
        // The right end of the text plus a small gap. With a font size of 20, the left-aligned
        // text above ends at -54 + 40 = -14 and the caret's centre is at -13.
        float caretX = offsetFor(shown) + shown / 2 + 0.05f * fontSize;
        DrawItem& caret = placed.caret;
        caret.centre = item.centre + RotateBy({caretX, 0}, item.rotation);
        // At least 3 logical units wide, so it stays visible with small fonts.
        caret.size = {std::max(3.0f, 0.06f * fontSize), fontSize * 1.1f * std::abs(item.stretch.y)};
        caret.rotation = item.rotation;
        // With a placeholder the caret gets twice the item's opacity, up to 1: an alpha of 0.5
        // gives a solid caret.
        caret.color = {item.color.r, item.color.g, item.color.b, std::min(1.0f, item.color.a * (item.placeholder ? 2 : 1))};
    }
    return placed;
}

void Renderer::DrawText(const DrawItem& item, const ScreenPlacement& placement)
{
    PlacedText placed = PlaceText(item, placement);
    if (placed.entry)
        DrawPicture(placed.entry->texture, placed.entry->width, placed.entry->height, placed.text, placement);
    // Drawn after the text and independently of it, so an empty field still shows its caret.
    if (item.caret)
        DrawPicture(white_, 1, 1, placed.caret, placement);
}

// Fills a strip along the bottom of the logical screen, over its full width. It blends over what
// is there, so it belongs after the items.
void Renderer::DrawBottomBand(const ScreenPlacement& placement, float logicalHeight, Color color)
{
    if (logicalHeight <= 0)
        return;
    // Its corners as turned with the phone.
    Vector2 a = LogicalToTarget(placement, {0, logicalHeight});
    Vector2 b = LogicalToTarget(placement, {placement.logicalSize.x, 0});
    // A turn of the phone can swap which corner is left or top, so the rectangle is rebuilt from
    // the smaller coordinates and the distances.
    SDL_FRect band{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderFillRectF(target_, &band);
}
