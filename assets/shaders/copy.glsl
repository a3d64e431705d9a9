// The image as it is, stretched to fit.
#include "screen.glsl"

#ifdef FRAGMENT
void main() {
    result = vec4(texture(_MainTex, uv).rgb, 1.0);
}
#endif
