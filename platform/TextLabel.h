// Text drawn inside the object's rectangle. A text too long for it at
// fontSize shrinks, down to minFontSize, and wraps between words; 0 keeps
// fontSize always.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/EnumNames.h"
#include "platform/Math.h"

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
template<>
struct EnumNames<TextAlignment> {
    static constexpr const char* names[] = {"Left", "Center", "Right"};
};

class TextLabel final : public Component {
public:
    static constexpr ComponentKind kind = ComponentKind::TextLabel;
    TextLabel()
        : Component(kind)
    {
    }

    std::string text;
    float fontSize = 48;
    float minFontSize = 0;
    Color color{0.15f, 0.15f, 0.2f, 1};
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;
    bool catchesHits = false;
    // Drawn instead of text while set, and never read by the game: a counter
    // counting up to its new value shows the numbers on the way there while
    // its text already holds the value.
    std::string shownText;

    const std::string& DrawnText() const { return shownText.empty() ? text : shownText; }
};
