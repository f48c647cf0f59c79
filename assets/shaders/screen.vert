// One triangle that covers the target, on the far plane.
out vec2 vUv;  // (0, 0) at the bottom left

void main() {
    vUv = vec2(gl_VertexID & 2, (gl_VertexID << 1) & 2);
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
#ifdef FLIP
    vUv.y = 1.0 - vUv.y;
#endif
}
