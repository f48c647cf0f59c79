/*
 * Keeps the listener list behind each event. Attach swaps in a changed copy of the list, so a
 * firing goes on over the one it started with. Removal instead flags the Listener objects, which
 * old and new lists share, so it also reaches a firing under way. Flagged listeners and those
 * whose owner is gone leave the list at the next Attach.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace gm {

ListenerId EventBase::Attach(Listener* listener, const Object* owner, MethodBits method) {
    static int lastId = 0;
    listener->Id = static_cast<ListenerId>(++lastId);
    listener->Method = method;
    if (owner)
        listener->Owner = owner->lifeline();

    auto listeners = std::make_shared<Listeners>(_listeners ? *_listeners : Listeners{});
    std::erase_if(*listeners, [](const auto& other) { return !other->IsListening(); });
    listeners->emplace_back(listener);
    _listeners = std::move(listeners);
    return listener->Id;
}

void EventBase::Remove(ListenerId id) {
    if (!_listeners)
        return;
    // Or-ing keeps an earlier removal; a plain assignment would revive listeners with other ids.
    for (const auto& listener : *_listeners)
        listener->Removed |= listener->Id == id;
}

void EventBase::RemoveLast(const Object* owner, MethodBits method) {
    if (!_listeners || !owner)
        return;
    // Searches from the back and passes over removed entries, so a second call takes the
    // registration before.
    const auto found = std::find_if(_listeners->rbegin(), _listeners->rend(), [&](const auto& listener) {
        return !listener->Removed && listener->Owner == owner->lifeline() && listener->Method == method;
    });
    if (found != _listeners->rend())
        (*found)->Removed = true;
}

void EventBase::RemoveAllOf(const Object* owner) {
    if (!_listeners || !owner)
        return;
    for (const auto& listener : *_listeners)
        listener->Removed |= listener->Owner == owner->lifeline();
}

void EventBase::Clear() {
    if (!_listeners)
        return;
    // Dropping the list is not enough: a firing may still hold it, and it stops at the flags.
    for (const auto& listener : *_listeners)
        listener->Removed = true;
    _listeners = nullptr;
}

bool EventBase::IsEmpty() const {
    return !_listeners || std::ranges::none_of(*_listeners, &Listener::IsListening);
}

} // namespace gm
