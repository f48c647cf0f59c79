// Every text exists in every language.

#include "engine/text/localization.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

void CheckTables(Session&) {
    for (const std::string& flaw : Localization::FindFlawsInTables())
        Log::Error("{}", flaw);
}

const Registered<Rule> kTables("text/tables", {CheckTables});

} // namespace
} // namespace gm::lab
