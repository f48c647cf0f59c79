#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace gm {

// The pair adjustments of an OpenType "GPOS" table, which FreeType leaves to its caller.
class KerningTable {
public:
    KerningTable() = default;
    explicit KerningTable(std::vector<uint8_t> table);

    // What to add to the left glyph's advance, in font units.
    int Between(unsigned left, unsigned right) const;

private:
    unsigned Word(size_t at) const;
    std::optional<unsigned> CoverageIndex(size_t coverage, unsigned glyph) const;
    unsigned ClassOf(size_t classes, unsigned glyph) const;
    std::optional<int> LookUp(size_t subtable, unsigned left, unsigned right) const;

    std::vector<uint8_t> _table;
    std::vector<size_t> _subtables;
};

} // namespace gm
