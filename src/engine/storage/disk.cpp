#include "engine/storage/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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

// Not a Global: a disk that a test has made refuse writes stays so while the game restarts on it.
int g_refusal = 0;
// The folders whose trouble the log already tells, each with what could not be written there. A nearly full disk
// still takes a small log line while the save fails, so only a write of something that failed ends the trouble.
Global<std::map<std::string, std::set<std::string>>> g_troubled;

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

// A folder inside a troubled one, such as the cloud copies' folder in the data folder, shares its trouble.
bool IsTroubled(const fs::path& folder) {
    for (fs::path inside = folder; !inside.empty(); inside = inside.parent_path()) {
        if (g_troubled->contains(inside.string()))
            return true;
        if (inside == inside.parent_path())
            break;
    }
    return false;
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
    const int descriptor = OpenForWriting(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (descriptor < 0)
        return false;
    return CloseAfter(descriptor, WriteAll(descriptor, text) && (!sync || fsync(descriptor) == 0));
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
    const int descriptor = OpenForWriting(file, O_WRONLY | O_CREAT | O_APPEND);
    const bool written = descriptor >= 0 && CloseAfter(descriptor, WriteAll(descriptor, text));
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
    const auto troubled = g_troubled->find(folder.string());
    if (troubled == g_troubled->end() || !troubled->second.contains(std::string(what)))
        return;
    g_troubled->erase(troubled);
    Log::Info("Saving in {} works again.", folder.string());
}

void RefuseWrites(int error) {
    g_refusal = error;
}

} // namespace gm::Disk
