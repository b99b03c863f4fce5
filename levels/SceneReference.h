// A script whose scene left out an object it needs logs where, and the level
// stays playable without that part.
#pragma once

#include <string>
#include <string_view>

class Component;

namespace SceneReference {
// "Canvas/Puzzle/Robot": the object's path from its scene root.
std::string PathOf(const Component& component);
// Logs once per call: the scene file, the script's object and the setting.
void ReportMissing(const Component& component, std::string_view script, std::string_view setting);
}
