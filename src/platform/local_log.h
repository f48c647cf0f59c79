#pragma once

#include <string>

namespace gm::platform {

// A file of lines in the data folder that stays small: past its bound it becomes "NAME.old", replacing the one before,
// and starts again. Nothing of it leaves the machine. Without a data folder nothing is kept.
class LocalLog {
public:
    explicit LocalLog(std::string fileName) : _fileName(std::move(fileName)) {}

    // The time is put in front.
    void Write(const std::string& line) const;
    std::string Path() const;

private:
    std::string _fileName;
};

} // namespace gm::platform
