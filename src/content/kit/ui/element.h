#pragma once

#include "content/kit/ui/motion.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"
#include "gameplay/game/common_anim.h"

namespace gm::ui {

// A widget under construction. It converts to its node, and to a Ref of any component on that node, so it can be
// assigned straight to a field. Keep the Refs, not this: it does not notice when its node is destroyed.
class ElementBase {
public:
    ElementBase() = default;
    // Gives the node a Widget if it has none.
    ElementBase(Node& node) : _widget(&node.GetOrAdd<Widget>()) {}

    Node& node() const { return _widget->node(); }
    Widget& widget() const { return *_widget; }
    operator Node&() const { return node(); }

    // Throws NullReference when there is none.
    template <class T>
    T& Get() const {
        return *node().Get<T>();
    }

    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, Node>)
            return node();
        else
            return Get<T>();
    }

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return node().Add<T>(std::forward<Args>(args)...);
    }

protected:
    void Resize(int axis, float length) const;
    void Place(Vec2 anchor, Vec2 pivot, Vec2 offset) const;
    void MakeFlexible(float share) const;
    void LeaveLayout() const;
    void SetTint(Color tint) const;
    void AddReveal(Node* source, std::string_view parameter, int value, Entrance style, float delay) const;
    void AddStateReveal(Node& source, std::string_view state, Entrance style) const;
    void SetRevealSound(std::string_view event) const;
    void AddPunch(Node& source, std::string_view parameter, bool isTrigger) const;

private:
    Widget* _widget = nullptr;
};

// The chainable settings of every kit element. Lengths are canvas units, x to the right and y up.
template <class Self>
class Chain : public ElementBase {
public:
    using ElementBase::ElementBase;

    // clang-format off
    Self Named(std::string name) const { node().SetName(std::move(name)); return self(); }
    Self Hidden() const { node().SetActive(false); return self(); }

    Self Width(float width) const { Resize(0, width); return self(); }
    Self Height(float height) const { Resize(1, height); return self(); }
    Self Size(float width, float height) const { return Width(width).Height(height); }
    // As large as its text or its layout's children.
    Self Fit(bool width = true, bool height = true) const { widget().SetFitsContent(width, height); return self(); }

    // Its middle, from its parent's middle.
    Self At(float x, float y) const { return At(anchor::kCenter, x, y); }
    // Its corner or edge, from the same corner or edge of its parent: At(anchor::kTopRight, -14, -14).
    Self At(Vec2 anchor, float x = 0, float y = 0) const { Place(anchor, anchor, {x, y}); return self(); }
    // Its middle, from a corner or edge of its parent: for what sits astride a border.
    Self Astride(Vec2 anchor, float x = 0, float y = 0) const { Place(anchor, anchor::kCenter, {x, y}); return self(); }

    // Stretches over its parent. In a row or a column the margins do not count, and it takes the spare room.
    Self Fill(Insets margins = {}) const { widget().Stretch(margins); return self(); }
    Self FillWidth(float left = 0, float right = 0) const { widget().StretchAlong(0, left, right); return self(); }
    Self FillHeight(float top = 0, float bottom = 0) const { widget().StretchAlong(1, bottom, top); return self(); }
    // Takes a share of a row's spare width, on top of its own.
    Self Grow(float share = 1) const { MakeFlexible(share); return self(); }
    // Its parent's layout leaves it alone.
    Self Loose() const { LeaveLayout(); return self(); }

    Self Turned(float degrees) const { node().SetLocalEuler({0, 0, degrees}); return self(); } // anticlockwise
    Self Scaled(float scale) const { node().SetLocalScale(scale); return self(); }
    Self Tinted(Color tint) const { SetTint(tint); return self(); }
    Self Blocking() const { widget().BlocksPointer = true; return self(); }
    Self Clipping() const { Add<ClipRect>(); return self(); }

    // Shown only while a bool of the animator on `source` is set. The animator is added if need be.
    // Chain several to have them all hold; the last one's style counts.
    Self ShownBy(Node& source, std::string_view parameter = anim::kIsOn, Entrance style = Entrance::Pop,
                 float delay = 0) const { AddReveal(&source, parameter, true, style, delay); return self(); }
    Self HiddenBy(Node& source, std::string_view parameter = anim::kIsOn, Entrance style = Entrance::Cut) const {
        AddReveal(&source, parameter, false, style, 0); return self();
    }
    Self ShownAt(Node& source, std::string_view intParameter, int value, Entrance style = Entrance::Cut) const {
        AddReveal(&source, intParameter, value, style, 0); return self();
    }
    // Shown while the animator on `source` plays that state, for a look that its bools alone do not tell apart.
    Self ShownIn(Node& source, std::string_view state, Entrance style = Entrance::Cut) const {
        AddStateReveal(source, state, style); return self();
    }
    // Shown by "is_ON" of an animator of its own.
    Self Animated(Entrance style = Entrance::Pop) const { return ShownBy(node(), anim::kIsOn, style); }
    // Makes an entrance whenever its node is activated.
    Self Entering(Entrance style = Entrance::Pop, float delay = 0) const {
        AddReveal(nullptr, {}, true, style, delay); return self();
    }
    // Plays a sound each time it comes in; after one of the above.
    Self Heard(std::string_view event) const { SetRevealSound(event); return self(); }
    // Swells for a moment when a bool turns true, or when a trigger is set.
    Self PunchedBy(Node& source, std::string_view flag = anim::kIsOn) const { AddPunch(source, flag, false); return self(); }
    Self CuedBy(Node& source, std::string_view trigger) const { AddPunch(source, trigger, true); return self(); }
    Self Moving(Idle style, float speed = 1) const { Add<IdleMotion>(style, speed); return self(); }
    // clang-format on

private:
    Self self() const { return static_cast<const Self&>(*this); }
};

struct Element : Chain<Element> {
    using Chain::Chain;
    Element(const ElementBase& other) : Chain(other.node()) {}
};

} // namespace gm::ui
