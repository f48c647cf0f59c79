// For fragment shaders, after frame.glsl.
// A cone from the eye to the point kept in sight, stippled away from its axis outwards, leaving a ghost of a quarter of
// the pixels. What lies beyond the point, or within 1.5 units before it, stays.
bool SeenThrough(vec3 world) {
    vec3 toPoint = uSeeThrough.xyz - uEye.xyz;
    float lengthSquared = dot(toPoint, toPoint);
    float along = dot(world - uEye.xyz, toPoint) / lengthSquared;
    // Giving way stops 1.5 units before the point, as clear_view.cpp reckons it, wherever the eye stands.
    if (along <= 0.0 || along > 1.0 - 1.5 * inversesqrt(lengthSquared))
        return false;
    float radius = uSeeThrough.w * along;
    float off = distance(world, uEye.xyz + toPoint * along);
    float cleared = 0.75 * (1.0 - smoothstep(0.55 * radius, radius, off));
    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    const float kOrder[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
    return (kOrder[cell.x + 4 * cell.y] + 0.5) / 16.0 < cleared;
}
