#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_singleton.h"
#include "engine/ui/sprite.h"

namespace gm {

class Picture;

// A screen element with a normal and a VIP look. It shows the status as it was when its scene's manager last ran.
class UI_VIP_ChangerAbstract : public Component {
public:
    virtual void ReInit() {}
};

// Its own object shows only while VIP runs.
class UI_VIP_ChangerGO : public UI_VIP_ChangerAbstract {
public:
    void ReInit() override;
};

// A picture that takes the VIP sprite while VIP runs.
class UI_VIP_ChangerSprite : public UI_VIP_ChangerAbstract {
public:
    Ref<Picture> img;
    Sprite spriteDefault, spriteVIP;

    void ReInit() override;
};

// Its sprite as above, and a colour of its own while VIP runs; otherwise the colour its picture had at first.
class UI_VIP_ChangerSpriteAndColor : public UI_VIP_ChangerSprite {
public:
    Color clrVIP = Color::White;

    void ReInit() override;

private:
    void OnCreate() override;

    Color _clrDefault = Color::White;
    bool _hasDefault = false;
};

// Gives every switch of its scene the look of the status: at the scene's start and whenever the VIP offer is shown.
class UI_VIP_VisualManager : public SceneSingleton<UI_VIP_VisualManager> {
public:
    // Set by the scene; when empty, every switch of the scene.
    RefList<UI_VIP_ChangerAbstract> arrUI_VIP_Abstaracts;

    // The scene's manager, or null without a message.
    void ReInit();

private:
    void OnStart() override { ReInit(); }
};

} // namespace gm
