#pragma once

#include <cassert>
#include <functional>
#include <utility>

namespace gm {

// Runs `reset` whenever an engine shuts down.
void OnEveryShutdown(std::function<void()> reset);
void ResetGlobals();

// A static variable that returns to its first value when the engine shuts down, so that the next engine of the process
// (a test, a scripted restart) starts as a new process would. Every mutable static of the game is one of these, except
// a Ref, which empties by itself.
template <class T>
class Global {
public:
    Global() {
        OnEveryShutdown([this] { _value = T{}; });
    }

    explicit Global(T first) : _value(first) {
        OnEveryShutdown([this, first] { _value = first; });
    }

    Global(const Global&) = delete;

    Global& operator=(const Global& other) { return *this = other._value; }

    Global& operator=(T value) {
        _value = std::move(value);
        return *this;
    }

    operator T&() { return _value; }
    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    T _value{};
};

// A part of the running engine. The Engine owns it; others reach it through Current().
template <class T>
class Service {
public:
    static bool Exists() { return s_current != nullptr; }

    static T& Current() {
        assert(s_current && "no Engine is running: create one first");
        return *static_cast<T*>(s_current);
    }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() { s_current = this; }
    ~Service() { s_current = nullptr; }

private:
    static inline Service* s_current = nullptr;
};

} // namespace gm
