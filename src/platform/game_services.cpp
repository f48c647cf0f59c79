/*
 * Keeps whether the player is signed in and answers sign-in requests in a later frame, with a
 * switch that makes them fail.
 */
#include "platform/game_services.h"

#include "engine/core/log.h"

namespace gm::GameServices {
namespace {

Global<bool> g_signedIn;
Global<bool> g_debugLog;
platform::FaultSwitch g_signInFaults;

} // namespace

void Init(Settings settings) {
    g_debugLog = settings.DebugLog;
}

void Authenticate(Action<bool> onAnswer) {
    // The outcome is settled at the call; throwing the switch afterwards does not change an answer
    // already queued.
    const bool success = !g_signInFaults.IsFailing();
    platform::Later([success, onAnswer = std::move(onAnswer)] {
        // Set before the callback runs, so that IsAuthenticated already agrees with the answer
        // there.
        g_signedIn = success;
        if (g_debugLog)
            Log::Info("game services: {}", success ? "signed in" : "sign-in refused");
        if (onAnswer)
            onAnswer(success);
    });
}

bool IsAuthenticated() {
    return g_signedIn;
}

platform::FaultSwitch& SignInFaults() {
    return g_signInFaults;
}

} // namespace gm::GameServices
