#pragma once
// GLSL 3.30 sources of the renderer's programs.

namespace tank::shaders {

/// Lambert lighting from one directional light with a filtered shadow map, plus ambient; output is linear. Each
/// instance brings its model matrix, normal matrix and colour (GlInstances).
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec3 aBaseColor;
uniform mat4 uViewProjection;
uniform mat4 uShadowViewProjection;
uniform float uNormalOffset;
out vec3 vNormal;
out vec4 vShadowPosition;
flat out vec3 vBaseColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vNormal = aNormalMatrix * aNormal;
    vBaseColor = aBaseColor;
    // Looking the shadow up a little off the surface keeps it from shadowing itself.
    vShadowPosition = uShadowViewProjection * vec4(world.xyz + normalize(vNormal) * uNormalOffset, 1.0);
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vShadowPosition;
flat in vec3 vBaseColor;
uniform vec3 uAmbient;
uniform vec3 uLightColor;
uniform vec3 uToLight;
uniform bool uShadows;
uniform sampler2DShadow uShadowMap;
out vec4 outColor;
float Lit() {
    if (!uShadows) return 1.0;
    vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
    if (p.z > 1.0) return 1.0;
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) sum += textureLod(uShadowMap, vec3(p.xy + vec2(x, y) * texel, p.z), 0.0);
    return sum / 9.0;
}
void main() {
    float diffuse = max(dot(normalize(vNormal), uToLight), 0.0);
    vec3 light = uAmbient + uLightColor * diffuse * Lit();
    outColor = vec4(vBaseColor * light, 1.0);
}
)";

/// Depth only, from the light.
inline constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uShadowViewProjection;
void main() { gl_Position = uShadowViewProjection * aModel * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

/// Scales the 3D view up to the window with one triangle that covers it, encoding linear colour as sRGB.
inline constexpr const char* kUpscaleVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUpscaleFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 outColor;
vec3 Encode(vec3 linear) {
    linear = clamp(linear, 0.0, 1.0);
    return mix(linear * 12.92, 1.055 * pow(linear, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, linear));
}
void main() { outColor = vec4(Encode(texture(uScene, vUv).rgb), 1.0); }
)";

/// Screen-space overlay (the UI): pixel positions, one texture times the vertex colour, blended over the image.
/// Alpha textures are bound with a swizzle that reads them as white with that alpha.
inline constexpr const char* kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = vColor * texture(uTexture, vUv); }
)";

// Lines and particles: unlit, premultiplied colour, soft round quads.
inline constexpr const char* kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aCorner;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vCorner;
void main() {
    vColor = aColor;
    vCorner = aCorner;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kEffectFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vCorner;
out vec4 outColor;
// Full at the centre, falling smoothly to nothing at the quad's inscribed circle; a ribbon's corner is 0 throughout.
void main() { outColor = vColor * smoothstep(0.0, 1.0, 1.0 - dot(vCorner, vCorner)); }
)";

}  // namespace tank::shaders
