/*
 * Builds the local analytics, steps, gestures and ads around a world, and opens the settings store
 * that goes with them. The choice between files and memory is made once, in the constructor, and
 * carried by whether a path is empty. For then bundles the store and resources it is given with
 * the four local services into one WorldServices.
 */
#include "app/LocalServices.h"

#include "app/GameSession.h"
#include "engine/EngineTypes.h"
#include "engine/FileSettings.h"
#include "engine/LocalAds.h"
#include "engine/LocalAnalytics.h"
#include "engine/LocalGestures.h"
#include "engine/LocalSteps.h"
#include "engine/MemorySettings.h"

LocalServices::LocalServices(World& world, const SessionOptions& options)
    : settingsFile_(options.memorySettings ? std::filesystem::path{} : options.profile / FileSettings::fileName)
    , analytics_(std::make_unique<LocalAnalytics>(
          world, options.memorySettings ? std::filesystem::path{} : options.profile / "analytics.jsonl"))
    , steps_(std::make_unique<LocalSteps>(world))
    , gestures_(std::make_unique<LocalGestures>(world))
    , ads_(std::make_unique<LocalAdsService>(world))
{
}

LocalServices::~LocalServices() = default;

std::unique_ptr<SessionServices> LocalServices::Make(World& world, const SessionOptions& options)
{
    return std::make_unique<LocalServices>(world, options);
}

LocalServices* LocalServices::Of(GameSession& session) { return dynamic_cast<LocalServices*>(&session.Services()); }

std::unique_ptr<StoredSettings> LocalServices::OpenStore(DataErrors& problems)
{
    // The path is empty only when the options asked for settings in memory.
    if (settingsFile_.empty())
        return std::make_unique<MemorySettings>();
    return FileSettings::Open(settingsFile_, &problems);
}

void LocalServices::AddTypes(ComponentTypes& types) { RegisterLocalRewardComponents(types); }

WorldServices LocalServices::For(StoredSettings& store, ResourceStore& resources)
{
    // The four local services stay owned by this object; only plain pointers to them are handed
    // out.
    return {&store, &resources, ads_.get(), analytics_.get(), steps_.get(), gestures_.get()};
}
