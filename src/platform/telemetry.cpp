#include "platform/telemetry.h"

#include "engine/core/log.h"

namespace gm::Telemetry {

Recording StartRecordingLoadingTime(LoadingState) {
    Unbuilt("Telemetry::StartRecordingLoadingTime");
    return Recording::None;
}

void StopRecordingLoadingTime(Recording) {
    Unbuilt("Telemetry::StopRecordingLoadingTime");
}

Recording StartLoadingGroup(LoadingState, LoadingSource) {
    Unbuilt("Telemetry::StartLoadingGroup");
    return Recording::None;
}

void StopLoadingGroup(Recording) {
    Unbuilt("Telemetry::StopLoadingGroup");
}

} // namespace gm::Telemetry
