#pragma once

#include "engine/app/engine.h"
#include "engine/math/random.h"
#include "lab/driver/session.h"

#include <filesystem>
#include <string>
#include <vector>

namespace gm::lab {

// Rounds on the save alone, each of which must cost the player nothing, or one save's worth where the save before is
// gone too: one value of a record made unreadable, a record's entry gone, the slot number changed, and balances and
// counters at the edges of int as credits come in.
enum class SaveRound { BadValue, MissingRecord, SlotNumber, CounterAtEdge };
inline constexpr SaveRound kSaveRounds[] = {SaveRound::BadValue, SaveRound::MissingRecord, SaveRound::SlotNumber,
                                            SaveRound::CounterAtEdge};
const char* NameOf(SaveRound round);

// What a round needs of the harness around it.
struct SaveRoundTools {
    void (*Start)(Session& session);                          // to the first screen, as a player starts the game
    std::vector<std::string> (*ProblemsOf)(Session& session); // what went wrong beyond a damage noticed
};

// Plays one round in the data folder of `options`, on a copy of the pristine save, and returns what went wrong.
std::vector<std::string> RunSaveRound(SaveRound round, int number, const EngineOptions& options,
                                      const std::filesystem::path& pristineSave, RandomStream& random,
                                      const SaveRoundTools& tools);

} // namespace gm::lab
