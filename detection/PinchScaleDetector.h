// Resizes its object with a two-finger pinch, optionally keeping the point
// between the fingers fixed on the screen, and completes once when the
// clamped scale reaches the answer's limit (enlarge or reduce).
#pragma once

#include "platform/Component.h"
#include "platform/EnumNames.h"
#include "platform/Math.h"
#include "platform/SceneEvent.h"

class SceneObject;

enum class ScaleType { Reduce = 0, Enlarge = 1 };
template<>
struct EnumNames<ScaleType> {
    static constexpr const char* names[] = {"Reduce", "Enlarge"};
};

class PinchScaleDetector : public Component {
public:
    bool IgnoreStartedOverGui = true;
    bool IgnoreIsOverGui = false;
    int RequiredFingerCount = 0;
    // Only fingers that began over this object count; none: the object's own
    // GestureSelectable marker, if it has one.
    SceneObject* RequiredSelectable = nullptr;
    float WheelSensitivity = 0;
    bool Relative = false;
    bool ScaleClamp = false;
    Vector3 ScaleMin{0, 0, 0};
    Vector3 ScaleMax{0, 0, 0};
    bool isAnswer = false;
    ScaleType scaleType = ScaleType::Reduce;
    SceneEvent OnComplete;
    bool isCompleted = false;

    // Every object here is laid out in screen pixels, so moving about the
    // fingers' centre needs no camera.
    void TranslateUI(float pinchScale, Vector2 pinchScreenCenter);
    void Scale(Vector3 scale);

    void Started() override;
    void Update() override;
};
