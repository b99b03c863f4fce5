// Every analytics event the game sends, with its one parameter where it has
// one. Senders name events letter for letter as here ("level_skiped"
// included); the tests play a session and compare what was logged with this.
#pragma once

#include <array>
#include <string_view>

struct AnalyticsEventEntry {
    std::string_view name;
    std::string_view parameter;  // empty: the event carries none
    std::string_view sentWhen;
};

inline constexpr std::array<AnalyticsEventEntry, 7> analyticsCatalogue{{
    {"level_begin", "level_id", "a level scene's header is created, on every load of a level"},
    {"level_skiped", "level_id", "the paid skip of a level is confirmed"},
    {"video_hint_called", "", "a rewarded video for a hint is asked for, ready or not"},
    {"video_life_called", "", "a rewarded video for a life is asked for, ready or not"},
    {"video_hint_rewarded", "", "a hint is granted for a watched video"},
    {"video_life_rewarded", "", "a life is granted for a watched video"},
    {"time_reward_claimed", "", "the timed life is claimed"},
}};
