#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace gm {

using PreferenceMap = std::map<std::string, std::variant<int, std::string>, std::less<>>;

// The preferences on disk. Whenever the process dies, the folder holds either the old entries or the new ones.
//
//   preferences.txt            the entries, one a line
//   preferences.previous.txt   the file before that, which fills the gaps of a damaged one
//   preferences.damaged-N.txt  damaged files, set aside and never touched again
//   preferences.lock           held by the one running copy that may write
//   preferences.room           a megabyte kept aside, which the saves take once the disk is full
class PreferenceFile {
public:
    static constexpr const char* kCurrent = "preferences.txt";
    static constexpr const char* kPrevious = "preferences.previous.txt";

    explicit PreferenceFile(std::filesystem::path folder);
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    // True while another running copy holds `folder` and so saves there.
    static bool IsHeldElsewhere(const std::filesystem::path& folder);
    // Why nothing could be saved in `folder` (read-only, or not to be made), or nothing when a file can be made there.
    // A full disk is no reason: the saves' room carries them.
    static std::optional<std::string> WhyUnwritable(const std::filesystem::path& folder);

    PreferenceMap Read();
    // What the previous file holds, as far as it can be read.
    PreferenceMap ReadPrevious() const;
    // False when the entries did not reach the disk; the files are then as they were.
    bool Write(const PreferenceMap& entries);

private:
    void Lock();
    void SetAside(const std::filesystem::path& file, const std::string& valuesFrom);
    void GiveUpWriting(const std::string& reason);

    std::filesystem::path _folder;
    int _lock = -1;
    bool _mayWrite = true;
};

} // namespace gm
