// Near-black, with its markings in _Color. Lanes are one unit wide, and the markings repeat every five along z.
#include "mesh.glsl"

const float halfWidth = 2.0;
const float period = 5.0;

#ifdef VERTEX
out vec3 world;
out vec2 local;
out vec3 paint;

void main() {
    world = Place();
    local = position.xz;
    paint = color.rgb;
}
#endif

#ifdef FRAGMENT
uniform float _EmissionIntensity;

in vec3 world;
in vec2 local;
in vec3 paint;
out vec4 result;

#ifdef REFLECTIVE
uniform sampler2D _MainTex; // ripples the polish, and dulls it where it is bright
uniform sampler2D _ReflectionTex;
uniform float _ReflectionStrength;
uniform float _ReflectionBrightness;
uniform vec2 targetSize;
#endif

void main() {
    vec3 sight = world - eye.xyz;
    float away = length(sight);
    sight /= away;

    float along = abs(fract(local.y / period) - 0.5) * period;
    float lanes = Line(abs(fract(local.x + 0.5) - 0.5), 0.009) * step(abs(local.x), halfWidth - 0.5);
    float dashes = 0.3 + 0.7 * smoothstep(1.3, 1.1, along);
    float seams = Line(along - period * 0.5, 0.02) * max(1.0 - away * 0.03, 0.0);
    float marks = lanes * dashes * 0.55 + seams * 0.16;

    float grazing = 1.0 + sight.y;
    grazing *= grazing;
    vec3 shade = paint * (0.035 + marks * _EmissionIntensity) + SpotLight(world, vec3(0.0, 1.0, 0.0)) * (0.3 + marks);
#ifdef REFLECTIVE
    vec2 screen = gl_FragCoord.xy / targetSize;
    float rough = texture(_MainTex, local * vec2(0.12, 0.1)).r;
    float polish = 1.0 - 0.35 * rough;
    // A slight ripple, so that a reflection is never taken for the thing itself.
    screen.x += (rough - 0.5) * 0.09 / (away + 8.0);
    vec3 mirrored = texture(_ReflectionTex, vec2(screen.x, 1.0 - screen.y)).rgb * _ReflectionBrightness;
    shade += mirrored * (_ReflectionStrength * polish * (0.3 + 0.7 * grazing));
#else
    shade += horizon.rgb * (0.14 * grazing * grazing * grazing);
#endif
    result = vec4(mix(shade, SkyGradient(sight), FogAmount(away)), 1.0);
}
#endif
