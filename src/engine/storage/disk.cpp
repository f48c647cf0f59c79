#include "engine/storage/disk.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace gm::Disk {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

// Not Globals: a disk that a test has made refuse writes stays so while the game restarts on it.
int g_refusal = 0;
bool g_fullButTheRoom = false;
// The folders whose trouble the log already tells, each with what could not be written there. A nearly full disk
// still takes a small log line while the save fails, so only a write of something that failed ends the trouble.
Global<std::map<std::string, std::set<std::string>>> g_troubled;
// The folders that keep room aside for their saves, each with whether its room is still kept.
Global<std::map<std::string, bool>> g_rooms;

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Closes and keeps the first errno of the two steps.
bool CloseAfter(int descriptor, bool written) {
    const int error = errno;
    const bool closed = close(descriptor) == 0;
    if (!written)
        errno = error;
    return written && closed;
}

std::string Consequence(int error) {
    switch (error) {
    case EROFS:
    case EACCES:
    case EPERM:
    case ENOENT:
    case ENOTDIR:
    case EEXIST:
    case EISDIR:
        return "progress is not being saved: the folder cannot be written. The game goes on, and what it cannot save "
               "lasts until it quits";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "progress is not being saved: the disk is full. The game goes on, and saves again once there is room";
    default: return "the game goes on, and tries again at the next save";
    }
}

// The entry for `folder` or the nearest folder above it: the cloud copies' folder inside the data folder shares the
// data folder's trouble and its room.
template <class Folders>
auto FindUp(Folders& folders, const fs::path& folder) {
    for (fs::path inside = folder; !inside.empty(); inside = inside.parent_path()) {
        if (const auto found = folders.find(inside.string()); found != folders.end())
            return found;
        if (inside == inside.parent_path())
            break;
    }
    return folders.end();
}

bool IsTroubled(const fs::path& folder) {
    return FindUp(*g_troubled, folder) != g_troubled->end();
}

bool IsDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

bool IsRoomGivenUp(const fs::path& folder) {
    const auto room = FindUp(*g_rooms, folder);
    return room != g_rooms->end() && !room->second;
}

// Space on the disk for the room and as much again besides, so that the saves that follow still fit without it:
// each one frees as much as it takes, so a disk that only just has the room would give it up again at the next save.
bool HasSpaceForTheRoom(const fs::path& folder) {
    struct statvfs disk{};
    return statvfs(folder.c_str(), &disk) == 0 &&
           static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize >= 2 * kRoomBytes;
}

// Sets the room's megabyte aside on the disk; false when the disk cannot spare it.
bool ClaimRoom(const fs::path& folder) {
    if (g_fullButTheRoom)
        return false;
    const fs::path room = folder / kRoomFile;
    std::error_code unknown;
    if (fs::file_size(room, unknown) == kRoomBytes)
        return true;
    if (!HasSpaceForTheRoom(folder)) {
        unlink(room.c_str()); // what a kill in the middle of a claim left is no room
        return false;
    }
    const int descriptor = OpenForWriting(room, O_WRONLY | O_CREAT);
    const bool claimed = descriptor >= 0 && posix_fallocate(descriptor, 0, kRoomBytes) == 0;
    if (descriptor >= 0)
        close(descriptor);
    if (!claimed)
        unlink(room.c_str());
    return claimed;
}

// Frees the room of the folder that holds a file which did not fit; false when there is none left to free.
bool GiveUpRoom(const fs::path& folder) {
    const auto room = FindUp(*g_rooms, folder);
    if (room == g_rooms->end() || !room->second)
        return false;
    room->second = false;
    unlink((fs::path(room->first) / kRoomFile).c_str());
    Log::Warning("The disk is full: the room the game keeps in {} now takes its saves, and its logs pause until the "
                 "disk has space again.",
                 room->first);
    return true;
}

void RetakeRoom(const fs::path& folder) {
    const auto room = FindUp(*g_rooms, folder);
    if (room == g_rooms->end() || room->second || !ClaimRoom(room->first))
        return;
    room->second = true;
    Log::Info("The disk has space again: the game keeps its room in {} once more, and its logs go on.", room->first);
}

// A disk that a test has filled up to the room takes no data until the room is given up.
bool IsFullButForTheRoom(const fs::path& folder) {
    if (!g_fullButTheRoom || IsRoomGivenUp(folder))
        return false;
    errno = ENOSPC;
    return true;
}

bool WriteOnce(const fs::path& file, std::string_view text, bool sync) {
    if (IsFullButForTheRoom(file.parent_path()))
        return false;
    const int descriptor = OpenForWriting(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (descriptor < 0)
        return false;
    return CloseAfter(descriptor, WriteAll(descriptor, text) && (!sync || fsync(descriptor) == 0));
}

bool Note(const fs::path& file, bool written, std::string_view what) {
    if (written)
        ReportSuccess(file.parent_path(), what);
    else
        ReportFailure(file.parent_path(), errno, what);
    return written;
}

} // namespace

int OpenForWriting(const fs::path& file, int flags) {
    if (g_refusal != 0) {
        errno = g_refusal;
        return -1;
    }
    return open(file.c_str(), flags | O_CLOEXEC, kOwnerOnly);
}

bool WriteWhole(const fs::path& file, std::string_view text, bool sync) {
    if (WriteOnce(file, text, sync))
        return true;
    const int error = errno;
    // The second try truncates what the first left, so the room holds the whole text.
    if (IsDiskFull(error) && GiveUpRoom(file.parent_path()))
        return WriteOnce(file, text, sync);
    errno = error;
    return false;
}

bool Replace(const fs::path& file, std::string_view text, std::string_view what) {
    fs::path incoming = file;
    incoming += ".writing";
    const bool written = WriteWhole(incoming, text, false) && rename(incoming.c_str(), file.c_str()) == 0;
    if (!written) {
        const int error = errno;
        unlink(incoming.c_str());
        errno = error;
    }
    return Note(file, written, what);
}

bool Append(const fs::path& file, std::string_view text, std::string_view what) {
    // Quietly: a log that told of each line it drops would write that into the room it must leave alone.
    if (IsRoomGivenUp(file.parent_path()))
        return false;
    const int descriptor =
        IsFullButForTheRoom(file.parent_path()) ? -1 : OpenForWriting(file, O_WRONLY | O_CREAT | O_APPEND);
    const bool written = descriptor >= 0 && CloseAfter(descriptor, WriteAll(descriptor, text));
    // A full disk is the saves' trouble, not the log's: the room goes to them, and the logs pause.
    if (!written && IsDiskFull(errno) && GiveUpRoom(file.parent_path()))
        return false;
    return Note(file, written, what);
}

void ReportFailure(const fs::path& folder, int error, std::string_view what) {
    if (const auto troubled = g_troubled->find(folder.string()); troubled != g_troubled->end()) {
        troubled->second.emplace(what);
        return;
    }
    if (IsTroubled(folder))
        return;
    (*g_troubled)[folder.string()].emplace(what);
    Log::Warning("Could not save {} in {} ({}); {}.", what, folder.string(), std::strerror(error), Consequence(error));
}

void ReportSuccess(const fs::path& folder, std::string_view what) {
    if (const auto troubled = g_troubled->find(folder.string());
        troubled != g_troubled->end() && troubled->second.contains(std::string(what))) {
        g_troubled->erase(troubled);
        Log::Info("Saving in {} works again.", folder.string());
    }
    RetakeRoom(folder);
}

void KeepRoom(const fs::path& folder) {
    (*g_rooms)[folder.string()] = ClaimRoom(folder);
}

void RefuseWrites(int error) {
    g_refusal = error;
    g_fullButTheRoom = false;
}

void FillUpToTheRoom() {
    g_fullButTheRoom = true;
}

} // namespace gm::Disk
