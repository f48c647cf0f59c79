#pragma once

#include "engine/core/event.h"
#include "platform/later.h"

#include <string>

// The phone's performance telemetry: it times loads. Its lines go to a small local file; nothing leaves the machine.
namespace gm::Telemetry {

enum class LoadingState { InterLevel, WarmStart };
enum class LoadingSource { DeviceStorage, Memory };

// Names a running timing. Stopping None, or one that has been stopped, does nothing.
enum class Recording { None };

enum class ErrorCode { Ok, AlreadyStarted, StartFailed };
std::string_view NameOf(ErrorCode code);

ErrorCode Start();
// `onUpload` hears the name of each batch of timings written out.
void OnUploaded(Action<std::string> onUpload);

Recording StartRecordingLoadingTime(LoadingState state);
void StopRecordingLoadingTime(Recording recording);
Recording StartLoadingGroup(LoadingState state, LoadingSource source);
void StopLoadingGroup(Recording group);

// A failing service does not start.
platform::FaultSwitch& Faults();

} // namespace gm::Telemetry
