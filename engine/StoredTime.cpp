#include "engine/StoredTime.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/Application.h"
#include "platform/StoredSettings.h"

namespace StoredTime {
std::optional<double> Read(const StoredSettings& store, std::string_view key, double whenUnreadable)
{
    if (!store.HasKey(key))
        return std::nullopt;
    std::string text = store.GetString(key, "");
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        Log::Error("Stored setting \"" + std::string(key) + "\" is not a time: \"" + text + "\"");
        return whenUnreadable;
    }
    return value;
}

void Write(StoredSettings& store, std::string_view key, double seconds)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    store.SetString(key, text);
}
}
