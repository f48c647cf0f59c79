// For fragment shaders, after frame.glsl.
// A cone from the eye to the point kept in sight, inside which surfaces fade, most on its axis, leaving a ghost of an
// eighth. What lies beyond the point, or within 0.75 units before it, stays whole; the half unit before that eases back.
float GivenWay(vec3 world) {
    vec3 toPoint = uSeeThrough.xyz - uEye.xyz;
    float lengthSquared = dot(toPoint, toPoint);
    float along = dot(world - uEye.xyz, toPoint) / lengthSquared;
    // Giving way stops 0.75 units before the point, as clear_view.cpp reckons it, wherever the eye stands.
    float toUnits = inversesqrt(lengthSquared);
    float last = 1.0 - 0.75 * toUnits;
    if (along <= 0.0 || along >= last)
        return 0.0;
    float radius = uSeeThrough.w * along;
    float off = distance(world, uEye.xyz + toPoint * along);
    float across = 1.0 - smoothstep(0.55 * radius, radius, off);
    float before = 1.0 - smoothstep(last - 0.5 * toUnits, last, along);
    return 0.88 * across * before;
}
