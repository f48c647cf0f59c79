/*
 * Reads the member lists that the record and enum macros turn into text, and looks enum members up
 * by name or value. The names are views into that text, so it must outlive them; the macros pass
 * string literals, which do.
 */
#include "engine/core/record.h"

#include "engine/core/strings.h"

#include <algorithm>

namespace gm::detail {

std::string_view TakeName(std::string_view& list) {
    const size_t comma = list.find(',');
    const std::string_view name = Trim(list.substr(0, comma));
    // The last entry has no comma; the list is then emptied, which ends the callers' walk.
    list.remove_prefix(comma == list.npos ? list.size() : comma + 1);
    return name;
}

std::vector<EnumMember> ParseEnumMembers(std::string_view list) {
    std::vector<EnumMember> members;
    for (int value = 0; !Trim(list).empty(); ++value) {
        const auto sides = Split(TakeName(list), '=');
        // Counting goes on from a given value: "Slow, Fast = 5, Top" yields 0, 5 and 6. Text that
        // is no decimal int makes value() throw.
        if (sides.size() > 1)
            value = ParseInt(sides[1]).value();
        members.push_back({Trim(sides[0]), value});
    }
    return members;
}

std::string_view NameOfValue(std::span<const EnumMember> members, int value) {
    const auto found = std::ranges::find(members, value, &EnumMember::Value);
    return found == members.end() ? std::string_view{} : found->Name;
}

std::optional<int> ValueOfName(std::span<const EnumMember> members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &EnumMember::Name);
    return found == members.end() ? std::nullopt : std::optional(found->Value);
}

} // namespace gm::detail
