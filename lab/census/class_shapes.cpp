/*
 * Reads C++ by regular expressions rather than a parser, so it counts on the sources' layout: a
 * top-level declaration starts its line, members stand four spaces in, and a class ends at a `};`
 * that starts a line. ClassesOf turns the headers into shapes keyed by full class name, and
 * FullName finds such a key from a short name. OwnersOf lists where each class's code begins, and
 * ClassAt searches that list.
 */
#include "lab/census/class_shapes.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace gm::lab::census {

bool IsHeader(const Source& source) {
    return source.Include.ends_with(".h");
}

Owners OwnersOf(const Source& source) {
    static const std::regex kMethod(R"(\n[A-Za-z][\w:<>&*, ]*?\b((?:\w+::)?\w+)::~?\w+\([^;{]*\{)");
    static const std::regex kClass(R"(\n(?:class|struct) (\w+)[^;\n]*\{)");
    static const std::regex kAlias(R"(\nusing (\w+) = (\w+);)");
    std::map<std::string, std::string> aliases;
    for (auto it = std::sregex_iterator(source.Text.begin(), source.Text.end(), kAlias); it != std::sregex_iterator();
         ++it)
        aliases[(*it)[1]] = (*it)[2];
    Owners owners;
    for (auto it = std::sregex_iterator(source.Text.begin(), source.Text.end(), IsHeader(source) ? kClass : kMethod);
         it != std::sregex_iterator(); ++it) {
        std::string owner = (*it)[1];
        // Only the part before the first `::` can be an alias: with `using Pad = LaunchPad;`,
        // `Pad::Part` becomes `LaunchPad::Part`.
        const std::string outer = owner.substr(0, owner.find(':'));
        if (const auto alias = aliases.find(outer); alias != aliases.end())
            owner.replace(0, outer.size(), alias->second);
        owners.emplace_back(static_cast<size_t>(it->position(0)), owner);
    }
    return owners;
}

// The binary search needs ascending positions, as OwnersOf adds them. An entry holds until the
// next begins: with entries at 10 and 50, 49 gives the first, 50 the second and 5 nothing.
std::string ClassAt(const Owners& owners, size_t at) {
    const auto after = std::ranges::upper_bound(owners, at, {}, &std::pair<size_t, std::string>::first);
    return after == owners.begin() ? "" : std::prev(after)->second;
}

std::vector<Declared> Declarations(const std::string& body, const std::string& indent) {
    // A type is one word, qualified or not, with any template arguments: `std::vector<Ref<Animator>>`. A list of
    // names may wrap onto the lines below.
    static const std::string kDeclaration =
        R"(((?:const )?[\w:]+(?:<[^;=(){}]*>)?[*&]?) (\w+(?:,\s+\w+)*)(?: = [^;]*|\{[^;]*\})?;)";
    // A type must follow the indent at once, so deeper lines do not match; nor do methods or
    // arrays, where a `(` or `[` comes after the name.
    const std::regex line("\n" + indent + kDeclaration);
    std::vector<Declared> declared;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), line); it != std::sregex_iterator(); ++it) {
        std::stringstream names((*it)[2]);
        for (std::string name; std::getline(names >> std::ws, name, ',');)
            declared.push_back({(*it)[1], name});
    }
    return declared;
}

namespace {

// The structs that a class declares inside it, at one indent: `    struct Part {` to `    };`.
void ReadStructs(const std::string& body, Shape& shape) {
    static const std::regex kStruct(R"(\n    struct (\w+) \{([\s\S]*?)\n    \};)");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kStruct); it != std::sregex_iterator(); ++it)
        shape.Structs[(*it)[1]] = Declarations((*it)[2], "        ");
}

void ReadHeader(const Source& source, Shapes& shapes) {
    // The template form takes the class line below it as well, so a class template never reaches
    // the last form and leaves group 5 unmatched.
    static const std::regex kDeclaration(
        R"(\n(namespace ([A-Za-z_:]+) \{|template [^\n]*\n(class|struct) \w+|(class|struct) (\w+)( final)? : (?:public )?([\w:<>]+)))");
    std::string space;
    for (auto it = std::sregex_iterator(source.Text.begin(), source.Text.end(), kDeclaration);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        if (match[2].matched)
            space = match[2];
        if (!match[5].matched || !space.starts_with("gm"))
            continue;
        const size_t begin = static_cast<size_t>(match.position(0));
        const size_t line = source.Text.find('\n', begin + 1);
        // An empty class closes on its own line; a search for `\n};` from there would run on to
        // the end of a later class and take in its members.
        const bool empty = source.Text.substr(begin, line - begin).ends_with("{};"); // `class Shocker : public Ram {};`
        const size_t end = empty ? line : source.Text.find("\n};", begin);
        const std::string body = source.Text.substr(begin, end - begin);
        Shape& shape = shapes[space + "::" + match[5].str()];
        shape.Base = match[7];
        shape.Members = Declarations(body, "    ");
        ReadStructs(body, shape);
    }
}

} // namespace

Shapes ClassesOf(const std::vector<Source>& sources) {
    Shapes shapes;
    for (const Source& source : sources) {
        if (IsHeader(source))
            ReadHeader(source, shapes);
    }
    return shapes;
}

std::string FullName(const Shapes& shapes, const std::string& name) {
    if (name.empty())
        return "";
    // The `::` in front makes the match cover a whole name, so `Car` does not find
    // `gm::StreetCar`. Where two namespaces share a name, the first in the map's order is taken.
    const auto known =
        std::ranges::find_if(shapes, [&](const auto& shape) { return shape.first.ends_with("::" + name); });
    return known == shapes.end() ? "" : known->first;
}

bool HoldsAnimators(const std::string& type) {
    return type == "Ref<Animator>" || type == "RefList<Animator>" || type == "Ref<Node>" ||
           type == "std::vector<Ref<Animator>>";
}

// The pointer leads into `members`, so it lasts only while that vector lives and is not changed.
const Declared* Find(const std::vector<Declared>& members, const std::string& name) {
    const auto found = std::ranges::find(members, name, &Declared::Name);
    return found == members.end() ? nullptr : &*found;
}

} // namespace gm::lab::census
