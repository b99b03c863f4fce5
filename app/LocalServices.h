// This machine's stand-ins for the phone's outside services.
#pragma once

#include <filesystem>
#include <memory>

class World;
class StoredSettings;
class LocalAnalytics;
class LocalSteps;
class LocalGestures;
class LocalAdsService;
class ResourceStore;
struct WorldServices;

class LocalServices {
public:
    // The profile folder holds the analytics log; empty keeps it in memory only.
    LocalServices(World& world, StoredSettings& settings, std::filesystem::path profile);
    ~LocalServices();

    LocalAnalytics& Analytics() { return *analytics_; }
    LocalSteps& Steps() { return *steps_; }
    LocalGestures& Gestures() { return *gestures_; }
    LocalAdsService& Ads() { return *ads_; }
    // All of a world's services: these, and the given store and resources.
    WorldServices For(StoredSettings& store, ResourceStore& resources);

private:
    std::unique_ptr<LocalAnalytics> analytics_;
    std::unique_ptr<LocalSteps> steps_;
    std::unique_ptr<LocalGestures> gestures_;
    std::unique_ptr<LocalAdsService> ads_;
};
