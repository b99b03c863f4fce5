/*
 * Turns a setting the scene left empty into one logged error naming the script and setting.
 */
#include "levels/SceneReference.h"

#include <string>

#include "platform/Application.h"
#include "platform/SceneDataError.h"

namespace SceneReference {
void ReportMissing(const Component& component, std::string_view script, std::string_view setting)
{
    Log::Error(SceneDataError(component, script, "no " + std::string(setting) + " set"));
}
}
