#include "platform/saved_games.h"

#include "engine/core/global.h"
#include "engine/storage/disk.h"
#include "platform/service_settings.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace gm::SavedGames {
namespace {

constexpr std::string_view kMagic = "grindmaw saved game 1";

// One file holds the lot, so that a rename makes a commit whole.
struct Stored {
    SavedGame Meta;
    std::string Data;
    std::string Cover;
};

FaultSwitches g_faults;
// The files of a game that keeps none: they last as long as the engine, and no other run sees them.
Global<std::map<std::string, std::string>> g_unkept;

std::string PathOf(const std::string& name) {
    return (std::filesystem::path(Folder()) / (name + ".savedgame")).string();
}

void WriteBlock(std::ostream& out, std::string_view label, std::string_view bytes) {
    out << label << ' ' << bytes.size() << '\n' << bytes << '\n';
}

std::optional<std::string> ReadBlock(std::istream& in, std::string_view label) {
    std::string written;
    size_t size = 0;
    if (!(in >> written >> size) || written != label || in.get() != '\n')
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size)) || in.get() != '\n')
        return std::nullopt;
    return bytes;
}

std::string Encode(const Stored& stored) {
    std::ostringstream out;
    out << kMagic << '\n' << stored.Meta.LastModified.Ticks << ' ' << stored.Meta.PlayedTime.Ticks << '\n';
    WriteBlock(out, "description", stored.Meta.Description);
    WriteBlock(out, "data", stored.Data);
    WriteBlock(out, "cover", stored.Cover);
    return out.str();
}

std::optional<Stored> Decode(const std::string& name, const std::string& text) {
    std::istringstream in(text);
    std::string magic;
    Stored stored{.Meta = {.Name = name}};
    if (!std::getline(in, magic) || magic != kMagic)
        return std::nullopt;
    if (!(in >> stored.Meta.LastModified.Ticks >> stored.Meta.PlayedTime.Ticks) || in.get() != '\n')
        return std::nullopt;
    stored.Meta.LastModified.Kind = DateTimeKind::Utc;
    auto description = ReadBlock(in, "description");
    auto data = ReadBlock(in, "data");
    auto cover = ReadBlock(in, "cover");
    if (!description || !data || !cover)
        return std::nullopt;
    stored.Meta.Description = std::move(*description);
    stored.Data = std::move(*data);
    stored.Cover = std::move(*cover);
    return stored;
}

// None when the file is there and does not read; an empty game when there is no file.
std::optional<Stored> Load(const std::string& name) {
    if (Folder().empty()) {
        const auto unkept = g_unkept->find(name);
        return unkept == g_unkept->end() ? Stored{.Meta = {.Name = name}} : Decode(name, unkept->second);
    }
    const std::string path = PathOf(name);
    if (!std::filesystem::exists(path))
        return Stored{.Meta = {.Name = name}};
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    if (!file.good() && !file.eof())
        return std::nullopt;
    return Decode(name, text.str());
}

bool Store(const Stored& stored) {
    if (Folder().empty()) {
        (*g_unkept)[stored.Meta.Name] = Encode(stored);
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(Folder(), error);
    return Disk::Replace(PathOf(stored.Meta.Name), Encode(stored), "the cloud copy");
}

template <class... Args>
void Answer(Action<Args...> callback, Args... args) {
    platform::Later([callback = std::move(callback), args...] {
        if (callback)
            callback(args...);
    });
}

Handle HandleOf(const Stored& stored) {
    return std::make_shared<const SavedGame>(stored.Meta);
}

} // namespace

std::string Folder() {
    const std::string& chosen = ServiceSettings::Current().SavedGamesFolder;
    if (!chosen.empty())
        return chosen;
    return ServiceSettings::DataFile("saved games");
}

void Open(const std::string& name, DataSource, ConflictResolution, Action<bool, Handle> onOpened) {
    const std::optional<Stored> stored = g_faults.Open.IsFailing() ? std::nullopt : Load(name);
    Answer<bool, Handle>(std::move(onOpened), stored.has_value(), stored ? HandleOf(*stored) : nullptr);
}

void Read(const Handle& game, Action<bool, std::optional<std::string>> onRead) {
    std::optional<Stored> stored = !game || g_faults.Read.IsFailing() ? std::nullopt : Load(game->Name);
    std::optional<std::string> data;
    if (stored && !g_faults.ReadsNothing.IsFailing())
        data = std::move(stored->Data);
    Answer<bool, std::optional<std::string>>(std::move(onRead), stored.has_value(), std::move(data));
}

void Commit(const Handle& game, const Update& update, std::string data, Action<bool, Handle> onCommitted) {
    std::optional<Stored> stored = !game || g_faults.Commit.IsFailing() ? std::nullopt : Load(game->Name);
    if (!stored)
        return Answer<bool, Handle>(std::move(onCommitted), false, nullptr);
    // Another device may have written a longer game meanwhile: that one stays.
    if (stored->Meta.PlayedTime <= update.PlayedTime) {
        stored->Meta.PlayedTime = update.PlayedTime;
        stored->Meta.Description = update.Description;
        stored->Meta.LastModified = DateTime::UtcNow();
        stored->Data = std::move(data);
        if (update.CoverPng)
            stored->Cover = *update.CoverPng;
        if (!Store(*stored))
            return Answer<bool, Handle>(std::move(onCommitted), false, nullptr);
    }
    Answer<bool, Handle>(std::move(onCommitted), true, HandleOf(*stored));
}

std::string CoverOf(const std::string& name) {
    const std::optional<Stored> stored = Load(name);
    return stored ? stored->Cover : "";
}

FaultSwitches& Faults() {
    return g_faults;
}

} // namespace gm::SavedGames
