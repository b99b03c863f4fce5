// A keyframed curve of one float variable, as scene data gives it: keys of
// time, value and the slopes on either side, joined by cubic Hermite
// segments. Before the first key and after the last the end values hold.
//
//   "curve": [{"time": 0, "value": 0}, {"time": 0.6, "value": 1.2, "inTangent": 0}, {"time": 1, "value": 1}]
//
// A slope left out is the straight line to the neighbouring key on that
// side (0 at the ends), so keys without slopes make a broken line.
#pragma once

#include <optional>
#include <vector>

#include "platform/Json.h"

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in increasing time order, slopes given.
    explicit AnimationCurve(std::vector<Keyframe> keys)
        : keys_(std::move(keys))
    {
    }

    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    friend void ReadValue(const JsonView& json, AnimationCurve& curve, ReadContext& context);
    std::vector<Keyframe> keys_;
};

// Times must increase from key to key; every member is a number.
void ReadValue(const JsonView& json, AnimationCurve& curve, ReadContext& context);
