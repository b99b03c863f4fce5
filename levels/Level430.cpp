#include "levels/Level430.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "levels/SceneReference.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace {
// A hand never holds the phone quite still: the jug stops only once turned back this much
// further, so a phone held at the edge does not flicker the stream.
constexpr float stopMargin = 10;
// Lying nearly flat, gravity leaves the screen's plane and the sideways turn means nothing.
constexpr float leastInPlane = 0.5f;

std::optional<float> ScreenTurnToLeft()
{
    switch (Input::Orientation()) {
    case DeviceOrientation::Portrait:
        return 0.0f;
    case DeviceOrientation::LandscapeLeft:
        return 90.0f;
    case DeviceOrientation::LandscapeRight:
        return -90.0f;
    case DeviceOrientation::PortraitUpsideDown:
        return 180.0f;
    default:
        return std::nullopt;
    }
}
}

float Level430::Turn() const
{
    // Counter-clockwise turns are to the left: the left edge goes down.
    float side = pourTowards == PourSide::Left ? 1.0f : -1.0f;
    std::optional<float> turn;
    Vector3 a = Input::Acceleration();
    if (std::hypot(a.x, a.y) >= leastInPlane)
        // Plus zero: a phone exactly upside down reads a half turn to the side, never minus one.
        turn = std::atan2(-side * a.x + 0.0f, -a.y) * 180.0f / std::numbers::pi_v<float>;
    if (auto screen = ScreenTurnToLeft()) {
        // Upside down is a half turn either way.
        float toSide = *screen == 180.0f ? 180.0f : side * *screen;
        turn = std::max(turn.value_or(toSide), toSide);
    }
    return turn.value_or(0.0f);
}

void Level430::Started()
{
    if (!level)
        SceneReference::ReportMissing(*this, "Level430", "level");
    else
        level->SetLocalScale({1, 0, 1});
    if (!stream)
        SceneReference::ReportMissing(*this, "Level430", "stream");
    else
        stream->SetActive(false);
}

void Level430::Pour(bool pouring)
{
    pouring_ = pouring;
    if (stream)
        stream->SetActive(pouring);
    (pouring ? pouringStarted : pouringStopped).Invoke();
}

void Level430::Update()
{
    if (full_)
        return;
    float turn = Turn();
    if (!pouring_ && turn >= pourAngle)
        Pour(true);
    else if (pouring_ && turn < pourAngle - stopMargin)
        Pour(false);
    if (!pouring_)
        return;
    filled_ = pourSeconds > 0 ? std::min(1.0f, filled_ + static_cast<float>(Time::FrameTime()) / pourSeconds) : 1.0f;
    if (level)
        level->SetLocalScale({1, filled_, 1});
    if (filled_ >= 1.0f) {
        full_ = true;
        Pour(false);
        glassFull.Invoke();
    }
}
