// The phone's outside services for one GameSession, as its platform brings
// them: where the player's settings are kept, adverts, analytics, the step
// counter, finger gestures, the microphone and the reward components that
// scenes name. A session asks its options' factory for them once, before
// anything runs; this machine's stand-ins are LocalServices
// (docs/recipes.md, "A platform").
#pragma once

#include <functional>
#include <memory>

#include "engine/World.h"
#include "platform/Result.h"

class ComponentTypes;
class ResourceStore;
class StoredSettings;
struct SessionOptions;

class SessionServices {
public:
    virtual ~SessionServices() = default;

    // The player's settings. What was wrong with what was stored goes to
    // problems, each with its file and place; the store then holds what could be kept.
    virtual std::unique_ptr<StoredSettings> OpenStore(DataErrors& problems) = 0;
    // The component types scene data names for these services ("RewardCalendar", "TimedReward").
    virtual void AddTypes(ComponentTypes& types) = 0;
    // The world's services: these, with the session's store and resources.
    virtual WorldServices For(StoredSettings& store, ResourceStore& resources) = 0;
};

// Makes a session's services for its world. The options are the session's,
// with the profile folder already chosen.
using ServicesFactory = std::function<std::unique_ptr<SessionServices>(World&, const SessionOptions&)>;
