#pragma once

#include <string>

#include "gameplay/game/persistent_instance.h"

namespace gm {

// Base of a component that makes its own persistent object on first use. T names itself in `kTypeName`.
template <class T>
class DontDestroyOnLoadInstance : public Component {
public:
    static T& Instance() {
        static const std::string nodeName = std::string("_") + T::kTypeName;
        return PersistentInstance<T>(nodeName.c_str());
    }
};

// Base of a component that stands for another, which content wires in.
template <class T>
class AbstractInstance : public Component {
public:
    Ref<T> _instance;

    virtual Ref<T> Instance() const { return _instance; }
};

} // namespace gm
