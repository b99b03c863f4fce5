// A picture (or a plain colour when none is set) drawn over the object's
// rectangle; it catches pointer hits unless told not to.
#pragma once

#include "platform/Component.h"
#include "platform/EnumNames.h"
#include "platform/Math.h"
#include "platform/Picture.h"

enum class FillMethod { None = 0, Horizontal = 1, Vertical = 2, Radial = 3 };
template<>
struct EnumNames<FillMethod> {
    static constexpr const char* names[] = {"None", "Horizontal", "Vertical", "Radial"};
};

class Image final : public Component {
public:
    static constexpr ComponentKind kind = ComponentKind::Image;
    Image()
        : Component(kind)
    {
    }

    Picture picture;
    Color color;
    FillMethod fillMethod = FillMethod::None;
    // Fraction shown, from 0 to 1; values above 1 show all of it.
    float fillAmount = 1;
    bool catchesHits = true;
    // A hit over a pixel whose alpha is below this goes through to what lies
    // behind; 0 tests the rectangle only.
    float minimumHitAlpha = 0;
    bool preserveAspect = false;
};
