#pragma once

#include "app/command_line.h"
#include "lab/registry.h"

namespace gm::lab {

// A subcommand. It ends by printing one summary line, and tells whether all was well.
struct Command {
    const char* Arguments;
    const char* Purpose;
    bool (*Run)(CommandLine& arguments);
};

} // namespace gm::lab
