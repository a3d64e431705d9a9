// The inputs of a shader that draws meshes.
#include "view.glsl"

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 faceColor; // a: how much the face glows by itself
layout(location = 3) in vec4 edges;     // distances to the face's sides
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 color;     // the material's _Color times the renderer's tint

vec3 ToWorld(vec4 local) {
    return vec3(dot(row0, local), dot(row1, local), dot(row2, local));
}

// Sets gl_Position and gives the place in the world.
vec3 Place() {
    vec3 world = ToWorld(vec4(position, 1.0));
    gl_Position = viewProjection * vec4(world, 1.0);
    return world;
}
#endif

#ifdef FRAGMENT
float NearestEdge(vec4 distances) {
    return min(min(distances.x, distances.y), min(distances.z, distances.w));
}

// How much of this pixel a line covers, `gap` away from its middle. Thinner than a pixel, it dims and stays smooth.
float Line(float gap, float halfWidth) {
    float pixel = fwidth(gap) + 1e-6;
    float drawn = max(halfWidth, pixel);
    return clamp((drawn - abs(gap)) / pixel + 0.5, 0.0, 1.0) * sqrt(halfWidth / drawn);
}
#endif
