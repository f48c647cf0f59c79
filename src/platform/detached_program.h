#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace gm::platform {

// Starts `program`, found on the PATH, with `argument` as its one argument, and never through a shell. It is not
// waited for: it is reaped in a later frame once it has ended, so that it leaves no zombie behind. None when it could
// not be started.
std::optional<pid_t> StartDetached(const std::string& program, const std::string& argument);

} // namespace gm::platform
