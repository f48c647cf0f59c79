#pragma once

#include "engine/scene/component.h"
#include "engine/sound/sound_types.h"

#include <string_view>

namespace gm {

// Plays one event at its node. By default it starts whenever the node is activated, which makes the node a "sound
// object". On deactivation a loop fades out, and a one-shot rings on where it was.
class SoundEmitter : public PassiveComponent {
public:
    enum class Start { WithNode, Manually };

    explicit SoundEmitter(std::string path, Start start = Start::WithNode) : _path(std::move(path)), _start(start) {}

    const std::string& Path() const { return _path; }

    // A loop that is playing goes on; a one-shot starts again.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // The invalid id when the event lacks the parameter.
    SoundParameterId FindParameter(std::string_view name) const;
    // Clamped to the parameter's range. Ignored while nothing plays, and for an invalid id.
    void SetParameter(SoundParameterId id, float value);
    // The value last set; 0 while nothing plays, and for an invalid id.
    float Parameter(SoundParameterId id) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LetGo();

    std::string _path;
    Start _start;
    SoundHandle _sound = SoundHandle::None;
};

} // namespace gm
