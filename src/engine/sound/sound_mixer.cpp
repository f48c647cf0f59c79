/*
 * Turns the sounds now playing into instructions for the output, once a frame. Each sound is
 * weighed into a claim, the claims are sorted by urgency, and voices are handed out down the list
 * until the limits are met. The list of voiced sounds grows during that walk, so each check sees
 * only more urgent sounds. Claims point into the caller's span and are rebuilt on every Mix.
 */
#include "engine/sound/sound_mixer.h"

#include "engine/core/time.h"
#include "engine/sound/sound_listener.h"

namespace gm {
namespace {

constexpr float kInaudible = 0.002f;
constexpr float kLatestStartSeconds = 0.15f; // a one-shot that has not begun by then would be out of step
constexpr float kDoublingSeconds = 0.03f;    // copies closer than this are heard as one sound, only too loud
constexpr float kPanSoftness = 6;            // units; keeps what passes close by from jumping between the ears
constexpr float kDuckedMusic = 0.25f;
constexpr float kDuckSeconds = 0.15f;
constexpr float kRecoverSeconds = 1.2f;

float BusGain(SoundBus bus, const MixSettings& settings) {
    const MixSettings::Bus& state = settings.Buses[static_cast<size_t>(bus)];
    return state.Muted ? 0 : state.Volume;
}

Vec3 SeenFrom(const SoundListener& listener, Vec3 position) {
    const Vec3 offset = position - listener.node().Position();
    return listener.KeepsHeading ? offset : listener.node().InverseTransformDirection(offset);
}

// Engines and saws fall silent in a pause; music and the interface go on.
bool StandsWithGameTime(const SoundInstance& sound) {
    return sound.Loops && sound.Event->Bus == SoundBus::Sfx && Time::Scale() == 0;
}

} // namespace

void SoundMixer::Mix(std::span<const SoundInstance> sounds, const MixSettings& settings) {
    // Comes before the weighing, which reads the ducking factor.
    DuckMusic(sounds);
    _claims.clear();
    for (const SoundInstance& sound : sounds)
        _claims.push_back(Weigh(sound, settings));
    // Most urgent first. The handle settles ties, so equal claims do not swap places, and voices,
    // from frame to frame.
    std::ranges::sort(_claims, std::greater{},
                      [](const Claim& claim) { return std::pair(claim.Urgency, claim.Sound->Handle); });

    _voiced.clear();
    for (const Claim& claim : _claims) {
        const SoundInstance& sound = *claim.Sound;
        const bool keepsItsPlace = sound.Event->Bus == SoundBus::Music; // unmuting must not start the tune again
        const bool wanted = !sound.Paused && (claim.Gain > kInaudible || keepsItsPlace) && HasRoomFor(*sound.Event);
        // A sound that was told to stop has no tail worth keeping, while one that ran its length
        // may still be finishing on the device.
        if (!wanted || (sound.HasEnded() && sound.IsStopping()))
            _output->Cut(sound.Handle);
        else if (sound.HasEnded())
            _output->LetRingOut(sound.Handle);
        else
            Voice(claim);
    }
    _output->EndFrame();
}

SoundMixer::Claim SoundMixer::Weigh(const SoundInstance& sound, const MixSettings& settings) const {
    const SoundEventDescription& event = *sound.Event;
    Claim claim{&sound, event.Gain * sound.Volume * sound.Fade() * BusGain(event.Bus, settings)};
    if (event.Bus == SoundBus::Music)
        claim.Gain *= _musicDuck;
    // Without gain the loop loses its voice in Mix, but Elapsed runs on in unscaled time. After
    // the pause it is prepared again at the point it has reached by then.
    if (StandsWithGameTime(sound))
        claim.Gain = 0;
    if (event.Placed)
        claim.Gain *= settings.ListenerWeight;
    if (event.Placed && !settings.Listeners.empty()) {
        const Vec3 offset = SeenFrom(*settings.Listeners.back(), sound.Position);
        // Squared below, so loudness drops quickly at first. With distances of 7 and 40, a sound
        // 23.5 units away has a nearness of 0.5 and keeps a quarter of its gain.
        const float nearness = InverseLerp(event.FarDistance, event.NearDistance, offset.Length());
        claim.Gain *= nearness * nearness;
        // A sound 8 units straight to the right gets 8 / hypot(8, 6) = 0.8. The softness also
        // keeps the divisor above zero when the sound is exactly at the listener.
        claim.Pan = offset.x / std::hypot(offset.Length(), kPanSoftness);
    }
    // Written as a negation so that a NaN gain fails it too. A NaN in the urgency would break the
    // order that the sort relies on.
    if (!(claim.Gain > 0 && std::isfinite(claim.Pan)))
        claim.Gain = claim.Pan = 0;

    // A one-shot loses its claim as it plays: halfway through it weighs half. The small term added
    // to the gain lets silent sounds still rank by importance.
    const float lifeLeft = sound.Loops ? 1 : 1 - sound.Elapsed / event.Seconds;
    claim.Urgency = event.Importance * (claim.Gain + kInaudible) * lifeLeft;
    return claim;
}

void SoundMixer::DuckMusic(std::span<const SoundInstance> sounds) {
    const bool overlaid = std::ranges::any_of(
        sounds, [](const SoundInstance& sound) { return sound.Event->Bus == SoundBus::MusicOverlay; });
    // The durations are for a whole step from 0 to 1. Going from 1 to 0.25 therefore takes about
    // 0.11 s, and coming back 0.9 s.
    const float step = Time::UnscaledDelta() / (overlaid ? kDuckSeconds : kRecoverSeconds);
    _musicDuck = MoveTowards(_musicDuck, overlaid ? kDuckedMusic : 1, step);
}

bool SoundMixer::HasRoomFor(const SoundEventDescription& event) const {
    return _voiced.size() < kMaxVoices && std::ranges::count(_voiced, &event, &SoundInstance::Event) < event.MaxVoices;
}

bool SoundMixer::MayStart(const SoundInstance& sound) const {
    const bool resumable = sound.Loops || sound.Event->Bus == SoundBus::None;
    // Of two copies started in one frame the difference is 0, so the more urgent one, voiced
    // earlier in the walk, keeps the other one-shot out.
    const bool doubles = std::ranges::any_of(_voiced, [&](const SoundInstance* other) {
        return other->Event == sound.Event && std::abs(other->Elapsed - sound.Elapsed) < kDoublingSeconds;
    });
    return resumable || (sound.Elapsed < kLatestStartSeconds && !doubles);
}

void SoundMixer::Voice(const Claim& claim) {
    const SoundInstance& sound = *claim.Sound;
    const SoundEventDescription& event = *sound.Event;
    if (!_output->HasVoice(sound.Handle)) {
        // A tune that had to be rendered first still begins with its first bar.
        const bool fromTheTop = event.Bus == SoundBus::Music || sound.Elapsed < kLatestStartSeconds;
        // A loop of 4 seconds that has run for 9.5 comes back in at 1.5, where it would have been
        // had it kept its voice.
        const float offset = fromTheTop ? 0 : std::fmod(sound.Elapsed, event.Seconds);
        // Returning here leaves the sound out of the voiced list, so one whose clips are still
        // being rendered takes no room from others. Mix asks again next frame.
        if (!MayStart(sound) || !_output->Prepare(sound.Handle, event, sound.Loops, offset))
            return;
    }
    for (size_t i = 0; i < event.Layers.size(); ++i) {
        const SoundLayer& layer = event.Layers[i];
        _output->SetLayer(sound.Handle, i, claim.Gain * sound.Respond(layer, layer.Gain),
                          sound.Pitch * sound.Respond(layer, layer.Pitch), claim.Pan);
    }
    _voiced.push_back(&sound);
}

} // namespace gm
