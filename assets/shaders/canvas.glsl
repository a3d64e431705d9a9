// The interface. Colours and the atlas are multiplied by their alpha.
#ifdef VERTEX
layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
uniform float atlasSide;
out vec2 uv;
flat out vec4 ink;

void main() {
    uv = texel / atlasSide;
    ink = color;
    gl_Position = vec4(pixel / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 uv;
flat in vec4 ink;
uniform sampler2D atlas;
out vec4 result;

void main() {
#ifdef TEXTURED
    result = texture(atlas, uv) * ink;
#else
    result = ink;
#endif
}
#endif
