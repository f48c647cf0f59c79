// The vertex shader of every material. The compiler drops whatever a fragment shader does not read.
#include "frame.glsl"
#include "vertex.glsl"

uniform float Offset_X;

out vec4 vColor;
out vec2 vUv;
out vec3 vNormal;
out vec3 vCustom;
out vec3 vWorld;
out float vAdditive;
out float vFog;
out vec3 vLit;
out vec3 vShade;
out vec3 vShadow;
out vec2 vShine;
out float vSunward;

// Shade is a cool tint that keeps some of the surface's own hue, and the red of warm colours.
vec3 ShadeTint(vec3 color, vec3 normal) {
    float brightest = max(0.01, max(color.r, max(color.g, color.b)));
    vec3 tint = uAmbient.rgb * (1.1 + uAmbient.w * normal.y) * mix(vec3(1.0), 1.12 * color / brightest, 0.3);
    tint.r *= 1.0 + 0.3 * smoothstep(0.45, 0.8, color.r - color.b);
    return tint;
}

void main() {
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
    vColor = aColor;
    vUv = aUv + vec2(Offset_X, 0.0);
    vNormal = aNormal;
    vCustom = aOutlineNormal;
    vWorld = aPosition;
    vAdditive = aLook.w;
    vFog = FogDepth(aPosition);

    vec3 normal = normalize(aNormal);
    float glow = aLook.y;
    float gloss = aLook.z;
    vLit = aColor.rgb * mix(uSunColor.rgb, vec3(1.0), glow);
    vShade = aColor.rgb * mix(ShadeTint(aColor.rgb, normal), vec3(1.0), glow);
    vShadow = (uWorldToShadow * vec4(aPosition + normal * uForward.w, 1.0)).xyz;
    vShine = vec2(step(0.002, aLook.x) * (0.1 + 0.16 * gloss), 0.42 * gloss) * (1.0 - glow);
    vSunward = dot(normal, uToSun.xyz);
}
