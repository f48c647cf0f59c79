/*
 * Checks that a load's time reaches the telemetry file and the log, and that a failed start is
 * logged. Each start hands out a recording, and a stop counts only for the one still running.
 */
#include "gameplay/services/log_count.h"
#include "gameplay/services/wrapper_for_new_android_rate_us.h"
#include "platform/service_settings.h"
#include "platform/telemetry.h"
#include "support/game_test.h"

#include <fstream>

namespace gm {
namespace {

TEST_F(SavedGameTest, TelemetryTimesLoadsIntoItsFileAndTellsOfEachUpload) {
    const LogCount uploads("Telemetry uploaded with request name: loading time inter-level");
    Node::Create("telemetry").Add<PerfomanceTuner>();
    RunFrames(1);
    const Telemetry::Recording replaced = Telemetry::StartRecordingLoadingTime(Telemetry::LoadingState::InterLevel);
    RunSeconds(0.25f);
    const Telemetry::Recording recording = Telemetry::StartRecordingLoadingTime(Telemetry::LoadingState::InterLevel);
    RunSeconds(0.5f);
    Telemetry::StopRecordingLoadingTime(replaced); // a load started over it: it is no longer timed
    Telemetry::StopRecordingLoadingTime(recording);
    // Neither a second stop of the same recording nor a stop of None may add to the single upload.
    Telemetry::StopRecordingLoadingTime(recording);
    Telemetry::StopRecordingLoadingTime(Telemetry::Recording::None);
    RunFrames(2);
    EXPECT_EQ(uploads.Count(), 1);

    std::ifstream file(ServiceSettings::DataFile("telemetry.log"));
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(text.find(" start\n"), std::string::npos);
    // The half second run since the second start. Timing from the first one would give 750 ms.
    EXPECT_NE(text.find("loading time inter-level 500 ms"), std::string::npos) << text;
}

TEST_F(SavedGameTest, ATelemetryThatFailsToStartSaysSo) {
    Telemetry::Faults().Fail();
    const LogCount logged("Telemetry service started: StartFailed");
    Node::Create("telemetry").Add<PerfomanceTuner>();
    RunFrames(1);
    EXPECT_EQ(logged.Count(), 1);
}

} // namespace
} // namespace gm
