#include "engine/StoredTime.h"

#include "platform/DecimalText.h"
#include "platform/StoredSettings.h"

namespace StoredTime {
std::optional<double> Read(const StoredSettings& store, std::string_view key, double whenUnreadable)
{
    if (!store.HasKey(key))
        return std::nullopt;
    std::string text = store.GetString(key, "");
    std::optional<double> value = DecimalText::Parse(text);
    if (!value) {
        store.ReadAsWrongKind(key);
        return whenUnreadable;
    }
    return value;
}

void Write(StoredSettings& store, std::string_view key, double seconds) { store.SetString(key, DecimalText::Format(seconds, 3)); }
}
