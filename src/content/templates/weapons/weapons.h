#pragma once

// The templates of the guns ("Guns/<name>"), and the pool's bullets and bombs ("Pool/<list>").
namespace gm {

void RegisterGuns();
void RegisterBullets();
void RegisterBombs();

} // namespace gm
