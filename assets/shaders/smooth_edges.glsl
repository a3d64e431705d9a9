// Blurs each pixel along the edge that it lies on, which takes the steps out of outlines.
#include "screen.glsl"

#ifdef FRAGMENT
float Brightness(ivec2 offset) {
    ivec2 place = clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), ivec2(sourceSize) - 1);
    return dot(texelFetch(_MainTex, place, 0).rgb, vec3(0.8, 0.9, 0.4));
}

void main() {
    float rising = Brightness(ivec2(1, 1)) - Brightness(ivec2(-1, -1));
    float falling = Brightness(ivec2(1, -1)) - Brightness(ivec2(-1, 1));
    vec2 along = vec2(falling - rising, rising + falling);
    // The nearer an edge is to an axis, the longer its steps, and the further the blur reaches.
    vec2 reach = along / (min(abs(along.x), abs(along.y)) + 0.12) * 0.4;
    reach *= min(1.0, 0.9 / (max(abs(reach.x), abs(reach.y)) + 1e-4)) / sourceSize;
    result = vec4(0.5 * (texture(_MainTex, uv + reach).rgb + texture(_MainTex, uv - reach).rgb), 1.0);
}
#endif
