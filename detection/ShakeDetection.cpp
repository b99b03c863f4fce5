/*
 * Created must run before the first Update, or the squared threshold is still 0 and every reading
 * is strong enough.
 */
#include "detection/ShakeDetection.h"

#include "platform/Input.h"
#include "platform/Time.h"

// Squared once, so later changes of the threshold do not count.
void ShakeDetection::Created() { sqrshakeDetectionThreshold = shakeDetectionThreshold * shakeDetectionThreshold; }

void ShakeDetection::Update()
{
    Vector3 a = Input::Acceleration();
    float squared = a.x * a.x + a.y * a.y + a.z * a.z;
    float now = static_cast<float>(Time::RealTime());
    // Comparing squares spares a root: the default 3.6 gives 12.96, so (3, 2, 0) with 13 is
    // enough.
    if (squared < sqrshakeDetectionThreshold || now < timeSinceLastShake + minShakeInterval)
        return;
    timeSinceLastShake = now;
    if (!isCompleted) {
        isCompleted = true;
        OnComplete.Invoke();
    }
}
