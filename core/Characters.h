// The picture sets of the nine characters (sidekicks): for each, index 0 is
// the happy pose, 1 the cropped normal pose, 2 the normal pose.
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "platform/ComponentTypes.h"
#include "platform/Picture.h"

struct Characters {
    std::vector<Picture> zeke;
    std::vector<Picture> zoe;
    std::vector<Picture> ali;
    std::vector<Picture> ella;
    std::vector<Picture> mei;
    std::vector<Picture> otto;
    std::vector<Picture> pedro;
    std::vector<Picture> pepe;
    std::vector<Picture> zora;

    // The pictures of a stored character name ("Zeke", "Zoe", ...), compared
    // exactly; nullptr for a name that is none of the nine.
    const std::vector<Picture>* PicturesOf(std::string_view storedName) const;
};

template<>
struct RecordFields<Characters> {
    static constexpr auto fields
        = std::make_tuple(Field("zeke", &Characters::zeke), Field("zoe", &Characters::zoe), Field("ali", &Characters::ali),
            Field("ella", &Characters::ella), Field("mei", &Characters::mei), Field("otto", &Characters::otto),
            Field("pedro", &Characters::pedro), Field("pepe", &Characters::pepe), Field("zora", &Characters::zora));
};
