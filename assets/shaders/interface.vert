// The interface's quads. One of FLAT, BOX, FIELD and BITMAP is defined, and perhaps RADIAL and SWEEP.
layout(location = 0) in vec4 aPlace;  // window pixels, uv
layout(location = 1) in vec4 aShape;
layout(location = 2) in vec4 aBands;
layout(location = 3) in vec4 aSweep;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aBorder;
layout(location = 6) in vec4 aLip;
layout(location = 7) in vec4 aRim;
layout(location = 8) in vec4 aOuter;

uniform vec2 uScreen;

out vec2 vUv;
out vec4 vColor;
out vec2 vSweepPoint;
flat out vec3 vSweep;
flat out vec4 vShape;
flat out vec4 vBands;
flat out vec4 vBorder;
flat out vec4 vLip;
flat out vec4 vRim;
flat out vec4 vOuter;
flat out float vRayStrength;

vec4 Premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

void main() {
    gl_Position = vec4(aPlace.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aPlace.zw;
    vColor = Premultiplied(aColor);
    vSweepPoint = aSweep.xy;
    vSweep = vec3(-cos(aSweep.z), sin(aSweep.z), step(3.14159, aSweep.z));
    vShape = aShape;
    vBands = aBands;
    vBorder = Premultiplied(aBorder);
    vLip = Premultiplied(aLip);
    vRim = Premultiplied(aRim);
    vOuter = Premultiplied(aOuter);
    vRayStrength = aSweep.w;
}
