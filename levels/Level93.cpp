#include "levels/Level93.h"

#include "animation/Scaler.h"
#include "detection/PinchScaleDetector.h"
#include "platform/Application.h"
#include "platform/PointerEvent.h"
#include "platform/SceneObject.h"

namespace AnswerDetection::CustomLevels {

void Level93::MakeBiggerFire()
{
    SceneObject* dragged = GetObjectUnderMouse(0);
    SceneObject* target = GetObjectUnderMouse(1);
    if (!dragged || !target)
        return;
    // A big flame dropped on a small one passes its size on before it grows.
    if (dragged->LocalScale().x > target->LocalScale().x)
        target->SetLocalScale(dragged->LocalScale());
    auto* scaler = target->GetComponent<Scaler>();
    if (!scaler)
        return;
    scaler->StartScalingObject();
    ++flamesDropped;
    if (flamesDropped >= totalFlames - 1)
        MakeFireResizable(*target);
}

void Level93::MakeFireResizable(SceneObject& fire)
{
    // Whole pixels, as the screen counts them: a 1081-pixel screen still centres at 540.
    const Vector2 screen = Application::ScreenSize();
    const int width = static_cast<int>(screen.x);
    const int height = static_cast<int>(screen.y);
    fire.SetPosition({static_cast<float>(width / 2), static_cast<float>(height / 3), fire.Position().z});
    // Our drag components take the pointer themselves rather than through a
    // relay, so every one of them on the fire is switched off: a finger of the
    // pinch must not drag the fire away.
    for (auto& component : fire.Components()) {
        Component* c = component.get();
        if (dynamic_cast<DragBeginHandler*>(c) || dynamic_cast<DragHandler*>(c) || dynamic_cast<DragEndHandler*>(c)
            || dynamic_cast<DropHandler*>(c))
            c->SetEnabled(false);
    }
    if (auto* pinch = fire.GetComponent<PinchScaleDetector>())
        pinch->SetEnabled(true);
    bigFireMade.Invoke();
}

}
