// A soft dot, drawn out along its streak. row0 is its place and size, row1 the streak.
#include "mesh.glsl"

#ifdef VERTEX
out vec2 place;
out vec4 light;

void main() {
    vec3 toEye = eye.xyz - row0.xyz;
    float away = length(toEye);
    vec3 side = normalize(cross(row1.xyz + eyeUp.xyz * 1e-4, toEye));
    vec3 along = cross(toEye / away, side);
    // Smaller than a few pixels it would flicker, so it dims instead.
    float size = max(row0.w, 2.5 * away * eyeRight.w);
    vec3 world = row0.xyz + row1.xyz * (position.y - 0.5) + (side * position.x + along * position.y) * size;
    gl_Position = viewProjection * vec4(world, 1.0);
    place = position.xy * 2.0;
    light = vec4(color.rgb, color.a * row0.w / size * smoothstep(0.5, 1.8, away));
}
#endif

#ifdef FRAGMENT
in vec2 place;
in vec4 light;
out vec4 result;

void main() {
    float inside = max(1.0 - dot(place, place), 0.0);
    result = vec4(light.rgb, light.a * inside * inside);
}
#endif
