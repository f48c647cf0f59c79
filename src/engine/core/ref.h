#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace gm {

// Tells whether an object is still there, without touching the object.
class Lifeline {
public:
    bool IsAlive() const { return s_generations[_slot] == _generation; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Object;

    static const uint32_t* s_generations; // by slot; slot 0 belongs to no object
    uint32_t _slot = 0;
    uint32_t _generation = 1;
};

// Anything that a Ref can point at.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Rises with each new object, and is never reused while the engine runs.
    int InstanceId() const { return _instanceId; }
    bool IsDestroyed() const { return !_lifeline.IsAlive(); }
    Lifeline lifeline() const { return _lifeline; }

protected:
    // Makes every Ref to this read as null, ahead of the destructor.
    void CutLifeline();

private:
    Lifeline _lifeline;
    int _instanceId;
};

class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference(const char* accessor);

// A pointer that reads as null once its target is destroyed. Dereferencing null throws NullReference, which the engine
// catches and logs around each callback. T may be incomplete wherever the Ref is only held, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _lifeline(target ? target->lifeline() : Lifeline{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _lifeline(other.lifeline()) {}

    // For an interface of `object` that is no Object itself.
    Ref(T* target, const Object& object) : _target(target), _lifeline(target ? object.lifeline() : Lifeline{}) {}

    T* Get() const { return _lifeline.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _lifeline.IsAlive(); }
    Lifeline lifeline() const { return _lifeline; }

    T* operator->() const {
        if (!_lifeline.IsAlive())
            ThrowNullReference(__PRETTY_FUNCTION__);
        return _target;
    }

    T& operator*() const { return *operator->(); }

    // The target as a derived type; null when it is none.
    template <class U>
    Ref<U> As() const {
        return *this ? Ref<U>(dynamic_cast<U*>(_target), *_target) : nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }

    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifeline _lifeline;
};

template <class T>
using RefList = std::vector<Ref<T>>;

} // namespace gm
