layout(location = 0) in vec3 aPosition;  // already in the sun's clip space

void main() {
    gl_Position = vec4(aPosition, 1.0);
}
