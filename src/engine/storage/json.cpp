/*
 * Turns JSON text into a tree of Json values that know their lines. The library's parser pulls
 * characters through CountingIterator, which keeps the line count, and calls TreeBuilder as it
 * meets values; the builder appends them to the innermost open list or object. A callback that
 * returns false ends the parse, and the caller then gets a line and a reason in place of a tree.
 */
#include "engine/storage/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace gm {
namespace {

constexpr size_t kMaxDepth = 64;

struct Lines {
    int Current = 1;
    int OfLastToken = 1; // the parser reads one character past a number, which may be the line's end
};

// Feeds the parser, which does not tell where a value stands, and counts the lines it has read.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char& operator*() const { return *At; }
    bool operator==(const CountingIterator& other) const { return At == other.At; }

    CountingIterator& operator++() {
        if (*At++ == '\n')
            ++Count->Current;
        else
            Count->OfLastToken = Count->Current;
        return *this;
    }

    const char* At;
    // A pointer, so that copies of the iterator count into the same place.
    Lines* Count;
};

class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    // Good for one text per builder, since the root, the error and the line count are not reset.
    ParsedJson Parse(std::string_view text) {
        const CountingIterator begin{text.data(), &_lines};
        const CountingIterator end{text.data() + text.size(), &_lines};
        if (nlohmann::json::sax_parse(begin, end, this, nlohmann::json::input_format_t::json, /*strict=*/true,
                                      /*ignore_comments=*/true))
            return {std::move(_root), 0, {}};
        return {std::nullopt, _lines.OfLastToken, std::move(_error)};
    }

    bool null() override { return Add(Json::Kind::Null, &Json::Bool, false); }
    bool boolean(bool value) override { return Add(Json::Kind::Bool, &Json::Bool, value); }
    // Whole numbers become doubles, which are exact up to 2^53: 9007199254740993 is kept as
    // 9007199254740992.
    bool number_integer(int64_t value) override { return AddNumber(static_cast<double>(value)); }
    bool number_unsigned(uint64_t value) override { return AddNumber(static_cast<double>(value)); }
    bool number_float(double value, const std::string&) override { return AddNumber(value); }
    bool string(std::string& value) override { return Add(Json::Kind::Text, &Json::Text, std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Kind::Object); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Json::Kind::List); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        _name = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The library's own preamble repeats the place.
        const std::string_view message = error.what();
        const size_t colon = message.find(": ");
        // Cuts up to the first colon and space; a message without them is kept whole.
        _error = colon == message.npos ? message : message.substr(colon + 2);
        return false;
    }

private:
    Json& Append(Json::Kind kind) {
        // Items may move its entries as it grows, yet the pointers in _open stay good: a list
        // grows only while it is the innermost open one, and then none of its entries is open.
        Json& value = _open.empty() ? _root : _open.back()->Items.emplace_back();
        value.What = kind;
        // Taking the name also clears it, so in {"a": [1]} the list is called a and the 1 has no
        // name.
        value.Name = std::exchange(_name, {});
        value.Line = _lines.OfLastToken;
        return value;
    }

    template <class T>
    bool Add(Json::Kind kind, T Json::* member, T value) {
        Append(kind).*member = std::move(value);
        return true;
    }

    bool AddNumber(double value) { return Add(Json::Kind::Number, &Json::Number, value); }

    bool Open(Json::Kind kind) {
        // 64 levels may be open at once, and the 65th is refused. Copying or destroying a Json
        // recurses level by level, so this bounds the stack needed for that too.
        if (_open.size() == kMaxDepth) {
            _error = "nested too deeply";
            return false;
        }
        _open.push_back(&Append(kind));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Json _root;
    std::vector<Json*> _open; // the lists and objects still being read
    std::string _name;
    std::string _error;
    Lines _lines;
};

} // namespace

const Json* Json::Find(std::string_view name) const {
    if (What != Kind::Object)
        return nullptr;
    // Repeated names are all kept by the parse; the first one written is found.
    const auto found = std::ranges::find(Items, name, &Json::Name);
    return found == Items.end() ? nullptr : &*found;
}

ParsedJson ParseJson(std::string_view text) {
    return TreeBuilder().Parse(text);
}

} // namespace gm
