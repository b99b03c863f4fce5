// The scene walk that lists the drawing, and its execution on an SDL target.
#include "app/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/ResourceStore.h"
#include "engine/World.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/PanelGroup.h"
#include "platform/SceneObject.h"

// Turns a world's scene tree into a flat list of things to draw, then paints that list through
// SDL. The walk composes position, scale, rotation and alpha from parent to child and appends
// items back to front, so the painting only has to follow the list's order. Geometry stays in
// logical pixels with y up until the last moment, when LogicalToTarget flips it onto the target.
// Textures are kept between frames, in the pictures' cache slots or in the renderer's own map, and
// text layouts are kept by their content. The SDL renderer has to exist for as long as the
// Renderer does, because the destructor frees textures that belong to it.
Vector2 LogicalToTarget(const ScreenPlacement& placement, Vector2 logical)
{
    // The y axis is flipped by measuring from the top of the logical screen. With left 10, top 20,
    // scale 0.5 and a height of 1920, the logical point (100, 1900) lands on (60, 30).
    return {
        placement.left + logical.x * placement.scale, placement.top + (placement.logicalSize.y - logical.y) * placement.scale};
}

Vector2 TargetToLogical(const ScreenPlacement& placement, Vector2 target)
{
    // A scale of 0 or less cannot be inverted, so the result is a default Vector2 instead of a
    // division by zero.
    if (placement.scale <= 0)
        return {};
    // The exact inverse of LogicalToTarget: with left 10, top 20, scale 0.5 and a height of 1920,
    // the target point (60, 30) goes back to (100, 1900).
    return {
        (target.x - placement.left) / placement.scale, placement.logicalSize.y - (target.y - placement.top) / placement.scale};
}

namespace {

Vector2 Times(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// An object's placement on the screen as drawn: the engine's composition
// of position, scale and rotation (SceneObject::LocalToScreen), with the
// clips' offsets folded in. restScale leaves the clips out, so that text is
// rasterised at its resting size and only stretched while it animates.
struct DrawFrame {
    // Where the object's pivot lies on the logical screen; parts of its rectangle are placed
    // relative to this point.
    Vector2 position;
    // Signs are kept through the whole chain, so a negative axis reaches DrawPicture as a mirrored
    // one.
    Vector2 scale{1, 1};
    Vector2 restScale{1, 1};
    // In degrees, the unit SDL_RenderCopyExF takes, counter-clockwise and summed over the parents.
    float rotation = 0;
    // The product of the clip, group and button factors down to this object; children start from
    // it.
    float alpha = 1;
};

// Goes into the frame's alpha, so the button's children fade with it.
constexpr float disabledButtonAlpha = 0.45f;
// Goes into the drawn scale but not into restScale, so a caption is stretched with the button and
// not rasterised again.
constexpr float pressedButtonScale = 0.94f;
// Darkens only the images on the button's own object; children are drawn with their own untinted
// colours.
constexpr float pressedButtonTint = 0.78f;

Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

// Holds references only, so the world, the clips and the list must outlive it.
class Collector {
public:
    Collector(World& world, AnimationClips& clips, std::vector<DrawItem>& items)
        : world_(world)
        , clips_(clips)
        , items_(items)
    {
    }

    // Depth first: an object's own components are listed before its children, which therefore
    // cover it. A root passes a null parent.
    void Walk(SceneObject& object, const DrawFrame* parent)
    {
        // Returning here leaves out the whole subtree, because children are only reached from the
        // end of this method.
        if (!object.ActiveSelf() || object.IsDestroyed())
            return;
        DrawOffset offset;
        if (auto* animator = object.GetComponent<Animator>(); animator && animator->IsEnabled()) {
            // An alpha of 0 set here makes the later alpha test drop the object together with its
            // children.
            offset = clips_.OffsetOf(*animator);
            // The parts of an effect show only once the effect is played.
            if (animator->follows && animator->CurrentState().empty())
                offset.alpha = 0;
        }

        // A held button answers the touch as phone UIs do: a little smaller
        // and darker while the finger stays down. One that cannot be pressed
        // looks faded, so players do not try it, and never looks pressed.
        const Button* button = object.GetComponent<Button>();
        // A button whose component is switched off counts as no button at all: it is neither faded
        // nor shown as pressed.
        if (button && !button->IsEnabled())
            button = nullptr;
        // The pressed look needs both the button's own flag and IsInteractable, while the fade
        // further down looks at the flag alone.
        bool pressed = button && button->interactable && button->IsPressed() && button->IsInteractable();

        // The clip's shift is added in the parent's space, so the parent's scale and rotation act
        // on it too.
        Vector2 local = object.LocalPosition().XY() + offset.position;
        // Taken before the clip's scale is applied, because restScale must not change while an
        // animation runs.
        Vector2 restLocalScale{object.LocalScale().x, object.LocalScale().y};
        Vector2 localScale = Times(restLocalScale, offset.scale);
        if (pressed)
            localScale = localScale * pressedButtonScale;
        float localRotation = object.LocalRotation() + offset.rotation;
        DrawFrame frame;
        if (parent) {
            // The offset is scaled along the parent's axes, then turned, then moved. Under a
            // parent at (540, 960) with scale 2 and a turn of 90 degrees, a child at (10, 0)
            // becomes (20, 0), then (0, 20), and ends at (540, 980).
            frame.position = parent->position + RotateBy(Times(local, parent->scale), parent->rotation);
            // Scales multiply per axis, so a turned child under an unevenly scaled parent is
            // stretched along its own axes and not skewed.
            frame.scale = Times(parent->scale, localScale);
            frame.restScale = Times(parent->restScale, restLocalScale);
            frame.rotation = parent->rotation + localRotation;
            frame.alpha = parent->alpha;
        } else {
            // A root has nothing above it, so its local position is already a position on the
            // logical screen.
            frame.position = local;
            frame.scale = localScale;
            frame.restScale = restLocalScale;
            frame.rotation = localRotation;
        }
        frame.alpha *= offset.alpha;
        // The group's alpha is held to 0..1, so a group can dim what lies below it but not
        // brighten it.
        if (auto* group = object.GetComponent<PanelGroup>(); group && group->IsEnabled())
            frame.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        if (button && !button->interactable)
            frame.alpha *= disabledButtonAlpha;
        // The children's alpha is this value times their own factors, so nothing below could
        // become visible again.
        if (frame.alpha <= 0)
            return;

        // Looked up before the loop because a label may come before the field among the components
        // and must already know that the field draws the text. With a disabled field the label
        // draws as usual.
        const InputField* field = object.GetComponent<InputField>();
        if (field && !field->IsEnabled())
            field = nullptr;
        // Component order is paint order within one object.
        for (auto& component : object.Components()) {
            if (component->IsDestroyed() || !component->IsEnabled())
                continue;
            if (auto* image = dynamic_cast<const Image*>(component.get()))
                AddImage(object, *image, frame, pressed ? pressedButtonTint : 1.0f);
            else if (auto* label = dynamic_cast<const TextLabel*>(component.get()); label && !field)
                AddLabel(object, *label, frame);
            else if (component.get() == field)
                AddField(object, *field, frame);
        }
        // The frame lives on this call's stack, which is enough since the children use it only
        // during the recursive calls.
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            Walk(*object.Child(i), &frame);
    }

private:
    // The centre and size of a part of the object's rectangle, given in its
    // own unscaled space (origin at the pivot).
    void Place(DrawItem& item, const DrawFrame& frame, Vector2 low, Vector2 extent)
    {
        // The rectangle is given from its low corner. With the pivot at the middle of the bottom
        // edge and a size of 100 x 40, low is (-50, 0) and the centre (0, 20).
        Vector2 centre = low + extent * 0.5f;
        item.centre = frame.position + RotateBy(Times(centre, frame.scale), frame.rotation);
        // The sign is kept: a negative size tells the drawing to mirror that axis.
        item.size = Times(extent, frame.scale);
        item.rotation = frame.rotation;
    }

    // The order matters: the aspect fit settles the rectangle first and the fill then cuts it, so
    // a fill is a share of the picture as shown and not of the whole box.
    void AddImage(const SceneObject& object, const Image& image, const DrawFrame& frame, float tint)
    {
        DrawItem item;
        item.color = image.color;
        item.color.r *= tint;
        item.color.g *= tint;
        item.color.b *= tint;
        item.color.a *= frame.alpha;
        if (item.color.a <= 0)
            return;
        Vector2 size = object.Size();
        // The bottom-left corner as seen from the pivot, in the object's unscaled space.
        Vector2 low{-object.Pivot().x * size.x, -object.Pivot().y * size.y};
        // Without a picture the item keeps its default kind, Plain, and becomes a rectangle of the
        // image's colour.
        PictureData* picture = image.picture.IsSet() ? image.picture.Data() : nullptr;
        if (picture) {
            // Decoding comes before the picture's missing flag and its width and height are read.
            ResourceStore::Decode(*picture);
            item.kind = picture->missing || picture->width <= 0 || picture->height <= 0 ? DrawItem::Kind::Placeholder
                                                                                        : DrawItem::Kind::Picture;
            item.picture = picture;
            // The checker drops the image's colour and tint so that its own colours show, but
            // keeps the alpha so that it fades with its surroundings.
            if (item.kind == DrawItem::Kind::Placeholder)
                item.color = {1, 1, 1, item.color.a};
        }
        if (picture && image.preserveAspect && picture->width > 0 && picture->height > 0 && size.x > 0 && size.y > 0) {
            float aspect = static_cast<float>(picture->width) / picture->height;
            // The tighter side decides. A 200 x 100 picture in a 300 x 100 box has aspect 2
            // against 3, so it becomes 200 x 100 and moves 50 to the right to stay centred.
            Vector2 fitted = size.x / size.y > aspect ? Vector2{size.y * aspect, size.y} : Vector2{size.x, size.x / aspect};
            low = low + (size - fitted) * 0.5f;
            size = fitted;
        }
        float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
        // An empty fill draws nothing, but only when a method is chosen; with None the amount is
        // ignored.
        if (image.fillMethod != FillMethod::None && fill <= 0)
            return;
        // Straight fills shrink the rectangle and the shown part of the picture by the same share,
        // so the picture is cut and not squeezed. As the low corner stays put, they grow from the
        // left or from the bottom: 0.25 of a 200 wide image shows its left 50.
        switch (image.fillMethod) {
        case FillMethod::Horizontal:
            size.x *= fill;
            item.sourceMax.x = fill;
            break;
        case FillMethod::Vertical:
            size.y *= fill;
            item.sourceMax.y = fill;
            break;
        case FillMethod::Radial:
            // A full turn is the plain rectangle, so it takes the ordinary picture path.
            item.radial = fill < 1;
            item.fill = fill;
            break;
        case FillMethod::None:
            break;
        }
        Place(item, frame, low, size);
        items_.push_back(std::move(item));
    }

    void AddText(DrawItem& item, const SceneObject& object, const DrawFrame& frame, float fontSize)
    {
        Vector2 size = object.Size();
        Place(item, frame, {-object.Pivot().x * size.x, -object.Pivot().y * size.y}, size);
        item.box = size;
        item.fontSize = fontSize;
        // Text size follows the vertical scale alone. The absolute value keeps the size positive
        // for a mirrored object.
        item.textScale = std::abs(frame.restScale.y);
        // What a clip or a press adds on top of the resting scale: 2.2 drawn against 2 at rest
        // gives 1.1. A resting scale of 0 gives 1 to avoid the division.
        item.stretch = {frame.restScale.x != 0 ? frame.scale.x / frame.restScale.x : 1,
            frame.restScale.y != 0 ? frame.scale.y / frame.restScale.y : 1};
    }

    void AddLabel(const SceneObject& object, const TextLabel& label, const DrawFrame& frame)
    {
        if (label.text.empty() || label.color.a * frame.alpha <= 0)
            return;
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = label.text;
        item.color = label.color;
        item.color.a *= frame.alpha;
        item.bold = label.bold;
        item.alignment = label.alignment;
        item.minFontSize = label.minFontSize;
        AddText(item, object, frame, label.fontSize);
        items_.push_back(std::move(item));
    }

    // A field takes its look from a label on the same object, which then
    // draws nothing itself: the field shows the text being typed.
    void AddField(const SceneObject& object, const InputField& field, const DrawFrame& frame)
    {
        // Supplies the colour and font size when no label sits on the field's object.
        TextLabel defaults;
        const TextLabel* style = object.GetComponent<TextLabel>();
        DrawItem item;
        // Unlike a label, a field with empty text may still be listed, since its caret can need
        // drawing.
        item.kind = DrawItem::Kind::Field;
        item.placeholder = field.text.empty();
        item.text = item.placeholder ? field.placeholder : field.text;
        item.color = style ? style->color : defaults.color;
        // The placeholder is shown at half strength; DrawText doubles the alpha again for the
        // caret.
        if (item.placeholder)
            item.color.a *= 0.5f;
        item.color.a *= frame.alpha;
        item.bold = style ? style->bold : false;
        item.alignment = style ? style->alignment : TextAlignment::Left;
        // The caret blinks on real time, so a paused game still shows it.
        item.caret = field.IsFocused() && std::fmod(world_.RealTime(), 1.0) < 0.5;
        AddText(item, object, frame, style ? style->fontSize : defaults.fontSize);
        if (item.color.a <= 0 && !item.caret)
            return;
        items_.push_back(std::move(item));
    }

    World& world_;
    AnimationClips& clips_;
    std::vector<DrawItem>& items_;
};

// Expects width * height * 4 tightly packed bytes in r, g, b, a order. The caller owns the result,
// which is null when SDL cannot create the texture.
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
    // Rounds outwards so that partly covered edge pixels belong to the screen. With left 10.4 and
    // a drawn width of 540, the right edge at 550.4 becomes 551 and the rectangle spans 10 to 551.
    int left = static_cast<int>(std::floor(placement.left));
    int top = static_cast<int>(std::floor(placement.top));
    int right = static_cast<int>(std::ceil(placement.left + placement.logicalSize.x * placement.scale));
    int bottom = static_cast<int>(std::ceil(placement.top + placement.logicalSize.y * placement.scale));
    return {left, top, right - left, bottom - top};
}
}

std::vector<DrawItem> CollectDrawItems(World& world, AnimationClips& clips)
{
    std::vector<DrawItem> items;
    Collector collector(world, clips, items);
    for (SceneObject* root : world.RootsInDrawOrder())
        collector.Walk(*root, nullptr);
    return items;
}

// A texture kept in a picture's cache slot, and the renderer it belongs to.
struct Renderer::TextureSlot {
    SDL_Texture* texture = nullptr;
    // Lets a renderer recognise a slot that another one left in the picture, whose texture it
    // cannot draw with.
    const Renderer* owner = nullptr;
    // The size in pixels that the texture was made at, which a vector picture compares with the
    // size it is drawn at now.
    int width = 0;
    int height = 0;
    // Runs when the last reference goes. Slots that may outlive the renderer have their texture
    // set to null in ~Renderer, which makes this a no-op for them.
    ~TextureSlot()
    {
        if (texture)
            SDL_DestroyTexture(texture);
    }
};

// The same font goes to the text cache and to the metrics, so text is measured with the font it is
// drawn in.
Renderer::Renderer(SDL_Renderer* target, std::filesystem::path font, TextureSharing sharing)
    : target_(target)
    , texts_(target, font)
    , metrics_(font)
    , sharing_(sharing)
{
    // One white pixel, stretched and multiplied by an item's colour, serves for plain rectangles
    // and for the caret.
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = MakeTexture(target_, 1, 1, white, SDL_ScaleModeNearest);
    // Magenta and black cells: a missing picture is plain to see.
    std::array<unsigned char, 8 * 8 * 4> checker{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool magenta = (x + y) % 2 == 0;
            // Rows follow each other with four bytes per pixel: cell (2, 1) starts at byte (8 + 2)
            // * 4 = 40.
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
            // Destroyed and set to null at once, so the slot's own destructor does not free it a
            // second time.
            SDL_DestroyTexture(slot->texture);
            slot->texture = nullptr;
            // The picture may hold a different slot by now, which must stay.
            if (picture->rendererCache == slot)
                picture->rendererCache.reset();
        }
    privateTextures_.clear();
    SDL_DestroyTexture(white_);
    SDL_DestroyTexture(checker_);
}

// The clip sets are replaced when a world with another resource store comes along, so a reference
// returned earlier is good only until then.
AnimationClips& Renderer::ClipsFor(World& world)
{
    if (!clips_ || &clips_->Resources() != &world.Resources())
        clips_ = std::make_unique<AnimationClips>(world.Resources());
    return *clips_;
}

namespace {
// Target pixels that the whole picture would cover along one side, when the
// part shown (a fill) spans the given fraction of it.
int DrawnPixels(float logicalSize, float shownFraction, const ScreenPlacement& placement)
{
    // Works back from the visible part to the full picture: 100 logical pixels at scale 2 showing
    // half of it mean 400 for the whole. The lower bound on the fraction keeps the division
    // finite.
    float whole = std::abs(logicalSize) * placement.scale / std::max(shownFraction, 0.01f);
    // The cap comes before the conversion, since a float beyond the range of int has no defined
    // result.
    return static_cast<int>(std::ceil(std::min(whole, 1e5f)));
}

// A vector picture is rasterized at the size it is drawn and again when that
// changes much (a window resize), not for every step of a scaling animation.
bool TextureFits(int have, int needed) { return have >= needed * 0.9 && have <= needed * 2; }
}

// Finds the picture's slot, reuses its texture if the size still suits, and otherwise rasterises
// and stores a new one. The returned texture is borrowed: a later call for the same picture at
// another size may destroy it. An empty view makes Execute draw the checker.
Renderer::PictureTextureView Renderer::PictureTexture(const PictureData& constPicture, int drawnWidth, int drawnHeight)
{
    auto& picture = const_cast<PictureData&>(constPicture);
    ResourceStore::Decode(picture);
    if (picture.missing || picture.width <= 0 || picture.height <= 0)
        return {};
    // A bitmap has one natural size, so the drawn size counts only for vector pictures.
    int wantedWidth = picture.width, wantedHeight = picture.height;
    if (picture.vector) {
        constexpr int largest = 4096;
        wantedWidth = std::clamp(drawnWidth, 1, largest);
        wantedHeight = std::clamp(drawnHeight, 1, largest);
    }

    std::shared_ptr<TextureSlot> slot;
    bool shared = false;
    if (sharing_ == TextureSharing::InPictureData) {
        // The cast is unchecked: nothing but a TextureSlot may be put into rendererCache.
        auto cached = std::static_pointer_cast<TextureSlot>(picture.rendererCache);
        // An empty cache counts as ours too; the slot made further down is then stored in the
        // picture.
        if (!cached || cached->owner == this) {
            slot = cached;
            shared = true;
        }
        // Another renderer's slot: textures of our own instead.
    }
    if (!shared)
        slot = privateTextures_[&picture];
    // For a vector picture both sides must fit: a texture 200 pixels wide serves drawn widths from
    // 100 to 222.
    if (slot && slot->texture
        && (!picture.vector || (TextureFits(slot->width, wantedWidth) && TextureFits(slot->height, wantedHeight))))
        return {slot->texture, slot->width, slot->height};

    PicturePixels pixels = ResourceStore::Rasterize(picture, wantedWidth, wantedHeight);
    // Leaves before the slot is touched, so a texture made earlier stays in place.
    if (pixels.rgba.empty())
        return {};
    if (!slot) {
        slot = std::make_shared<TextureSlot>();
        slot->owner = this;
        if (shared) {
            picture.rendererCache = slot;
            // Entries of slots that are gone are swept out whenever one is added, which keeps the
            // list from growing as pictures come and go.
            std::erase_if(sharedTextures_, [](const auto& entry) { return entry.second.expired(); });
            // Only a weak reference is kept here, so the slot lives as long as its picture holds
            // it.
            sharedTextures_.emplace_back(&picture, slot);
        } else {
            privateTextures_[&picture] = slot;
        }
    }
    // A new size replaces the texture inside the same slot, so the list of shared slots needs no
    // change.
    if (slot->texture)
        SDL_DestroyTexture(slot->texture);
    slot->texture = MakeTexture(target_, pixels.width, pixels.height, pixels.rgba.data(), SDL_ScaleModeLinear);
    slot->width = pixels.width;
    slot->height = pixels.height;
    return {slot->texture, slot->width, slot->height};
}

void Renderer::Draw(World& world, const ScreenPlacement& placement)
{
    Execute(CollectDrawItems(world, ClipsFor(world)), placement);
}

void Renderer::Execute(const std::vector<DrawItem>& items, const ScreenPlacement& placement)
{
    SDL_Rect screen = ScreenRect(placement);
    // Keeps items that reach beyond the phone screen off the rest of the target.
    SDL_RenderSetClipRect(target_, &screen);
    // Without blending the black fill overwrites the previous frame.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderFillRect(target_, &screen);
    for (const DrawItem& item : items) {
        switch (item.kind) {
        case DrawItem::Kind::Picture:
            // The size passed on is that of the whole picture even when a fill shows only part of
            // it. If no texture comes back, the case falls through to the checker.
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
            else
                DrawPicture(white_, 1, 1, item, placement);
            break;
        case DrawItem::Kind::Text:
        case DrawItem::Kind::Field:
            DrawText(item, placement);
            break;
        }
    }
    SDL_RenderSetClipRect(target_, nullptr);
    // Comes after the loop, when no entry taken from the text cache is in use any more.
    texts_.EndFrame();
}

void Renderer::DrawPicture(SDL_Texture* texture, int width, int height, const DrawItem& item, const ScreenPlacement& placement)
{
    // Whole texels that cover the part shown; a tiny texture keeps at least one.
    int left = std::clamp(static_cast<int>(std::floor(item.sourceMin.x * width)), 0, width - 1);
    // Texture rows run downwards while the shown part is measured from the bottom. A vertical fill
    // of 0.25 on a picture 100 high takes rows 75 to 100.
    int top = std::clamp(static_cast<int>(std::floor((1 - item.sourceMax.y) * height)), 0, height - 1);
    int right = std::clamp(static_cast<int>(std::ceil(item.sourceMax.x * width)), left + 1, width);
    int bottom = std::clamp(static_cast<int>(std::ceil((1 - item.sourceMin.y) * height)), top + 1, height);
    SDL_Rect source{left, top, right - left, bottom - top};
    Vector2 centre = LogicalToTarget(placement, item.centre);
    float w = std::abs(item.size.x) * placement.scale;
    float h = std::abs(item.size.y) * placement.scale;
    if (w <= 0 || h <= 0)
        return;
    // SDL turns about the middle of this rectangle when no point is given, which is the item's
    // centre.
    SDL_FRect destination{centre.x - w / 2, centre.y - h / 2, w, h};
    int flip = (item.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (item.size.y < 0 ? SDL_FLIP_VERTICAL : 0);
    // Colour and alpha stay set on the texture, which many items may share, so they are set before
    // each copy.
    SDL_SetTextureColorMod(texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
    SDL_SetTextureAlphaMod(texture, Byte(item.color.a));
    // SDL turns clockwise on a y-down target; the scene turns counter-clockwise with y up.
    SDL_RenderCopyExF(target_, texture, &source, &destination, -item.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Builds the pie as a fan of triangles around the centre, its outer points lying on the
// rectangle's edge.
void Renderer::DrawPie(SDL_Texture* texture, const DrawItem& item, const ScreenPlacement& placement)
{
    float halfWidth = std::abs(item.size.x) / 2;
    float halfHeight = std::abs(item.size.y) / 2;
    if (halfWidth <= 0 || halfHeight <= 0)
        return;
    double end = item.fill * 2 * std::numbers::pi;
    // The pie is cut at the rectangle's edges; its outline bends only at the
    // corners, so those and the two ends are all the points it needs.
    double corner = std::atan2(halfWidth, halfHeight);
    std::vector<double> angles{0};
    // The corners in clockwise order from the top right, so the list stays sorted. For a square
    // filled to 0.25 only pi/4 lies before pi/2, which gives two triangles.
    for (double at : {corner, std::numbers::pi - corner, std::numbers::pi + corner, 2 * std::numbers::pi - corner})
        if (at < end)
            angles.push_back(at);
    angles.push_back(end);

    SDL_Color color{Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a)};
    // Takes a point relative to the centre with y up. The texture's v runs downwards, so the top
    // right corner gets (1, 0).
    auto vertex = [&](Vector2 local) {
        Vector2 target = LogicalToTarget(placement, item.centre + RotateBy(local, item.rotation));
        float u = (local.x + halfWidth) / (2 * halfWidth);
        float v = (halfHeight - local.y) / (2 * halfHeight);
        // Mirroring swaps the texture coordinate only; the pie still sweeps clockwise.
        if (item.size.x < 0)
            u = 1 - u;
        if (item.size.y < 0)
            v = 1 - v;
        return SDL_Vertex{{target.x, target.y}, color, {u, v}};
    };
    auto edgePoint = [&](double angle) {
        double dx = std::sin(angle);
        double dy = std::cos(angle);
        // The ray ends at whichever edge it meets first, and one parallel to an edge gets a huge
        // distance instead of a division by zero. In a 100 x 60 rectangle, angle 0 gives (0, 30).
        double reach = std::min(
            std::abs(dx) > 1e-9 ? halfWidth / std::abs(dx) : 1e30, std::abs(dy) > 1e-9 ? halfHeight / std::abs(dy) : 1e30);
        return Vector2{static_cast<float>(dx * reach), static_cast<float>(dy * reach)};
    };
    std::vector<SDL_Vertex> vertices;
    for (std::size_t i = 1; i < angles.size(); ++i) {
        vertices.push_back(vertex({0, 0}));
        vertices.push_back(vertex(edgePoint(angles[i - 1])));
        vertices.push_back(vertex(edgePoint(angles[i])));
    }
    // The colour is already in the vertices, so values left on the texture by an earlier
    // DrawPicture are set back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(target_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// The reference stays good only until a later call empties the map, so it must not be kept.
const TextLayout& Renderer::LayoutOf(const DrawItem& item)
{
    // Holds the same values as the request below; anything new that affects the fit has to be
    // added to both.
    LayoutKey key{item.text, item.box.x, item.box.y, item.fontSize, item.minFontSize, item.bold};
    if (auto found = layouts_.find(key); found != layouts_.end())
        return found->second;
    // Labels that change every frame (a countdown) must not grow this without end.
    if (layouts_.size() >= 512)
        layouts_.clear();
    // Filled from the item and not from the key, which the next statement moves into the map.
    TextFitRequest request{item.text, item.box, item.fontSize, item.minFontSize, item.bold};
    return layouts_.emplace(std::move(key), FitText(request, metrics_)).first->second;
}

void Renderer::DrawText(const DrawItem& item, const ScreenPlacement& placement)
{
    bool field = item.kind == DrawItem::Kind::Field;
    float fontSize = item.fontSize * item.textScale;
    const TextCache::Entry* entry = nullptr;
    // The alpha is left out and applied when the texture is drawn, so a fade asks the cache for
    // the same text image in each frame.
    SDL_Color color{Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), 255};
    if (field) {
        int pixelSize = static_cast<int>(std::lround(fontSize * placement.scale));
        if (pixelSize < 1)
            return;
        entry = texts_.Get(item.text, pixelSize, color, item.bold, item.alignment);
    } else {
        const TextLayout& layout = LayoutOf(item);
        // The layout is made in the label's own box and scaled afterwards, so line breaks do not
        // depend on the window's size.
        int pixelSize = static_cast<int>(std::lround(layout.pixelSize * item.textScale * placement.scale));
        if (pixelSize < 1)
            return;
        entry = texts_.Get(layout.Joined(), pixelSize, color, item.bold, item.alignment);
    }

    float width = std::abs(item.size.x);
    // Fields keep their text off the frame's edge.
    float padding = field ? 0.3f * fontSize * std::abs(item.stretch.x) : 0;
    // The cached image is in target pixels and the item in logical ones: 300 pixels at scale 0.5
    // are 600 logical, and 660 with a stretch of 1.1.
    float textWidth = entry ? entry->width / placement.scale * std::abs(item.stretch.x) : 0;
    float textHeight = entry ? entry->height / placement.scale * std::abs(item.stretch.y) : 0;
    // Gives the middle of the content relative to the middle of the box. With a box of 400,
    // padding 12 and left-aligned content of 100, that is -200 + 12 + 50 = -138.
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
        DrawItem placed = item;
        // The shift is turned with the item, so the text moves along its own line.
        placed.centre = item.centre + RotateBy({offsetFor(textWidth), 0}, item.rotation);
        placed.size = {textWidth, textHeight};
        // The text image already carries its colour; white leaves it as it is and only the alpha
        // is applied.
        placed.color = {1, 1, 1, item.color.a};
        DrawPicture(entry->texture, entry->width, entry->height, placed, placement);
    }
    if (item.caret) {
        // A placeholder is not typed text, so the caret stands where the first letter will go.
        float shown = item.placeholder ? 0 : textWidth;
        // Half the text's width leads from its middle to its end, followed by a small gap. With
        // the middle at -138, a width of 100 and a font size of 40, the caret is at -86.
        float caretX = offsetFor(shown) + shown / 2 + 0.05f * fontSize;
        DrawItem caret;
        caret.centre = item.centre + RotateBy({caretX, 0}, item.rotation);
        caret.size = {std::max(3.0f, 0.06f * fontSize), fontSize * 1.1f * std::abs(item.stretch.y)};
        caret.rotation = item.rotation;
        // Doubling takes back the halving done for a placeholder, so the caret keeps its full
        // strength.
        caret.color = {item.color.r, item.color.g, item.color.b, std::min(1.0f, item.color.a * (item.placeholder ? 2 : 1))};
        DrawPicture(white_, 1, 1, caret, placement);
    }
}

void Renderer::DrawBottomBand(const ScreenPlacement& placement, float logicalHeight, Color color)
{
    if (logicalHeight <= 0)
        return;
    // The band's top edge lies logicalHeight above the bottom. At top 0 and scale 0.5, a band of
    // 100 on a height of 1920 runs from 910 to 960.
    Vector2 topLeft = LogicalToTarget(placement, {0, logicalHeight});
    SDL_FRect band{topLeft.x, topLeft.y, placement.logicalSize.x * placement.scale, logicalHeight * placement.scale};
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderFillRectF(target_, &band);
}
