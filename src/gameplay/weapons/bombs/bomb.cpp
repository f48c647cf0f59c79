#include "gameplay/weapons/bombs/bomb.h"

namespace gm {

void Bomb::Boom(bool) {
    Unbuilt("Bomb::Boom");
}

void Bomb::Deactivate() {}
void Bomb::OnEnable() {}
void Bomb::OnDisable() {}
void Bomb::OnTriggerEnter(Collider&) {}

} // namespace gm
