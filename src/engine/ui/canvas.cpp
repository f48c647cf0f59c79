/*
 * Fits a canvas to the window and lists it with the interface only while it is enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/interface.h"

namespace gm {

float Canvas::Scale() const {
    // The smaller ratio keeps the whole reference in view: 1600 x 720 gives min(1.25, 1) = 1.
    const Vec2 fit = Interface::ScreenSize() / ReferenceSize;
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::Size() const {
    return Interface::ScreenSize() / Scale();
}

Affine Canvas::ToScreen() const {
    return {{Scale(), 0}, {0, Scale()}, Interface::ScreenSize() * widget().Pivot()};
}

void Canvas::OnEnable() {
    InvalidateLayout();
    Interface::Current().Add(*this);
}

void Canvas::OnDisable() {
    Interface::Current().Remove(*this);
}

} // namespace gm
