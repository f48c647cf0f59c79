#pragma once

#include "engine/prelude.h"

namespace gm {
class ClipSource;
}

namespace gm::ZPRN {

// Plays plain clips by short name, apart from the events and buses that the rest of the game uses. It is made on first
// use and outlives scenes. Whatever pauses, resumes, stops or starts music acts one frame later.
class AudioManager : public Component {
public:
    // The kinds of file that the list of clips may name.
    static constexpr std::array<std::string_view, 2> p_fileTypes = {"*.mp3", "*.wav"};

    static AudioManager& instance();

    // The clip's name, which identifies the sound; empty when it is not listed; nothing when sounds are off, or when
    // it is already playing and may not overlap (`async` false).
    std::optional<std::string> Play(std::string_view fileName, float volume, bool loop, bool async);
    void Pause();
    void Resume();
    void Stop(std::string id);
    void StopAll();
    bool IsSoundPlaying(std::string_view id) const;
    // Sets the volume of the first sound of that name.
    void ChengValue(std::string_view id, float volume);

    void PlayBackgroundMusic(std::string fileName, float volume, bool loop);
    void PauseBackgroundMusic();
    void ResumeBackgroundMusic();
    void StopBackgroundMusic();
    bool isBackgroundMusicPlaying() const;

    // The folder that the name is listed with.
    std::optional<std::string> getFullFileName(const std::string& shortName) const;
    void addToPlaylist(std::string name);
    void removeFromPlaylist(std::string_view name);

    bool paused() const { return p_paused; }
    bool pausedBackground() const { return p_pausedBackground; }
    float soundVolume() const { return p_soundVolume; }
    float musicVolume() const { return p_musicVolume; }
    bool soundEnabled() const { return _enabledSound; }
    bool musicEnabled() const { return _enabledMusic; }
    void SetPaused(bool paused);
    void SetPausedBackground(bool paused);
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    void SetSoundEnabled(bool enabled);
    void SetMusicEnabled(bool enabled);

private:
    void Create();
    void OnFrame() override;
    // Warns when the name is not listed, or its clip is not in the bank.
    std::optional<std::string> FindClipPath(const std::string& shortName) const;
    Ref<ClipSource> FindSound(std::string_view id) const;
    void Defer(Action<> action);
    Routine RunNextFrame(Action<> action);

    static inline Ref<AudioManager> _instance;

    Ref<Node> p_go_music;
    Ref<Node> p_go_sound;
    std::map<std::string, std::string> fileNames; // short name to folder
    std::vector<std::string> playList;            // the playing sounds that may not overlap
    RefList<ClipSource> allClips;
    Ref<ClipSource> backgroundMusic;
    bool p_paused = false;
    bool p_pausedBackground = false;
    float p_soundVolume = 1;
    float p_musicVolume = 1;
    bool _enabledSound = true;
    bool _enabledMusic = true;
};

} // namespace gm::ZPRN
