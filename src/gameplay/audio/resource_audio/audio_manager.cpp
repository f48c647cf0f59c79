/*
 * Plays clips on sources made on demand: a new component for each sound under one child node, and
 * a single reused source for music under another. A file name is cut to its short name, looked up
 * in the map of folders that Create fills, and joined to its folder to give the clip's path.
 * Started sounds go into `allClips`, which the volume, pause and stop calls walk; names that may
 * not overlap also go into `playList`. OnFrame drops ended sounds from both. Where a deferred call
 * heeds an enabled flag, it reads the flag when it runs, not when it is requested.
 */
#include "gameplay/audio/resource_audio/audio_manager.h"

#include "engine/sound/clip_source.h"
#include "engine/sound/sound.h"
#include "gameplay/audio/resource_audio/audio_serialization.h"

#include <filesystem>

namespace gm::ZPRN {
namespace {

// Cuts the folders and the last extension: "sounds/hit.wav" gives "hit". A dot in a name without
// an extension counts too, so "hit.v2" also gives "hit".
std::string ShortName(std::string_view fileName) {
    return std::filesystem::path(fileName).stem().string();
}

void Load(ClipSource& source, const std::string& path, float volume, bool loop) {
    source.LoadClip(path);
    source.SetVolume(volume);
    source.Loops = loop;
}

} // namespace

AudioManager& AudioManager::instance() {
    if (!_instance) {
        _instance = Node::Create("_audio controller").Add<AudioManager>();
        // Must run before the first Play, since it makes the nodes that hold the sources and fills
        // the map of names.
        _instance->Create();
    }
    return *_instance;
}

// Plain clips have no position, so they need no listener.
void AudioManager::Create() {
    node().MakePersistent();
    p_go_music = node().AddChild("_music");
    p_go_sound = node().AddChild("_sounds");
    // `emplace` keeps the entry that is already there, so of two files with the same short name
    // the first one listed wins.
    for (const AudioFile& file : AudioSerialization::Load().files)
        fileNames.emplace(file.fileName, file.fullPath);
}

std::optional<std::string> AudioManager::Play(std::string_view fileName, float volume, bool loop, bool async) {
    if (!_enabledSound)
        return std::nullopt;
    const std::string name = ShortName(fileName);
    const auto path = FindClipPath(name);
    if (!path)
        return "";
    // A call with `async` true neither checks `playList` nor enters its name there, so it can
    // sound over others of that name.
    if (!async && std::ranges::count(playList, name) > 0)
        return std::nullopt;

    auto& source = p_go_sound->Add<ClipSource>();
    Load(source, *path, volume, loop);
    if (!async)
        addToPlaylist(name);
    allClips.push_back(source);
    source.Play();
    return std::string(source.ClipName());
}

void AudioManager::OnFrame() {
    // A paused source counts as alive here; otherwise it would be destroyed and Resume would have
    // nothing to play.
    std::erase_if(allClips, [this](const Ref<ClipSource>& source) {
        if (source->IsPlaying() || source->IsPaused())
            return false;
        // `playList` holds short names, so the clip's name must equal the short name that Play
        // added. If they differed, the entry would stay and block later calls that may not
        // overlap.
        removeFromPlaylist(source->ClipName());
        source->DestroyComponent();
        return true;
    });
}

void AudioManager::Pause() {
    Defer([this] {
        if (!_enabledSound)
            return;
        for (const Ref<ClipSource>& source : allClips)
            source->Pause();
        p_paused = true;
    });
}

void AudioManager::Resume() {
    Defer([this] {
        if (!_enabledSound)
            return;
        for (const Ref<ClipSource>& source : allClips)
            source->Play();
        p_paused = false;
    });
}

void AudioManager::Stop(std::string id) {
    // The id is captured by value because the caller's string may be gone by the next frame. Every
    // sound of that name is stopped, and OnFrame then removes the sources.
    Defer([this, id] {
        for (const Ref<ClipSource>& source : allClips) {
            if (source->ClipName() == id)
                source->Stop();
        }
    });
}

void AudioManager::StopAll() {
    // Unlike Pause and Resume, this does not check `_enabledSound`: SetSoundEnabled clears the
    // flag before calling it, so a check would leave the sounds playing.
    Defer([this] {
        for (const Ref<ClipSource>& source : allClips)
            source->Stop();
        p_paused = false;
    });
}

bool AudioManager::IsSoundPlaying(std::string_view id) const {
    return bool(FindSound(id));
}

void AudioManager::ChengValue(std::string_view id, float volume) {
    if (const Ref<ClipSource> source = FindSound(id))
        source->SetVolume(volume);
}

void AudioManager::PlayBackgroundMusic(std::string fileName, float volume, bool loop) {
    Defer([=, this] {
        p_pausedBackground = false;
        const auto path = FindClipPath(ShortName(fileName));
        if (!path)
            return;
        if (!backgroundMusic)
            backgroundMusic = p_go_music->Add<ClipSource>();
        // Loading happens even when music is off, so that SetMusicEnabled(true) can later start
        // this track through ResumeBackgroundMusic.
        Load(*backgroundMusic, *path, volume, loop);
        if (_enabledMusic)
            backgroundMusic->Play();
    });
}

void AudioManager::PauseBackgroundMusic() {
    Defer([this] {
        if (!backgroundMusic)
            return;
        backgroundMusic->Pause();
        p_pausedBackground = true;
    });
}

void AudioManager::ResumeBackgroundMusic() {
    Defer([this] {
        if (!_enabledMusic || !backgroundMusic)
            return;
        // A track that is already playing is left alone, so a repeated resume does not call Play
        // on it again.
        if (!backgroundMusic->IsPlaying())
            backgroundMusic->Play();
        p_pausedBackground = false;
    });
}

void AudioManager::StopBackgroundMusic() {
    Defer([this] {
        if (!backgroundMusic)
            return;
        backgroundMusic->Stop();
        p_pausedBackground = false;
    });
}

bool AudioManager::isBackgroundMusicPlaying() const {
    return backgroundMusic && backgroundMusic->IsPlaying();
}

std::optional<std::string> AudioManager::getFullFileName(const std::string& shortName) const {
    const auto found = fileNames.find(shortName);
    return found == fileNames.end() ? std::nullopt : std::optional(found->second);
}

void AudioManager::addToPlaylist(std::string name) {
    playList.push_back(std::move(name));
}

void AudioManager::removeFromPlaylist(std::string_view name) {
    if (const auto found = std::ranges::find(playList, name); found != playList.end())
        playList.erase(found);
}

void AudioManager::SetPaused(bool paused) {
    // Set at once so that `paused()` answers correctly straight away, while the clips follow a
    // frame later.
    p_paused = paused;
    paused ? Pause() : Resume();
}

void AudioManager::SetPausedBackground(bool paused) {
    p_pausedBackground = paused;
    paused ? PauseBackgroundMusic() : ResumeBackgroundMusic();
}

// Reaches the sounds that exist now. One started later takes the volume passed to Play.
void AudioManager::SetSoundVolume(float volume) {
    p_soundVolume = volume;
    for (const Ref<ClipSource>& source : allClips)
        source->SetVolume(volume);
}

void AudioManager::SetMusicVolume(float volume) {
    p_musicVolume = volume;
    if (backgroundMusic)
        backgroundMusic->SetVolume(volume);
}

void AudioManager::SetSoundEnabled(bool enabled) {
    _enabledSound = enabled;
    if (!enabled)
        StopAll();
}

void AudioManager::SetMusicEnabled(bool enabled) {
    // The flag has to change first, because the deferred resume does nothing while it is false.
    _enabledMusic = enabled;
    enabled ? ResumeBackgroundMusic() : PauseBackgroundMusic();
}

std::optional<std::string> AudioManager::FindClipPath(const std::string& shortName) const {
    const auto folder = getFullFileName(shortName);
    // The folder and name are joined with nothing between them: "fx/" and "hit" give "fx/hit".
    if (folder && Sound::FindEvent(*folder + shortName))
        return *folder + shortName;
    Log::Warning(R"({0} was not found. Check the file and do  "Tools/Audio/Generate Audio" to generate this file.)",
                 shortName);
    return std::nullopt;
}

Ref<ClipSource> AudioManager::FindSound(std::string_view id) const {
    const auto found =
        std::ranges::find(allClips, id, [](const Ref<ClipSource>& source) { return source->ClipName(); });
    return found == allClips.end() ? nullptr : *found;
}

void AudioManager::Defer(Action<> action) {
    StartRoutine(RunNextFrame(std::move(action)));
}

// The action is taken by value so that it lives in the coroutine's own frame and is still there
// after the wait.
Routine AudioManager::RunNextFrame(Action<> action) {
    co_await NextFrame();
    action();
}

} // namespace gm::ZPRN
