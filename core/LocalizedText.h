// Puts the text of one localization key into the text label on its own object.
#pragma once

#include <string>

#include "platform/Component.h"

class LocalizedText : public Component {
public:
    std::string key;

    void SetText();
    void Created() override { SetText(); }
};
