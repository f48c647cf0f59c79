#pragma once

#include "engine/scene/node.h"

#include <optional>

namespace gm {

// One animated property of one object, shared by all states of a state machine so that they can fade into each other.
class Channel {
public:
    using Writer = std::function<void(Vec4)>;

    struct Binding {
        Lifeline Target;
        std::string Property;
        Writer Write;
        // Where it returns in states that do not drive it; with none it stays as it was left.
        std::optional<Vec4> Rest;
        bool Blends = true;
    };

    static Binding Offset(Node& node);
    static Binding Turn(Node& node);
    static Binding Scale(Node& node);
    static Binding Activity(Node& node);

    explicit Channel(Binding binding) : _binding(std::move(binding)) {}

    bool Serves(const Binding& other) const;
    // A new state begins: remember where to fade from, and write the next value even if it is the same.
    void BeginState();
    // `value` is none where the state does not drive this. `fade` runs from 0 to 1.
    void Apply(std::optional<Vec4> value, float fade);

private:
    Binding _binding;
    std::optional<Vec4> _written;
    std::optional<Vec4> _fadeFrom;
    bool _mustWrite = false;
};

} // namespace gm
