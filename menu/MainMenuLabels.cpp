/*
 * Lists which main menu label shows which text key and finds those labels in a given menu. A row
 * reaches its label either through a MenuManager field or by walking child indices down from a
 * popup or a day object. MainMenuLabels resolves the rows in table order, repeating the per-day
 * ones for each day. Each result points back to its row, so the table has to outlive the results,
 * which it does as a constant at namespace scope.
 */
#include "menu/MainMenuLabels.h"

#include "menu/MenuManager.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

namespace {
using M = MenuManager;

MainMenuRow Own(TextLabel* M::*label, const char* key)
{
    MainMenuRow row;
    row.label = label;
    row.key = key;
    return row;
}
// The children are a path of indices from 0: {1, 0} means the first child of the second child.
MainMenuRow Below(SceneObject* M::*object, std::vector<std::size_t> children, const char* key)
{
    MainMenuRow row;
    row.below = object;
    row.children = std::move(children);
    row.key = key;
    return row;
}
MainMenuRow BelowTheDay(std::vector<std::size_t> children, const char* key)
{
    MainMenuRow row;
    row.belowTheDay = true;
    row.children = std::move(children);
    row.key = key;
    return row;
}
// Takes and returns the row by value, so it can wrap the other builders inside the table.
MainMenuRow EachDay(MainMenuRow row)
{
    row.eachDay = true;
    return row;
}
MainMenuRow KeyEquals(MainMenuRow row)
{
    row.match = KeyMatch::Equal;
    return row;
}

// Neighbouring EachDay rows form one group that is repeated together; a plain row between them
// would split it in two. BelowTheDay rows need EachDay around them, or they get no day to start
// from.
const std::vector<MainMenuRow> rows = {
    Own(&M::timeRewardTimerText, "key_click_to_claim_text"),
    Own(&M::dailyRewardTimerText, "key_daily_reward"),
    Own(&M::playButtonText, "key_play"),
    Own(&M::sidekickButtonText, "key_sidekick"),
    Own(&M::optionsButtonText, "key_options"),
    Own(&M::moreAppsButtonText, "key_moreapps"),
    Own(&M::rateUsButtonText, "key_rateus"),
    Own(&M::playLevelButtonText, "key_play"),
    Own(&M::optionsTitle, "key_options"),
    Own(&M::languagesButtonText, "key_languages"),
    Own(&M::musicButtonText, "key_music"),
    Own(&M::soundButtonText, "key_sound"),
    Own(&M::vibrationButtonText, "key_vibration"),
    Own(&M::reportAProblemButtonText, "key_report_problem"),
    Own(&M::submitYourTrickButtonText, "key_submit_trick"),
    Own(&M::privacyPolicyButtonText, "key_privacy_policy"),
    Own(&M::languagesTitle, "key_languages"),
    Below(&M::lifeMaximumPopupDialog, {0}, "key_max_brain_text"),
    Below(&M::lifeMaximumPopupDialog, {1, 0}, "key_ok"),
    Below(&M::lifeWarningPopupDialog, {0}, "key_no_brain_text"),
    Below(&M::lifeWarningPopupDialog, {1, 0}, "key_ok"),
    Below(&M::exitPopupDialog, {0}, "key_exit_text"),
    Below(&M::exitPopupDialog, {1, 0}, "key_yes"),
    Below(&M::exitPopupDialog, {2, 0}, "key_no"),
    EachDay(Below(&M::dailyRewardPopup, {0, 0, 0}, "key_daily_reward")),
    EachDay(BelowTheDay({0}, "key_day")),
    EachDay(Below(&M::dailyRewardPopup, {2, 0}, "key_claim")),
    KeyEquals(Below(&M::newLevelsSoonHolder, {0}, "key_new_levels_coming_soon")),
};

// A missing field, start object or child gives a null label instead of a failure, and the row is
// still returned so the caller can tell which one was not found.
MainMenuLabel Resolve(const MainMenuRow& row, const MenuManager& menu, const SceneObject* day)
{
    if (row.label) {
        TextLabel* label = menu.*row.label;
        return {&row, label, label ? &label->Object() : nullptr};
    }
    const SceneObject* from = row.belowTheDay ? day : menu.*row.below;
    const SceneObject* object = from;
    // Once a step finds nothing, object stays null through the remaining indices.
    for (std::size_t index : row.children)
        object = object ? object->Child(index) : nullptr;
    return {&row, object ? object->GetComponent<TextLabel>() : nullptr, from};
}
}

std::span<const MainMenuRow> MainMenuRows() { return rows; }

std::vector<MainMenuLabel> MainMenuLabels(const MenuManager& menu)
{
    std::vector<MainMenuLabel> labels;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].eachDay) {
            labels.push_back(Resolve(rows[i], menu, nullptr));
            continue;
        }
        // Finds the end of the run of per-day rows. Three such rows and two days give six labels,
        // all three for the first day before the second; with no days the run gives none.
        std::size_t end = i;
        while (end < rows.size() && rows[end].eachDay)
            ++end;
        for (const SceneObject* day : menu.dailyRewardDays)
            for (std::size_t each = i; each < end; ++each)
                labels.push_back(Resolve(rows[each], menu, day));
        // The loop's own increment then lands on the first row after the run.
        i = end - 1;
    }
    return labels;
}
