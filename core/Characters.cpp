/*
 * Finds a character's pictures by a linear search over pairs of name and member address; the
 * pointer returned refers into this object, so it must not outlive it.
 */
#include "core/Characters.h"

#include <utility>

const std::vector<Picture>* Characters::PicturesOf(std::string_view storedName) const
{
    // Tried in this order, by exact, case-sensitive comparison.
    const std::pair<std::string_view, const std::vector<Picture>*> table[] = {
        {"Zeke", &zeke},
        {"Zoe", &zoe},
        {"Ali", &ali},
        {"Ella", &ella},
        {"Mei", &mei},
        {"Otto", &otto},
        {"Pedro", &pedro},
        {"Pepe", &pepe},
        {"Zora", &zora},
    };
    for (auto& [name, pictures] : table)
        if (name == storedName)
            return pictures;
    return nullptr;
}
