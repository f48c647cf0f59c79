#include "gameplay/services/plugin_andoid_cross_promo.h"

#include "gameplay/game/persistent_instance.h"

namespace gm {

PluginAndoidCrossPromo& PluginAndoidCrossPromo::Instance() {
    return PersistentInstance<PluginAndoidCrossPromo>("_Cross");
}

void PluginAndoidCrossPromo::Init(const std::string&, const std::string&) {
    Unbuilt("PluginAndoidCrossPromo::Init");
}

} // namespace gm
