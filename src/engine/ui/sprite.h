#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"

namespace gm {

class Texture;

// Something a Picture can show, by name:
//   "car/gator"    a picture that somebody registered with Sprites
//   "glyph/lock"   an icon of the icon font, by its name there
//   "shape/tooth"  a registered polygon
// It is only a name, so it is cheap to copy and to keep in a record.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string name) : _name(std::move(name)) {}
    Sprite(std::string_view name) : _name(name) {}
    Sprite(const char* name) : _name(name) {}

    const std::string& Name() const { return _name; }
    bool IsEmpty() const { return _name.empty(); }
    bool operator==(const Sprite&) const = default;

private:
    std::string _name;
};

// What a sprite's name stands for. Exactly one of the first three is set.
struct SpriteSource {
    std::shared_ptr<Texture> Bitmap;
    unsigned IconGlyph = 0;
    std::vector<Vec2> Polygon;

    mutable std::shared_ptr<Texture> BoldBitmap; // made from Bitmap when it is first shown small
};

class Sprites {
public:
    using Painter = std::function<std::shared_ptr<Texture>()>;

    // The painter runs when the sprite is first drawn, which without drawing is never; for a model's icon it returns
    // SnapshotTexture(...). Registering a name again replaces it.
    static void Register(std::string name, Painter painter);
    // The corners lie in the unit square, y up, and are stretched to the picture's rectangle.
    static void RegisterPolygon(std::string name, std::vector<Vec2> corners);
    static void RegisterAlias(std::string name, std::string target);

    static bool Exists(std::string_view name);
    static std::vector<std::string> Names(); // the registered ones, sorted

    // An unknown name is reported once and shows as a question mark.
    static const SpriteSource& Resolve(const Sprite& sprite);
};

} // namespace gm
