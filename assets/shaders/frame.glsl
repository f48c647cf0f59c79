// What is the same for everything one camera draws. FrameUniforms in frame_uniforms.h mirrors it.
layout(std140) uniform Frame {
    mat4 uWorldToClip;
    mat4 uWorldToShadow;
    vec4 uEye;           // w: seconds, for things that shimmer or drift
    vec4 uForward;       // w: the world size of a shadow texel
    vec4 uRight;         // w: half the width seen at distance 1
    vec4 uUp;            // w: half the height seen at distance 1
    vec4 uToSun;
    vec4 uSunColor;
    vec4 uAmbient;       // w: how much brighter the shade is on surfaces that face up
    vec4 uFogColor;      // w: density
    vec4 uFogRange;      // start, 1 / length
    vec4 uOutline;       // world width at clip w = 1, the distance from which it thins
    vec4 uPool;          // centre x and z, inner and outer radius
    vec4 uPoolColor;     // w: the number of spot lights
    vec4 uSpotPlace[4];  // w: range
    vec4 uSpotAim[4];    // w: cosine of half the cone
    vec4 uSpotColor[4];
    vec4 uSeeThrough;    // a point kept in sight; w: the radius of the clear view about it
};


// 0 where the fog starts and 1 where it is thickest. Linear, so it can be interpolated over large triangles.
float FogDepth(vec3 world) {
    return (dot(world - uEye.xyz, uForward.xyz) - uFogRange.x) * uFogRange.y;
}

float FogCover(float fogDepth) {
    return smoothstep(0.0, 1.0, fogDepth) * uFogColor.w;
}
