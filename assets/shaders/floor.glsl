// A grid of light that drifts, with a swell running out across it, and fades away towards _Radius.
#include "mesh.glsl"

#ifdef VERTEX
out vec2 place;
out vec3 light;

void main() {
    place = Place().xz;
    light = color.rgb;
}
#endif

#ifdef FRAGMENT
uniform float _Radius;

in vec2 place;
in vec3 light;
out vec4 result;

void main() {
    vec2 gap = abs(fract(place * 1.6 + fract(eye.w * vec2(0.3, 0.0))) - 0.5);
    float lines = max(Line(gap.x, 0.005), Line(gap.y, 0.005));
    float away = length(place) / _Radius;
    float swell = abs(fract(away * 1.2 - eye.w * 0.16) * 2.0 - 1.0);
    result = vec4(light, lines * max(1.0 - away, 0.0) * (0.3 + 0.6 * swell * swell * swell));
}
#endif
