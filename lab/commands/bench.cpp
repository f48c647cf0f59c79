/*
 * Measures a staged fight as drawn frames at the highest and the lowest quality, as logic without
 * drawing, and as the same logic at four times the scale. StartFight brings a new Session from
 * installation to a fight that has warmed up, and TimeLogic or DrawFrames goes on from the frame
 * number where it stopped. Each Session ends before the next begins, as the game is reached
 * through process-wide accessors such as Level_Controller::Instance(). Failures are summed over
 * the runs and alone decide the result; the figures are only printed.
 */
#include <time.h>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "app/launch.h"
#include "engine/app/engine.h"
#include "engine/render/graphics.h"
#include "gameplay/config/configuration.h"
#include "gameplay/game/localization_manager.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/level/level_controller.h"
#include "lab/commands/command.h"
#include "lab/driver/busy_fight.h"
#include "lab/driver/memory_use.h"
#include "lab/driver/session.h"
#include "platform/user_folders.h"

namespace gm::lab {
namespace {

using Clock = std::chrono::steady_clock;

// Frame numbers run on through a session: the warm-up takes 0 to 119 and timed logic 120 to 719,
// while a drawn run warms up again on 120 to 149 and times 150 to 269.
constexpr int kWarmUpFrames = 120;
constexpr int kLogicFrames = 600;
constexpr int kDrawnWarmUpFrames = 30;
constexpr int kDrawnFrames = 120;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Processor time, which a busy machine disturbs far less than the wall clock.
double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Making one takes a reading, as the initialisers call the clocks, so two objects around a stretch
// of work give its cost by subtraction. Both must be made on the drawing thread, or Main counts
// another one.
struct CpuClocks {
    double Process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); // all threads, the rasteriser's included
    double Main = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);     // the thread that runs the game and draws
};

struct Fight {
    double LoadSeconds = 0;
    double LaunchSeconds = 0; // from a new engine to a car that can be driven
    BusyFight::Arms Armed;
};

using Setting = BusyFight::Setting;
constexpr Setting kHighest = BusyFight::kHighest;
constexpr Setting kLowest = BusyFight::kLowest;

// A new engine, the game started as after "Splash", and the fight under way.
Fight StartFight(Session& session, int scale, Setting quality) {
    // Read before InstallGame, so the launch time covers installing, configuration and loading,
    // though not the construction of the Session.
    const Clock::time_point launched = Clock::now();
    InstallGame();
    LoadConfiguration();
    LocalizationManager::instance();
    Splash_Controller::InitGame();
    BusyFight::Use(quality);
    session.RunFrames(2);

    Fight fight;
    const Clock::time_point loading = Clock::now();
    BusyFight::Load(scale);
    if (!session.RunUntil([] { return Level_Controller::Instance() && Level_Controller::Instance()->Player; }, 20))
        throw StartupError("the busy fight did not load");
    fight.LoadSeconds = SecondsSince(loading);
    // Both times stop once the player exists; the wait for IsGamePlay below counts in neither.
    fight.LaunchSeconds = SecondsSince(launched);
    if (!session.RunUntil([] { return *Level_Controller::IsGamePlay; }, 20))
        throw StartupError("the busy fight did not begin");
    fight.Armed = BusyFight::Arm();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        BusyFight::Keep(frame);
        session.RunFrames();
    }
    return fight;
}

// Milliseconds of each frame's logic and physics, without drawing.
std::vector<double> TimeLogic(Session& session) {
    std::vector<double> times;
    for (int frame = 0; frame < kLogicFrames; ++frame) {
        BusyFight::Keep(kWarmUpFrames + frame);
        // Started after Keep, so its cost stays out of the frame's time.
        const Clock::time_point start = Clock::now();
        session.RunFrames();
        times.push_back(SecondsSince(start) * 1000);
    }
    return times;
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Takes a copy because it sorts. The index is rounded down: with 600 values and a share of 0.99,
// 0.99 * 599 = 593.01 gives index 593, which leaves six values above it. The list must not be
// empty, as size() - 1 would wrap round.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

EngineOptions BenchOptions(const TemporaryFolder& folder, Display output) {
    EngineOptions options = RepeatableOptions(output);
    options.DataFolder = folder.Path();
    options.Width = 1280;
    options.Height = 720;
    return options;
}

struct Drawn {
    double FramesASecond = 0;
    double CpuMs = 0;     // a frame, all threads
    double MainCpuMs = 0; // a frame, the main thread
    RenderStats Stats;
};

// What went wrong in a session goes to the error stream, so that the one line stays alone on the output.
int ReportFailures(Session& session) {
    const std::vector<std::string> failures = session.TakeFailures();
    for (const std::string& failure : failures)
        fmt::print(stderr, "bench: {}\n", failure);
    return static_cast<int>(failures.size());
}

void DrawFrames(Session& session, int firstFrame, int count) {
    for (int frame = firstFrame; frame < firstFrame + count; ++frame) {
        BusyFight::Keep(frame);
        session.engine().Frame();
        session.engine().Draw();
    }
    // Without this wait the clocks could be read while pictures are still being drawn, and the
    // frame rate would come out too high.
    Graphics::Current().WaitUntilDrawn();
}

Drawn TimeDrawing(Setting quality, int& failures) {
    const TemporaryFolder folder;
    Session session(BenchOptions(folder, Display::Offscreen));
    StartFight(session, 1, quality);
    // The first pictures compile shaders and make textures: a frame rate is of the frames after them.
    DrawFrames(session, kWarmUpFrames, kDrawnWarmUpFrames);
    const Clock::time_point start = Clock::now();
    const CpuClocks cpu;
    DrawFrames(session, kWarmUpFrames + kDrawnWarmUpFrames, kDrawnFrames);
    const CpuClocks after;
    const double seconds = SecondsSince(start);
    failures += ReportFailures(session);
    // 120 frames in 2 s give 60 frames a second. CpuMs adds up all threads, so it can be larger
    // than the time a frame took. LastFrame is read while the session still exists, as locals are
    // destroyed after the returned value is built.
    return {.FramesASecond = kDrawnFrames / seconds,
            .CpuMs = (after.Process - cpu.Process) * 1000 / kDrawnFrames,
            .MainCpuMs = (after.Main - cpu.Main) * 1000 / kDrawnFrames,
            .Stats = Graphics::Current().LastFrame()};
}

// Only the lowest setting's frames, quickly, for comparing one change with the next.
bool BenchLowest() {
    int failures = 0;
    const Drawn low = TimeDrawing(kLowest, failures);
    // In a format string a doubled brace prints one, so the three closing braces at the end are
    // the end of a value and then the object's own. The line end is a separate literal because a
    // raw one would print the backslash.
    fmt::print(R"({{"fps_low": {:.1f}, "cpu_low_ms": {:.2f}, "main_low_ms": {:.2f}, "triangles_low": {}, )"
               R"("draw_calls_low": {}}})"
               "\n",
               low.FramesASecond, low.CpuMs, low.MainCpuMs, low.Stats.Triangles, low.Stats.DrawCalls);
    return failures == 0;
}

bool Bench(CommandLine& arguments) {
    const bool lowestOnly = arguments.TakeFlag("--low");
    arguments.RejectLeftovers();
    if (lowestOnly)
        return BenchLowest();
    const TemporaryFolder folder;
    std::vector<double> logic, logicX4;
    Fight fight;
    int failures = 0;
    const Drawn high = TimeDrawing(kHighest, failures);
    const double peak = PeakResidentMib(); // of one game drawn; later ones only add the allocator's leftovers
    {
        Session session(BenchOptions(folder, Display::None));
        // Only this fight's times and arms are kept for the output; what StartFight returns
        // elsewhere is dropped.
        fight = StartFight(session, 1, kHighest);
        logic = TimeLogic(session);
        failures += ReportFailures(session);
    }
    {
        const TemporaryFolder crowded;
        Session session(BenchOptions(crowded, Display::None));
        // Scale 4, against 1 in the run above: means of 2 ms and 5 ms would print a logic_x4_ratio
        // of 2.50.
        StartFight(session, 4, kHighest);
        logicX4 = TimeLogic(session);
        failures += ReportFailures(session);
    }
    const Drawn low = TimeDrawing(kLowest, failures);

    fmt::print(R"({{"logic_ms": {:.3f}, "logic_p99_ms": {:.3f}, "logic_x4_ratio": {:.2f}, "fps_high": {:.1f}, )"
               R"("fps_low": {:.1f}, "triangles": {}, "draw_calls": {}, "launch_s": {:.3f}, "load_s": {:.3f}, )"
               R"("rss_mib": {:.0f}, "drones": {}, "bombs": {}, "cpu_high_ms": {:.1f}, "main_high_ms": {:.2f}, )"
               R"("cpu_low_ms": {:.1f}, "main_low_ms": {:.2f}}})"
               "\n",
               Mean(logic), Percentile(logic, 0.99), Mean(logicX4) / Mean(logic), high.FramesASecond, low.FramesASecond,
               high.Stats.Triangles, high.Stats.DrawCalls, fight.LaunchSeconds, fight.LoadSeconds, peak,
               fight.Armed.Drones, fight.Armed.HasBombs, high.CpuMs, high.MainCpuMs, low.CpuMs, low.MainCpuMs);
    return failures == 0;
}

const Registered<Command> kCommand("bench", {"[--low]",
                                             "measures a busy fight against the budgets, as one line of JSON", Bench});

} // namespace
} // namespace gm::lab
