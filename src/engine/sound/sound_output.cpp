/*
 * Plays sounds through OpenAL Soft, with one source for each layer. Prepare asks the renderer for
 * an event's clips and, once all are uploaded, makes sources that wait until EndFrame starts them
 * together. Giving up a voice moves its sources to a retiring list, where EndFrame counts them
 * down and deletes them. When capturing, the same path runs on a loopback device, rendering is
 * waited for, and each EndFrame appends one frame of audio to memory.
 */
#include "engine/sound/sound_output.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/sound/clip_renderer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace gm {
namespace {

constexpr int kStereo = 2;
constexpr size_t kTunesKept = 2;
constexpr int kCutFrames = 6; // the device ramps a gain over its next block; stopping before that would click
constexpr int kLongestRingOutFrames = Time::kFramesPerSecond;
constexpr float kWidestPanRadians = 0.5f; // inside the pair of speakers, so nothing is heard in one ear only

// A source that no longer belongs to any handle. FramesLeft counts calls of EndFrame.
struct RetiringSource {
    ALuint Source;
    int FramesLeft;
};

// With no sound card, the drivers print a screenful of errors for what is none.
ALCdevice* OpenDefaultDeviceQuietly() {
    // The redirection holds for the whole process, so whatever other threads write to stderr
    // meanwhile is lost too. The saved descriptor must be put back before it is closed.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

// In pieces: an upload holds a lock that starting a sound needs too.
ClipRenderer::Buffers Upload(const SoundSamples& samples) {
    // Counted in single values, not stereo pairs. It is even, so no pair is split: 150000 values
    // become pieces of 65536, 65536 and 18928.
    constexpr size_t kPieceSamples = 1 << 16;
    const ALenum format = samples.Channels == kStereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    ClipRenderer::Buffers clip;
    for (size_t start = 0; start < samples.Data.size(); start += kPieceSamples) {
        const size_t bytes = std::min(kPieceSamples, samples.Data.size() - start) * sizeof(int16_t);
        alGenBuffers(1, &clip.emplace_back());
        alBufferData(clip.back(), format, &samples.Data[start], static_cast<ALsizei>(bytes), samples.Rate);
    }
    return clip;
}

ALuint MakeSource(const ClipRenderer::Buffers& clip, bool loops, float offsetSeconds) {
    ALuint source = 0;
    alGenSources(1, &source);
    alSourceQueueBuffers(source, static_cast<ALsizei>(clip.size()), clip.data());
    // On a queue, looping repeats all the pieces from the first, and the offset below counts from
    // the start of the whole queue.
    alSourcei(source, AL_LOOPING, loops);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1); // the finest
    alSourcef(source, AL_SEC_OFFSET, offsetSeconds);
    return source;
}

bool HasStopped(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source that was never started counts as stopped too, so sources must be played before they
    // are tested.
    return state != AL_PLAYING;
}

} // namespace

struct SoundOutput::State {
    // Leaves Context null on failure. `format` is a list of attributes and their values.
    State(ALCdevice* device, std::vector<ALCint> format) : Device(device) {
        // OpenAL reads attributes in pairs up to a zero, so these have to come last.
        format.insert(format.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        Context = alcCreateContext(device, format.data());
        if (Context && alcMakeContextCurrent(Context))
            alDistanceModel(AL_NONE); // the mixer needs to know how loud things are, so it fades them itself
    }

    // The sources go with the context, and the buffers with the device.
    ~State() {
        // The order matters. The renderer goes first, since its uploads need a current context; a
        // context must not be current when it is destroyed; and a device cannot be closed while it
        // still has one.
        Renderer.reset();
        alcMakeContextCurrent(nullptr);
        if (Context)
            alcDestroyContext(Context);
        alcCloseDevice(Device);
    }

    ALCdevice* Device;
    ALCcontext* Context = nullptr;
    bool Captures = false;
    std::vector<int16_t> Captured;

    std::optional<ClipRenderer> Renderer{Upload};
    // Keyed by the layer's address, so an event's Layers must not be changed once its clips have
    // been asked for.
    std::map<const SoundLayer*, ClipRenderer::Buffers> Buffers;
    std::map<SoundHandle, std::vector<ALuint>> Voices;
    std::vector<const SoundEventDescription*> Tunes; // the uploaded events that are not rendered ahead, oldest first
    std::vector<ALuint> Starting;
    std::vector<RetiringSource> Retiring;
};

SoundOutput::SoundOutput(std::unique_ptr<State> state) : _state(std::move(state)) {}

SoundOutput::~SoundOutput() = default;

std::unique_ptr<SoundOutput> SoundOutput::OpenDevice() {
    ALCdevice* device = OpenDefaultDeviceQuietly();
    if (!device)
        return nullptr;
    auto state = std::make_unique<State>(device, std::vector<ALCint>{});
    // On failure the state is still owned here, and its destructor closes the device.
    return std::unique_ptr<SoundOutput>(state->Context ? new SoundOutput(std::move(state)) : nullptr);
}

std::unique_ptr<SoundOutput> SoundOutput::OpenCapture() {
    // EndFrame and TakeCapture count on this format: interleaved stereo, 16 bits, at the capture
    // rate.
    const std::vector<ALCint> format = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                        ALC_SHORT_SOFT,           ALC_FREQUENCY,   kCaptureRate};
    auto state = std::make_unique<State>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    if (!state->Context)
        throw StartupError("sound cannot be captured: install OpenAL Soft 1.19 or later");
    state->Captures = true;
    return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(state)));
}

void SoundOutput::RenderAhead(const SoundBank& bank) {
    if (_state->Captures)
        return;
    for (const SoundEventDescription& event : bank.events()) {
        for (const SoundLayer& layer : event.Layers) {
            if (event.RenderAhead)
                _state->Renderer->RenderEventually(layer);
        }
    }
}

bool SoundOutput::HasVoice(SoundHandle sound) const {
    return _state->Voices.contains(sound);
}

bool SoundOutput::Prepare(SoundHandle sound, const SoundEventDescription& event, bool loops, float offsetSeconds) {
    for (const SoundLayer& layer : event.Layers)
        _state->Renderer->RenderNext(layer);
    // Makes a capture independent of how fast clips are rendered: a sound starts in the frame that
    // asked for it.
    if (_state->Captures)
        _state->Renderer->WaitUntilIdle();
    CollectFinishedClips();
    // One missing layer holds back the whole event, since layers started in different frames would
    // be out of step.
    if (!std::ranges::all_of(event.Layers, [&](const SoundLayer& layer) { return _state->Buffers.contains(&layer); }))
        return false;

    for (const SoundLayer& layer : event.Layers) {
        const ALuint source = MakeSource(_state->Buffers[&layer], loops, offsetSeconds);
        _state->Voices[sound].push_back(source);
        // Not played yet, because its gain, pitch and position are set only afterwards, by
        // SetLayer.
        _state->Starting.push_back(source);
    }
    if (!event.RenderAhead)
        KeepTune(event);
    return true;
}

// Tunes are large: only the last few stay in memory.
void SoundOutput::KeepTune(const SoundEventDescription& tune) {
    State& state = *_state;
    // Moves a tune that is played again to the back. With two kept, playing A, B, A, C leaves the
    // order B, A, C, and B is dropped.
    std::erase(state.Tunes, &tune);
    state.Tunes.push_back(&tune);
    if (state.Tunes.size() <= kTunesKept)
        return;
    for (const SoundLayer& layer : state.Tunes.front()->Layers) {
        const ClipRenderer::Buffers& clip = state.Buffers.at(&layer);
        alDeleteBuffers(static_cast<ALsizei>(clip.size()), clip.data());
        // OpenAL deletes either all the buffers of a call or none, so the first one tells for the
        // whole clip. A refused tune stays at the front and is tried again when the next tune is
        // prepared.
        if (alIsBuffer(clip.front()))
            return; // refused, since it is still playing
        state.Buffers.erase(&layer);
        state.Renderer->Forget(layer);
    }
    state.Tunes.erase(state.Tunes.begin());
}

void SoundOutput::CollectFinishedClips() {
    for (const ClipRenderer::Result& result : _state->Renderer->TakeFinished()) {
        if (result.Failure.empty())
            _state->Buffers[result.Layer] = result.Clip;
        else
            Log::Error("A sound could not be rendered: {}", result.Failure);
    }
}

void SoundOutput::SetLayer(SoundHandle sound, size_t layer, float gain, float pitch, float pan) {
    const ALuint source = _state->Voices.at(sound)[layer];
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    // Places the source on a circle of radius 1 around the listener, so panning does not change
    // its distance. Pan 0 is straight ahead at (0, 0, -1); pan 1 is 0.5 radians to the right, at
    // about (0.48, 0, -0.88).
    alSource3f(source, AL_POSITION, std::sin(pan * kWidestPanRadians), 0, -std::cos(pan * kWidestPanRadians));
}

void SoundOutput::Cut(SoundHandle sound) {
    if (!HasVoice(sound))
        return;
    for (ALuint source : _state->Voices[sound])
        alSourcef(source, AL_GAIN, 0);
    Retire(sound, kCutFrames);
}

// The device runs a little behind the game, so a sound whose time is up may not have finished there.
void SoundOutput::LetRingOut(SoundHandle sound) {
    if (HasVoice(sound))
        Retire(sound, kLongestRingOutFrames);
}

// The handle is free at once: HasVoice turns false, and the same sound can be prepared again while
// its old sources are still finishing.
void SoundOutput::Retire(SoundHandle sound, int frames) {
    for (ALuint source : _state->Voices[sound])
        _state->Retiring.push_back({source, frames});
    _state->Voices.erase(sound);
}

void SoundOutput::EndFrame() {
    State& state = *_state;
    // Must come before the retiring sources are tested, as one that has not been started would be
    // taken for stopped.
    alSourcePlayv(static_cast<ALsizei>(state.Starting.size()), state.Starting.data()); // as one, so layers stay in step
    state.Starting.clear();

    std::erase_if(state.Retiring, [](RetiringSource& retiring) {
        // A cut made during the mix is counted in that same frame's EndFrame, so 6 means this
        // frame and five more. A source that finishes by itself goes sooner.
        const bool done = --retiring.FramesLeft <= 0 || HasStopped(retiring.Source);
        if (done)
            alDeleteSources(1, &retiring.Source);
        return done;
    });
    // Takes in clips that were rendered ahead even in frames where nothing is being prepared.
    CollectFinishedClips();

    if (state.Captures) {
        // Counts stereo pairs, as the OpenAL call expects, while the buffer grows by twice as many
        // values. The frame rate must divide the capture rate, or the sound would slowly fall
        // behind the frames.
        constexpr int kSamplesInFrame = kCaptureRate / Time::kFramesPerSecond;
        const size_t start = state.Captured.size();
        state.Captured.resize(start + kSamplesInFrame * kStereo);
        alcRenderSamplesSOFT(state.Device, &state.Captured[start], kSamplesInFrame);
    }
}

void SoundOutput::SetSuspended(bool suspended) {
    // A capture advances only when EndFrame asks for samples, so there is no running device to
    // pause.
    if (_state->Captures)
        return;
    if (suspended)
        alcDevicePauseSOFT(_state->Device);
    else
        alcDeviceResumeSOFT(_state->Device);
}

SoundSamples SoundOutput::TakeCapture() {
    // The buffer is left empty, so successive calls return consecutive stretches of sound.
    return {kCaptureRate, kStereo, std::exchange(_state->Captured, {})};
}

} // namespace gm
