#pragma once

#include <optional>
#include <span>
#include <string>

namespace gm {

// Shorthand for the one AudioManager. A volume that is left out is the manager's; a draw from no names does nothing.
class Audio {
public:
    using Id = std::optional<std::string>;
    using Names = std::span<const std::string>;

    static float soundVolume();
    static bool paused();
    static bool pausedBackground();
    static bool soundEnabled();
    static bool musicEnabled();
    static bool isBackgroundMusicPlaying();
    static void SetSoundEnabled(bool enabled);
    static void SetMusicEnabled(bool enabled);

    static Id Play(std::string_view fileName, std::optional<float> volume = {}, bool loop = false, bool async = false);
    // Despite the name, it does not overlap a copy that is playing.
    static Id PlayAsync(std::string_view fileName, std::optional<float> volume = {}, bool loop = false);
    static Id PlayRandom(Names names);
    static Id PlayAsyncRandom(Names names);
    static void Pause();
    static void Resume();
    // Without an id, every sound.
    static void Stop(Id id = {});
    static bool IsSoundPlaying(std::string_view id);

    static void PlayBackgroundMusic(std::string fileName, std::optional<float> volume = {}, bool loop = true);
    static void PlayBackgroundMusicRandom(Names names);
    static void PauseBackgroundMusic();
    static void ResumeBackgroundMusic();
    static void StopBackgroundMusic();

protected:
    static const std::string& Draw(Names names);
};

} // namespace gm
