// The simulated network's objects on the screen, built from the engine's own
// UI components so that they draw and take hits like any other UI.
#include "engine/LocalAdsOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/World.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

// Lets the owner of ad objects know when the World tears them down, so that
// it never reaches through a pointer the World has freed.
class AdObjectWatch : public Component {
public:
    std::function<void()> gone;

    void Destroyed() override
    {
        if (auto notify = std::exchange(gone, nullptr))
            notify();
    }
};

namespace {
const Color overlayBackground{0.08f, 0.08f, 0.12f, 1};
const Color overlayText{1, 1, 1, 1};
const Color closeBackground{0.92f, 0.92f, 0.92f, 1};
const Color closeText{0.1f, 0.1f, 0.1f, 1};
const Color bannerBackground{0.98f, 0.85f, 0.3f, 1};
const Color bannerText{0.2f, 0.15f, 0.05f, 1};
constexpr float closeSize = 140;
constexpr float closeMargin = 40;

TextLabel& AddLabel(SceneObject& object, std::string text, float fontSize, Color color)
{
    auto& label = object.AddComponent<TextLabel>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}
}

// --- the full-screen advert ------------------------------------------------

LocalAdOverlay::LocalAdOverlay(World& world, AdOverlayKind kind, double countdownSeconds, Actions actions)
    : world_(world)
    , kind_(kind)
    , remaining_(countdownSeconds > 0 ? countdownSeconds : 0)
{
    Build(actions);
}

LocalAdOverlay::~LocalAdOverlay()
{
    if (!root_)
        return;
    watch_->gone = nullptr;
    root_->Destroy();
}

void LocalAdOverlay::Build(const Actions& actions)
{
    root_ = &world_.CreateObject("AdOverlay");
    root_->MarkPersistent();
    root_->AddComponent<Canvas>().sortOrder = sortOrder;
    watch_ = &root_->AddComponent<AdObjectWatch>();
    watch_->gone = [this] { Forget(); };

    // The body is a button too: pressing the advert itself is a click-through.
    auto& body = world_.CreateObject("Body", root_);
    auto& background = body.AddComponent<Image>();
    background.color = overlayBackground;
    background.catchesHits = true;
    body.AddComponent<Button>().onClick.AddListener(actions.bodyPressed);

    AddLabel(world_.CreateObject("Title", root_), "Advert", 96, overlayText).bold = true;
    AddLabel(world_.CreateObject("Countdown", root_), "", 56, overlayText);

    auto& close = world_.CreateObject("Close", root_);
    auto& closeImage = close.AddComponent<Image>();
    closeImage.color = closeBackground;
    closeImage.catchesHits = true;
    close.AddComponent<Button>().onClick.AddListener(actions.closePressed);
    auto& closeLabel = world_.CreateObject("Label", &close);
    closeLabel.SetSize({closeSize, closeSize});
    AddLabel(closeLabel, "X", 64, closeText).bold = true;
    close.SetActive(CountdownOver());

    Layout();
    ShowCountdown();
}

// Children are looked up by name each time: a script may destroy one, and
// only the root is watched.
void LocalAdOverlay::Layout()
{
    Vector2 screen = world_.Configuration().screenSize;
    // The engine lays canvases out at the start of each frame; doing it here
    // too makes the overlay block hits from the moment it is built.
    root_->SetPivot({0, 0});
    root_->SetLocalPosition({0, 0, 0});
    root_->SetSize(screen);
    auto place = [&](const char* name, Vector2 position, Vector2 size) {
        if (SceneObject* child = root_->Find(name)) {
            child->SetLocalPosition({position.x, position.y, 0});
            child->SetSize(size);
        }
    };
    place("Body", {screen.x / 2, screen.y / 2}, screen);
    place("Title", {screen.x / 2, screen.y / 2 + 120}, {screen.x * 0.8f, 160});
    place("Countdown", {screen.x / 2, screen.y / 2 - 120}, {screen.x * 0.8f, 100});
    place("Close", {screen.x - closeMargin - closeSize / 2, screen.y - closeMargin - closeSize / 2}, {closeSize, closeSize});
}

void LocalAdOverlay::ShowCountdown()
{
    SceneObject* countdown = root_->Find("Countdown");
    TextLabel* label = countdown ? countdown->GetComponent<TextLabel>() : nullptr;
    if (!label)
        return;
    bool video = kind_ == AdOverlayKind::RewardedVideo;
    if (CountdownOver()) {
        label->text = video ? "Reward earned" : "";
        return;
    }
    int seconds = static_cast<int>(std::ceil(remaining_));
    label->text = (video ? "Reward in " : "Close in ") + std::to_string(seconds);
}

bool LocalAdOverlay::Advance(double realSeconds)
{
    if (!root_)
        return false;
    Layout();
    if (CountdownOver())
        return false;
    remaining_ -= realSeconds;
    // Sums of frame times fall a hair short of whole seconds.
    if (remaining_ <= 1e-9)
        remaining_ = 0;
    ShowCountdown();
    if (!CountdownOver())
        return false;
    if (SceneObject* close = root_->Find("Close"))
        close->SetActive(true);
    return true;
}

void LocalAdOverlay::Forget()
{
    root_ = nullptr;
    watch_ = nullptr;
}

// --- the banner strip ------------------------------------------------------

LocalAdBannerStrip::LocalAdBannerStrip(World& world, BannerPosition position, float heightPixels, std::function<void()> clicked)
    : world_(world)
    , position_(position)
{
    root_ = &world_.CreateObject("AdBanner");
    root_->MarkPersistent();
    root_->AddComponent<Canvas>().sortOrder = sortOrder;
    watch_ = &root_->AddComponent<AdObjectWatch>();
    watch_->gone = [this] { Forget(); };
    auto& background = root_->AddComponent<Image>();
    background.color = bannerBackground;
    background.catchesHits = true;
    root_->AddComponent<Button>().onClick.AddListener(std::move(clicked));
    AddLabel(world_.CreateObject("Label", root_), "Advert banner", 40, bannerText);
    Layout(heightPixels);
}

LocalAdBannerStrip::~LocalAdBannerStrip()
{
    if (!root_)
        return;
    watch_->gone = nullptr;
    root_->Destroy();
}

void LocalAdBannerStrip::SetVisible(bool visible)
{
    if (root_)
        root_->SetActive(visible);
}

bool LocalAdBannerStrip::Visible() const { return root_ && root_->ActiveSelf(); }

void LocalAdBannerStrip::Layout(float heightPixels)
{
    if (!root_)
        return;
    Vector2 screen = world_.Configuration().screenSize;
    float height = std::min(heightPixels, screen.y);
    // The canvas rectangle is the strip itself, so its image catches hits
    // there and nowhere else.
    auto* canvas = root_->GetComponent<Canvas>();
    bool top = position_ == BannerPosition::Top;
    canvas->offsetMin = {0, top ? screen.y - height : 0};
    canvas->offsetMax = {0, top ? 0 : -(screen.y - height)};
    root_->SetPivot({0, 0});
    root_->SetLocalPosition({0, canvas->offsetMin.y, 0});
    root_->SetSize({screen.x, height});
    if (SceneObject* label = root_->Find("Label")) {
        label->SetLocalPosition({screen.x / 2, height / 2, 0});
        label->SetSize({screen.x, height});
        if (auto* text = label->GetComponent<TextLabel>())
            text->fontSize = height * 0.4f;
    }
}

void LocalAdBannerStrip::Forget()
{
    root_ = nullptr;
    watch_ = nullptr;
}
