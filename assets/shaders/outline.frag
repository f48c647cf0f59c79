// The ink of the outlines. Near the point kept in sight it gives way as see-through surfaces do, which the outlines of
// one batch cannot tell apart.
#ifdef SEE_THROUGH
#include "frame.glsl"
#include "see_through.glsl"
in vec3 vWorld;
#endif
in vec4 vInk;
out vec4 oColor;

void main() {
#ifdef SEE_THROUGH
    if (SeenThrough(vWorld))
        discard;
#endif
    oColor = vInk;
}
