// Lit faces with bright edges. GLASS: added to the picture, and fading out in the fog. GHOST: can turn into a
// hologram. DISSOLVE: can burn away. YIELDING: a cube that makes way for the camera.
#include "mesh.glsl"

#ifdef VERTEX
uniform vec4 _EdgeColor; // a: how far the edges lean from the face's own colour to this one
uniform float _Emission;
uniform float _Shading;
uniform float _Gloss;
uniform float _EdgeGlow; // the strength of the light that an edge sheds on its face
uniform float _FogReach;
uniform float _Ghost;
uniform vec4 _GhostColor;

out vec3 face;
out vec3 edge;
out vec3 glow;
out vec4 distances;
#ifdef DISSOLVE
out vec2 pattern;
#endif

#ifdef YIELDING
// A cube that the ship has flown under would fill the screen. It shrinks to nothing between the ship and the camera.
vec3 PlaceClearOfCamera() {
    vec3 centre = ToWorld(vec4(0.0, 0.0, 0.0, 1.0));
    float atEyeLevel = smoothstep(0.55, 0.8, centre.y) * (1.0 - smoothstep(2.2, 2.5, centre.y));
    float inLine = 1.0 - smoothstep(1.1, 1.5, abs(centre.x - eye.x));
    float passed = 1.0 - smoothstep(1.5, 3.0, centre.z - eye.z);
    vec3 world = ToWorld(vec4(position * (1.0 - atEyeLevel * inLine * passed), 1.0));
    gl_Position = viewProjection * vec4(world, 1.0);
    return world;
}
#endif

void main() {
#ifdef YIELDING
    vec3 world = PlaceClearOfCamera();
#else
    vec3 world = Place();
#endif
    vec3 facing = normalize(ToWorld(vec4(normal, 0.0)));
    vec3 sight = normalize(world - eye.xyz);
    vec3 mirrored = reflect(sight, facing);

    vec3 light = ambient.rgb + SpotLight(world, facing);
    vec3 shine = vec3(0.0);
    for (int i = 0; i < 2; ++i) {
        light += lightColor[i].rgb * max(-dot(facing, lightDirection[i].xyz), 0.0);
        float glint = max(-dot(mirrored, lightDirection[i].xyz), 0.0);
        shine += lightColor[i].rgb * glint * glint * glint * glint;
    }
    vec3 paint = faceColor.rgb * color.rgb;
    face = mix(paint * (light * _Shading + _Emission) + shine * _Gloss, paint, faceColor.a);
    edge = mix(paint, _EdgeColor.rgb, _EdgeColor.a);
    glow = (paint + edge * 0.3) * _EdgeGlow;
#ifdef GHOST
    face = mix(face, _GhostColor.rgb * (0.12 + 0.1 * light), _Ghost);
    edge = mix(edge, _GhostColor.rgb, _Ghost);
    glow = mix(glow, _GhostColor.rgb * 0.25, _Ghost);
#endif

    float haze = FogAmount(gl_Position.w / _FogReach);
    glow *= (1.0 - haze) * color.a;
#ifdef GLASS
    face *= (1.0 - haze) * color.a;
    edge *= (1.0 - haze) * color.a;
#else
    vec3 air = SkyGradient(sight);
    face = mix(face, air, haze);
    edge = mix(edge, air, haze);
#endif
    distances = edges;
#ifdef DISSOLVE
    pattern = position.xz + position.y * 0.5;
#endif
}
#endif

#ifdef FRAGMENT
uniform float _EdgeWidth;
uniform float _GlowWidth;

in vec3 face;
in vec3 edge;
in vec3 glow;
in vec4 distances;
out vec4 result;

#ifdef DISSOLVE
uniform sampler2D _DissolveMap;
uniform vec4 _DissolveColor;
uniform float _DissolveAmount;
uniform float _DissolveWidth;
in vec2 pattern;
#endif

void main() {
    float gap = NearestEdge(distances);
    float near = clamp(1.0 - gap / _GlowWidth, 0.0, 1.0);
    vec3 shade = mix(face + glow * (near * near), edge, Line(max(gap, 0.0), _EdgeWidth));
#ifdef DISSOLVE
    float left = texture(_DissolveMap, pattern).r - _DissolveAmount * 1.01;
    if (left < 0.0)
        discard;
    shade = mix(_DissolveColor.rgb, shade, smoothstep(0.0, _DissolveWidth + 1e-4, left));
#endif
    result = vec4(shade, 1.0);
}
#endif
