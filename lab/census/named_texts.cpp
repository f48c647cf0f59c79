/*
 * Finds the texts behind a name by searching source text. The constructor files constants, lists
 * and short functions under their names; Of then takes a token apart by its form and follows names
 * until it comes to a text. Tables of rows are not filed: Column and Field search the kept text
 * for them at each call, and Arguments splits their rows. A token that leads nowhere gives an
 * empty list.
 */
#include "lab/census/named_texts.h"

#include <algorithm>
#include <regex>

#include "lab/census/class_shapes.h"

namespace gm::lab::census {
namespace {

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern, int group) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[group]);
    return found;
}

// The two forms at which following a name ends. A text keeps its quotes, as in the source.
bool IsText(const std::string& value) {
    return value.starts_with("\"") || value.starts_with("GameConstants::");
}

// `std::isalnum` is undefined for a negative `char` other than EOF, hence the cast.
bool IsWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

} // namespace

std::vector<std::string> Arguments(const std::string& text, size_t at) {
    // Starts with one empty argument, so that even `()` gives an element and `front()` on the
    // result is valid.
    std::vector<std::string> arguments(1);
    // A `<` opens template arguments only straight after a name (`Get<Animator>`), so `to < from` and `a->b` open
    // and close nothing.
    std::string open;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '(' || c == '[' || c == '{' || (c == '<' && at > 0 && IsWord(text[at - 1]) && text[at + 1] != ' '))
            open += c;
        else if (c == '>' && !open.empty() && open.back() == '<')
            open.pop_back();
        else if (c == ')' || c == ']' || c == '}') {
            // A `<` that was never closed is dropped: in `(i<n), x)` the first `)` must close the
            // `(`, or the comma after it would not split.
            while (!open.empty() && open.back() == '<')
                open.pop_back();
            if (open.empty())
                break;
            open.pop_back();
        }
        if (c == ',' && open.empty())
            arguments.emplace_back();
        else if ((c != ' ' && c != '\n') || !arguments.back().empty())
            arguments.back() += c == '\n' ? ' ' : c;
    }
    // Line breaks have become spaces by now; squeezing runs of them lets a wrapped `a ? b : c`
    // match the single-spaced pattern in Of.
    for (std::string& argument : arguments) {
        argument.erase(
            std::unique(argument.begin(), argument.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
            argument.end());
        while (argument.ends_with(' '))
            argument.pop_back();
    }
    return arguments;
}

NamedTexts::NamedTexts(std::string text) : _text(std::move(text)) {
    // A value is a text, the constants asset's hash, or a name of a header of names (`shop_anim::kIsOpen`).
    static const std::regex kConstant(
        R"((\w+)(?: = |\{|\()(?:AnimatorHash\(|AnimId\(|Hash\()?("[^"]*"|GameConstants::instance\(\)\.\w+|(?:\w+::)+k\w+)[)}]*;)");
    static const std::regex kList(
        R"((k\w+)\[\] = \{((?:"[^"]*"|(?:\w+::)+k\w+)(?:,\s*(?:"[^"]*"|(?:\w+::)+k\w+))*)\};)");
    static const std::regex kElement(R"("[^"]*"|(?:\w+::)+k\w+)");
    static const std::regex kGetter(R"((\w+)\(\) \{\s*return (GameConstants::instance\(\)\.\w+|"[^"]*");)");
    const std::string& all = _text;
    for (auto it = std::sregex_iterator(all.begin(), all.end(), kConstant); it != std::sregex_iterator(); ++it) {
        const std::string value = (*it)[2];
        // Filed, such a line would replace the value read earlier from the header and send Of back
        // to the same name until the depth runs out.
        if (value.substr(value.rfind(':') + 1) != (*it)[1]) // `kIsOn = anim::kIsOn` only says where it comes from
            _texts[(*it)[1]] = {value};
    }
    for (auto it = std::sregex_iterator(all.begin(), all.end(), kList); it != std::sregex_iterator(); ++it)
        _texts[(*it)[1]] = Matches((*it)[2], kElement, 0);
    // The key keeps its `()`, the form in which a call writes it.
    for (auto it = std::sregex_iterator(all.begin(), all.end(), kGetter); it != std::sregex_iterator(); ++it)
        _texts[(*it)[1].str() + "()"] = {(*it)[2]};
}

Texts NamedTexts::Of(std::string token, int depth) const {
    static const std::regex kChoice(R"((.+?) \? (.+) : (.+))");
    static const std::regex kWrapped(R"((?:AnimId|Hash|AnimatorHash)\((.+)\))");
    static const std::regex kRowField(R"((\w+)\[[^\]]*\]\.(\w+))");
    static const std::regex kPointedField(R"(\w+(?:->|\.)(\w+))");
    static const std::regex kIndexed(R"((\w+)\[[^\]]*\])");
    static const std::regex kQualified(R"(\w+::(k\w+))");
    std::smatch match;
    // Each choice or named value followed adds one; past 3 the search gives up, so names that lead
    // to each other cannot recurse for ever.
    if (depth > 3)
        return {};
    if (std::regex_match(token, match, kChoice)) {
        Texts both = Of(match[2], depth + 1);
        std::ranges::copy(Of(match[3], depth + 1), std::back_inserter(both));
        return both;
    }
    // The depth stays as it is, since each unwrapping shortens the token and so must come to an
    // end.
    if (std::regex_match(token, match, kWrapped))
        return Of(match[1], depth);
    if (IsText(token))
        return {token};
    // The index is not worked out, so `kSteps[i].Flag` gives the Flag of every row.
    if (std::regex_match(token, match, kRowField))
        return Field(match[1], match[2]);
    if (std::regex_match(token, match, kPointedField) && !token.starts_with("GameConstants"))
        return AnyTableField(match[1]);
    if (std::regex_match(token, match, kIndexed) || std::regex_match(token, match, kQualified))
        token = match[1];
    token = token.substr(token.rfind(':') + 1); // a header's names are written with their namespace
    const auto found = _texts.find(token);
    if (found == _texts.end())
        return {};
    Texts texts;
    for (const std::string& value : found->second) {
        if (IsText(value))
            texts.push_back(value);
        else
            std::ranges::copy(Of(value, depth + 1), std::back_inserter(texts)); // a name of a header of names
    }
    return texts;
}

Texts NamedTexts::Column(const std::string& table, size_t column) const {
    const std::regex start("\\b" + table + R"(\[\] = \{)");
    std::smatch match;
    if (!std::regex_search(_text, match, start))
        return {};
    Texts texts;
    for (const std::string& row : Arguments(_text, static_cast<size_t>(match.position(0) + match.length(0)))) {
        // A comma after the last row leaves an empty argument, which is passed over here.
        if (!row.starts_with("{"))
            continue;
        // Starts at 1 to step over the row's own `{`. A row too short for the column adds nothing.
        const auto values = Arguments(row, 1);
        if (column < values.size())
            std::ranges::copy(Of(values[column], 1), std::back_inserter(texts));
    }
    return texts;
}

// The field of each row of a table whose struct the file declares: `struct QualityStep { std::string_view Flag; ...`.
Texts NamedTexts::Field(const std::string& table, const std::string& field) const {
    // The field's place in its struct is its column: with Flag declared second, the index is 1,
    // and Column takes `"is_LOW"` from the row `{0, "is_LOW"}`. Rows must therefore give their
    // values in the order of the fields, and the struct's body must hold no `}` before its end, or
    // the pattern for it does not match.
    const std::regex declared(R"((\w+) )" + table + R"(\[\] = \{)");
    std::smatch match;
    if (!std::regex_search(_text, match, declared))
        return {};
    const std::regex shape("\nstruct " + match[1].str() + R"( \{([^}]*)\n\};)");
    std::smatch body;
    if (!std::regex_search(_text, body, shape))
        return {};
    const std::vector<Declared> fields = Declarations(body[1], "    ");
    const auto at = std::ranges::find(fields, field, &Declared::Name);
    return at == fields.end() ? Texts{} : Column(table, size_t(at - fields.begin()));
}

// A field reached through a pointer to a row (`look->AnimatorState`) is that field of every table of its struct.
Texts NamedTexts::AnyTableField(const std::string& field) const {
    static const std::regex kTable(R"(\n(?:inline )?(?:constexpr |const )+(\w+) (\w+)\[\] = \{)");
    Texts texts;
    // The pointer's type is not looked up: each table whose struct declares a field of this name
    // adds its texts, and Field gives nothing for the rest.
    for (auto it = std::sregex_iterator(_text.begin(), _text.end(), kTable); it != std::sregex_iterator(); ++it)
        std::ranges::copy(Field((*it)[2], field), std::back_inserter(texts));
    return texts;
}

} // namespace gm::lab::census
