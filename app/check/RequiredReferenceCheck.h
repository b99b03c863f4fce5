// Part of `outwit check`: every component in a loaded scene whose type
// requires references (ComponentTypeBuilder::Requires) has them, each to an
// object of the kind it needs. The game would only find out when the
// component starts, and then plays on without that part.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Result.h"

class ComponentTypes;
class SceneObject;

// One error per reference missing or of the wrong kind, as
// `<file> at <object path>: <Type>.<setting> ...`.
DataErrors CheckRequiredReferences(
    const std::string& file, const std::vector<std::unique_ptr<SceneObject>>& roots, const ComponentTypes& types);
