#pragma once

#include "app/command_line.h"
#include "lab/registry.h"

namespace gm::lab {

// A subcommand. It ends by printing one summary line, and tells whether all was well.
struct Command {
    const char* Arguments;
    const char* Purpose; // a sentence, then a line for each option or form that needs its own
    bool (*Run)(CommandLine& arguments);
};

} // namespace gm::lab
