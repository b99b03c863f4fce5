// This machine's stand-ins for the phone's outside services, the services
// of every session whose options name no others.
#pragma once

#include <filesystem>
#include <memory>

#include "app/SessionServices.h"

class GameSession;
class LocalAnalytics;
class LocalSteps;
class LocalGestures;
class LocalAdsService;

class LocalServices : public SessionServices {
public:
    // Settings in the profile folder's file, and the analytics log beside
    // them; both in memory only when the options say so.
    LocalServices(World& world, const SessionOptions& options);
    ~LocalServices() override;
    static std::unique_ptr<SessionServices> Make(World& world, const SessionOptions& options);
    // A session's services when they are these; null for another platform's.
    static LocalServices* Of(GameSession& session);

    std::unique_ptr<StoredSettings> OpenStore(DataErrors& problems) override;
    void AddTypes(ComponentTypes& types) override;
    WorldServices For(StoredSettings& store, ResourceStore& resources) override;

    LocalAnalytics& Analytics() { return *analytics_; }
    LocalSteps& Steps() { return *steps_; }
    LocalGestures& Gestures() { return *gestures_; }
    LocalAdsService& Ads() { return *ads_; }

private:
    std::filesystem::path settingsFile_;
    std::unique_ptr<LocalAnalytics> analytics_;
    std::unique_ptr<LocalSteps> steps_;
    std::unique_ptr<LocalGestures> gestures_;
    std::unique_ptr<LocalAdsService> ads_;
};
