// Switches analytics collection on when its scene starts, once the analytics
// service says it can run here.
#pragma once

#include "platform/Component.h"

class AnalyticsStartup : public Component {
public:
    void Started() override;
};
