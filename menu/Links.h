// The outside addresses of the main menu, all from scene data.
#pragma once

#include <string>
#include <tuple>

#include "platform/Json.h"

struct Links {
    std::string facebookLink;
    std::string twitterLink;
    std::string moreAppsLink;
    std::string emailLink;  // the support mailbox, without a scheme
    std::string privacyPolicyLink;
};

template<>
struct RecordFields<Links> {
    static constexpr auto fields = std::make_tuple(Field("facebookLink", &Links::facebookLink),
        Field("twitterLink", &Links::twitterLink), Field("moreAppsLink", &Links::moreAppsLink),
        Field("emailLink", &Links::emailLink), Field("privacyPolicyLink", &Links::privacyPolicyLink));
};
