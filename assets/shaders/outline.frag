// The ink of the outlines. Those of see-through surfaces fade with them near the point kept in sight.
#ifdef SEE_THROUGH
#include "frame.glsl"
#include "see_through.glsl"
in vec3 vWorld;
#endif
in vec4 vInk;
out vec4 oColor;

void main() {
    oColor = vInk;
#ifdef SEE_THROUGH
    oColor *= 1.0 - GivenWay(vWorld); // always blended
#endif
}
