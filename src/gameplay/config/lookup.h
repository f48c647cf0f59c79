#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/math/random.h"

namespace gm {

// The first entry that `matches`, or null.
template <class List, class Predicate>
auto FindFirstWhere(const List& list, Predicate matches) -> const typename List::value_type* {
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? nullptr : &*found;
}

// The first entry whose member `key` equals `value`, or null.
template <class List, class Key, class Value>
auto FindFirst(const List& list, Key key, const Value& value) {
    return FindFirstWhere(list, [&](const auto& entry) { return std::invoke(key, entry) == value; });
}

template <class T>
int RandomIndex(const std::vector<T>& list) {
    return Random().Range(0, static_cast<int>(list.size()));
}

// Throws for an empty list.
template <class T>
const T& RandomEntry(const std::vector<T>& list) {
    return list.at(RandomIndex(list));
}

} // namespace gm
