in vec4 vInk;
out vec4 oColor;

void main() {
    oColor = vInk;
}
