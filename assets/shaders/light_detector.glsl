// Keeps what is bright, and what is close to one chosen colour.
#include "screen.glsl"

#ifdef FRAGMENT
uniform float _Threshold;
uniform vec4 _ExtraColorDetect;
uniform float _ExtraColorThreshold;

void main() {
    vec3 seen = Box(1.0);
    float brightest = max(seen.r, max(seen.g, seen.b));
    float bright = clamp((brightest - _Threshold) / (1.0 - _Threshold + 1e-4), 0.0, 1.0);
    float chosen = clamp(1.0 - distance(seen, _ExtraColorDetect.rgb) / (_ExtraColorThreshold + 1e-4), 0.0, 1.0);
    result = vec4(seen * max(bright, chosen), 1.0);
}
#endif
