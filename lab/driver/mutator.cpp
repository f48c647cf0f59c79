/*
 * Mutate picks damage methods at random and runs them one after another on the same string, so
 * later damages work on what earlier ones left. All draws come from the one random stream, so a
 * mutator's output depends on its seed and on the calls made before. Each method must cope with an
 * empty text, since an earlier cut can leave nothing.
 */
#include "lab/driver/mutator.h"

#include <array>
#include <cctype>

namespace gm {
namespace {

// 2147483647 is the largest 32-bit signed int, 4294967296 is one past the largest unsigned one,
// and 1e308 fits a double but not a float.
constexpr std::array<const char*, 12> kEdgeNumbers = {
    "-1",    "0",      "2147483647", "-2147483648", "4294967296", "99999999999999999999",
    "1e308", "-1e308", "nan",        "inf",         "0.0000001",  "-0"};

constexpr std::array<const char*, 8> kJunk = {"<", ">", "</", "&amp;", "\"", "\n", "\xff\xfe", "<x>"};

} // namespace

std::string Mutator::Mutate(std::string text) {
    // SwapNumber stands twice, so it is drawn two times in seven.
    static constexpr std::array kDamages = {&Mutator::FlipBytes, &Mutator::DropSpan,   &Mutator::DoubleSpan,
                                            &Mutator::CutEnd,    &Mutator::InsertJunk, &Mutator::SwapNumber,
                                            &Mutator::SwapNumber};
    for (int count = _random.Range(1, 5); count > 0; --count) {
        const auto damage = kDamages[static_cast<size_t>(_random.Range(0, static_cast<int>(kDamages.size())))];
        (this->*damage)(text);
    }
    return text;
}

// The end itself counts as a place: for "abc" this gives 0 to 3, which erase, substr and insert
// all accept.
size_t Mutator::AnyPlace(const std::string& text) {
    return static_cast<size_t>(_random.Range(0, static_cast<int>(text.size()) + 1));
}

void Mutator::FlipBytes(std::string& text) {
    // The end is no byte, so it is clamped to the last one.
    for (int count = _random.Range(1, 8); count > 0 && !text.empty(); --count)
        text[std::min(AnyPlace(text), text.size() - 1)] ^= static_cast<char>(1 << _random.Range(0, 8));
}

void Mutator::DropSpan(std::string& text) {
    const size_t from = AnyPlace(text);
    text.erase(from, static_cast<size_t>(_random.Range(1, 200)));
}

void Mutator::DoubleSpan(std::string& text) {
    const size_t from = AnyPlace(text);
    text.insert(from, text.substr(from, static_cast<size_t>(_random.Range(1, 400))));
}

void Mutator::CutEnd(std::string& text) {
    text.resize(AnyPlace(text));
}

void Mutator::InsertJunk(std::string& text) {
    text.insert(AnyPlace(text), kJunk[static_cast<size_t>(_random.Range(0, static_cast<int>(kJunk.size())))]);
}

// Replaces the digits of some number in the text, as an edited save would.
void Mutator::SwapNumber(std::string& text) {
    // A place inside a number replaces only the rest of it: from index 1, "123" keeps its 1. With
    // no digit ahead, the search starts again from the front.
    size_t at = text.find_first_of("0123456789", AnyPlace(text));
    if (at == std::string::npos)
        at = text.find_first_of("0123456789");
    if (at == std::string::npos)
        return;
    size_t end = at;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
        ++end;
    text.replace(at, end - at,
                 kEdgeNumbers[static_cast<size_t>(_random.Range(0, static_cast<int>(kEdgeNumbers.size())))]);
}

} // namespace gm
