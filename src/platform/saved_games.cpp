#include "platform/saved_games.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/storage/disk.h"
#include "platform/service_settings.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace gm::SavedGames {
namespace {

constexpr std::string_view kMagic = "grindmaw saved game 1";
// The progress is some ten KiB and the cover under 3 MiB: a file past this is no saved game of ours.
constexpr uintmax_t kMostBytes = 32 << 20;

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
    // The size is as the file says: a damaged one may claim more than there is, and it is never taken on trust.
    const std::streamoff left = in.rdbuf()->in_avail();
    if (left < 0 || size > static_cast<uintmax_t>(left))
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

// A copy that does not read is moved out of the way, so that it blocks no upload, and kept for whoever wants to look.
std::string SetAside(const std::string& path) {
    std::error_code error;
    for (int number = 1;; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", path, number);
        if (std::filesystem::exists(aside, error))
            continue;
        std::filesystem::rename(path, aside, error);
        return error ? "" : aside;
    }
}

Stored Damaged(const std::string& name, const std::string& path, std::string_view why) {
    if (const std::string aside = SetAside(path); !aside.empty()) {
        Log::Warning("The cloud copy {} is damaged ({}); it is kept as {}, and the next upload starts a new one.", path,
                     why, aside);
    } else {
        Log::Warning("The cloud copy {} is damaged ({}) and cannot be moved aside; the next upload replaces it.", path,
                     why);
    }
    return {.Meta = {.Name = name}};
}

// None when the file cannot be read as it stood a moment ago.
std::optional<std::string> ReadSized(const std::string& path, uintmax_t size) {
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (!file.read(text.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return text;
}

// An empty game when there is no file, or none that reads; none only when the file cannot be read at all now.
std::optional<Stored> Load(const std::string& name) {
    if (Folder().empty()) {
        const auto unkept = g_unkept->find(name);
        return unkept == g_unkept->end() ? Stored{.Meta = {.Name = name}} : Decode(name, unkept->second);
    }
    const std::string path = PathOf(name);
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return error ? std::nullopt : std::optional(Stored{.Meta = {.Name = name}});
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    if (size > kMostBytes)
        return Damaged(name, path, fmt::format("it is larger than {} MiB", kMostBytes >> 20));
    const std::optional<std::string> text = ReadSized(path, size);
    if (!text)
        return std::nullopt;
    std::optional<Stored> stored = Decode(name, *text);
    return stored ? std::move(stored) : Damaged(name, path, "it does not read");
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
