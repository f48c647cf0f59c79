#include "surface.glsl"

void main() {
    vec4 color = vColor * Texel();
    Output(color.rgb, color.a);
}
