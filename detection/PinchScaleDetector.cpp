/*
 * Each frame the finger spread becomes a ratio that multiplies the object's current local scale,
 * so small changes build up over the frames. In relative mode the position moves first; then the
 * new scale is limited, tested against the answer and written. The test sits inside the clamp
 * branch, so without ScaleClamp nothing completes.
 */
#include "detection/PinchScaleDetector.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/TouchGestures.h"

void PinchScaleDetector::Started()
{
    if (!RequiredSelectable && Object().GetComponent<GestureSelectable>())
        RequiredSelectable = &Object();
}

void PinchScaleDetector::Update()
{
    TouchGestureService& gestures = Services::TouchGestures();
    auto fingers = gestures.CurrentFingers({IgnoreStartedOverGui, IgnoreIsOverGui, RequiredFingerCount, RequiredSelectable});
    float ratio = gestures.PinchRatio(fingers, WheelSensitivity);
    if (ratio == 1)
        return;
    if (Relative)
        TranslateUI(ratio, gestures.ScreenCenter(fingers).value_or(Vector2{0, 0}));
    Scale(Object().LocalScale() * ratio);
}

void PinchScaleDetector::TranslateUI(float pinchScale, Vector2 pinchScreenCenter)
{
    Vector3 position = Object().Position();
    // Stretches the object's offset from the centre by the ratio: centre 100, object 140 and ratio
    // 1.5 give 100 + 40 * 1.5 = 160.
    Vector2 moved = pinchScreenCenter + (Vector2{position.x, position.y} - pinchScreenCenter) * pinchScale;
    Object().SetPosition({moved.x, moved.y, position.z});
}

void PinchScaleDetector::Scale(Vector3 scale)
{
    if (ScaleClamp) {
        // std::clamp needs its low bound no higher than its high one, so a maximum below the
        // minimum is raised to it.
        scale.x = std::clamp(scale.x, ScaleMin.x, std::max(ScaleMin.x, ScaleMax.x));
        scale.y = std::clamp(scale.y, ScaleMin.y, std::max(ScaleMin.y, ScaleMax.y));
        scale.z = std::clamp(scale.z, ScaleMin.z, std::max(ScaleMin.z, ScaleMax.z));
        // Only x and y decide; after clamping, an axis below its minimum equals it exactly.
        bool reached = scaleType == ScaleType::Enlarge ? (scale.x >= ScaleMax.x || scale.y >= ScaleMax.y)
                                                       : (scale.x == ScaleMin.x || scale.y == ScaleMin.y);
        if (reached && isAnswer && !isCompleted) {
            isCompleted = true;
            OnComplete.Invoke();
        }
    }
    Object().SetLocalScale(scale);
}
