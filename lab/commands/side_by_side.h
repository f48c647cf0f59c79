#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace gm::lab {

// Runs work(i) for every i below count, `jobs` at once on threads of their own, and done(i) as each ends, one at a
// time.
void RunSideBySide(size_t count, int jobs, const std::function<void(size_t)>& work,
                   const std::function<void(size_t)>& done);

// One job a core.
int JobsOfMachine();

struct ChildRun {
    bool IsSuccess = false; // it exited with 0
    std::string Output;     // what it wrote to its standard output
};

// This program again in a process of its own, given a shell's words; its errors go to ours.
ChildRun RunThisProgram(const std::string& words);

std::string ShellQuoted(const std::string& word);

} // namespace gm::lab
