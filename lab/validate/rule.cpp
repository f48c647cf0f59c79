#include "lab/validate/rule.h"

namespace gm::lab {

RulePart& CurrentRulePart() {
    static RulePart part;
    return part;
}

} // namespace gm::lab
