#pragma once

#include <map>
#include <string>

namespace gm::lab {

// Entries that add themselves before main starts, sorted by name: a new one needs only its own file.
template <class Entry>
struct Registered {
    Registered(std::string name, Entry entry) { All().emplace(std::move(name), std::move(entry)); }

    static std::multimap<std::string, Entry>& All() {
        static std::multimap<std::string, Entry> entries;
        return entries;
    }
};

} // namespace gm::lab
