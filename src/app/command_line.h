#pragma once

#include "engine/app/engine_options.h"

#include <optional>
#include <string>
#include <vector>

namespace gm {

// A program's arguments. Each is taken once, options before plain words; what is wrong throws StartupError.
class CommandLine {
public:
    CommandLine(int count, char** arguments) : _words(arguments + 1, arguments + count) {}
    explicit CommandLine(std::vector<std::string> words) : _words(std::move(words)) {}

    bool TakeFlag(std::string_view name);
    std::optional<std::string> TakeValue(std::string_view name);
    std::optional<int> TakeNumber(std::string_view name);
    // The first word that is no option.
    std::optional<std::string> TakeWord();
    // --size WxH and --data-dir FOLDER, which the game and the lab share.
    void TakeEngineOptions(EngineOptions& options);
    void RejectLeftovers() const;

private:
    std::vector<std::string> _words;
};

} // namespace gm
