// The simulated network behind LocalAdsService. Everything it knows lives in
// one shared LocalAdsNetwork; the advert objects handed to the game and the
// frame hook reach it through weak pointers, so either side may go first.
#include "engine/LocalAds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/LocalAdsOverlay.h"
#include "engine/World.h"
#include "platform/Application.h"

namespace {
enum class AdFormat { Interstitial, RewardedVideo, Banner };

std::string FormatName(AdFormat format)
{
    switch (format) {
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::RewardedVideo:
        return "rewarded video";
    case AdFormat::Banner:
        return "banner";
    }
    return "advert";
}

// The remaining fields keep their defaults; callers fill in a message or a reward where the kind
// has one.
AdEvent EventOfKind(AdEventKind kind)
{
    AdEvent event;
    event.kind = kind;
    return event;
}

// Frame times add up to a hair less than the whole seconds they stand for.
constexpr double clockTolerance = 1e-9;
}

// Requests change a Record and queue events; listeners run only from Tick, through Deliver.
// Adverts, queued events and screen callbacks refer to a record by id and look it up again, so it
// may disappear at any moment between. The network must be held by a shared_ptr, because Show and
// RefreshBanner take weak pointers to it for their callbacks.
class LocalAdsNetwork : public std::enable_shared_from_this<LocalAdsNetwork> {
public:
    LocalAdsNetwork(World& owner, LocalAdsSettings initial)
        : world(owner)
        , settings(std::move(initial))
    {
    }

    // Keeps the address of events, which therefore must stay in place until Forget or Shutdown
    // removes the record.
    std::uint64_t Register(
        AdFormat format, std::string unitId, AdEvents& events, BannerPosition position = BannerPosition::Bottom);
    // The advert is gone: its pending events are dropped and its objects leave the screen.
    // Why an advert goes: the game destroyed it (logged) or its object was freed.
    enum class Gone { DestroyedByGame, Released };
    void Forget(std::uint64_t id, Gone why);
    void Load(std::uint64_t id, std::optional<std::string> unitId = std::nullopt);
    bool IsLoaded(std::uint64_t id) const;
    void Show(std::uint64_t id);
    void SetBannerShown(std::uint64_t id, bool shown);
    void Tick(double realSeconds);
    void Shutdown();

    bool IsShowing() const { return showing_.has_value(); }
    // False both when nothing is showing and while the countdown still runs.
    bool CanClose() const { return showing_ && showing_->overlay->CountdownOver(); }
    bool Close();
    bool CloseEarly();
    bool ClickAdvert();
    float BannerHeightPixels() const
    {
        // Not rounded: the game lifts its menu by exactly this much.
        const float density = world.Device().dpi / 160.0f;
        // A positive setting replaces the choice by screen height below.
        if (settings.bannerHeightDp > 0)
            return settings.bannerHeightDp * density;
        // At 320 dpi the density is 2, so a screen 1280 pixels high is 640 units, which selects 50
        // and gives 100 pixels. At 1920 pixels it is 960 units, selecting 90 and giving 180. The
        // limits are exclusive: exactly 720 units still selects 50.
        const float heightInUnits = world.Configuration().screenSize.y / density;
        return density * (heightInUnits > 720 ? 90.0f : heightInUnits > 400 ? 50.0f : 32.0f);
    }

    World& world;
    LocalAdsSettings settings;
    std::string applicationId;
    std::vector<std::string> clickedAdverts;
    // Owned here while its own handle back is weak, so the two do not keep each other alive.
    std::unique_ptr<RewardedVideoAd> video;

private:
    // loading lasts from a request until its answer is delivered. wantShown is the game's wish and
    // is kept apart from loaded, so a banner may be asked for before it has loaded. strip stays
    // null until the banner is first visible.
    struct Record {
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        AdEvents* events = nullptr;
        BannerPosition position = BannerPosition::Bottom;
        bool loading = false;
        bool loaded = false;
        bool wantShown = false;
        std::unique_ptr<LocalAdBannerStrip> strip;
    };
    // due is measured on clock_, not as a remaining delay.
    struct Queued {
        std::uint64_t adId = 0;
        AdEvent event;
        double due = 0;
    };
    // The full-screen advert now on the screen. rewardEarned keeps one showing from paying twice.
    struct Showing {
        std::uint64_t adId = 0;
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        bool rewardEarned = false;
        std::unique_ptr<LocalAdOverlay> overlay;
    };

    Record* Find(std::uint64_t id);
    const Record* Find(std::uint64_t id) const;
    // With no delay the event goes out at the next Deliver, which is still the same frame if Tick
    // itself queued it.
    void Queue(std::uint64_t id, AdEvent event, double delay = 0);
    void Deliver();
    void Apply(Record& record, const AdEvent& event);
    void CountdownEnded();
    // Whether the player waited for the countdown: only the log line differs.
    enum class Ending { AfterTheCountdown, Early };
    void EndShowing(Ending ending);
    void RefreshBanner(std::uint64_t id, Record& record);
    void ClickBanner(std::uint64_t id);

    // The sum of the seconds given to Tick; it stands still when no frames run.
    double clock_ = 0;
    // Starts at 1, so the default id 0 matches no record.
    std::uint64_t nextId_ = 1;
    // Never cleared again: from then on Register stores nothing and Tick returns at once.
    bool shutDown_ = false;
    std::unordered_map<std::uint64_t, Record> records_;
    std::vector<Queued> queue_;
    // Interstitials and the rewarded video share this one place, so at most one of them is on the
    // screen.
    std::optional<Showing> showing_;
};

// --- the advert objects the game holds -------------------------------------

namespace {
// What each advert object holds: its record's id in the network, which may
// have gone before the advert does (a cleared world, a finished run).
struct NetworkHandle {
    std::weak_ptr<LocalAdsNetwork> network;
    std::uint64_t id = 0;

    // Locking holds the network for the length of the call. Once it has gone, the call quietly
    // does nothing.
    template<typename F>
    void Call(F call) const
    {
        if (auto live = network.lock())
            call(*live, id);
    }
    bool IsLoaded() const
    {
        auto live = network.lock();
        return live && live->IsLoaded(id);
    }
};

class LocalInterstitial final : public InterstitialAd {
public:
    // events belongs to the base class, so it already exists when handle_ is initialised and
    // Register takes its address.
    LocalInterstitial(const std::shared_ptr<LocalAdsNetwork>& network, std::string unitId)
        : handle_{network, network->Register(AdFormat::Interstitial, std::move(unitId), events)}
    {
    }
    // The record points at this object's events, so it must go before they do. After Destroy the
    // record is already gone and this does nothing more.
    ~LocalInterstitial() override
    {
        handle_.Call([](LocalAdsNetwork& n, std::uint64_t id) { n.Forget(id, LocalAdsNetwork::Gone::Released); });
    }
    void Load(const AdRequest&) override
    {
        handle_.Call([](LocalAdsNetwork& n, std::uint64_t id) { n.Load(id); });
    }
    bool IsLoaded() const override { return handle_.IsLoaded(); }
    void Show() override
    {
        handle_.Call([](LocalAdsNetwork& n, std::uint64_t id) { n.Show(id); });
    }
    void Destroy() override
    {
        handle_.Call([](LocalAdsNetwork& n, std::uint64_t id) { n.Forget(id, LocalAdsNetwork::Gone::DestroyedByGame); });
    }

private:
    NetworkHandle handle_;
};

// Its one instance lives inside the network, so unlike the other adverts it has no destructor that
// forgets its record. The unit id is empty until Load supplies one.
class LocalRewardedVideo final : public RewardedVideoAd {
public:
    explicit LocalRewardedVideo(const std::shared_ptr<LocalAdsNetwork>& network)
        : handle_{network, network->Register(AdFormat::RewardedVideo, "", events)}
    {
    }
    void Load(const AdRequest&, std::string_view unitId) override
    {
        // Capturing by reference is enough because Call runs the lambda before it returns, and the
        // id is copied into a string there.
        handle_.Call([&](LocalAdsNetwork& n, std::uint64_t id) { n.Load(id, std::string(unitId)); });
    }
    bool IsLoaded() const override { return handle_.IsLoaded(); }
    void Show() override
    {
        handle_.Call([](LocalAdsNetwork& n, std::uint64_t id) { n.Show(id); });
    }

private:
    NetworkHandle handle_;
};

// Show and Hide only state a wish; whether the strip appears also depends on the load.
class LocalBanner final : public BannerAd {
public:
    LocalBanner(const std::shared_ptr<LocalAdsNetwork>& network, std::string unitId, BannerPosition position)
        : handle_{network, network->Register(AdFormat::Banner, std::move(unitId), events, position)}
    {
    }
    ~LocalBanner() override
    {
        handle_.Call([](LocalAdsNetwork& n, std::uint64_t id) { n.Forget(id, LocalAdsNetwork::Gone::Released); });
    }
    void Load(const AdRequest&) override
    {
        handle_.Call([](LocalAdsNetwork& n, std::uint64_t id) { n.Load(id); });
    }
    void Show() override
    {
        handle_.Call([](LocalAdsNetwork& n, std::uint64_t id) { n.SetBannerShown(id, true); });
    }
    void Hide() override
    {
        handle_.Call([](LocalAdsNetwork& n, std::uint64_t id) { n.SetBannerShown(id, false); });
    }
    void Destroy() override
    {
        handle_.Call([](LocalAdsNetwork& n, std::uint64_t id) { n.Forget(id, LocalAdsNetwork::Gone::DestroyedByGame); });
    }

private:
    NetworkHandle handle_;
};
}

// --- the network -------------------------------------------------------------

std::uint64_t LocalAdsNetwork::Register(AdFormat format, std::string unitId, AdEvents& events, BannerPosition position)
{
    std::uint64_t id = nextId_++;
    // After Shutdown the advert still gets an id, but no record stands behind it, so each later
    // call finds nothing and returns.
    if (shutDown_)
        return id;
    Record& record = records_[id];
    record.format = format;
    record.unitId = std::move(unitId);
    record.events = &events;
    record.position = position;
    return id;
}

// The pointer stays good while other records are added, since an unordered_map does not move its
// elements, but not once this record is erased.
LocalAdsNetwork::Record* LocalAdsNetwork::Find(std::uint64_t id)
{
    auto found = records_.find(id);
    return found == records_.end() ? nullptr : &found->second;
}

const LocalAdsNetwork::Record* LocalAdsNetwork::Find(std::uint64_t id) const
{
    auto found = records_.find(id);
    return found == records_.end() ? nullptr : &found->second;
}

// A second call for the same id finds no record and returns, so destroying an advert and then
// freeing it logs once.
void LocalAdsNetwork::Forget(std::uint64_t id, Gone why)
{
    Record* record = Find(id);
    if (!record)
        return;
    if (why == Gone::DestroyedByGame)
        Log::Info("Ads: " + FormatName(record->format) + " destroyed");
    // Destroying an advert on the screen takes it away without a Closed:
    // nobody is left to hear it.
    if (showing_ && showing_->adId == id)
        showing_.reset();
    // Takes the banner strip along with the record; the pointer found above is dead from here on.
    records_.erase(id);
    // Deliver looks records up again, so events it has already taken out of queue_ are skipped
    // there.
    std::erase_if(queue_, [&](const Queued& queued) { return queued.adId == id; });
}

// Loading again leaves an advert that is already loaded usable until the new answer arrives; a
// failed answer then clears it.
void LocalAdsNetwork::Load(std::uint64_t id, std::optional<std::string> unitId)
{
    Record* record = Find(id);
    if (!record)
        return;
    // Done before the check for a running load, so a repeated request still changes the unit id.
    if (unitId)
        record->unitId = std::move(*unitId);
    std::string name = FormatName(record->format);
    // A second request while one is under way would bring a second answer
    // the game never asked for twice; the first answer stands for both.
    if (record->loading) {
        Log::Info("Ads: " + name + " load already in progress");
        return;
    }
    // The outcome is fixed at the request. Changing the settings afterwards affects the next load,
    // not the one under way.
    bool fail = record->format == AdFormat::Interstitial ? settings.failInterstitialLoads
        : record->format == AdFormat::RewardedVideo      ? settings.failVideoLoads
                                                         : settings.failBannerLoads;
    AdEvent answer = EventOfKind(fail ? AdEventKind::FailedToLoad : AdEventKind::Loaded);
    if (fail)
        answer.message = settings.failureMessage.empty() ? "No fill" : settings.failureMessage;
    // Apply clears this when the answer is delivered. A negative delay counts as 0, and even then
    // the answer waits for a Tick instead of arriving inside this call.
    record->loading = true;
    Queue(id, std::move(answer), std::max(0.0, settings.loadDelaySeconds));
    Log::Info("Ads: " + name + " loading");
}

bool LocalAdsNetwork::IsLoaded(std::uint64_t id) const
{
    const Record* record = Find(id);
    return record && record->loaded;
}

void LocalAdsNetwork::Show(std::uint64_t id)
{
    // Banners do not use the overlay; they go through SetBannerShown.
    Record* record = Find(id);
    if (!record || record->format == AdFormat::Banner)
        return;
    std::string name = FormatName(record->format);
    if (!record->loaded) {
        Log::Info("Ads: " + name + " not ready, nothing shown");
        return;
    }
    // Tested before loaded is cleared, so an advert refused here stays loaded and can be shown
    // later.
    if (showing_) {
        Log::Info("Ads: " + name + " not shown: another advert is on the screen");
        return;
    }
    // A shown advert is used up; the game loads the next one.
    record->loaded = false;
    bool isVideo = record->format == AdFormat::RewardedVideo;
    // The network owns the overlay, which holds these callbacks; a shared pointer in them would
    // form a cycle and keep the network alive.
    std::weak_ptr<LocalAdsNetwork> self = weak_from_this();
    LocalAdOverlay::Actions actions{
        [self] {
            if (auto network = self.lock())
                network->Close();
        },
        [self] {
            if (auto network = self.lock())
                network->ClickAdvert();
        },
    };
    showing_ = Showing{};
    showing_->adId = id;
    showing_->format = record->format;
    showing_->unitId = record->unitId;
    showing_->overlay
        = std::make_unique<LocalAdOverlay>(world, isVideo ? AdOverlayKind::RewardedVideo : AdOverlayKind::Interstitial,
            isVideo ? settings.videoSeconds : settings.interstitialCountdownSeconds, std::move(actions));
    // Opening, Started and a later Rewarded may fall due at the same moment; the order of queueing
    // is then the order the game hears them in.
    Queue(id, EventOfKind(AdEventKind::Opening));
    if (isVideo)
        Queue(id, EventOfKind(AdEventKind::Started));
    Log::Info("Ads: " + name + " shown");
    // A countdown with no length is over at once, so its end is handled here instead of in Tick.
    // It has to follow the lines above to keep Rewarded behind Opening and Started.
    if (showing_->overlay->CountdownOver())
        CountdownEnded();
}

// Needs showing_ to be set. For an interstitial the end changes nothing but the log, as CanClose
// asks the overlay itself.
void LocalAdsNetwork::CountdownEnded()
{
    if (showing_->format != AdFormat::RewardedVideo) {
        Log::Info("Ads: interstitial can be closed");
        return;
    }
    // Makes a repeated call harmless: one showing earns one reward.
    if (showing_->rewardEarned)
        return;
    showing_->rewardEarned = true;
    // The game grants its own reward; type and amount are only for its log.
    AdEvent reward = EventOfKind(AdEventKind::Rewarded);
    reward.rewardType = "coins";
    reward.rewardAmount = 1;
    Queue(showing_->adId, std::move(reward));
    Log::Info("Ads: rewarded video reward earned");
}

bool LocalAdsNetwork::Close()
{
    if (!CanClose())
        return false;
    EndShowing(Ending::AfterTheCountdown);
    return true;
}

// Closes whether or not the countdown is over. A rewarded video closed before its end sends Closed
// without a Rewarded.
bool LocalAdsNetwork::CloseEarly()
{
    if (!showing_)
        return false;
    EndShowing(showing_->overlay->CountdownOver() ? Ending::AfterTheCountdown : Ending::Early);
    return true;
}

void LocalAdsNetwork::EndShowing(Ending ending)
{
    // Both are copied first, because the reset destroys the Showing they come from. By the time
    // the game hears Closed nothing is on the screen, so its handler can show another advert.
    std::uint64_t id = showing_->adId;
    std::string name = FormatName(showing_->format);
    showing_.reset();
    Queue(id, EventOfKind(AdEventKind::Closed));
    Log::Info("Ads: " + name + (ending == Ending::Early ? " closed early" : " closed"));
}

// The advert stays up after a click, so no Closed is queued and each further click adds another
// entry to clickedAdverts.
bool LocalAdsNetwork::ClickAdvert()
{
    if (!showing_)
        return false;
    // The advertiser's address would open here; on this machine nothing does.
    clickedAdverts.push_back(showing_->unitId);
    Log::Info("Ads: Advert clicked");
    Queue(showing_->adId, EventOfKind(AdEventKind::LeftApplication));
    return true;
}

void LocalAdsNetwork::ClickBanner(std::uint64_t id)
{
    Record* record = Find(id);
    // Counts a click only while the strip is visible.
    if (!record || !record->strip || !record->strip->Visible())
        return;
    clickedAdverts.push_back(record->unitId);
    Log::Info("Ads: Advert clicked");
    // A banner's landing page covers the app, the player leaves for it and
    // comes back, as a real network reports it.
    Queue(id, EventOfKind(AdEventKind::Opening));
    Queue(id, EventOfKind(AdEventKind::LeftApplication));
    Queue(id, EventOfKind(AdEventKind::Closed));
}

void LocalAdsNetwork::SetBannerShown(std::uint64_t id, bool shown)
{
    Record* record = Find(id);
    if (!record)
        return;
    // Remembered even when nothing is loaded. For a Show before the load, RefreshBanner does
    // nothing now, and Deliver calls it again after Loaded, when the strip appears.
    record->wantShown = shown;
    if (shown && !record->loaded)
        Log::Info("Ads: banner shown once loaded");
    else
        Log::Info(shown ? "Ads: banner shown" : "Ads: banner hidden");
    RefreshBanner(id, *record);
}

void LocalAdsNetwork::RefreshBanner(std::uint64_t id, Record& record)
{
    // Both are needed, so a banner on the screen disappears when a reload fails.
    bool visible = record.loaded && record.wantShown;
    if (!visible) {
        // The strip is hidden rather than destroyed, ready for the next time both conditions hold.
        if (record.strip)
            record.strip->SetVisible(false);
        return;
    }
    // A strip the World took away (World::Clear) is built again when wanted.
    if (!record.strip || !record.strip->OnScreen()) {
        std::weak_ptr<LocalAdsNetwork> self = weak_from_this();
        // The callback holds the id and not the record, which may have been erased by the time of
        // a click.
        record.strip = std::make_unique<LocalAdBannerStrip>(world, record.position, BannerHeightPixels(), [self, id] {
            if (auto network = self.lock())
                network->ClickBanner(id);
        });
    }
    record.strip->SetVisible(true);
}

void LocalAdsNetwork::Queue(std::uint64_t id, AdEvent event, double delay)
{
    // A load asked for at clock 3 with a delay of 1.5 is due at 4.5.
    queue_.push_back({id, std::move(event), clock_ + delay});
}

// The order matters: the clock moves first so that Deliver judges by the present time, and the
// countdown runs before Deliver so that a reward earned in this frame is heard in it.
void LocalAdsNetwork::Tick(double realSeconds)
{
    if (shutDown_)
        return;
    clock_ += realSeconds;
    if (showing_) {
        if (!showing_->overlay->OnScreen()) {
            // Something else removed the overlay; the game still hears the
            // advert close, so that it does not wait for it forever.
            Log::Info("Ads: " + FormatName(showing_->format) + " removed from the screen");
            // Read before the reset, which destroys the Showing. No reward is added here; one that
            // was queued earlier still goes out.
            std::uint64_t id = showing_->adId;
            showing_.reset();
            Queue(id, EventOfKind(AdEventKind::Closed));
        } else if (showing_->overlay->Advance(realSeconds)) {
            CountdownEnded();
        }
    }
    // Worked out anew each frame, so strips follow a change of screen size, density or the height
    // setting.
    float bannerHeight = BannerHeightPixels();
    for (auto& [id, record] : records_)
        if (record.strip)
            record.strip->Layout(bannerHeight);
    Deliver();
}

void LocalAdsNetwork::Deliver()
{
    // Only what is due now: events queued by the handlers below wait for the
    // next frame, so no handler ever runs inside the call that caused it.
    std::vector<Queued> due;
    std::vector<Queued> later;
    // Ten frames of 0.1 add up to 0.9999999999999999, so without the tolerance an event due at 1.0
    // would slip to the following frame.
    for (auto& queued : queue_)
        (queued.due <= clock_ + clockTolerance ? due : later).push_back(std::move(queued));
    // Replaced before any handler runs, so that whatever the handlers queue is added to the events
    // still waiting.
    queue_ = std::move(later);
    // Orders by due time; stable, so that events due together keep the order they were queued in.
    std::stable_sort(due.begin(), due.end(), [](const Queued& a, const Queued& b) { return a.due < b.due; });

    for (auto& queued : due) {
        // A handler may have destroyed this advert, or any other, meanwhile.
        Record* record = Find(queued.adId);
        if (!record || shutDown_)
            continue;
        // Comes before the listeners, so that a Loaded handler already finds IsLoaded true and can
        // show the advert, and a FailedToLoad handler can request another load without being told
        // that one is in progress.
        Apply(*record, queued.event);
        if (queued.event.kind == AdEventKind::Loaded || queued.event.kind == AdEventKind::FailedToLoad)
            if (record->format == AdFormat::Banner)
                RefreshBanner(queued.adId, *record);
        // The handlers may destroy the advert object that owns the events;
        // Invoke works on its own copy of the listeners, and the event is ours.
        const AdEvent event = queued.event;
        // Must stay the last use of record in the loop, because a handler may erase it.
        record->events->Invoke(event);
    }
}

void LocalAdsNetwork::Apply(Record& record, const AdEvent& event)
{
    std::string name = FormatName(record.format);
    switch (event.kind) {
    case AdEventKind::Loaded:
        record.loading = false;
        record.loaded = true;
        Log::Info("Ads: " + name + " loaded");
        break;
    case AdEventKind::FailedToLoad:
        record.loading = false;
        record.loaded = false;
        Log::Info("Ads: " + name + " failed to load: " + event.message);
        break;
    // Other kinds need no change here; their effect on the state took place when they were queued.
    default:
        break;
    }
}

// Clears the screen and drops pending events, so the game hears no Closed for an advert that was
// showing. The settings and the list of clicks remain.
void LocalAdsNetwork::Shutdown()
{
    showing_.reset();
    for (auto& [id, record] : records_)
        record.strip.reset();
    records_.clear();
    queue_.clear();
    shutDown_ = true;
}

// --- the service ---------------------------------------------------------------

LocalAdsService::LocalAdsService(World& world, LocalAdsSettings settings)
    : network_(std::make_shared<LocalAdsNetwork>(world, std::move(settings)))
{
    // Cannot move into the network's constructor: the video needs a shared_ptr to the network,
    // which exists only once make_shared has returned.
    network_->video = std::make_unique<LocalRewardedVideo>(network_);
    // This hook drives the clock; without it no load is answered, no countdown advances and no
    // event reaches the game.
    frameHook_ = world.AddFrameHook([network = network_.get()](double realSeconds) { network->Tick(realSeconds); });
}

// Adverts the game still holds turn inert: their handles find no record, and later no network.
LocalAdsService::~LocalAdsService() { network_->Shutdown(); }

// Changes apply from the next Load or Show; an answer already queued keeps its outcome and its
// time.
LocalAdsSettings& LocalAdsService::Simulation() { return network_->settings; }
const LocalAdsSettings& LocalAdsService::Simulation() const { return network_->settings; }

// The id is only kept and logged; loading and showing do not depend on it.
void LocalAdsService::Initialize(std::string_view applicationId)
{
    network_->applicationId = std::string(applicationId);
    Log::Info("Ads: initialized for application " + network_->applicationId);
}

const std::string& LocalAdsService::ApplicationId() const { return network_->applicationId; }

std::unique_ptr<InterstitialAd> LocalAdsService::CreateInterstitial(std::string_view unitId)
{
    return std::make_unique<LocalInterstitial>(network_, std::string(unitId));
}

// One object for all callers, so they share its loaded state and listeners. The reference is good
// as long as the network lives.
RewardedVideoAd& LocalAdsService::SharedRewardedVideo() { return *network_->video; }

std::unique_ptr<BannerAd> LocalAdsService::CreateBanner(std::string_view unitId, BannerPosition position)
{
    return std::make_unique<LocalBanner>(network_, std::string(unitId), position);
}

float LocalAdsService::BannerHeightPixels() const { return network_->BannerHeightPixels(); }

bool LocalAdsService::IsAdvertShowing() const { return network_->IsShowing(); }
bool LocalAdsService::CanClose() const { return network_->CanClose(); }
bool LocalAdsService::Close() { return network_->Close(); }
bool LocalAdsService::CloseEarly() { return network_->CloseEarly(); }
bool LocalAdsService::ClickAdvert() { return network_->ClickAdvert(); }
const std::vector<std::string>& LocalAdsService::ClickedAdverts() const { return network_->clickedAdverts; }
