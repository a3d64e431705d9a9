// An earlier frame shows through wherever it was brighter.
#include "screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _Present;
uniform float _Alpha;

void main() {
    vec3 present = Here(_Present);
    result = vec4(mix(present, max(present, texture(_MainTex, uv).rgb), _Alpha), 1.0);
}
#endif
