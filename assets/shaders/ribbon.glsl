// A strip of light: brightest along the first side of each four-sided face, and gone at the opposite one. The face's
// glow is the strength of the sharp line on that side.
#include "mesh.glsl"

#ifdef VERTEX
out vec4 light;
out vec3 across; // the distance from the bright side, the same as a share of the strip's width, the distance ahead

void main() {
    Place();
    light = vec4(faceColor.rgb * color.rgb * color.a, faceColor.a);
    across = vec3(edges.x, edges.x / (edges.x + edges.z), gl_Position.w);
}
#endif

#ifdef FRAGMENT
uniform float _LineWidth;
uniform float _Halo;
uniform float _FogReach;

in vec4 light;
in vec3 across;
out vec4 result;

void main() {
    float near = clamp(1.0 - across.y, 0.0, 1.0);
    float line = Line(across.x, _LineWidth) * light.a;
    vec3 shade = light.rgb * (near * near * near * _Halo + line) + line * dot(light.rgb, vec3(0.07));
    result = vec4(shade, 1.0 - FogAmount(across.z / _FogReach));
}
#endif
