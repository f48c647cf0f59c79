#pragma once

#include <string_view>

namespace gm {

class Car_Enemy;
class Node;

// The pool's nine enemies, three bosses and minion, their models alone as "Enemies/art/<name>", and the level kind
// "enemy".
void RegisterEnemyCars();

// Makes `root` that alien, such as "nipper". Only a boss shows its turret without being told to by Init.
Car_Enemy& BuildEnemy(Node& root, std::string_view name);
// The hit-point bar over an enemy of that model.
void AddEnemyBar(Car_Enemy& car, std::string_view model);

} // namespace gm
