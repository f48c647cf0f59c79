#include "platform/telemetry.h"

#include "engine/core/time.h"
#include "platform/later.h"
#include "platform/local_log.h"

#include <map>
#include <vector>

namespace gm::Telemetry {
namespace {

const platform::LocalLog kLog("telemetry.log");

struct Running {
    std::string What;
    double StartedAt = 0; // unscaled seconds
};

Global<bool> g_started;
Global<int> g_lastId;
Global<std::map<int, Running>> g_running;
Global<std::vector<Action<std::string>>> g_uploadHandlers;
platform::FaultSwitch g_faults;

// One timing of a name runs at a time: a load started over the one still timed takes its place, as the game keeps
// only the newest handle, so that the replaced one, never to be stopped, is not held for the rest of the session.
Recording Begin(std::string what) {
    std::erase_if(*g_running, [&what](const auto& running) { return running.second.What == what; });
    g_lastId = g_lastId + 1;
    (*g_running)[g_lastId] = {std::move(what), Time::UnscaledNow()};
    return static_cast<Recording>(static_cast<int>(g_lastId));
}

void End(Recording recording) {
    const auto found = g_running->find(static_cast<int>(recording));
    if (found == g_running->end())
        return;
    const std::string name = found->second.What;
    kLog.Write(fmt::format("{} {:.0f} ms", name, (Time::UnscaledNow() - found->second.StartedAt) * 1000));
    g_running->erase(found);
    platform::Later([name] {
        for (const Action<std::string>& handler : *g_uploadHandlers)
            handler(name);
    });
}

const char* NameOf(LoadingState state) {
    return state == LoadingState::InterLevel ? "inter-level" : "warm-start";
}

} // namespace

std::string_view NameOf(ErrorCode code) {
    constexpr std::string_view kNames[] = {"Ok", "AlreadyStarted", "StartFailed"};
    return kNames[static_cast<int>(code)];
}

platform::FaultSwitch& Faults() {
    return g_faults;
}

ErrorCode Start() {
    if (g_faults.IsFailing())
        return ErrorCode::StartFailed;
    if (g_started)
        return ErrorCode::AlreadyStarted;
    g_started = true;
    kLog.Write("start");
    return ErrorCode::Ok;
}

void OnUploaded(Action<std::string> onUpload) {
    g_uploadHandlers->push_back(std::move(onUpload));
}

Recording StartRecordingLoadingTime(LoadingState state) {
    return Begin(fmt::format("loading time {}", NameOf(state)));
}

void StopRecordingLoadingTime(Recording recording) {
    End(recording);
}

Recording StartLoadingGroup(LoadingState state, LoadingSource source) {
    return Begin(fmt::format("loading group {} from {}", NameOf(state),
                             source == LoadingSource::Memory ? "memory" : "device storage"));
}

void StopLoadingGroup(Recording group) {
    End(group);
}

} // namespace gm::Telemetry
