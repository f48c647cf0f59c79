#pragma once

#include "gameplay/game/game.h"

namespace gm {

class Label;
class Picture;

// The loading screen: says where the player is going.
class Preloader : public Component {
public:
    Ref<Label> LevelText;
    Ref<Label> LocationText; // shown for the levels of the map only
    Ref<Picture> Ico;
    Ref<Node> PlaceHolder;

    void Init(Game::GameState state);
    // Stands the model on the place holder. Null is ignored.
    void SetImage(Ref<Node> obj);
    void Destroy() { node().Destroy(); }

private:
    void OnStart() override { Init(Game::currentState); }
    void ShowPlace(Game::GameState state, const char* captionKey);
    void ShowLevel(int pack, int level);
};

} // namespace gm
