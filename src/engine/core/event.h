#pragma once

#include "engine/core/log.h"
#include "engine/core/ref.h"

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace gm {

// One callback, possibly empty: test it before calling.
template <class... Args>
using Action = std::function<void(Args...)>;

// A method, or a lambda that captures `owner`, as a callback that does nothing once the owner is destroyed. Use it for
// every callback that is kept by someone who may outlive the owner.
template <class Owner, class Callback>
auto Bind(Owner* owner, Callback callback) {
    return [owner, callback, lifeline = owner->lifeline()](auto&&... args) mutable {
        if (!lifeline.IsAlive())
            return;
        if constexpr (std::is_member_function_pointer_v<Callback>)
            (owner->*callback)(args...);
        else
            callback(args...);
    };
}

enum class ListenerId { None };

// What every Event does, whatever its arguments.
class EventBase {
public:
    void Remove(ListenerId id);
    void RemoveAllOf(const Object* owner);
    void Clear();
    bool IsEmpty() const;

protected:
    using MethodBits = std::pair<uintptr_t, uintptr_t>;

    struct Listener {
        virtual ~Listener() = default;
        bool IsListening() const { return !Removed && (!Owner || Owner->IsAlive()); }

        std::optional<Lifeline> Owner;
        MethodBits Method{};
        ListenerId Id{};
        bool Removed = false;
    };

    using Listeners = std::vector<std::shared_ptr<Listener>>;

    template <class Method>
    static MethodBits BitsOf(Method method) {
        uintptr_t bits[2] = {};
        static_assert(sizeof method <= sizeof bits);
        std::memcpy(bits, &method, sizeof method);
        return {bits[0], bits[1]};
    }

    ListenerId Attach(Listener* listener, const Object* owner, MethodBits method);
    void RemoveLast(const Object* owner, MethodBits method);

    // Replaced rather than changed, so that a firing keeps the list it began with.
    std::shared_ptr<const Listeners> _listeners;
};

// A multicast event. Listeners fire in the order added, may be there twice, and are skipped once their owner is gone.
// One removed during a firing is not called any more; one added during it waits for the next.
template <class... Args>
class Event : public EventBase {
public:
    // A method of the owner, or a lambda that captures it.
    template <class Owner, class Callback>
    ListenerId Add(Owner* owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>)
            return Attach(new Typed(Bind(owner, callback)), owner, BitsOf(callback));
        else
            return Attach(new Typed(std::move(callback)), owner, {});
    }

    // A listener with no owner stays until it is removed by its id.
    ListenerId Add(Action<Args...> callback) { return Attach(new Typed(std::move(callback)), nullptr, {}); }

    using EventBase::Remove;

    // Removes one registration of this method, the latest.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        RemoveLast(owner, BitsOf(method));
    }

    void Fire(Args... args) const {
        const auto listeners = _listeners;
        if (!listeners)
            return;
        for (const auto& listener : *listeners) {
            const auto& callback = static_cast<Typed&>(*listener).Callback;
            if (callback && listener->IsListening())
                Guarded("an event's listener", [&] { callback(args...); });
        }
    }

private:
    struct Typed : Listener {
        explicit Typed(Action<Args...> callback) : Callback(std::move(callback)) {}
        Action<Args...> Callback;
    };
};

} // namespace gm
