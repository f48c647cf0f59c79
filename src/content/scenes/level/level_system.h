#pragma once

namespace gm {

class Node;

// The scene "Level_System", which is loaded on top of every level, and the templates that its rules ask for.
void RegisterLevelSystem();
// What the scene holds, below a node.
void BuildLevelSystem(Node& root);

} // namespace gm
