#pragma once

#include <vector>

namespace gm {

// Something drawn over the finished world at the window's full size, with the tools of engine/render/gpu. It is drawn
// for as long as it exists, by rising order, and never in a game that runs without drawing.
class Overlay {
public:
    static constexpr int kInterfaceOrder = 0;
    static constexpr int kDebugOrder = 100;

    explicit Overlay(int order = kInterfaceOrder);
    virtual ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    static const std::vector<Overlay*>& All(); // by rising order

    int Order() const { return _order; }

    // Each frame, before anything is drawn into the window: the work that needs no drawing, which in software then
    // overlaps with the filling of the world.
    virtual void PrepareOverlay(int /*width*/, int /*height*/) {}
    // Starts with no depth test, no culling, no scissor and premultiplied blending. Clip space has y up.
    virtual void DrawOverlay(int width, int height) = 0;

private:
    int _order;
};

} // namespace gm
