#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

// Every file the game keeps is written through here, so that a full or read-only disk fails in one place: the caller
// hears false and keeps what it holds in memory, the old file stays as it was, and the log says so once in plain words
// (again only after the folder has taken a write in between).
namespace gm::Disk {

// Creates or truncates `file` and writes `text`, synced to the disk when `sync`. On false, errno tells why.
bool WriteWhole(const std::filesystem::path& file, std::string_view text, bool sync);

// Replaces `file` whole: the text goes to a file beside it, which is renamed over it, so a full disk or a kill leaves
// the old file or the new, never a part. `what` names the file's contents for the log, such as "the achievements".
bool Replace(const std::filesystem::path& file, std::string_view text, std::string_view what);

// Adds `text` at the end of `file`, which is made when missing.
bool Append(const std::filesystem::path& file, std::string_view text, std::string_view what);

// Like open(2) with O_CLOEXEC, for a file the game means to write.
int OpenForWriting(const std::filesystem::path& file, int flags);

// Logs that `what` could not be written to `folder` because of `error` (an errno), unless the folder's trouble is
// already in the log. The trouble is over once something that failed there is written again.
void ReportFailure(const std::filesystem::path& folder, int error, std::string_view what);
void ReportSuccess(const std::filesystem::path& folder, std::string_view what);

// Keeps a megabyte aside in `folder`, the save's own, so that the saves still fit once the disk is full: the first
// save that does not fit gives that room up and is written again, and the room is taken back after the next save once
// the disk has space again. Meanwhile the logs in that folder pause, so that they cannot eat the saves' room.
void KeepRoom(const std::filesystem::path& folder);
inline constexpr const char* kRoomFile = "preferences.room";
inline constexpr std::size_t kRoomBytes = 1 << 20;

// For tests: every write then fails with `error`, as EROFS or ENOSPC would; 0 lets writes through again. A disk
// refused so stays full even after the room is given up, as when another program has filled the room too.
void RefuseWrites(int error);
// For tests: the disk is full but for the room kept aside, so writes fail with ENOSPC until the room is given up.
void FillUpToTheRoom();

} // namespace gm::Disk
