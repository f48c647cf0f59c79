#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gm {

// A JSON value as it was written, for documents of loose shape. Files of our own are read into records instead: see
// json_record.h.
struct Json {
    enum class Kind { Null, Bool, Number, Text, List, Object };

    Kind What = Kind::Null;
    bool Bool = false;
    double Number = 0;
    std::string Text;
    std::vector<Json> Items; // a list's entries, or an object's members in the order written
    std::string Name;        // as a member of an object
    int Line = 0;

    // Null when this is no object, or has no such member.
    const Json* Find(std::string_view name) const;
};

struct ParsedJson {
    std::optional<Json> Value;
    // Where and why there is no value.
    int ErrorLine = 0;
    std::string Error;
};

// Comments are allowed. Safe for text from outside: it never throws, and refuses very deep nesting.
ParsedJson ParseJson(std::string_view text);

} // namespace gm
