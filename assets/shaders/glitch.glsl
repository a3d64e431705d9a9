// Torn rows and split colours. The tears jump as _Strength changes.
#include "screen.glsl"

#ifdef FRAGMENT
uniform float _Strength;

float Chance(float seed) {
    seed = fract(seed * 0.1031);
    seed *= seed + 33.33;
    return fract(seed * (seed + seed));
}

void main() {
    float moment = floor(_Strength * 9.0) * 57.0;
    float row = Chance(floor(uv.y * 31.0) + moment) - 0.5;
    float tear = row * step(0.3, abs(row)) * 0.09 * _Strength;
    float split = 0.005 * _Strength + tear * 0.2;
    vec3 left = texture(_MainTex, vec2(uv.x + tear - split, uv.y)).rgb;
    vec3 right = texture(_MainTex, vec2(uv.x + tear + split, uv.y)).rgb;
    result = vec4(left.r, right.gb, 1.0);
}
#endif
