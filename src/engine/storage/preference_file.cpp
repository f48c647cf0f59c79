/*
 * Stores preference entries in one folder so that an interrupted save leaves either the old or the
 * new entries to read. The constructor takes a lock, and its outcome sets _mayWrite, which Write
 * and SetAside obey until the object is gone. Write puts the text into a separate file first, then
 * renames it into place and keeps the file it replaces as the previous one. Read returns an intact
 * current file at once; otherwise it merges what both files still hold, moves damaged ones away
 * and saves the result. A caller who wants the previous file as it was found must call
 * ReadPrevious before Read.
 */
#include "engine/storage/preference_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/disk.h"
#include "engine/storage/preference_text.h"

namespace gm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCurrent = PreferenceFile::kCurrent;
constexpr const char* kPrevious = PreferenceFile::kPrevious;
constexpr const char* kIncoming = "preferences.new";
constexpr const char* kLock = "preferences.lock";
constexpr const char* kWhat = "the progress and the settings";

// An empty file gives an empty string, not nothing. ParsePreferences then calls it damaged, as it
// has no closing line, while a file that cannot be opened gives nothing.
std::optional<std::string> ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Between the two renames only the previous file exists, and Read falls back on it.
bool RotateIn(const fs::path& folder) {
    // ENOENT is no failure here: there is no current file before the first save, or after SetAside
    // has moved it away. The previous file then stays as it is.
    if (rename((folder / kCurrent).c_str(), (folder / kPrevious).c_str()) != 0 && errno != ENOENT)
        return false;
    return rename((folder / kIncoming).c_str(), (folder / kCurrent).c_str()) == 0;
}

// A rename outlasts a power cut only once its folder is synced.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}

} // namespace

PreferenceFile::PreferenceFile(fs::path folder) : _folder(std::move(folder)) {
    Lock();
}

PreferenceFile::~PreferenceFile() {
    // Closing the descriptor also drops the lock, so it stays open for as long as the object
    // lives.
    if (_lock >= 0)
        close(_lock);
}

bool PreferenceFile::IsHeldElsewhere(const fs::path& folder) {
    // Opened without O_CREAT, so asking leaves no lock file behind, and a folder without one
    // counts as free.
    const int lock = open((folder / kLock).c_str(), O_RDONLY | O_CLOEXEC);
    if (lock < 0)
        return false;
    // The lock belongs to the open descriptor, not to the process, so a PreferenceFile for this
    // folder in the same process counts as held too.
    const bool held = flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(lock); // which lets go of the lock if this took it
    return held;
}

std::optional<std::string> PreferenceFile::WhyUnwritable(const fs::path& folder) {
    std::error_code made;
    // A missing folder is made here and stays, as the probe needs somewhere to go.
    fs::create_directories(folder, made);
    // A file with no name, gone as it is closed, so the folder is left as it was.
    const int probe = Disk::OpenForWriting(folder, O_TMPFILE | O_WRONLY);
    if (probe >= 0) {
        close(probe);
        return std::nullopt;
    }
    // Where the folder could not be made, that says why better than its absence.
    switch (const int refusal = made ? made.value() : errno) {
    case EROFS:
    case EACCES:
    case EPERM:
    case ENOENT:
    case ENOTDIR: return std::strerror(refusal);
    default: return std::nullopt; // a full disk, or a file system that makes no such file: the saves will tell
    }
}

void PreferenceFile::Lock() {
    std::error_code error;
    // A failure here is not acted on at once: opening the lock file then fails as well, and the
    // report below prefers this earlier error to errno.
    fs::create_directories(_folder, error);
    _lock = Disk::OpenForWriting(_folder / kLock, O_RDWR | O_CREAT);
    if (_lock < 0) {
        Disk::ReportFailure(_folder, error ? error.value() : errno, kWhat);
        _mayWrite = false;
    } else if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Only a lock held by someone else stops the saves. If flock fails for another reason,
        // writing stays allowed.
        GiveUpWriting("another running copy is using it");
    } else {
        Disk::KeepRoom(_folder);
    }
}

PreferenceMap PreferenceFile::Read() {
    const fs::path current = _folder / kCurrent;
    const std::optional<std::string> text = ReadWhole(current);
    // This map lives only inside the condition, so what a damaged file put into it is dropped and
    // the merge below starts empty.
    if (PreferenceMap entries; text && ParsePreferences(*text, entries))
        return entries;

    std::error_code ignored;
    // The file is there but cannot be opened. A save would rename it over the previous file, which
    // may be the only readable copy, so saving stops.
    if (!text && fs::exists(current, ignored))
        GiveUpWriting(fmt::format("{} cannot be read", kCurrent));

    PreferenceMap entries;
    const std::optional<std::string> previous = ReadWhole(_folder / kPrevious);
    // The previous file is parsed first so that the current one overrides it. With a=1 and b=2 in
    // the previous file and only a=5 readable in the current one, the result is a=5 and b=2.
    const bool isPreviousIntact = previous && ParsePreferences(*previous, entries);
    if (previous && !isPreviousIntact)
        SetAside(_folder / kPrevious, fmt::format("its readable entries fill in for what {} lacks", kCurrent));
    if (text) {
        ParsePreferences(*text, entries);
        SetAside(current, fmt::format("its readable entries are kept, and the rest {}",
                                      previous ? fmt::format("come from {}", kPrevious) : "start afresh"));
    }
    // Saves the merged entries at once, so that the next start finds an intact current file. With
    // neither file readable there is nothing to save, as on a first run.
    if (text || previous)
        Write(entries);
    return entries;
}

PreferenceMap PreferenceFile::ReadPrevious() const {
    PreferenceMap entries;
    if (const std::optional<std::string> previous = ReadWhole(_folder / kPrevious))
        ParsePreferences(*previous, entries);
    return entries;
}

// Moves a damaged file out of the way for good, where nothing writes over it.
void PreferenceFile::SetAside(const fs::path& file, const std::string& valuesFrom) {
    if (!_mayWrite) {
        Log::Warning("{} is damaged, and stays as it is: {}.", file.string(), valuesFrom);
        return;
    }
    std::error_code error;
    fs::path aside;
    // The empty path forces the first round. If number 1 is taken, the loop goes on to 2, so an
    // earlier damaged file is not replaced.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = _folder / fmt::format("preferences.damaged-{}.txt", number);
    }
    fs::rename(file, aside, error);
    if (error) {
        Log::Warning("{} is damaged, and cannot be set aside ({}): {}.", file.string(), error.message(), valuesFrom);
        // With the damaged file still in place, the next save would rotate it or write over it, so
        // there must be none.
        GiveUpWriting(error.message());
        return;
    }
    Log::Warning("{} is damaged, and is set aside as {}: {}.", file.string(), aside.string(), valuesFrom);
}

bool PreferenceFile::Write(const PreferenceMap& entries) {
    if (!_mayWrite)
        return false;
    // The rotation runs only once the new text has been written, so a failed write leaves the
    // current and the previous file untouched.
    const bool written = Disk::WriteWhole(_folder / kIncoming, FormatPreferences(entries), true) && RotateIn(_folder);
    if (written) {
        SyncFolder(_folder);
        Disk::ReportSuccess(_folder, kWhat);
    } else {
        // The report comes before unlink, which may change errno.
        Disk::ReportFailure(_folder, errno, kWhat);
        unlink((_folder / kIncoming).c_str());
    }
    return written;
}

void PreferenceFile::GiveUpWriting(const std::string& reason) {
    if (_mayWrite)
        Log::Warning("Nothing will be saved to {} this time: {}.", _folder.string(), reason);
    // Nothing sets this back to true, so the warning above appears at most once for each object.
    _mayWrite = false;
}

} // namespace gm
