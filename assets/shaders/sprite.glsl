// A shape of light on a unit square: a GLOW, a RING or a FLARE.
#include "mesh.glsl"

#ifdef VERTEX
uniform float _FogReach;

out vec2 place;
out vec4 light;

void main() {
    Place();
    place = position.xy * 2.0;
    light = vec4(color.rgb, color.a * (1.0 - FogAmount(gl_Position.w / _FogReach)));
}
#endif

#ifdef FRAGMENT
in vec2 place;
in vec4 light;
out vec4 result;

void main() {
    float inside = max(1.0 - length(place), 0.0);
#if defined(RING)
    float band = max(1.0 - abs(inside - 0.1) * 10.0, 0.0);
    float shape = band * band + 0.25 * step(0.1, inside) * pow(1.0 - inside, 4.0);
#elif defined(FLARE)
    float streak = max(1.0 - abs(place.y) * 14.0, 0.0);
    float shape = pow(inside, 5.0) + streak * streak * inside * inside * 0.7;
#else
    float shape = inside * inside;
#endif
    result = vec4(light.rgb, light.a * shape);
}
#endif
