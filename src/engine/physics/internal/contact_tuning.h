#pragma once

namespace gm::physics {

// Hooks into Bullet so that each new contact gets its colliders' friction, bounce and serials (in m_index0 and
// m_index1) and loses any false edge, and so that the colliders of one body are filtered each by its own layer.
void InstallContactTuning();

} // namespace gm::physics
