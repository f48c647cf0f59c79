#pragma once

#include <string>

#include "engine/scene/node.h"

namespace gm {

// Base of a component that makes its own persistent object on first use. T names itself in `kTypeName`.
template <class T>
class DontDestroyOnLoadInstance : public Component {
public:
    static T& Instance() {
        if (!_instance) {
            Node& node = Node::Create(std::string("_") + T::kTypeName);
            node.MakePersistent();
            _instance = node.Add<T>();
        }
        return *_instance;
    }

private:
    static inline Ref<T> _instance;
};

// Base of a component that stands for another, which content wires in.
template <class T>
class AbstractInstance : public Component {
public:
    Ref<T> _instance;

    virtual Ref<T> Instance() const { return _instance; }
};

} // namespace gm
