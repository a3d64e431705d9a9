// Lays the blurred light over the image: in its own colours, and a little in the secondary one.
#include "screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _Overlay;
uniform vec4 _Color;
uniform float _Intensity;
uniform vec4 _Secondary;
uniform float _SecondaryIntensity;

void main() {
    vec3 light = texture(_Overlay, uv).rgb;
    vec3 halo = light * _Color.rgb * _Intensity + _Secondary.rgb * (Luminance(light) * _SecondaryIntensity);
    // What is bright already takes little, so that it keeps its colour and its detail.
    vec3 seen = Here(_MainTex);
    result = vec4(seen + halo * (1.0 - 0.85 * max(seen.r, max(seen.g, seen.b))), 1.0);
}
#endif
