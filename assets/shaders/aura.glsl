// A coloured light at the rim of the screen, for as long as a bonus lasts.
#include "screen.glsl"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform float _Strength;
uniform float _Drain; // how much of the picture's own colour gives way to _Color
uniform float _Bands; // rings of light a screen; 0 for an even rim

void main() {
    vec2 place = uv * 2.0 - 1.0;
    vec2 squared = place * place;
    vec2 steep = squared * squared;
    steep *= steep;
    float rim = min(dot(steep, steep) * 0.5 + dot(steep, vec2(0.2)), 1.0);
    vec3 seen = Here(_MainTex);
    seen = mix(seen, Luminance(seen) * (0.6 + _Color.rgb), _Drain * _Strength * min(0.4 + squared.x + squared.y, 1.0));
    float bands = 0.6 + 0.8 * abs(fract(sqrt(sqrt(dot(squared, squared))) * _Bands) - 0.5);
    // Mixed in rather than added, so that several rims at once stay coloured instead of adding up to white.
    result = vec4(mix(seen, _Color.rgb, rim * bands * _Color.a * _Strength), 1.0);
}
#endif
