#pragma once

#include "engine/scene/component.h"

namespace gm {

// Videos of the maker's other games.
class PluginAndoidCrossPromo : public Component {
public:
    static PluginAndoidCrossPromo& Instance();

    void Init(const std::string& IDVideo, const std::string& IDPercent);
};

} // namespace gm
