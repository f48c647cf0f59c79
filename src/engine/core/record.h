#pragma once

// A record names its stored members once, and every file format reads that list:
//
//     struct Wave {
//         GM_NESTED_ENUM(Pace, Slow, Fast = 5);
//         int Count = 3;
//         Pace Speed = Pace::Slow;
//         GM_MEMBERS(Count, Speed);
//     };

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

// The stored members, in their stored order.
#define GM_MEMBERS(...)                                                                                                \
    template <class Visitor>                                                                                           \
    void VisitMembers(Visitor& visitor) {                                                                              \
        ::gm::detail::VisitNamed(visitor, #__VA_ARGS__, __VA_ARGS__);                                                  \
    }                                                                                                                  \
    using IsRecord = void

// The same for a derived record: its base's members come first.
#define GM_DERIVED_MEMBERS(Base, ...)                                                                                  \
    template <class Visitor>                                                                                           \
    void VisitMembers(Visitor& visitor) {                                                                              \
        Base::VisitMembers(visitor);                                                                                   \
        ::gm::detail::VisitNamed(visitor, #__VA_ARGS__, __VA_ARGS__);                                                  \
    }                                                                                                                  \
    using IsRecord = void

// An enum class that knows its members' names. Values, where given, are decimal literals.
#define GM_ENUM(Name, ...) GM_DESCRIBED_ENUM(inline, Name, __VA_ARGS__)
// The same inside a class.
#define GM_NESTED_ENUM(Name, ...) GM_DESCRIBED_ENUM(friend, Name, __VA_ARGS__)

#define GM_DESCRIBED_ENUM(linkage, Name, ...)                                                                          \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] linkage constexpr ::gm::detail::EnumSource SourceOfEnum(Name) {                                   \
        return {#Name, #__VA_ARGS__};                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace gm {

struct EnumMember {
    std::string_view Name;
    int Value = 0;
};

namespace detail {

struct EnumSource {
    std::string_view Name;
    std::string_view Members;
};

// Takes the first entry off a comma-separated list.
std::string_view TakeName(std::string_view& list);
std::vector<EnumMember> ParseEnumMembers(std::string_view list);
std::string_view NameOfValue(std::span<const EnumMember> members, int value);
std::optional<int> ValueOfName(std::span<const EnumMember> members, std::string_view name);

template <class Visitor, class... Members>
void VisitNamed(Visitor& visitor, std::string_view names, Members&... members) {
    (visitor(TakeName(names), members), ...);
}

} // namespace detail

template <class T>
concept Record = requires { typename T::IsRecord; };

template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires(T value) { SourceOfEnum(value); };

// Calls visitor(name, member) for each stored member.
template <Record T, class Visitor>
void ForEachMember(T& record, Visitor&& visitor) {
    if constexpr (std::is_const_v<T>) {
        auto readOnly = [&](std::string_view name, const auto& member) { visitor(name, member); };
        const_cast<std::remove_const_t<T>&>(record).VisitMembers(readOnly);
    } else {
        record.VisitMembers(visitor);
    }
}

template <DescribedEnum E>
constexpr std::string_view EnumTypeName() {
    return SourceOfEnum(E{}).Name;
}

template <DescribedEnum E>
std::span<const EnumMember> EnumMembers() {
    static const auto members = detail::ParseEnumMembers(SourceOfEnum(E{}).Members);
    return members;
}

template <DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>())
        values.push_back(static_cast<E>(member.Value));
    return values;
}

// Empty for a value that is no member.
template <DescribedEnum E>
std::string_view EnumName(E value) {
    return detail::NameOfValue(EnumMembers<E>(), static_cast<int>(value));
}

// Case counts.
template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = detail::ValueOfName(EnumMembers<E>(), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

} // namespace gm
