// Three hard bands of sunlight, a rim and a glint. MATTE surfaces, such as the ground, have neither of the last two.
#include "surface.glsl"
#ifdef SEE_THROUGH
#include "see_through.glsl"
#endif

in vec3 vLit;
in vec3 vShade;
in vec3 vShadow;
in vec2 vShine;  // the strength of the rim and of the glint
in float vSunward;

uniform highp sampler2DShadow uShadowMap;

const vec3 kRimColor = vec3(0.8, 0.95, 1.0);
const vec3 kGlintColor = vec3(1.0, 1.0, 0.94);
const float kMiddleBand = 0.72;

float Edge(float from, float to, float value) {
    return clamp((value - from) * (1.0 / (to - from)), 0.0, 1.0);
}

float Sunlight() {
#ifdef SHADOWS
    // Shadows fade out at the border of their map.
    vec2 offCenter = abs(vShadow.xy - 0.5);
    return max(Edge(0.25, 0.75, texture(uShadowMap, vShadow)), Edge(0.48, 0.5, max(offCenter.x, offCenter.y)));
#else
    return 1.0;
#endif
}

vec3 AddSpots(vec3 color, vec3 albedo) {
    for (int i = 0; i < int(uPoolColor.w); ++i) {
        vec3 ray = vWorld - uSpotPlace[i].xyz;
        float reach = length(ray);
        ray /= reach;
        float cone = Edge(0.0, 0.2, (dot(ray, uSpotAim[i].xyz) - uSpotAim[i].w) / (1.0 - uSpotAim[i].w));
        float facing = Edge(-0.05, 0.15, -dot(ray, normalize(vNormal)));
        color += albedo * uSpotColor[i].rgb * (0.4 * cone * facing * Edge(1.0, 0.6, reach / uSpotPlace[i].w));
    }
    return color;
}

void main() {
#ifdef SEE_THROUGH
    float kept = 1.0 - GivenWay(vWorld); // see-through surfaces are always drawn blended
#else
    const float kept = 1.0;
#endif
#ifdef MATTE
    float sunward = vSunward;
#else
    vec3 normal = normalize(vNormal);
    float sunward = dot(normal, uToSun.xyz);
#endif
    float sunlight = Sunlight();
    float band = Edge(0.045, 0.085, sunward) * mix(kMiddleBand, 1.0, Edge(0.505, 0.545, sunward));
    vec4 texel = Texel();
    vec3 color = mix(vShade, vLit, band * sunlight) * texel.rgb;

#ifndef MATTE
    vec3 toEye = normalize(uEye.xyz - vWorld);
    color += kRimColor * (vShine.x * Edge(0.335, 0.285, dot(normal, toEye)) * Edge(-0.15, 0.35, normal.y));
    float glint = Edge(0.976, 0.981, dot(normal, normalize(uToSun.xyz + toEye)));
    color = mix(color, kGlintColor, glint * vShine.y * sunlight);
#endif
#ifdef POOL
    color *= mix(vec3(1.0), uPoolColor.rgb, smoothstep(uPool.z, uPool.w, distance(vWorld.xz, uPool.xy)));
#endif
#ifdef SPOTS
    color = AddSpots(color, vColor.rgb * texel.rgb);
#endif
    Output(color, vColor.a * texel.a * kept);
}
