// What is on the phone screen, in order, as a list: a walk of the scene with
// no drawing library involved. Lists compare equal from frame to frame while
// the screen does not change, so an unchanged screen need not be drawn again;
// the renderer (app/window/Renderer.h) executes them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/AnimationClips.h"
#include "platform/Math.h"
#include "platform/TextLabel.h"

class World;
struct PictureData;

// Where the logical screen (y up) lands on a target (y down): the target
// pixel of the top-left corner of the box it fills, the target pixels per
// logical pixel, and how many quarter turns counter-clockwise the picture is
// turned in that box (a phone held upside down or on its side is drawn so).
struct ScreenPlacement {
    float left = 0;
    float top = 0;
    float scale = 1;
    Vector2 logicalSize{1080, 1920};
    int quarterTurns = 0;

    // The box's width and height in target pixels: on its side, the screen is wider than high.
    Vector2 BoxSize() const;
    // The quarter turns as 0 to 3.
    int Turns() const { return ((quarterTurns % 4) + 4) % 4; }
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
    // Owned: a list drawn after its scene was torn down still has its pictures.
    std::shared_ptr<PictureData> picture;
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
// The same into a list kept from frame to frame, whose room is used again:
// a driver that lists every frame allocates nothing once the screen settles.
void CollectDrawItems(World& world, AnimationClips& clips, std::vector<DrawItem>& items);
