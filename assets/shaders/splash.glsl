// The game's name, drawn stroke by stroke over a horizon as _Progress goes from 0 to 1.
#include "screen.glsl"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform vec4 _Horizon;
uniform float _Progress;

// From one end to the other; a letter is 1 high and they stand 1.1 apart.
const vec4 strokes[20] = vec4[](
    vec4(0.0, 0.0, 0.0, 1.0), vec4(0.72, 1.0, 0.72, 0.0), vec4(0.0, 0.5, 0.72, 0.5),
    vec4(1.06, 0.0, 1.48, 1.0), vec4(1.48, 1.0, 1.9, 0.0), vec4(1.38, 0.28, 1.78, 0.28),
    vec4(2.24, 1.0, 2.24, 0.0), vec4(2.24, 0.0, 2.88, 0.0),
    vec4(3.9, 1.0, 3.42, 1.0), vec4(3.42, 1.0, 3.2, 0.78), vec4(3.2, 0.78, 3.2, 0.22), vec4(3.2, 0.22, 3.42, 0.0),
    vec4(3.42, 0.0, 3.9, 0.0),
    vec4(4.2, 1.0, 4.6, 0.48), vec4(5.0, 1.0, 4.6, 0.48), vec4(4.6, 0.48, 4.6, 0.0),
    vec4(5.32, 0.0, 5.32, 1.0), vec4(5.32, 1.0, 6.04, 0.0), vec4(6.04, 0.0, 6.04, 1.0),
    vec4(-0.6, -0.42, 6.64, -0.42));

void main() {
    float unit = min(targetSize.y * 0.14, targetSize.x * 0.09);
    vec2 place = (gl_FragCoord.xy - targetSize * 0.5) / unit + vec2(3.02, 0.3);
    place.x -= (place.y - 0.5) * 0.18;

    float gap = 9.0;
    int count = abs(place.y - 0.3) < 1.4 ? strokes.length() : 0;
    for (int i = 0; i < count; ++i) {
        float drawn = smoothstep(0.0, 0.22, _Progress - 0.03 - strokes[i].x * 0.03);
        vec2 stroke = (strokes[i].zw - strokes[i].xy) * drawn;
        vec2 offset = place - strokes[i].xy;
        float away = length(offset - stroke * clamp(dot(offset, stroke) / (dot(stroke, stroke) + 1e-6), 0.0, 1.0));
        gap = min(gap, away + (drawn > 0.0 ? 0.0 : 9.0) + (i == strokes.length() - 1 ? 0.035 : 0.0));
    }

    float core = clamp((0.045 - gap) * unit + 0.5, 0.0, 1.0);
    float halo = pow(max(1.0 - gap / 0.65, 0.0), 4.0);
    vec2 spread = (place - vec2(3.02, -0.42)) * vec2(0.2, place.y > -0.42 ? 0.5 : 1.6);
    vec3 air = _Horizon.rgb / (1.0 + 4.0 * dot(spread, spread));
    float fade = smoothstep(0.0, 0.12, _Progress) * smoothstep(1.0, 0.86, _Progress);
    result = vec4(mix(air + _Color.rgb * halo * 0.6, vec3(1.0), core) * fade, 1.0);
}
#endif
