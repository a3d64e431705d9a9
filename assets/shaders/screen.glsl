// What the full-screen passes share: the vertex stage, and the image that comes in.
#ifdef VERTEX
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec2 sourceSize;
uniform vec2 targetSize;

in vec2 uv;
out vec4 result;

// Unfiltered, which is cheaper, from an image of the target's size.
vec3 Here(sampler2D image) {
    return texelFetch(image, ivec2(gl_FragCoord.xy), 0).rgb;
}

// The mean of four readings, each that many source pixels away on both axes.
vec3 Box(float reach) {
    vec4 offset = vec4(1.0, 1.0, -1.0, -1.0) * reach / sourceSize.xyxy;
    return 0.25 * (texture(_MainTex, uv + offset.xy).rgb + texture(_MainTex, uv + offset.zy).rgb +
                   texture(_MainTex, uv + offset.xw).rgb + texture(_MainTex, uv + offset.zw).rgb);
}

float Luminance(vec3 color) {
    return dot(color, vec3(0.3, 0.59, 0.11));
}
#endif
