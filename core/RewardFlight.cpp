#include "core/RewardFlight.h"

#include <algorithm>
#include <string>

#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "platform/Time.h"

namespace {
// Leaves and lands gently, quickest in the middle of the way.
float Eased(float u) { return u * u * (3 - 2 * u); }

// Swells once as an icon lands, if the landing place has an Animator.
void Swell(SceneObject* place)
{
    if (Animator* animator = place ? place->GetComponent<Animator>() : nullptr)
        animator->Play("RewardLanded");
}
}

Vector2 RewardFlight::PointOnTheWay(Vector2 from, Vector2 to, double seconds)
{
    float u = Eased(static_cast<float>(std::clamp(seconds / flightSeconds, 0.0, 1.0)));
    // A quadratic curve through a point raised above the middle of the line.
    Vector2 bend = (from + to) * 0.5f + Vector2{0, arcHeight};
    float v = 1 - u;
    return from * (v * v) + bend * (2 * u * v) + to * (u * u);
}

void RewardFlight::FlyFromPopup(RewardFlight* flight, const PanelGroup* popup, int finalValue, Hold holdWhile)
{
    if (!flight || !popup)
        return;
    Vector3 at = popup->Object().Position();
    flight->Fly({at.x, at.y}, 1, finalValue, holdWhile);
}

std::vector<SceneObject*> RewardFlight::Icons() const
{
    std::vector<SceneObject*> icons;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i)
        if (SceneObject* child = Object().Child(i); child->GetComponent<Image>())
            icons.push_back(child);
    return icons;
}

bool RewardFlight::TargetOnScreen() const
{
    if (!target || !target->ActiveInHierarchy())
        return false;
    for (SceneObject* object = target; object; object = object->Parent())
        if (PanelGroup* group = object->GetComponent<PanelGroup>(); group && !group->IsShown())
            return false;
    return true;
}

void RewardFlight::Fly(Vector2 from, int amount, int finalValue, Hold holdWhile)
{
    // A second reward while the first still flies starts over from the
    // first one's end.
    StopAllRoutines();
    Land();
    if (amount < 1)
        return;
    StartRoutine(Flight(from, amount, finalValue, holdWhile));
}

TimedRoutine RewardFlight::Flight(Vector2 from, int amount, int finalValue, Hold holdWhile)
{
    while (holdWhile && holdWhile())
        co_await NextFrame();
    bool useTally = !TargetOnScreen() && tally;
    landing_ = useTally ? tally : target;
    counting_ = useTally ? tallyCounter : counter;
    if (!landing_)
        co_return;
    flying_ = true;
    if (useTally) {
        tally->SetActive(true);
        if (Animator* animator = tally->GetComponent<Animator>())
            animator->Play("PopupOpen");
        if (tallyCounter)
            tallyCounter->text = std::to_string(finalValue);
    }
    std::vector<SceneObject*> icons = Icons();
    const int flying = std::min<int>(amount, static_cast<int>(icons.size()));
    const int startValue = finalValue - amount;
    if (counting_)
        counting_->shownText = std::to_string(startValue);
    const double start = Time::GameTime();
    int landed = 0;
    while (landed < flying) {
        const double now = Time::GameTime() - start;
        const Vector3 to3 = landing_->Position();
        const Vector2 to{to3.x, to3.y};
        int arrived = 0;
        for (int i = 0; i < flying; ++i) {
            double seconds = now - i * staggerSeconds;
            bool onTheWay = seconds >= 0 && seconds < flightSeconds;
            icons[i]->SetActive(onTheWay);
            arrived += seconds >= flightSeconds;
            if (!onTheWay)
                continue;
            Vector2 at = PointOnTheWay(from, to, seconds);
            icons[i]->SetPosition({at.x, at.y, 0});
            // Large as it leaves, the counter's size as it lands.
            float scale = 1.2f - 0.5f * static_cast<float>(seconds / flightSeconds);
            icons[i]->SetLocalScale({scale, scale, 1});
        }
        if (arrived > landed) {
            landed = arrived;
            Swell(landing_);
            // The last icon brings the count to the new value, however many
            // the reward held.
            if (counting_)
                counting_->shownText = std::to_string(landed == flying ? finalValue : startValue + landed);
        }
        if (landed < flying)
            co_await NextFrame();
    }
    if (counting_)
        counting_->shownText.clear();
    if (useTally)
        co_await WaitForSeconds(tallySeconds);
    Land();
}

void RewardFlight::Land()
{
    // Also while the scene is torn down, where the children have gone first.
    for (SceneObject* icon : Icons())
        if (!icon->IsDestroyed())
            icon->SetActive(false);
    if (counting_)
        counting_->shownText.clear();
    if (tally && landing_ == tally && !tally->IsDestroyed())
        tally->SetActive(false);
    landing_ = nullptr;
    counting_ = nullptr;
    flying_ = false;
}

void RewardFlight::Disabled()
{
    // A flight cut short (the screen goes) leaves no count-up drawn.
    Land();
}
