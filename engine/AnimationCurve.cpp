// Reading and evaluating keyframed curves.
#include "platform/AnimationCurve.h"

#include <cmath>
#include <string>

// Before the first key and after the last the curve holds their values. In between, the two
// neighbouring keys form a cubic Hermite segment, shaped by the left key's out tangent and the
// right key's in tangent.
float AnimationCurve::Evaluate(float time) const
{
    if (keys_.empty())
        return 0;
    if (time <= keys_.front().time)
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    std::size_t next = 1;
    // The returns above leave a time between the first and last keys, so the search stops at the
    // last key at the latest.
    while (keys_[next].time < time)
        ++next;
    const Keyframe& a = keys_[next - 1];
    const Keyframe& b = keys_[next];
    float span = b.time - a.time;
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    // Tangents are slopes per unit of time, so span scales them to s, which runs from 0 to 1.
    // Halfway between values 0 and 10 with flat tangents the result is 0.5 * 0 + 0.5 * 10 = 5.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value
        + (s3 - s2) * span * b.inTangent;
}

// Keys are gathered in local lists and moved into the curve only at the end, so a failed read
// leaves it unchanged. A bad key does not stop the loop, so one pass can report several errors.
void ReadValue(const JsonView& json, AnimationCurve& curve, ReadContext& context)
{
    if (!json.IsArray()) {
        context.Fail(json, "expected an array of keys, found " + json.KindName());
        return;
    }
    std::vector<Keyframe> keys;
    std::vector<bool> hasIn;
    std::vector<bool> hasOut;
    bool failed = false;
    enum class Member { Required, Optional };
    // True only when a value was read. A missing optional member is no failure, but one that is
    // present with the wrong kind is.
    auto number = [&](const JsonView& key, const char* name, float& value, Member need) {
        auto member = key.Member(name);
        if (!member) {
            if (need == Member::Required) {
                context.Fail(key, std::string("a key needs its \"") + name + "\"");
                failed = true;
            }
            return false;
        }
        if (!member->IsNumber() || !std::isfinite(member->AsNumber())) {
            context.Fail(*member, "expected a number, found " + member->KindName());
            failed = true;
            return false;
        }
        value = static_cast<float>(member->AsNumber());
        return true;
    };
    for (std::size_t i = 0; i < json.Size(); ++i) {
        JsonView key = json.At(i);
        if (!key.IsObject()) {
            context.Fail(key, "expected a key {\"time\", \"value\"}, found " + key.KindName());
            failed = true;
            continue;
        }
        for (auto& name : key.MemberNames())
            if (name != "time" && name != "value" && name != "inTangent" && name != "outTangent") {
                context.Fail(*key.Member(name), "unknown member \"" + name + "\"");
                failed = true;
            }
        Keyframe frame;
        bool timed = number(key, "time", frame.time, Member::Required);
        number(key, "value", frame.value, Member::Required);
        // Both flag lists grow together with keys, so one index serves all three below.
        hasIn.push_back(number(key, "inTangent", frame.inTangent, Member::Optional));
        hasOut.push_back(number(key, "outTangent", frame.outTangent, Member::Optional));
        // Equal times would make a segment of no length.
        if (timed && !keys.empty() && frame.time <= keys.back().time) {
            context.Fail(*key.Member("time"), "key times must increase");
            failed = true;
        }
        keys.push_back(frame);
    }
    if (failed)
        return;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A tangent left out becomes the slope to the neighbour on that side: keys (0, 0) and (2,
        // 10) give 5, a straight line. The increasing times checked above keep the divisor from
        // being zero.
        if (!hasIn[i] && i > 0)
            keys[i].inTangent = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (!hasOut[i] && i + 1 < keys.size())
            keys[i].outTangent = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    }
    curve.keys_ = std::move(keys);
}
