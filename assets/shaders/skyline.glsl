// Far silhouettes that rise out of the haze on the horizon. The alpha of _Color fades them into the sky.
#include "mesh.glsl"

#ifdef VERTEX
out vec3 ray;
out vec4 face;
out vec3 edge;
out vec4 distances;

void main() {
    ray = Place() - eye.xyz;
    vec3 paint = faceColor.rgb * color.rgb;
    // Lit from the bright middle of the horizon.
    float lit = max(-normal.x * sign(position.x), 0.0) * 0.16 + max(normal.y, 0.0) * 0.05;
    face = vec4(mix(zenith.rgb * 0.6 + paint * (0.03 + lit), paint, faceColor.a), color.a);
    edge = mix(face.rgb, paint, 0.5);
    distances = edges;
}
#endif

#ifdef FRAGMENT
uniform float _EdgeWidth;
uniform float _HazeHeight; // as the sine of an angle

in vec3 ray;
in vec4 face;
in vec3 edge;
in vec4 distances;
out vec4 result;

void main() {
    vec3 direction = normalize(ray);
    float height = abs(direction.y) / _HazeHeight;
    float clear = 0.25 + 0.75 * height / (height + 0.5);
    vec3 shade = mix(face.rgb, edge, Line(NearestEdge(distances), _EdgeWidth));
    float depth = clamp(1.0 + direction.y * 4.0, 0.0, 1.0);
    result = vec4(mix(SkyGradient(direction), shade, clear * face.a * depth), 1.0);
}
#endif
