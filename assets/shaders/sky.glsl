// The gradient, with clouds and stars that turn by _Rotation (degrees).
#include "view.glsl"

#ifdef VERTEX
uniform float _Rotation;

out vec3 ray;
out vec2 turned;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    ray = (screenToRay * vec4(corner, 1.0, 0.0)).xyz;
    float c = cos(radians(_Rotation));
    float s = sin(radians(_Rotation));
    turned = mat2(c, s, -s, c) * ray.xz;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _Clouds;
uniform vec4 _CloudColor;
uniform float _CloudScale;
uniform float _CloudCover;
uniform float _Wisps; // 0 for banks of cloud, 1 for thin veils
uniform float _Stars;
uniform float _Exposure;

in vec3 ray;
in vec2 turned;
out vec4 result;

float Star(vec3 direction) {
    vec3 place = direction * 46.0;
    vec3 chance = fract(floor(place) * vec3(0.1031, 0.1130, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yxx) * chance.zyx);
    vec3 offset = fract(place) - 0.2 - 0.6 * chance;
    float spark = max(1.0 - dot(offset, offset) * 60.0, 0.0);
    return spark * spark * chance.x * chance.y;
}

void main() {
    float shorten = inversesqrt(dot(ray, ray));
    vec3 direction = ray * shorten;
    vec3 dome = vec3(turned.x, ray.y, turned.y) * shorten;

    float noise = texture(_Clouds, dome.xz * (_CloudScale / (abs(dome.y) + 0.22))).r;
    noise = mix(noise, 1.0 - 2.6 * abs(noise - 0.5), _Wisps);
    float cloud = max(noise - 1.0 + _CloudCover, 0.0) / _CloudCover;
    float above = clamp(dome.y * 7.0 - 0.25, 0.0, 1.0);
    float mirrored = clamp(-dome.y * 2.0 - 0.08, 0.0, 0.22);

    vec3 detail = _CloudColor.rgb * (cloud * cloud * (above + mirrored)) + Star(dome) * _Stars * above;
    result = vec4(SkyGradient(direction) + detail * _Exposure, 1.0);
}
#endif
