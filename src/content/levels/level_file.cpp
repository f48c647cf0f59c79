/*
 * Turns the JSON text of a level into a LevelFile, in two steps. ParseLevelFile first stores the
 * parsed document in the level, then ReadLevel walks it with Readers, which check types, fill in
 * defaults and throw StartupError with the line and path of a fault. Roads, heights, pieces and
 * scatters are copied into plain structs. Objects stay as pointers into the stored document,
 * checked only for a "kind", so the document must not be changed or replaced once it has been
 * read.
 */
#include "content/levels/level_file.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace gm::levels {
namespace {

// Reads the members of one object of the file, and names its place on any fault.
class Reader {
public:
    // Keeps references to the file and the value, so a Reader must not outlive the level it reads.
    Reader(const LevelFile& file, const Json& value, std::string path)
        : _file(file), _value(value), _path(std::move(path)) {
        if (value.What != Json::Kind::Object)
            Fail("must be an object, like {...}");
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw StartupError(fmt::format("{}: {}", _file.Where(_value, _path), reason));
    }

    // Gives null if the member is absent, but throws if it is there with another type. The fault
    // is reported at the member's own line, with a path such as "level.biome".
    const Json* Find(std::string_view name, Json::Kind kind, std::string_view wanted) const {
        const Json* member = _value.Find(name);
        if (member && member->What != kind)
            Reader(_file, *member, fmt::format("{}.{}", _path, name), true).Fail(fmt::format("must be {}", wanted));
        return member;
    }
    // Like Find, but an absent member is a fault too, reported at the line of the object that
    // lacks it.
    const Json& Need(std::string_view name, Json::Kind kind, std::string_view wanted) const {
        if (const Json* member = Find(name, kind, wanted))
            return *member;
        Fail(fmt::format("needs \"{}\"", name));
    }

    float Number(std::string_view name, float fallback) const {
        const Json* member = Find(name, Json::Kind::Number, "a number");
        return member ? static_cast<float>(member->Number) : fallback;
    }
    bool Flag(std::string_view name, bool fallback) const {
        const Json* member = Find(name, Json::Kind::Bool, "true or false");
        return member ? member->Bool : fallback;
    }
    std::string Text(std::string_view name, std::string_view fallback) const {
        const Json* member = Find(name, Json::Kind::Text, "a text");
        return member ? member->Text : std::string(fallback);
    }
    // Checks the type itself, so it can be given any value, be it a member or an item of a list.
    Vec2 Pair(const Json& value, std::string_view name) const {
        const auto isNumber = [](const Json& item) { return item.What == Json::Kind::Number; };
        if (value.What != Json::Kind::List || value.Items.size() != 2 || !std::ranges::all_of(value.Items, isNumber))
            Reader(_file, value, fmt::format("{}.{}", _path, name), true).Fail("must be two numbers, like [3, -4]");
        return {static_cast<float>(value.Items[0].Number), static_cast<float>(value.Items[1].Number)};
    }
    Vec2 Pair(std::string_view name, Vec2 fallback) const {
        // Looks the member up without a type, as Pair checks that and gives one message for a
        // wrong type and a wrong count alike.
        const Json* member = _value.Find(name);
        return member ? Pair(*member, name) : fallback;
    }
    // The list itself is required, even where `least` would be met by few points. A bad point is
    // named by the list, such as "level.outline", and its line tells which one it is.
    std::vector<Vec2> Points(std::string_view name, size_t least) const {
        std::vector<Vec2> points;
        for (const Json& item : Need(name, Json::Kind::List, "a list of points").Items)
            points.push_back(Pair(item, name));
        if (points.size() < least)
            Fail(fmt::format("\"{}\" needs {} points or more", name, least));
        return points;
    }
    std::vector<std::string> Texts(std::string_view name) const {
        std::vector<std::string> texts;
        for (const Json& item : Need(name, Json::Kind::List, "a list of names").Items) {
            if (item.What != Json::Kind::Text)
                Reader(_file, item, fmt::format("{}.{}", _path, name), true).Fail("must be a name");
            texts.push_back(item.Text);
        }
        return texts;
    }
    // Each object of a list member, with its path.
    template <class Visit>
    void Each(std::string_view name, Visit visit) const {
        // An absent list is the same as an empty one: nothing is visited. Paths start at the
        // list's name, as in "roads[1]", and an item that is not an object throws before `visit`
        // sees it. The Reader passed on is a temporary, so a visitor may keep what value() refers
        // to, but not the Reader.
        const Json* list = Find(name, Json::Kind::List, "a list");
        for (size_t i = 0; list && i < list->Items.size(); ++i)
            visit(Reader(_file, list->Items[i], fmt::format("{}[{}]", name, i)));
    }
    const Json& value() const { return _value; }

private:
    // Skips the check for an object, so that a fault in a number or a list can be reported at its
    // own line. The public constructor would throw "must be an object" in place of the real
    // reason. The bool only selects this overload.
    Reader(const LevelFile& file, const Json& value, std::string path, bool /*anyKind*/)
        : _file(file), _value(value), _path(std::move(path)) {}

    const LevelFile& _file;
    const Json& _value;
    std::string _path;
};

RoadSpec ReadRoad(const Reader& in) {
    RoadSpec road;
    road.Points = in.Points("points", 2);
    // The struct's own default is the fallback, so a road without "width" is 9 wide.
    road.Width = in.Number("width", road.Width);
    road.Closed = in.Flag("closed", false);
    road.Dashes = in.Flag("dashes", true);
    road.Crossings = in.Flag("crossings", true);
    road.Line = in.value().Line;
    // Both ends are allowed: 4 and 30 pass, 3.9 throws.
    if (road.Width < 4 || road.Width > 30)
        in.Fail("\"width\" must be from 4 to 30");
    return road;
}

HeightsSpec ReadHeights(const Reader& in) {
    HeightsSpec heights;
    heights.Roll = in.Number("roll", heights.Roll);
    heights.Scale = in.Number("scale", heights.Scale);
    heights.Rim = in.Number("rim", heights.Rim);
    heights.Seed = static_cast<uint32_t>(in.Number("seed", 1));
    in.Each("hills", [&](const Reader& hill) {
        heights.Hills.push_back(
            {.At = hill.Pair("at", {}), .Radius = hill.Number("radius", 12), .Height = hill.Number("height", 4)});
    });
    return heights;
}

PieceSpec ReadPiece(const Reader& in) {
    // "at" is first required as a list and then read as a pair, so a missing one and a malformed
    // one get different messages.
    PieceSpec piece{.Model = in.Need("model", Json::Kind::Text, "a name").Text,
                    .At = in.Pair(in.Need("at", Json::Kind::List, "two numbers"), "at"),
                    .Yaw = in.Number("yaw", 0),
                    .Scale = in.Number("scale", 1),
                    .Line = in.value().Line};
    // Looked up by hand, as a fallback point could not be told from a real one. Without "to" the
    // optional stays empty, which means a single copy and not a row.
    if (const Json* to = in.value().Find("to"))
        piece.To = in.Pair(*to, "to");
    return piece;
}

ScatterSpec ReadScatter(const Reader& in) {
    ScatterSpec scatter;
    scatter.Models = in.Texts("models");
    // Texts accepts an empty list, so that case has to be caught here.
    if (scatter.Models.empty())
        in.Fail("\"models\" needs one name or more");
    // The cast drops the fraction: 10.7 gives 10.
    scatter.Count = static_cast<int>(in.Number("count", 10));
    scatter.Seed = static_cast<uint32_t>(in.Number("seed", 1));
    scatter.FromRoad = in.Pair("from_road", scatter.FromRoad);
    scatter.Breakable = in.Flag("breakable", false);
    // "breakable" has to be read before this line, as it decides the default: [1, 1] for things to
    // smash, otherwise 0.85 to 1.2.
    scatter.Size = in.Pair("size", scatter.Breakable ? Vec2{1, 1} : scatter.Size);
    // A clump of 0, or of 0.5, which is cut to 0, is raised to 1.
    scatter.Clump = std::max(1, static_cast<int>(in.Number("clump", 1)));
    scatter.Outside = in.Flag("outside", false);
    scatter.AtCorners = in.Flag("corners", false);
    scatter.Line = in.value().Line;
    const std::string facing = in.Text("face", "any");
    // "any" leaves the struct's default as it is, and an unknown word throws rather than falling
    // back to it.
    if (facing == "road")
        scatter.Turn = ScatterSpec::Facing::Road;
    else if (facing == "along")
        scatter.Turn = ScatterSpec::Facing::Along;
    else if (facing != "any")
        in.Fail("\"face\" must be \"any\", \"road\" or \"along\"");
    return scatter;
}

// Makes sure of the "kind" text that ObjectPlacer later reads without a check. The pointers go to
// the document's own items, not to the passing Readers, so they hold as long as the document does.
std::vector<const Json*> ReadObjects(const Reader& in, std::string_view name) {
    std::vector<const Json*> objects;
    in.Each(name, [&](const Reader& object) {
        object.Need("kind", Json::Kind::Text, "a name");
        objects.push_back(&object.value());
    });
    return objects;
}

void ReadLevel(LevelFile& level) {
    const Reader in(level, level.Document, "level");
    level.Biome = in.Need("biome", Json::Kind::Text, "a name").Text;
    level.Outline = in.Points("outline", 3);
    // Without "heights" the level keeps the defaults of HeightsSpec, so the ground still rolls and
    // has a rim.
    if (const Json* heights = in.Find("heights", Json::Kind::Object, "an object"))
        level.Heights = ReadHeights(Reader(level, *heights, "heights"));
    in.Each("roads", [&](const Reader& road) { level.Roads.push_back(ReadRoad(road)); });
    const Reader start(level, in.Need("start", Json::Kind::Object, "an object"), "start");
    level.Start = start.Pair(start.Need("at", Json::Kind::List, "two numbers"), "at");
    level.StartYaw = start.Number("yaw", 0);
    in.Each("landmarks", [&](const Reader& piece) { level.Landmarks.push_back(ReadPiece(piece)); });
    in.Each("scenery", [&](const Reader& piece) { level.Scenery.push_back(ReadPiece(piece)); });
    in.Each("scatter", [&](const Reader& scatter) { level.Scatter.push_back(ReadScatter(scatter)); });
    // Asked for first because Points requires its list: "views" may be left out, but if present it
    // needs a point.
    if (in.value().Find("views"))
        level.Views = in.Points("views", 1);
    level.Objects = ReadObjects(in, "objects");
    // A stage without "objects" still adds an empty list, so the stages after it keep their
    // numbers.
    in.Each("stages", [&](const Reader& stage) { level.Stages.push_back(ReadObjects(stage, "objects")); });
    if (level.Stages.empty())
        in.Fail("needs \"stages\", one for each stage of the level");
}

} // namespace

std::string LevelFile::Where(const Json& value, std::string_view path) const {
    return fmt::format("{}:{}: {}", File, value.Line, path);
}

LevelFile ParseLevelFile(std::string_view text, std::string file) {
    LevelFile level;
    level.File = std::move(file);
    ParsedJson parsed = ParseJson(text);
    // There is no document to name a place in yet, so the line comes from the parser.
    if (!parsed.Value)
        throw StartupError(fmt::format("{}:{}: {}", level.File, parsed.ErrorLine, parsed.Error));
    // Must come before ReadLevel, which stores pointers into level.Document.
    level.Document = std::move(*parsed.Value);
    ReadLevel(level);
    return level;
}

LevelFile ReadLevelFile(std::string_view assetName) {
    return ParseLevelFile(Assets::ReadText(assetName), std::string(assetName));
}

} // namespace gm::levels
