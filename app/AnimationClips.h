// Animation clips for the Animator states: tracks of scale, alpha, position
// offset and rotation over time. The renderer applies the current state's
// clip while drawing only; the object's own transform never changes, so
// hits and game code see the scene as its data and components set it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Result.h"

class Animator;
class ResourceStore;

struct ScalarKey {
    float time = 0;
    float value = 0;
};

struct VectorKey {
    float time = 0;
    Vector2 value;
};

struct AnimationClip {
    std::string state;
    // A looping clip starts over after its last key; otherwise it holds it.
    bool loop = false;
    std::vector<VectorKey> scale;     // multiplies the object's scale
    std::vector<ScalarKey> alpha;     // multiplies the alpha of the subtree
    std::vector<VectorKey> position;  // added to the local position, in pixels
    std::vector<ScalarKey> rotation;  // added degrees, counter-clockwise

    // The time of the last key over all tracks.
    double Duration() const;
};

struct AnimationClipSet {
    std::vector<AnimationClip> clips;
    // The state an Animator of this set shows until a state is played: a
    // hidden win burst needs no switching on. Empty: the object as it is.
    std::string idle;

    const AnimationClip* Find(std::string_view state) const;
};

// What a clip does to an object at one moment.
struct DrawOffset {
    Vector2 scale{1, 1};
    float alpha = 1;
    Vector2 position;
    float rotation = 0;

    bool IsIdentity() const { return scale == Vector2{1, 1} && alpha == 1 && position == Vector2{} && rotation == 0; }
};

// Keys are interpolated linearly; before the first key its value holds.
DrawOffset SampleClip(const AnimationClip& clip, double time);
// Reads a clip-set file; key times must not go backwards within a track.
Result<AnimationClipSet> ParseClipSet(std::string_view text, std::string_view fileName);

// Clip sets by resource name, read once; a set that cannot be read is
// logged once and then has no clips.
class AnimationClips {
public:
    static constexpr const char* defaultSet = "Animations/Default";

    explicit AnimationClips(ResourceStore& resources)
        : resources_(resources)
    {
    }

    // The offset of the Animator's current state (its set's idle state
    // before any is played); identity when the state has no clip in the
    // Animator's set (or in the default set when it names none).
    DrawOffset OffsetOf(const Animator& animator);
    const AnimationClipSet* Set(std::string_view name);
    ResourceStore& Resources() const { return resources_; }

private:
    ResourceStore& resources_;
    std::uint64_t generation_ = 0;  // of the resources when the sets were read
    std::map<std::string, std::optional<AnimationClipSet>, std::less<>> sets_;
};
