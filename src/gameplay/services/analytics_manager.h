#pragma once

#include "engine/scene/component.h"
#include "gameplay/services/analytics_events.h"

namespace gm {

// The one way to report what the player does. Nothing comes back, and `val` is never sent.
class AnalyticsManager {
public:
    // Starts both analytics services, and has every scene load end its timings.
    static void StartSession();
    static void StartSessionProgression();

    // Drops the tutorial's events once the player has skipped it.
    static void LogEvent(EventCategoty category, EventAction action, const std::string& label, int val = -1);
    static void LogEvent(EventCategoty category, const std::string& action, const std::string& label, int val = -1);
    static void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                         int val = -1);
    // Once in the life of a save.
    static void TryLogEventIfUnique(EventCategoty category, EventAction action, const std::string& label);

    // Applies the remote values that govern interstitials.
    static void MyOnRemoteConfigsUpdateFunction();

private:
    static void OpenProgressionSession();
    static void TrackNewLevel();
    static Routine corutRemoteConfig();
};

// Ends the progression session when the application quits.
class AnalyticsQuitChecker : public Component {
    void OnAppQuit() override;
};

// Starts the event analytics, with verbose logging, in a scene that is opened on its own.
class AnalyticsInitWrapper : public Component {
    void OnCreate() override;
};

} // namespace gm
