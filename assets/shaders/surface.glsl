// The start of every material's fragment shader, which ends by calling Output.
#include "frame.glsl"

in vec4 vColor;
in vec2 vUv;
in vec3 vNormal;  // not of unit length
in vec3 vCustom;
in vec3 vWorld;
in float vAdditive;
in float vFog;

out vec4 oColor;

uniform sampler2D uTexture;

vec4 Texel() {
#ifdef TEXTURED
    return texture(uTexture, vUv);
#else
    return vec4(1.0);
#endif
}

// Blended colours leave premultiplied, which lets additive and alpha surfaces share a draw call.
void Output(vec3 color, float alpha) {
#if defined(FOG) && defined(BLENDED)
    color = mix(color, uFogColor.rgb * (1.0 - vAdditive), FogCover(vFog));
#elif defined(FOG)
    color = mix(color, uFogColor.rgb, FogCover(vFog));
#endif
#ifdef BLENDED
    oColor = vec4(color * alpha, alpha * (1.0 - vAdditive));
#else
    oColor = vec4(color, 1.0);
#endif
}
