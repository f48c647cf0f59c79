/*
 * Spawns a program and polls for its end through the frame queue, so that waiting for it holds up
 * no frame.
 */
#include "platform/detached_program.h"

#include "platform/later.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace gm::platform {
namespace {

// Asks once a frame, without waiting, until the program has ended.
void ReapWhenEnded(pid_t child) {
    Later([child] {
        // 0 means still running. The child's pid or -1 for an error ends the polling.
        if (waitpid(child, nullptr, WNOHANG) == 0)
            ReapWhenEnded(child);
    });
}

} // namespace

std::optional<pid_t> StartDetached(const std::string& program, const std::string& argument) {
    // Copies, because the argument array takes pointers to non-const characters.
    std::string name = program, word = argument;
    char* arguments[] = {name.data(), word.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, name.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return std::nullopt;
    ReapWhenEnded(child);
    return child;
}

} // namespace gm::platform
