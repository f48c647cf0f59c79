// StreamVertex in clustered_mesh.h. Everything arrives in world space.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aOutlineNormal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aLook;  // half the outline width, glow, gloss, additive
layout(location = 5) in vec2 aUv;
