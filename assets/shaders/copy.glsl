// The image as it is, stretched to fit.
#include "screen.glsl"

#ifdef FRAGMENT
void main() {
#ifdef SAME_SIZE
    result = vec4(Here(_MainTex), 1.0);
#else
    result = vec4(texture(_MainTex, uv).rgb, 1.0);
#endif
}
#endif
