#pragma once

#include <optional>

#include "app/command_line.h"
#include "lab/driver/session.h"
#include "platform/user_folders.h"

namespace gm::lab {

// A game on a throwaway save with its content installed and its configuration loaded, kept while the campaign's
// stages and levels are read from it.
class ConfiguredGame {
public:
    ConfiguredGame();

private:
    TemporaryFolder _folder;
    std::optional<Session> _session;
};

// Plays every stage of the built campaign, each in a process of its own and several at once, each with what a player
// would have by then, and ends with "N of M stages won". True when all are won.
bool AutoplayAll(CommandLine& arguments);

// Plays the campaign from a new save, stage after stage in order, each in a process of its own on that save: it
// shops with what the stages paid, watches no video, replays a lost stage, and prints per level the time, the losses,
// the replays and what it bought. True when it reaches the end.
bool AutoplayCampaign(CommandLine& arguments);

// Starts the game on the save and goes from the map to the launch pad by taps, installs every part found, and goes
// back to the map. True when the pad was reached with nothing going wrong.
bool AutoplayLaunchPad(CommandLine& arguments);

} // namespace gm::lab
