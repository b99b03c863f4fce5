// How a label's text is laid out in its box: the largest size between the
// label's own and its minimum at which every word fits whole, a hyphenated
// one included, lines broken between words. Only when even the minimum size
// cannot hold a word is that word broken: after a hyphen where it has one,
// else filling each line as far as it goes. The
// window, the screenshots and `outwit check` all lay text out here, so what
// the check passes is what the player sees.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

// What the layout needs to know of a font, at a whole pixel size.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float Width(std::string_view text, int pixelSize, bool bold) = 0;
    // The distance between two lines' baselines, and the height of one line.
    virtual float LineSkip(int pixelSize, bool bold) = 0;
    virtual float LineHeight(int pixelSize, bool bold) = 0;
};

struct TextFitRequest {
    std::string_view text;
    Vector2 box;            // the label's own width and height
    float fontSize = 48;    // the size it is drawn at when the text fits
    float minFontSize = 0;  // the smallest it may shrink to; 0 or more than fontSize: no shrinking
    bool bold = false;
};

struct TextLayout {
    int pixelSize = 0;
    std::vector<std::string> lines;
    // False when even the minimum size needed a word broken or more lines than the box holds.
    bool fits = true;
    bool brokeWord = false;
    float width = 0;   // of the widest line
    float height = 0;  // of all lines

    // The lines as one text, ready to draw line by line.
    std::string Joined() const;
};

// The sizes the request allows, from the largest: its font size rounded, down to its minimum.
int LargestSize(const TextFitRequest& request);
int SmallestSize(const TextFitRequest& request);

TextLayout FitText(const TextFitRequest& request, TextMeasure& measure);
