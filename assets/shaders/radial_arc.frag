// Cuts a wedge out of a picture. Angles run clockwise from the top, around the middle of the uv square.
#include "surface.glsl"

uniform float _Arc1;  // degrees hidden from the start
uniform float _Arc2;  // degrees hidden from the end

void main() {
    vec2 offset = vUv - 0.5;
    float angle = 180.0 + degrees(atan(-offset.x, offset.y));
    vec4 color = vColor * Texel();
    Output(color.rgb, color.a * step(_Arc1, angle) * step(angle, 360.0 - _Arc2));
}
