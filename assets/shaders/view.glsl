// What every shader of the 3-D scene knows; ViewBlock fills it.
layout(std140) uniform View {
    mat4 viewProjection;
    mat4 screenToRay;
    vec4 eye;           // w: seconds
    vec4 eyeRight;      // w: the height of a pixel at a distance of 1
    vec4 eyeUp;
    vec4 fog;           // start, 1 / length
    vec4 horizon;
    vec4 zenith;
    vec4 ambient;
    vec4 lightDirection[2];
    vec4 lightColor[2];
    vec4 spotPosition;  // w: 1 / range
    vec4 spotDirection; // w: the cosine of half the cone
    vec4 spotColor;
};

// The sky without its stars and clouds, and so the colour of fog. It is brightest straight ahead, and below the
// horizon it is its own dim reflection.
vec3 SkyGradient(vec3 direction) {
    float height = max(direction.y, -3.5 * direction.y);
    float glow = 1.0 / (1.0 + height * (5.0 + 30.0 * height));
    float ahead = 0.55 + 0.45 / (1.0 + 9.0 * direction.x * direction.x);
    return mix(zenith.rgb * clamp(1.0 + 4.0 * direction.y, 0.45, 1.0), horizon.rgb, glow * ahead);
}

float FogAmount(float distanceAhead) {
    return smoothstep(0.0, 1.0, (distanceAhead - fog.x) * fog.y);
}

vec3 SpotLight(vec3 place, vec3 normal) {
    vec3 ray = place - spotPosition.xyz;
    float reach = length(ray);
    ray /= max(reach, 1e-3);
    float cone = clamp((dot(ray, spotDirection.xyz) - spotDirection.w) / (1.0001 - spotDirection.w), 0.0, 1.0);
    return spotColor.rgb * (cone * cone * max(1.0 - reach * spotPosition.w, 0.0) * step(dot(ray, normal), 0.0));
}
