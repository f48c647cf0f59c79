#include "platform/local_log.h"

#include "engine/core/date_time.h"
#include "engine/storage/disk.h"
#include "platform/service_settings.h"

#include <algorithm>
#include <filesystem>

namespace gm::platform {

std::string LocalLog::Path() const {
    return ServiceSettings::DataFile(_fileName);
}

void LocalLog::Write(const std::string& line) const {
    const std::string path = Path();
    if (path.empty())
        return;
    // Settings made in code are not range-checked as the file is; a bound below 1 KiB would still bound the file.
    const auto bound = static_cast<uintmax_t>(std::max(ServiceSettings::Current().LogFileKilobytes, 1)) * 1024;
    std::error_code ignored;
    if (std::filesystem::exists(path) && std::filesystem::file_size(path, ignored) + line.size() > bound)
        std::filesystem::rename(path, path + ".old", ignored);
    Disk::Append(path, DateTime::UtcNow().ToIsoText() + ' ' + line + '\n', "the log " + _fileName);
}

} // namespace gm::platform
