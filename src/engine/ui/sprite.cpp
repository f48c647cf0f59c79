/*
 * Keeps the registry of sprite names and turns a name into something to draw. Resolve tries the
 * registered names first, follows aliases, and paints a bitmap on first use; other names go to the
 * icon font, where the result is kept, found or not.
 */
#include "engine/ui/sprite.h"

#include <map>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/ui/text/font.h"

namespace gm {
namespace {

constexpr std::string_view kGlyphPrefix = "glyph/";
constexpr std::string_view kUnknownGlyph = "help";

// Registration fills in one of the three: a painter, an alias, or a source with a polygon.
struct Entry {
    Sprites::Painter painter;
    std::string aliasOf;
    SpriteSource source;
};

struct SpriteRegistry {
    // The transparent comparison lets Exists search by string_view without building a string.
    std::map<std::string, Entry, std::less<>> registered;
    std::map<std::string, SpriteSource, std::less<>> glyphs; // with the stand-ins for unknown names
};

SpriteRegistry& Registry() {
    static Global<SpriteRegistry> registry;
    return *registry;
}

std::optional<unsigned> FindGlyph(std::string_view name) {
    if (!name.starts_with(kGlyphPrefix))
        return std::nullopt;
    return Font::Icons().FindByName(name.substr(kGlyphPrefix.size()));
}

const SpriteSource& ResolveGlyph(const std::string& name) {
    // Unknown names are stored as well, which is why the warning comes once per name and not on
    // each draw.
    auto [entry, isNew] = Registry().glyphs.try_emplace(name);
    if (isNew) {
        const auto glyph = FindGlyph(name);
        if (!glyph)
            Log::Warning("There is no sprite \"{}\": register it with Sprites, or mend the name", name);
        entry->second.IconGlyph = glyph ? *glyph : Font::Icons().FindByName(kUnknownGlyph).value_or(0);
    }
    return entry->second;
}

} // namespace

void Sprites::Register(std::string name, Painter painter) {
    // The whole entry is replaced, so a bitmap already painted under this name goes, along with
    // its bold copy.
    Registry().registered[std::move(name)] = {.painter = std::move(painter)};
}

void Sprites::RegisterPolygon(std::string name, std::vector<Vec2> corners) {
    Registry().registered[std::move(name)] = {.source = {.Polygon = std::move(corners)}};
}

void Sprites::RegisterAlias(std::string name, std::string target) {
    Registry().registered[std::move(name)] = {.aliasOf = std::move(target)};
}

bool Sprites::Exists(std::string_view name) {
    const auto found = Registry().registered.find(name);
    if (found == Registry().registered.end())
        return FindGlyph(name).has_value();
    // An alias exists only if its target does. A chain of aliases must end in a name that is not
    // one, here and in Resolve.
    return found->second.aliasOf.empty() || Exists(found->second.aliasOf);
}

std::vector<std::string> Sprites::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Registry().registered)
        names.push_back(name);
    return names;
}

const SpriteSource& Sprites::Resolve(const Sprite& sprite) {
    const auto found = Registry().registered.find(sprite.Name());
    if (found == Registry().registered.end())
        return ResolveGlyph(sprite.Name());
    Entry& entry = found->second;
    if (!entry.aliasOf.empty())
        return Resolve(entry.aliasOf);
    // The bitmap is kept, so the painter runs again only if it returned null.
    if (entry.painter && !entry.source.Bitmap)
        entry.source.Bitmap = entry.painter();
    return entry.source;
}

} // namespace gm
