#include "screen_effect.glsl"

void main() {
    oColor = texture(uPicture, vUv);
}
