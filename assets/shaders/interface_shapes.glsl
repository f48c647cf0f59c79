// Coverage of the interface's shapes, on the screen and in the world.

const float kFieldRange = 24.0 / 1024.0;  // the uv distance between a field's 0 and its 1

// How many pixels one unit of `point` covers.
float PixelsPerUnit(vec2 point) {
    vec2 across = dFdx(point);
    vec2 down = dFdy(point);
    return inversesqrt(0.5 * (dot(across, across) + dot(down, down)) + 1e-14);
}

// `distance` is in pixels, negative inside.
float Inside(float distance) {
    return clamp(0.5 - distance, 0.0, 1.0);
}

float BoxDistance(vec2 point, vec2 halfSize, float radius) {
    vec2 corner = abs(point) - halfSize + radius;
    return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
}

float FieldCoverage(float value, float edge, vec2 uv) {
    return Inside((edge - value) * kFieldRange * PixelsPerUnit(uv));
}

// A wedge clockwise from twelve o'clock. `end` is the inward normal of its last edge, then 1 if it is past half.
float SweepCoverage(vec2 point, vec3 end) {
    float pastEnd = -dot(point, end.xy);
    float distance = end.z > 0.5 ? min(-point.x, pastEnd) : max(-point.x, pastEnd);
    return Inside(distance * PixelsPerUnit(point));
}
