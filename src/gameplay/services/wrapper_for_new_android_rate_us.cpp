/*
 * Runs the platform's two-step review flow as a routine, and starts telemetry from a separate
 * component. Review first requests a review info, then launches the dialog with it; the callbacks
 * store their answer in members that the routine polls.
 */
#include "gameplay/services/wrapper_for_new_android_rate_us.h"

#include "engine/scene/scenes.h"
#include "platform/telemetry.h"

namespace gm {
namespace {

Ref<WrapperForNewAndroidRateUs> g_instance;

} // namespace

WrapperForNewAndroidRateUs& WrapperForNewAndroidRateUs::instance() {
    if (!g_instance)
        g_instance = Node::Create("ReviewManager").Add<WrapperForNewAndroidRateUs>();
    return *g_instance;
}

void WrapperForNewAndroidRateUs::Show() {
    StartRoutine(Review());
}

Routine WrapperForNewAndroidRateUs::Review() {
    // Lowered before the request, or the true left by an earlier run would end the wait at once.
    _isAnswered = false;
    Review::RequestReviewFlow(Bind(this, [this](Review::ErrorCode error, Review::ReviewInfo received) {
        _error = error;
        _info = received;
        _isAnswered = true;
    }));
    co_await Until([this] { return _isAnswered; });
    if (_error != Review::ErrorCode::NoError) {
        Log::Info("{}", Review::NameOf(_error));
        co_return;
    }
    // The first answer left the flag true. It is lowered before the launch, not after, so that an
    // early answer is not wiped out.
    _isAnswered = false;
    Review::LaunchReviewFlow(_info, Bind(this, [this](Review::ErrorCode error) {
                                 _error = error;
                                 _isAnswered = true;
                             }));
    co_await Until([this] { return _isAnswered; });
    if (_error != Review::ErrorCode::NoError)
        Log::Info("{}", Review::NameOf(_error));
}

void PerfomanceTuner::OnStart() {
    Log::Info("Telemetry service started: {}", Telemetry::NameOf(Telemetry::Start()));
    Telemetry::OnUploaded(
        Bind(this, [](std::string name) { Log::Info("Telemetry uploaded with request name: {}", name); }));
}

} // namespace gm
