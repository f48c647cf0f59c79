// The start of every screen effect.
in vec2 vUv;
out vec4 oColor;

uniform sampler2D uPicture;
uniform vec2 uTexel;  // the size of one pixel in uv
uniform vec4 uColor;  // the material's
uniform float uPass;

uniform highp sampler2D uDepth;
uniform vec2 uClipRange;

// The distance ahead of a perspective camera. Only for effects with ReadsDepth.
float DepthAt(vec2 uv) {
    float near = uClipRange.x;
    float far = uClipRange.y;
    return near * far / (far - texture(uDepth, uv).r * (far - near));
}
