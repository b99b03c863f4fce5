/*
 * Creates and owns a world's local analytics, steps, gestures and ads services.
 */
#include "app/LocalServices.h"

#include "engine/LocalAds.h"
#include "engine/LocalAnalytics.h"
#include "engine/LocalGestures.h"
#include "engine/LocalSteps.h"
#include "engine/World.h"

LocalServices::LocalServices(World& world, StoredSettings&, std::filesystem::path profile)
    : analytics_(std::make_unique<LocalAnalytics>(world, profile.empty() ? std::filesystem::path{} : profile / "analytics.jsonl"))
    , steps_(std::make_unique<LocalSteps>(world))
    , gestures_(std::make_unique<LocalGestures>(world))
    , ads_(std::make_unique<LocalAdsService>(world))
{
}

WorldServices LocalServices::For(StoredSettings& store, ResourceStore& resources)
{
    // These are plain pointers, so this object must outlive their use.
    return {&store, &resources, ads_.get(), analytics_.get(), steps_.get(), gestures_.get()};
}

// Defined here because unique_ptr needs the complete service types to delete them.
LocalServices::~LocalServices() = default;
