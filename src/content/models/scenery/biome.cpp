/*
 * Keeps the colours of each kind of landscape in one constant table and finds a row by its name.
 * BiomeNamed searches the table and returns a reference into it; when nothing matches, it throws
 * an error that lists the choices from BiomeNames. Both functions read the same table, so a new
 * row can be found and is listed without further changes.
 */
#include "content/models/scenery/biome.h"

#include "engine/core/log.h"

namespace gm::models::scenery {
namespace {

using namespace palette;

// Shared by the farm and the town, so a change here alters both; the other rows spell out their
// own.
constexpr Color kSky = Color::Hex(0x3AA5F7), kHorizon = Color::Hex(0xE2F8FF), kFog = Color::Hex(0xBFEAFF);

// Values are matched to fields by position, and the farm's row shows the order: two ground
// colours, verge, road, fog, sky, horizon. The colours share one type, so two swapped by mistake
// still compile. Names must be unique, because the search stops at the first match and a later
// duplicate could not be reached, though it would still be listed.
constexpr Biome kBiomes[] = {
    {"farm", kGrass, kGrassLight, kVerge, kRoad, kFog, kSky, kHorizon},
    {"town", Color::Hex(0x66C445), Color::Hex(0xA8DC52), Color::Hex(0xF4DDB0), Color::Hex(0x7478A4), kFog, kSky,
     kHorizon},
    {"desert", Color::Hex(0xEAA95C), Color::Hex(0xF6C978), Color::Hex(0xFFE7B8), Color::Hex(0x8A7FA0),
     Color::Hex(0xFFE9C8), Color::Hex(0x49A9F2), Color::Hex(0xFFF1D6)},
    {"harbour", Color::Hex(0x6CC24A), Color::Hex(0xA4DB5C), Color::Hex(0xF6E2B0), Color::Hex(0x7277A2),
     Color::Hex(0xC6ECFF), Color::Hex(0x2F9CF4), Color::Hex(0xDDF6FF)},
    {"alien", Color::Hex(0x9B5BE6), Color::Hex(0xBC86F2), Color::Hex(0xFFD0EC), Color::Hex(0x7A72A8),
     Color::Hex(0xE0CCFF), Color::Hex(0x6A7CF0), Color::Hex(0xF2E2FF)},
    {"snow", Color::Hex(0xE3EDFC), Color::Hex(0xF8FBFF), Color::Hex(0xB9C8EE), Color::Hex(0x6F78A6),
     Color::Hex(0xE6EEFF), Color::Hex(0x6FB2F2), Color::Hex(0xF0F6FF)},
    {"canyon", Color::Hex(0xD9774A), Color::Hex(0xEC9A62), Color::Hex(0xF8D6A8), Color::Hex(0x857C9C),
     Color::Hex(0xFFE0C4), Color::Hex(0x4AA6F0), Color::Hex(0xFFEAD4)},
    {"salt", Color::Hex(0xE9DCC8), Color::Hex(0xF7F1E6), Color::Hex(0xFFF8EC), Color::Hex(0x7E78A0),
     Color::Hex(0xFFF6EA), Color::Hex(0x3FA6F4), Color::Hex(0xF4FAFF)},
    {"hive", Color::Hex(0xC7833A), Color::Hex(0xE8B04A), Color::Hex(0xFFE2A8), Color::Hex(0x7A6A98),
     Color::Hex(0xFFDCB0), Color::Hex(0x8A6CE8), Color::Hex(0xFFE8CC)},
    {"crystal", Color::Hex(0x6F7FE8), Color::Hex(0x9AB4F6), Color::Hex(0xE2F0FF), Color::Hex(0x6A6FA8),
     Color::Hex(0xD4E4FF), Color::Hex(0x4A8CF4), Color::Hex(0xEAF4FF)},
    {"swamp", Color::Hex(0x3E9C7A), Color::Hex(0x62C48C), Color::Hex(0xC8F0B0), Color::Hex(0x5E6A94),
     Color::Hex(0xB8E8D0), Color::Hex(0x5A78D8), Color::Hex(0xD8F6E6)},
    // Kinds of desert, so that the dry levels of the first pack are not one yellow: the oasis's pale sand, the copper
    // mine's dusty ochre, the ghost town's bleached dust and the highway's deep gold dunes.
    {"oasis", Color::Hex(0xF2C27A), Color::Hex(0xFFE2A2), Color::Hex(0xFFF0CE), Color::Hex(0x8A7FA0),
     Color::Hex(0xFFEDD2), Color::Hex(0x43A8F4), Color::Hex(0xFFF4DE)},
    {"ochre", Color::Hex(0xCF9A5E), Color::Hex(0xE4B878), Color::Hex(0xF6DDB0), Color::Hex(0x847A9E),
     Color::Hex(0xFFE4C2), Color::Hex(0x4CA8EE), Color::Hex(0xFFEED6)},
    {"dust", Color::Hex(0xE2C08A), Color::Hex(0xF2DAAC), Color::Hex(0xFFF0D2), Color::Hex(0x8C84A2),
     Color::Hex(0xF8EAD2), Color::Hex(0x6AB0EC), Color::Hex(0xFFF4E2)},
    {"dunes", Color::Hex(0xF0A448), Color::Hex(0xFFCA66), Color::Hex(0xFFE4AE), Color::Hex(0x867CA0),
     Color::Hex(0xFFE6C0), Color::Hex(0x3EA4F4), Color::Hex(0xFFEFD0)},
    // Kinds of snow country, so that its levels do not all look one white from above.
    {"glacier", Color::Hex(0xB4D8F4), Color::Hex(0xE2F4FF), Color::Hex(0x9CCAF0), Color::Hex(0x6670A8),
     Color::Hex(0xD8EEFF), Color::Hex(0x4FA8F0), Color::Hex(0xE2F6FF)},
    {"thaw", Color::Hex(0xB8D0A4), Color::Hex(0xF2F7FB), Color::Hex(0xDCCFB2), Color::Hex(0x6F78A6),
     Color::Hex(0xE4F0EA), Color::Hex(0x6AB4F0), Color::Hex(0xEEF8F2)},
    {"slate", Color::Hex(0xA6A4C0), Color::Hex(0xECEEF8), Color::Hex(0xC8C2D8), Color::Hex(0x66648A),
     Color::Hex(0xE0E2F0), Color::Hex(0x7AA4DE), Color::Hex(0xECEEF8)},
    {"aurora", Color::Hex(0xD2C2F0), Color::Hex(0xF4EEFF), Color::Hex(0xC4B0EC), Color::Hex(0x6A66A6),
     Color::Hex(0xE4D8FA), Color::Hex(0x5E56D4), Color::Hex(0xF4D6F2)},
};

} // namespace

// The match is exact, including case: "Farm" does not find "farm". The result refers to the static
// table, so a caller may keep it for the whole run.
const Biome& BiomeNamed(std::string_view name) {
    for (const Biome& biome : kBiomes) {
        if (biome.Name == name)
            return biome;
    }
    // Asked for "moon", the message reads: there is no biome "moon": choose one of farm, town,
    // desert and so on, in table order.
    throw StartupError(fmt::format("there is no biome \"{}\": choose one of {}", name, BiomeNames()));
}

// The view points into a static string, which is built on the first call and reused afterwards. A
// plain local string would be gone by the time the caller read the view.
std::string_view BiomeNames() {
    // Read from the table, so that a biome added to it is offered at once.
    static const std::string names = [] {
        std::string list;
        // The first name goes in bare and later ones bring their own separator, so the list grows
        // from "farm" to "farm, town" with no comma left at the end.
        for (const Biome& biome : kBiomes)
            list += list.empty() ? std::string(biome.Name) : fmt::format(", {}", biome.Name);
        return list;
    }();
    return names;
}

} // namespace gm::models::scenery
