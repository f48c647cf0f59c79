#include "engine/core/global.h"

#include <vector>

namespace gm {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void OnEveryShutdown(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetGlobals() {
    // By index: a reset may touch a Global for the first time, which adds to the list.
    for (size_t i = 0; i < Resets().size(); ++i)
        std::function(Resets()[i])();
}

} // namespace gm
