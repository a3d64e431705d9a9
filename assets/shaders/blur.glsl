// Pass 0 goes down a chain of ever smaller images, pass 1 adds each back to the one before it.
#include "screen.glsl"

#ifdef FRAGMENT
uniform float _Spread; // the share of a smaller image that reaches the larger

void main() {
#if PASS == 0
    result = vec4(Box(1.0), 1.0);
#else
    result = vec4(Box(0.5), _Spread);
#endif
}
#endif
