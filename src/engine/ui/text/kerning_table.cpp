/*
 * Looks up pair kerning directly in the bytes of a GPOS table. The constructor walks the lookup
 * list once and keeps the offsets of the subtables it can read, and Between asks those in order
 * until one answers. Offsets in the table count from the structure that holds them, so each step
 * adds to its parent's position. Reads past the end give 0, so an empty table has no lookups and
 * no kerning.
 */
#include "engine/ui/text/kerning_table.h"

namespace gm {
namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kAdvanceOnly = 4; // the one value format that plain kerning uses
constexpr unsigned kListFormat = 1;  // the other format, everywhere, is by ranges or classes

} // namespace

KerningTable::KerningTable(std::vector<uint8_t> table) : _table(std::move(table)) {
    const size_t lookups = Word(8);
    for (unsigned i = 0; i < Word(lookups); ++i) {
        const size_t lookup = lookups + Word(lookups + 2 + 2 * i);
        if (Word(lookup) != kPairLookup)
            continue;
        for (unsigned j = 0; j < Word(lookup + 4); ++j) {
            const size_t subtable = lookup + Word(lookup + 6 + 2 * j);
            // The second value format must be empty: LookUp then finds one word per adjustment,
            // giving pair records of 4 bytes and matrix cells of 2.
            if (Word(subtable + 4) == kAdvanceOnly && Word(subtable + 6) == 0)
                _subtables.push_back(subtable);
        }
    }
}

int KerningTable::Between(unsigned left, unsigned right) const {
    for (size_t subtable : _subtables) {
        // An answer of 0 ends the search too; only nullopt passes the pair on to the next
        // subtable.
        if (const auto adjustment = LookUp(subtable, left, right))
            return *adjustment;
    }
    return 0;
}

unsigned KerningTable::Word(size_t at) const {
    // Words are big-endian: bytes 0x01 0x2C give 300.
    return at + 1 < _table.size() ? _table[at] << 8 | _table[at + 1] : 0;
}

std::optional<unsigned> KerningTable::CoverageIndex(size_t coverage, unsigned glyph) const {
    for (unsigned i = 0; i < Word(coverage + 2); ++i) {
        if (Word(coverage) == kListFormat) {
            if (Word(coverage + 4 + 2 * i) == glyph)
                return i;
            continue;
        }
        // A range holds its first glyph, last glyph and first index. With 10, 20 and 5, glyph 12
        // has index 7.
        const size_t range = coverage + 4 + 6 * i;
        if (glyph >= Word(range) && glyph <= Word(range + 2))
            return Word(range + 4) + glyph - Word(range);
    }
    return std::nullopt;
}

unsigned KerningTable::ClassOf(size_t classes, unsigned glyph) const {
    if (Word(classes) == kListFormat) {
        // A glyph below the first one wraps round to a huge offset, so one comparison rejects both
        // sides. Unlisted glyphs are in class 0.
        const unsigned offset = glyph - Word(classes + 2);
        return offset < Word(classes + 4) ? Word(classes + 6 + 2 * offset) : 0;
    }
    for (unsigned i = 0; i < Word(classes + 2); ++i) {
        const size_t range = classes + 4 + 6 * i;
        if (glyph >= Word(range) && glyph <= Word(range + 2))
            return Word(range + 4);
    }
    return 0;
}

std::optional<int> KerningTable::LookUp(size_t subtable, unsigned left, unsigned right) const {
    const auto covered = CoverageIndex(subtable + Word(subtable + 2), left);
    if (!covered)
        return std::nullopt;
    if (Word(subtable) == kListFormat) {
        const size_t pairs = subtable + Word(subtable + 10 + 2 * *covered);
        for (unsigned i = 0; i < Word(pairs); ++i) {
            // Adjustments are signed, hence the cast: 0xFFCE is -50.
            if (Word(pairs + 2 + 4 * i) == right)
                return static_cast<int16_t>(Word(pairs + 4 + 4 * i));
        }
        return std::nullopt;
    }
    const unsigned row = ClassOf(subtable + Word(subtable + 8), left);
    const unsigned column = ClassOf(subtable + Word(subtable + 10), right);
    // The matrix starts at byte 16, row by row. With 5 columns, row 2 and column 3 is cell 13, at
    // byte 42.
    return static_cast<int16_t>(Word(subtable + 16 + 2 * (row * Word(subtable + 14) + column)));
}

} // namespace gm
