// The device and the operating system as the game sees them.
#pragma once

#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/Result.h"

struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

namespace Application {
// Hands an address to the system (no shell). Refuses what is not an address.
bool OpenUrl(std::string_view address);
void Quit();
const std::string& Identifier();
Vector2 ScreenSize();
float Dpi();
// 0 to 1.
float BatteryLevel();
LocalTime Now();
// Seconds since the epoch, with the debug clock offset applied.
long long UnixTime();
// The current culture's short time pattern ("H:mm", "h:mm tt"), and the time
// written in it.
std::string ShortTimePattern();
std::string FormatShortTime(const LocalTime& time);
// A float written as the platform's default number-to-text conversion does.
std::string FormatNumber(double value);
// A request is answered at once or later, when the player has chosen (the
// driver decides); until then the permission is neither granted nor refused.
bool HasPermission(std::string_view permission);
bool PermissionRefused(std::string_view permission);
void RequestPermission(std::string_view permission);
}

namespace Device {
void Vibrate();
}

// The developer log; players never see it.
namespace Log {
void Info(std::string_view line);
void Error(std::string_view line);
// A fault in the game's data, as every data error reads: the file, the place
// in it and what is wrong.
void Error(const DataError& error);
}
