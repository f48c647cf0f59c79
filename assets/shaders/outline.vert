// Pushes a model's back faces outwards by a few pixels, so that they show around it as a line of ink.
#include "frame.glsl"
#include "vertex.glsl"

out vec4 vInk;
#ifdef SEE_THROUGH
out vec3 vWorld;
#endif

const vec3 kInk = vec3(0.1, 0.06, 0.2);

void main() {
    float width = aLook.x * 2.0;
    float clipW = (uWorldToClip * vec4(aPosition, 1.0)).w;
    float thinning = clamp(uOutline.y / distance(aPosition, uEye.xyz), 0.4, 1.0);
    vec3 pushed = aPosition + normalize(aOutlineNormal) * (width * uOutline.x * thinning * max(clipW, 0.0));
    gl_Position = uWorldToClip * vec4(pushed, 1.0);
#ifdef SEE_THROUGH
    vWorld = pushed;
#endif

    // Fine lines take more of their surface's colour.
    vec3 ink = mix(kInk, aColor.rgb * 0.4, width < 0.9 ? 0.5 : 0.12);
    vInk = vec4(mix(ink, uFogColor.rgb, FogCover(FogDepth(aPosition))), 1.0);
#ifdef BLENDED
    vInk *= aColor.a;
#endif
}
