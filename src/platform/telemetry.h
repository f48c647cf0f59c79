#pragma once

// The phone's performance telemetry: it times loads.
namespace gm::Telemetry {

enum class LoadingState { InterLevel, WarmStart };
enum class LoadingSource { DeviceStorage, Memory };

// Names a running timing. Stopping None, or one that has been stopped, does nothing.
enum class Recording { None };

Recording StartRecordingLoadingTime(LoadingState state);
void StopRecordingLoadingTime(Recording recording);
Recording StartLoadingGroup(LoadingState state, LoadingSource source);
void StopLoadingGroup(Recording group);

} // namespace gm::Telemetry
