#pragma once

#include "lab/driver/session.h"

#include <functional>
#include <string>
#include <vector>

namespace gm::lab {

// The special offers as the server sends them.
const char* ServerOffersDocument();

using ProblemCheck = std::function<std::vector<std::string>(Session&)>;

// Rounds on what the outside services hand a game that runs: the special-offers file in the server's own format,
// cloud copies whose blocks claim sizes at the edges of their types, numbers at the edges in the cross promotion's
// rate and the time server's answer, and a hand-written services.json. They share one started game, so that thousands
// take the time of a few starts. `pristineCloud` is the text of a good cloud copy. Prints each problem, and returns how
// many there were.
int RunServiceRounds(Session& session, int rounds, uint64_t seed, const std::string& pristineCloud,
                     const ProblemCheck& problemsOf);

} // namespace gm::lab
