/*
 * Keeps the living overlays in one list, sorted as they are made.
 */
#include "engine/render/overlay.h"

#include <algorithm>

namespace gm {
namespace {

std::vector<Overlay*>& Overlays() {
    static std::vector<Overlay*> overlays;
    return overlays;
}

} // namespace

Overlay::Overlay(int order) : _order(order) {
    // upper_bound puts a newcomer behind those of equal order, so it is drawn after them.
    Overlays().insert(std::ranges::upper_bound(Overlays(), order, {}, &Overlay::Order), this);
}

Overlay::~Overlay() {
    std::erase(Overlays(), this);
}

const std::vector<Overlay*>& Overlay::All() {
    return Overlays();
}

} // namespace gm
