/*
 * Writes the achievements' progress as one line of text and reads such a line back. Entries are
 * joined with a semicolon and a space and split at the semicolon, so a title must not contain one.
 * Writer and reader share the prefix and the unlocked suffix, but the rest of the format is
 * spelled out on each side and must change together.
 */
#include "lab/driver/achievement_counts.h"

#include "engine/core/strings.h"
#include "platform/achievements.h"

namespace gm::lab {
namespace {

constexpr std::string_view kPrefix = "autoplay: the achievements count ";
constexpr std::string_view kUnlocked = " unlocked";

std::string Written(const Achievements::Entry& entry) {
    const std::string unlocked = entry.Unlocked ? std::string(kUnlocked) : "";
    // Without steps there is no fraction to show, so the locked state is written out; an
    // unfinished count goes without a suffix.
    if (entry.What.Steps == 0)
        return entry.What.Title + (entry.Unlocked ? unlocked : " locked");
    return fmt::format("{} {}/{}{}", entry.What.Title, entry.Steps, entry.What.Steps, unlocked);
}

// "Senior Mechanic 48/100", "Strongman unlocked" or "Ninja locked".
AchievementCount ReadOne(std::string text) {
    AchievementCount count;
    count.IsUnlocked = text.ends_with(kUnlocked);
    if (count.IsUnlocked)
        text.resize(text.size() - kUnlocked.size());
    else if (text.ends_with(" locked"))
        text.resize(text.size() - std::string_view(" locked").size());
    // The suffix is gone by now, so a count can only be the last word. In "Senior Mechanic 48/100"
    // the last space is at 15: 48 and 100 are parsed, and the text is cut to its first 15
    // characters. "Senior Mechanic" alone has no such pair and stays whole.
    const size_t space = text.rfind(' ');
    const std::vector<std::string_view> steps = space == std::string::npos
                                                    ? std::vector<std::string_view>()
                                                    : Split(std::string_view(text).substr(space + 1), '/');
    if (steps.size() == 2 && ParseInt(steps[0]) && ParseInt(steps[1])) {
        count.Steps = *ParseInt(steps[0]);
        count.Goal = *ParseInt(steps[1]);
        text.resize(space);
    }
    count.Title = text;
    return count;
}

} // namespace

std::string AchievementCountsLine() {
    std::string counts;
    for (const Achievements::Entry& entry : Achievements::Entries())
        counts += (counts.empty() ? "" : "; ") + Written(entry);
    return std::string(kPrefix) + counts;
}

std::vector<AchievementCount> ReadAchievementCounts(const std::string& line) {
    std::vector<AchievementCount> counts;
    if (!line.starts_with(kPrefix))
        return counts;
    for (std::string_view text : Split(std::string_view(line).substr(kPrefix.size()), ';')) {
        while (text.starts_with(' '))
            text.remove_prefix(1);
        if (!text.empty())
            counts.push_back(ReadOne(std::string(text)));
    }
    return counts;
}

} // namespace gm::lab
