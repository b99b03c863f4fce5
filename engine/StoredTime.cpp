/*
 * Reads and writes times as decimal text, keeping a missing key (no value) apart from an unusable
 * one, which is reported and replaced by the caller's fallback.
 */
#include "engine/StoredTime.h"

#include <cmath>

#include "platform/DecimalText.h"
#include "platform/StoredSettings.h"

namespace StoredTime {
std::optional<double> Read(const StoredSettings& store, std::string_view key, Kind kind, double whenUnreadable)
{
    if (!store.HasKey(key))
        return std::nullopt;
    std::string text = store.GetString(key, "");
    std::optional<double> value = DecimalText::Parse(text);
    // A value of -3600 is accepted as an Offset but refused as a Moment.
    const double earliest = kind == Kind::Moment ? 0.0 : -latestMoment;
    // Far-off times would overflow every countdown made from them.
    if (!value || !std::isfinite(*value) || *value < earliest || *value > latestMoment) {
        store.ReadAsWrongKind(key);
        return whenUnreadable;
    }
    return value;
}

void Write(StoredSettings& store, std::string_view key, double seconds) { store.SetString(key, DecimalText::Format(seconds, 3)); }
}
