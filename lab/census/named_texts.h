#pragma once

#include <map>
#include <string>
#include <vector>

namespace gm::lab::census {

using Texts = std::vector<std::string>;

// The names that a file gives its parameters and states: constants (`constexpr AnimId kIsMove = "is_MOVE";`, a
// member `const AnimId _isOpen{"is_OPEN"};`, one holding the constants asset's hash), lists of them
// (`kFalls[] = {"is_01", "is_02"}`), short functions that return one (`AnimId IsOn() { return ...; }`), and the
// columns of tables of rows (`kQualitySteps[step].Flag`, `look->AnimatorState`).
class NamedTexts {
public:
    explicit NamedTexts(std::string text);

    // What a name written in a call stands for; nothing when it is worked out at run time from nothing named.
    Texts Of(std::string token, int depth = 0) const;

    // Each row's `column`th value of a table: `kArrows[] = {{EquipKind::Bombs, garage_anim::kIsBombs}, ...}`.
    Texts Column(const std::string& table, size_t column) const;

private:
    Texts Field(const std::string& table, const std::string& field) const;
    Texts AnyTableField(const std::string& field) const;

    std::string _text;
    std::map<std::string, Texts> _texts;
};

// The arguments of a call whose opening bracket is just before `at`, split at the top level.
std::vector<std::string> Arguments(const std::string& text, size_t at);

} // namespace gm::lab::census
