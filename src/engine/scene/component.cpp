/*
 * Runs a component's life from creation to destruction. Changes to the enabled switch and to the
 * created and dying flags meet in SyncLiveness(), which derives from them whether the component is
 * live, and schedules it and calls OnEnable or OnDisable only when that changes.
 */
#include "engine/scene/component.h"

#include "engine/core/strings.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

#include <cxxabi.h>

#include <cstdlib>

namespace gm {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncLiveness();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->IsActive() || IsDestroyed()) {
        Log::Warning("{} cannot start a routine: activate its node first", Describe());
        return nullptr;
    }
    return RoutineScheduler::Current().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
    handle = nullptr;
}

void Component::DestroyComponent() {
    World::Current().DestroyLater(*this);
}

void Component::DestroyComponentNow() {
    if (_dying)
        return;
    // Set before any hook runs: a hook that destroys the component again returns at once, and
    // SyncLiveness() now finds it not live, so OnDisable comes before OnDestroy.
    _dying = true;
    SyncLiveness();
    if (_created)
        Notify(&Component::OnDestroy);
    CutLifeline();
    World::Current().Bury(_node->Detach(*this));
}

std::string Component::Describe() const {
    // The demangled name is allocated with malloc, hence std::free.
    const std::unique_ptr<char, decltype(&std::free)> type(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
    return ReplaceAll(type ? type.get() : "a component", "gm::", "") + " on " + _node->Path();
}

void Component::Create() {
    if (_created || _dying || !_node->IsActive())
        return;
    // OnEnable doesn't follow from here; it waits for the next SyncLiveness().
    _created = true;
    Notify(&Component::OnCreate);
}

// Hooks may switch things again, so this compares with what the component was last told instead of trusting the caller.
void Component::SyncLiveness() {
    const bool live = _enabled && _created && !_dying && _node->IsActive();
    if (live == _live)
        return;
    _live = live;
    if (!_passive)
        live ? World::Current().Schedule(*this) : World::Current().Unschedule(*this);
    Notify(live ? &Component::OnEnable : &Component::OnDisable);
}

} // namespace gm
