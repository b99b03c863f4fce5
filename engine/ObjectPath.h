#pragma once

#include <string_view>

#include "platform/SceneObject.h"

// "Root/Child/Grandchild" among a list of roots, leading slashes ignored: the
// first root of that name that holds the rest. Destroyed objects are not found.
// The world looks among its scene and persistent roots; the scene loader among
// the roots it is still building first.
template<typename Roots>
SceneObject* FindInRoots(const Roots& roots, std::string_view path)
{
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& each : roots) {
        SceneObject& root = *each;
        if (root.IsDestroyed() || root.Name() != first)
            continue;
        if (rest.empty())
            return &root;
        if (SceneObject* found = root.Find(rest))
            return found;
    }
    return nullptr;
}
