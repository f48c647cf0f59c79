/*
 * Polls the animator's booleans every frame and eases the rig toward the first pose whose flag is
 * set, or else the rest pose. Set the poses, then call Watch, since Wanted reads through Views.
 */
#include "content/scenes/garage/garage_views.h"

#include "engine/animation/animator.h"

namespace gm {

const GarageCameraViews::View& GarageCameraViews::Wanted() const {
    for (const View& view : Poses) {
        if (Views->GetBool(view.Flag))
            return view;
    }
    return Rest;
}

void GarageCameraViews::Watch(Animator& views) {
    Views = views;
    for (const View& view : Poses)
        views.AddReader(view.Flag);
}

void GarageCameraViews::OnStart() {
    const View& view = Wanted();
    Rig->SetLocalPosition(view.Position);
    Rig->SetLocalEuler(view.Euler);
}

void GarageCameraViews::OnLateFrame() {
    const View& view = Wanted();
    // At speed 4, a 0.1 s frame covers 0.4 of what is left; the cap stops overshooting.
    const float share = std::min(1.f, Speed * Time::UnscaledDelta());
    Rig->SetLocalPosition(Lerp(Rig->LocalPosition(), view.Position, share));
    Rig->SetLocalRotation(Slerp(Rig->LocalRotation(), Quat::Euler(view.Euler), share));
}

} // namespace gm
