// Reading clip sets and sampling their tracks.
#include "app/AnimationClips.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/ResourceStore.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Json.h"

template<>
struct RecordFields<ScalarKey> {
    static constexpr auto fields = std::make_tuple(Field("time", &ScalarKey::time), Field("value", &ScalarKey::value));
};
template<>
struct RecordFields<VectorKey> {
    static constexpr auto fields = std::make_tuple(Field("time", &VectorKey::time), Field("value", &VectorKey::value));
};
template<>
struct RecordFields<AnimationClip> {
    static constexpr auto fields = std::make_tuple(Field("state", &AnimationClip::state), Field("loop", &AnimationClip::loop),
        Field("scale", &AnimationClip::scale), Field("alpha", &AnimationClip::alpha), Field("position", &AnimationClip::position),
        Field("rotation", &AnimationClip::rotation));
};
template<>
struct RecordFields<AnimationClipSet> {
    static constexpr auto fields
        = std::make_tuple(Field("clips", &AnimationClipSet::clips), Field("idle", &AnimationClipSet::idle));
};

namespace {
// The last key holds the greatest time only because times never go backwards within a track, which
// ParseClipSet enforces. An empty track counts as 0, so it never lengthens a clip.
template<typename Key>
double LastTime(const std::vector<Key>& keys)
{
    return keys.empty() ? 0 : keys.back().time;
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Mix(Vector2 a, Vector2 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)}; }

// Looks for the first pair of neighbouring keys whose later one is not before the asked time, and
// mixes the two. With keys (0, value 1) and (2, value 3), time 0.5 gives t = 0.25 and the value
// 1.5. A track without keys gives identity, the value that leaves the object unchanged.
template<typename Key, typename Value>
Value Sample(const std::vector<Key>& keys, double time, Value identity)
{
    if (keys.empty())
        return identity;
    if (time <= keys.front().time)
        return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& before = keys[i - 1];
        const Key& after = keys[i];
        // Two keys may share a time to make a jump: at exactly that time the earlier key's value
        // is given, just after it the later one's.
        if (time <= after.time) {
            double span = after.time - before.time;
            float t = span > 0 ? static_cast<float>((time - before.time) / span) : 1.0f;
            return Mix(before.value, after.value, t);
        }
    }
    // Past the track's own last key. This happens within a looping clip too, when another track is
    // longer: the short one holds until the whole clip starts over.
    return keys.back().value;
}

// Gives the first problem as "track/index: message"; ParseClipSet splits it at the colon, so track
// names must not contain one. Equal neighbouring times pass.
template<typename Key>
std::optional<std::string> CheckTrack(const std::vector<Key>& keys, const char* track)
{
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].time < 0)
            return std::string(track) + "/" + std::to_string(i) + ": a key time is negative";
        if (i > 0 && keys[i].time < keys[i - 1].time)
            return std::string(track) + "/" + std::to_string(i) + ": key times go backwards";
    }
    return std::nullopt;
}
}

double AnimationClip::Duration() const
{
    return std::max({LastTime(scale), LastTime(alpha), LastTime(position), LastTime(rotation)});
}

// The pointer leads into clips, so it is good only while the set lives and its list is unchanged.
// Null when no clip has the state.
const AnimationClip* AnimationClipSet::Find(std::string_view state) const
{
    for (auto& clip : clips)
        if (clip.state == state)
            return &clip;
    return nullptr;
}

DrawOffset SampleClip(const AnimationClip& clip, double time)
{
    double duration = clip.Duration();
    // All tracks wrap by the same duration, so they stay in step: with a duration of 2, time 5.5
    // samples at 1.5. Exactly 2 wraps to 0, so a loop runs smoothly only if its first and last
    // values agree. A duration of 0 must stay out, as fmod by zero is not a number.
    if (clip.loop && duration > 0)
        time = std::fmod(time, duration);
    DrawOffset offset;
    offset.scale = Sample(clip.scale, time, Vector2{1, 1});
    // Only alpha is limited to a range; scale, position and rotation are passed on as the keys
    // give them.
    offset.alpha = std::clamp(Sample(clip.alpha, time, 1.0f), 0.0f, 1.0f);
    offset.position = Sample(clip.position, time, Vector2{});
    offset.rotation = Sample(clip.rotation, time, 0.0f);
    return offset;
}

Result<AnimationClipSet> ParseClipSet(std::string_view text, std::string_view fileName)
{
    auto set = ReadRecord<AnimationClipSet>(text, fileName);
    if (!set)
        return set.Error();
    for (std::size_t i = 0; i < set->clips.size(); ++i) {
        const AnimationClip& clip = set->clips[i];
        std::string where = "/clips/" + std::to_string(i);
        if (clip.state.empty())
            return DataError{std::string(fileName), where, "a clip needs the name of its state"};
        // Find returns the first match, so a second clip for the same state could never be shown.
        for (std::size_t j = 0; j < i; ++j)
            if (set->clips[j].state == clip.state)
                return DataError{std::string(fileName), where, "a second clip for the state \"" + clip.state + "\""};
        for (auto problem : {CheckTrack(clip.scale, "scale"), CheckTrack(clip.alpha, "alpha"),
                 CheckTrack(clip.position, "position"), CheckTrack(clip.rotation, "rotation")})
            if (problem) {
                // For clip 1, "scale/2: key times go backwards" becomes the place
                // "/clips/1/scale/2" and the message "key times go backwards"; the + 2 steps over
                // the colon and the space.
                auto slash = problem->find(':');
                return DataError{std::string(fileName), where + "/" + problem->substr(0, slash), problem->substr(slash + 2)};
            }
    }
    if (!set->idle.empty() && !set->Find(set->idle))
        return DataError{std::string(fileName), "/idle", "no clip for the idle state \"" + set->idle + "\""};
    return set;
}

const AnimationClipSet* AnimationClips::Set(std::string_view requested)
{
    // The files changed under a live reload (`outwit --edit`): every set is read again.
    if (generation_ != resources_.Generation()) {
        // Every pointer handed out before is dead after this, so callers must ask again rather
        // than keep one. Failed sets are forgotten too, which lets a mended file load.
        sets_.clear();
        generation_ = resources_.Generation();
    }
    auto found = sets_.find(requested);
    if (found == sets_.end()) {
        std::string name(requested);
        std::optional<AnimationClipSet> set;
        auto text = resources_.LoadText(name);
        if (!text) {
            Log::Error(text.Error());
        } else if (auto parsed = ParseClipSet(text.Value(), resources_.TextFile(name)); !parsed) {
            Log::Error(parsed.Error());
        } else {
            set = std::move(parsed.Value());
        }
        // A failure is stored as an empty optional, which keeps later calls from reading and
        // logging it again. Map entries stay where they are when others are added, so pointers to
        // earlier sets remain good.
        found = sets_.emplace(name, std::move(set)).first;
    }
    return found->second ? &*found->second : nullptr;
}

DrawOffset AnimationClips::OffsetOf(const Animator& animator)
{
    const AnimationClipSet* set = Set(animator.clips.empty() ? std::string_view(defaultSet) : std::string_view(animator.clips));
    if (!set)
        return {};
    // Before any state is played the Animator's clock runs from its start, so an idle clip may loop.
    const std::string& state = animator.CurrentState().empty() ? set->idle : animator.CurrentState();
    // A set without an idle state, or a state without a clip, ends in the default DrawOffset,
    // which changes nothing.
    const AnimationClip* clip = state.empty() ? nullptr : set->Find(state);
    return clip ? SampleClip(*clip, animator.StateTime()) : DrawOffset{};
}
