// On the last level the popups after a finished level say that every level
// is done and that new ones are coming, where a player would otherwise wait
// for a next level that does not exist; Next still does what it always does.
#pragma once

#include <string>

#include "platform/Component.h"

// Beside a LocalizedText: on the last level it shows lastLevelKey instead.
class LastLevelText : public Component {
public:
    std::string lastLevelKey;

    void Created() override;
};
