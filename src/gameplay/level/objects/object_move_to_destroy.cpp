#include "gameplay/level/objects/object_move_to_destroy.h"

namespace gm {

void ObjectMoveToDestroy::OnStart() {}
void ObjectMoveToDestroy::OnPhysicsStep() {}

} // namespace gm
