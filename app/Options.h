// The options of the outwit executable, parsed once and handed to the
// driver that runs (the desktop window or the headless runner).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/DeviceState.h"

struct Options {
    bool headless = false;
    std::filesystem::path assets = OUTWIT_SOURCE_ASSETS;
    std::filesystem::path profile;  // empty: the user's data folder
    std::string scene = "Splash";
    std::filesystem::path script;   // timed input for the headless runner
    std::optional<double> seconds;  // game seconds to run
    double frameTime = 1.0 / 60;
    bool trace = false;
    std::filesystem::path screenshot;  // PNG written at the end of the run
    std::filesystem::path font;        // overrides the system font
    std::filesystem::path record;      // the window records the player's moves into this script
    bool mute = false;
    // Level makers' mode: changed assets reload the shown scene; the window's inspector.
    bool edit = false;
    // How the game's microphone request is answered: the window asks the
    // player on its panel, a headless run allows unless told otherwise.
    enum class Microphone { Default, Allow, Refuse, Ask };
    Microphone microphone = Microphone::Default;
};

// The device's answer for a chosen --microphone (not Default).
inline DeviceState::PermissionAnswer PermissionAnswerOf(Options::Microphone microphone)
{
    switch (microphone) {
    case Options::Microphone::Refuse:
        return DeviceState::PermissionAnswer::Refuse;
    case Options::Microphone::Ask:
        return DeviceState::PermissionAnswer::AskThePlayer;
    default:
        return DeviceState::PermissionAnswer::Grant;
    }
}
