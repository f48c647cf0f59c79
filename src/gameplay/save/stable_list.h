#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace gm {

// The list of the save's records. An entry keeps its address for as long as the list lives, however the list grows
// and even after the entry was removed, so a panel may hold on to the entry it shows.
template <class T>
class StableList {
    using Slots = std::vector<std::unique_ptr<T>>;

    template <class Entry>
    struct Cursor {
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = T;
        using pointer = Entry*;
        using reference = Entry&;

        typename Slots::const_iterator Slot;

        Entry& operator*() const { return **Slot; }
        Entry* operator->() const { return Slot->get(); }
        Cursor& operator++() {
            ++Slot;
            return *this;
        }
        Cursor operator++(int) { return {Slot++}; }
        bool operator==(const Cursor&) const = default;
    };

public:
    using value_type = T;

    StableList() = default;
    StableList(StableList&&) = default;
    StableList(const StableList& other) { Append(other); }

    StableList& operator=(const StableList& other) {
        if (this != &other) {
            clear();
            Append(other);
        }
        return *this;
    }

    Cursor<T> begin() { return {_entries.begin()}; }
    Cursor<T> end() { return {_entries.end()}; }
    Cursor<const T> begin() const { return {_entries.begin()}; }
    Cursor<const T> end() const { return {_entries.end()}; }

    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    int Count() const { return static_cast<int>(_entries.size()); }

    // Throws when there is no such entry.
    T& operator[](std::size_t index) { return *_entries.at(index); }
    const T& operator[](std::size_t index) const { return *_entries.at(index); }

    T& push_back(T entry) { return *_entries.emplace_back(std::make_unique<T>(std::move(entry))); }

    // The first entry whose member has that value, or null: `cars.Find(&Car::ID, 3)`.
    template <class Member, class Value>
    T* Find(Member member, const Value& value) const {
        for (const auto& entry : _entries) {
            if ((*entry).*member == value)
                return entry.get();
        }
        return nullptr;
    }

    void RemoveAt(std::size_t index) {
        _removed.push_back(std::move(_entries.at(index)));
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // Removes that very entry; null is ignored.
    void Remove(const T* entry) {
        RemoveIf([entry](const T& candidate) { return &candidate == entry; });
    }

    template <class Predicate>
    void RemoveIf(Predicate shouldGo) {
        for (std::size_t index = 0; index < size();) {
            if (shouldGo((*this)[index])) {
                RemoveAt(index);
            } else {
                ++index;
            }
        }
    }

    // Drops entries from the end until at most `count` are left.
    void Truncate(std::size_t count) {
        while (size() > count)
            RemoveAt(size() - 1);
    }

    void clear() { Truncate(0); }

private:
    void Append(const StableList& other) {
        for (const T& entry : other)
            push_back(entry);
    }

    Slots _entries;
    Slots _removed;
};

} // namespace gm
