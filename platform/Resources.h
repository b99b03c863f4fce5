// Resources by name under the assets folder ("Localization/Ui/language_en").
// A name that would leave the folder is refused.
#pragma once

#include <string>
#include <string_view>

#include "platform/Picture.h"
#include "platform/Result.h"

namespace Resources {
// Text resources are JSON files: the name plus ".json".
Result<std::string> LoadText(std::string_view name);
// The file a text resource is read from, for messages about its contents.
std::string TextFile(std::string_view name);
// A picture that cannot be found still returns a handle (drawn as a
// placeholder) and logs its name once.
Picture LoadPicture(std::string_view name);
SoundClip LoadSound(std::string_view name);
}
