/*
 * Spreads numbered work over threads, and runs this same executable as a child process, collecting
 * its output until it ends.
 */
#include "lab/commands/side_by_side.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/format.h>

namespace gm::lab {

void RunSideBySide(size_t count, int jobs, const std::function<void(size_t)>& work,
                   const std::function<void(size_t)>& done) {
    std::atomic<size_t> next = 0;
    std::mutex ending;
    const auto worker = [&] {
        // Each index is claimed once: with a count of 3 and two workers, 0, 1 and 2 are worked on,
        // then 3 and 4 end the loops.
        for (size_t i = next++; i < count; i = next++) {
            work(i);
            // Guards done alone; work runs unlocked and must protect whatever it shares.
            const std::lock_guard lock(ending);
            done(i);
        }
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < std::max(1, jobs); ++i)
        workers.emplace_back(worker);
    for (std::thread& thread : workers)
        thread.join();
}

int JobsOfMachine() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::string ShellQuoted(const std::string& word) {
    std::string quoted = "'";
    // A quote closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

ChildRun RunThisProgram(const std::string& words) {
    // The pid is filled in here because /proc/self would name the shell that popen starts.
    const std::string command = fmt::format("'/proc/{}/exe' {}", getpid(), words);
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        return {};
    ChildRun run;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, child)) > 0;)
        run.Output.append(buffer, got);
    const int status = pclose(child);
    run.IsSuccess = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

} // namespace gm::lab
