// A script whose scene left out an object it needs logs where, and the level
// stays playable without that part.
#pragma once

#include <string_view>

class Component;

namespace SceneReference {
// Logs once per call, as a data error of the scene's file: the script, its
// object's path and the setting.
void ReportMissing(const Component& component, std::string_view script, std::string_view setting);
}
