#pragma once

#include "app/command_line.h"

namespace gm::lab {

// Plays every stage of the built campaign, each in a process of its own and several at once, each with what a player
// would have by then, and ends with "N of M stages won". True when all are won.
bool AutoplayAll(CommandLine& arguments);

} // namespace gm::lab
