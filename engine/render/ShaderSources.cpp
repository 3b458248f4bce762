#include "engine/render/ShaderSources.h"

#include <initializer_list>

namespace engine {
namespace {

// Fog and the trip from scene light to display values, with the grade, vignette and film grain,
// shared by every shaded pass. Finishing here rather than in a separate full-screen pass saves a
// whole read and write of the screen, which software rasterisers feel most.
constexpr const char* kShading = R"(
uniform vec3 uCameraPos;
uniform int uFogMode;      // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogColor;
uniform vec3 uFogParams;   // start, 1 / (end - start), density
uniform vec4 uGrade;       // exposure, saturation, vignette, grain
uniform vec3 uTarget;      // 1 / width and 1 / height of the buffer drawn into, seconds for the grain
// The player's brightness as the display exponent less one, so a program that never sets it
// (0) shows the picture as graded.
uniform float uBrightnessBias;

// Software rasterisers run square roots and divisions exactly, and they are the slowest
// instructions there are. This stand-in (one Newton step from a bit-level guess) is within 0.2 %,
// less than 8-bit colour shows.
float InvSqrt(float x) {
    float y = intBitsToFloat(0x5f375a86 - (floatBitsToInt(x) >> 1));
    return y * (1.5 - 0.5 * x * y * y);
}
vec3 InvSqrt(vec3 x) {
    vec3 y = intBitsToFloat(0x5f375a86 - (floatBitsToInt(x) >> 1));
    return y * (1.5 - 0.5 * x * y * y);
}

// The lit shader fixes the mode at compile time (FOG_MODE), so only its own formula is run.
#ifndef FOG_MODE
#define FOG_MODE uFogMode
#endif
// The lit shader leaves the player's brightness curve out of its build while the curve is flat:
// software rasterisers pay a pow on every pixel even for a branch no pixel takes. The other
// passes (small on screen) keep the branch.
#ifndef BRIGHTNESS
#define BRIGHTNESS 1
#endif

float FogAmount(float distance) {
    float past = max(distance - uFogParams.x, 0.0);
    if (FOG_MODE == 1) return clamp(past * uFogParams.y, 0.0, 1.0);
    if (FOG_MODE == 2) return 1.0 - exp(-uFogParams.z * past);
    if (FOG_MODE == 3) { float k = uFogParams.z * past; return 1.0 - exp(-k * k); }
    return 0.0;
}

float Hash(vec2 p) {
    p = fract(p * vec2(443.897, 441.423));
    p += dot(p, p.yx + 19.19);
    return fract((p.x + p.y) * p.x);
}

// Darker towards the corners of the screen.
vec3 Vignette(vec3 c) {
    vec2 uv = gl_FragCoord.xy * uTarget.xy - 0.5;
    return c * (1.0 - uGrade.z * dot(uv, uv) * 2.0);
}

// Scene light to display: grade, a fitted filmic curve (deep blacks, soft highlights), gamma 2,
// the vignette and film grain. `grain` is 0 for blended effects, which would stack it.
vec3 Finish(vec3 c, float grain) {
    c = mix(vec3(dot(c, vec3(0.299, 0.587, 0.114))), c, uGrade.y) * uGrade.x;
    // The curve's three divisions as one; each denominator is at least 0.1.
    vec3 num = c * (2.51 * c + 0.03);
    vec3 den = c * (2.43 * c + 0.59) + 0.14;
    c = clamp(num * den.yzx * den.zxy / (den.x * den.y * den.z), 0.0, 1.0);
    c = Vignette(c * InvSqrt(max(c, 1e-12)));
#if BRIGHTNESS
    if (uBrightnessBias != 0.0) c = pow(max(c, vec3(0.0)), vec3(1.0 + uBrightnessBias));
#endif
    return c + (Hash(gl_FragCoord.xy + fract(uTarget.z * 7.31) * 131.7) - 0.5) * uGrade.w * grain;
}
)";

constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;   // one object per instance from here on
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec3 aNormal0;
layout(location = 8) in vec3 aNormal1;
layout(location = 9) in vec3 aNormal2;
layout(location = 10) in ivec4 aLights0;  // indices into the frame's lights
layout(location = 11) in ivec4 aLights1;
uniform mat4 uViewProjection;
uniform vec2 uTiling;
uniform int uWorldMapping;
// The depth pre-pass runs this same shader: both must land on exactly the same depths.
invariant gl_Position;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
#if LIGHTS > 0
// The frame's lights, and after them (at MAX_LIGHTS) a black one that pads an object's list.
uniform vec4 uLightPosRange[MAX_LIGHTS + 1];  // position, range
uniform vec4 uLightColor[MAX_LIGHTS + 1];     // colour * intensity, cosine of the half cone (-2: all round)
uniform vec3 uLightDir[MAX_LIGHTS + 1];       // travel direction
// The object's own lights, looked up once per vertex rather than once per pixel.
flat out vec4 vLightPos[LIGHTS];   // position, 1 / range^2
flat out vec4 vLightColor[LIGHTS];
flat out vec4 vLightDir[LIGHTS];   // travel direction, 1 / width of the cone's soft edge (cosine)
#endif
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
    // World mapping projects along the face's main axis; faces are flat, so per vertex is exact.
    vec3 a = abs(vNormal);
    vec2 projected = (a.y >= a.x && a.y >= a.z) ? world.xz : (a.x >= a.z ? world.zy : world.xy);
    vUv = (uWorldMapping == 1 ? projected : aUv) * uTiling;
#if LIGHTS > 0
    for (int i = 0; i < LIGHTS; ++i) {
        int k = i < 4 ? aLights0[i] : aLights1[i - 4];
        k = clamp(k, 0, MAX_LIGHTS);
        vLightPos[i] = vec4(uLightPosRange[k].xyz, 1.0 / (uLightPosRange[k].w * uLightPosRange[k].w));
        vLightColor[i] = uLightColor[k];
        float outer = uLightColor[k].w;
        vLightDir[i] = vec4(uLightDir[k], 4.0 / max(1.0 - outer, 1e-4));
    }
#endif
    gl_Position = uViewProjection * world;
}
)";

// Software rasterisers run both sides of every branch and each loop at least once, so this shader
// has none that depend on the pixel: the light and sun counts, the fog formula and unlit are fixed
// per build, and each draw uses the build that fits it exactly.
constexpr const char* kLitFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
#if LIGHTS > 0
flat in vec4 vLightPos[LIGHTS];
flat in vec4 vLightColor[LIGHTS];
flat in vec4 vLightDir[LIGHTS];
#endif
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform vec2 uSpecular;    // strength, shininess
uniform vec3 uAmbient;
#if SUNS > 0
uniform vec3 uSunDir[SUNS];           // towards the light
uniform vec3 uSunColor[SUNS];
#endif
out vec4 oColor;

// Highlights use Schlick's rational stand-in for pow(n.h, shininess): n.h / (s - (s - 1) n.h).
// With n.h written as a / |l + v| that is a / spread, and `spread` is what this returns
// (never below |l + v|), so each light's highlight costs one division, shared with its falloff.
float Spread(float a, float ldv) {
    float q = max(2.0 + 2.0 * ldv, 1e-8);  // |l + v|^2
    return uSpecular.y * q * InvSqrt(q) - (uSpecular.y - 1.0) * a;
}

void main() {
    vec4 texel = texture(uTexture, vUv);
    // Textures hold display values; squaring brings them back to light (the inverse of Finish).
    vec4 albedo = vec4(texel.rgb * texel.rgb, texel.a) * uColor;
    vec3 toEye = uCameraPos - vWorldPos;
    float eye2 = max(dot(toEye, toEye), 1e-8);
    float invEye = InvSqrt(eye2);
#if UNLIT
    vec3 c = albedo.rgb;
#else
    vec3 n = vNormal * InvSqrt(max(dot(vNormal, vNormal), 1e-8));
    n = gl_FrontFacing ? n : -n;
    vec3 v = toEye * invEye;
    float ndv = dot(n, v);
    vec3 c = albedo.rgb * uAmbient * (0.8 + 0.2 * n.y);
    // Diffuse and highlights are summed first and tinted once: fewer operations per light.
    vec3 diffuse = vec3(0.0), shine = vec3(0.0);
#if SUNS > 0
    for (int i = 0; i < SUNS; ++i) {
        vec3 l = uSunDir[i];
        float ndl = dot(n, l);
        float a = max(ndl + ndv, 0.0);  // n.(l + v)
        vec3 radiance = uSunColor[i] * max(ndl, 0.0);
        diffuse += radiance;
        shine += radiance * (a / max(Spread(a, dot(l, v)), 1e-8));
    }
#endif
#if LIGHTS > 0
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 toLight = vLightPos[i].xyz - vWorldPos;
        float d2 = max(dot(toLight, toLight), 1e-8);
        vec3 l = toLight * InvSqrt(d2);
        float x2 = d2 * vLightPos[i].w;
        float window = clamp(1.0 - x2 * x2, 0.0, 1.0);
        // Point lights come with a cone of cosine -2, which this factor always clamps to 1.
        float cone = clamp((dot(-l, vLightDir[i].xyz) - vLightColor[i].w) * vLightDir[i].w, 0.0, 1.0);
        float ndl = dot(n, l);
        float a = max(ndl + ndv, 0.0);
        float spread = Spread(a, dot(l, v));
        // Falloff 1 / (1 + d^2) and the highlight's 1 / spread in one division.
        float r = 1.0 / max((1.0 + d2) * spread, 1e-8);
        vec3 radiance = vLightColor[i].rgb * (window * window * cone * max(ndl, 0.0));
        diffuse += radiance * (spread * r);
        shine += radiance * (a * r);
    }
#endif
    c += albedo.rgb * diffuse + uSpecular.x * shine;
#endif
    c += uEmissive;
    c = mix(c, uFogColor, FogAmount(eye2 * invEye));
    oColor = vec4(Finish(c, 1.0), albedo.a);
}
)";

// Turns a corner within the sprite's plane, scales it by the size and lays it out along uRight and
// uUp, so those two vectors alone decide which way the sprite faces. A quarter turn takes corner
// (0.5, 0.5) to (-0.5, 0.5). The UV comes from the corner before turning, so the picture turns
// with the quad; adding 0.5 maps corners of -0.5..0.5 to 0..1.
constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aPositionSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aRotation;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorldPos;
void main() {
    float c = cos(aRotation), s = sin(aRotation);
    vec2 r = vec2(c * aCorner.x - s * aCorner.y, s * aCorner.x + c * aCorner.y) * aPositionSize.w;
    vWorldPos = aPositionSize.xyz + uRight * r.x + uUp * r.y;
    vUv = aCorner + 0.5;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(vWorldPos, 1.0);
}
)";

// Sprite colours are squared to linear light before tinting, as in the lit shader: 0.5 becomes
// 0.25. The additive branch multiplies opacity and fog into the colour and writes alpha 1: opacity
// 0.5 in fog of 0.2 leaves a factor of 0.4. The other branch leaves alpha to the blending and
// passes grain 0, so overlapping sprites do not pile up noise.
constexpr const char* kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorldPos;
uniform sampler2D uSprite;
uniform int uAdditive;
out vec4 oColor;
void main() {
    vec4 texel = texture(uSprite, vUv);
    vec4 c = vec4(texel.rgb * texel.rgb, texel.a) * vColor;
    float fog = FogAmount(distance(vWorldPos, uCameraPos));
    if (uAdditive == 1) {
        // Light added on top of the finished picture, so it skips the tone curve (which would lift
        // each faint spark to grey); fog swallows it rather than tinting it.
        oColor = vec4(Vignette(sqrt(c.rgb)) * c.a * (1.0 - fog), 1.0);
    } else {
        oColor = vec4(Finish(mix(c.rgb, uFogColor, fog), 0.0), c.a);
    }
}
)";

// Shared by the ribbons and the debug lines. Positions arrive in world space, so there is no model
// matrix, and vWorldPos is what the ribbon's fog distance is measured from.
constexpr const char* kColorVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec3 vWorldPos;
void main() {
    vColor = aColor;
    vWorldPos = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Fog is mixed in before Finish because both colours are still linear light there. With
// exponential fog of density 0.05, a point 20 m past the start is fogged by 1 - exp(-1), about
// 0.63. Finish then takes a grey of 1.0, at exposure 1, to 2.54 / 3.16, about 0.80, and its square
// root gives 0.90 on screen before vignette and grain.
constexpr const char* kLineFragment = R"(
in vec4 vColor;
in vec3 vWorldPos;
out vec4 oColor;
void main() {
    oColor = vec4(Finish(mix(vColor.rgb, uFogColor, FogAmount(distance(vWorldPos, uCameraPos))), 1.0), vColor.a);
}
)";

// Writes the colour untouched, so debug colours are display values and look the same at any
// distance, exposure or fog.
constexpr const char* kDebugFragment = R"(
in vec4 vColor;
in vec3 vWorldPos;
out vec4 oColor;
void main() { oColor = vColor; }
)";

// One triangle that covers the screen, at the far plane.
constexpr const char* kScreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The sky behind everything: drawn after opaque things, it only touches pixels nothing covered.
constexpr const char* kBackgroundFragment = R"(
in vec2 vUv;
uniform vec3 uBackground;  // linear
out vec4 oColor;
void main() { oColor = vec4(Finish(uBackground, 1.0), 1.0); }
)";

// With FXAA, dir runs along the edge, across the change in brightness. For dark upper and bright
// lower samples (0, 0, 1, 1) it starts as (2, 0); reduce is 0.0625, so it grows to 32 and is
// clamped to 8 texels. The result a then averages samples 1.33 texels to either side, and b adds
// samples 4 texels out. If b is darker or brighter than all five first samples, it has reached
// past the edge and a is used instead. In flat areas dir is 0 and the centre colour comes back;
// the 1/128 floor avoids dividing by zero in black. Without FXAA one filtered fetch does the
// scaling.
constexpr const char* kUpscaleFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 oColor;

#ifdef FXAA
const vec3 kLuma = vec3(0.299, 0.587, 0.114);

vec3 Sample(vec2 offset) { return texture(uScene, vUv + offset * uTexel).rgb; }

// Edge smoothing from the luminance of the four diagonal neighbours.
vec3 Smoothed() {
    vec3 nw = Sample(vec2(-1.0, -1.0)), ne = Sample(vec2(1.0, -1.0));
    vec3 sw = Sample(vec2(-1.0, 1.0)), se = Sample(vec2(1.0, 1.0)), m = Sample(vec2(0.0));
    float lnw = dot(nw, kLuma), lne = dot(ne, kLuma), lsw = dot(sw, kLuma), lse = dot(se, kLuma);
    float lm = dot(m, kLuma);
    float lo = min(lm, min(min(lnw, lne), min(lsw, lse)));
    float hi = max(lm, max(max(lnw, lne), max(lsw, lse)));
    vec2 dir = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
    float reduce = max((lnw + lne + lsw + lse) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -8.0, 8.0);
    vec3 a = 0.5 * (Sample(dir * (1.0 / 3.0 - 0.5)) + Sample(dir * (2.0 / 3.0 - 0.5)));
    vec3 b = 0.5 * a + 0.25 * (Sample(dir * -0.5) + Sample(dir * 0.5));
    float lb = dot(b, kLuma);
    return (lb < lo || lb > hi) ? a : b;
}
#else
vec3 Smoothed() { return texture(uScene, vUv).rgb; }
#endif

void main() { oColor = vec4(Smoothed(), 1.0); }
)";

constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// UI colours are display values already: no light, no tone curve.
constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uKind;  // 0 colour only, 1 sprite, 2 glyph coverage
out vec4 oColor;
void main() {
    if (uKind == 1) {
        // Sprites are stored bottom row first; the list's v runs from the top.
        oColor = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)) * vColor;
    } else if (uKind == 2) {
        oColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
    } else {
        oColor = vColor;
    }
}
)";

std::string Compose(std::initializer_list<const char*> parts, const std::string& defines = "") {
    std::string source = std::string(kGlslVersion) + "\n";
    source += "#define MAX_LIGHTS " + std::to_string(kMaxFrameLights) + "\n";
    source += defines;
    for (const char* part : parts) source += part;
    return source;
}

}  // namespace

ShaderSource LitShader(const LitOptions& options) {
    const std::string defines = "#define LIGHTS " + std::to_string(options.unlit ? 0 : options.lights) +
                                "\n#define SUNS " + std::to_string(options.unlit ? 0 : options.suns) +
                                "\n#define UNLIT " + std::to_string(options.unlit ? 1 : 0) +
                                "\n#define FOG_MODE " + std::to_string(static_cast<int>(options.fog)) +
                                "\n#define BRIGHTNESS " + std::to_string(options.brightness ? 1 : 0) + "\n";
    return {Compose({kLitVertex}, defines), Compose({kShading, kLitFragment}, defines)};
}
ShaderSource DepthShader() {
    // The lit vertex shader unchanged (so depths match to the bit), and nothing to shade.
    return {Compose({kLitVertex}, "#define LIGHTS 0\n"), Compose({"void main() {}\n"})};
}
ShaderSource ParticleShader() {
    return {Compose({kParticleVertex}), Compose({kShading, kParticleFragment})};
}
ShaderSource LineShader() {
    return {Compose({kColorVertex}), Compose({kShading, kLineFragment})};
}
ShaderSource DebugLineShader() {
    return {Compose({kColorVertex}), Compose({kDebugFragment})};
}
ShaderSource BackgroundShader() {
    return {Compose({kScreenVertex}), Compose({kShading, kBackgroundFragment})};
}
ShaderSource UpscaleShader(bool fxaa) {
    return {Compose({kScreenVertex}), Compose({fxaa ? "#define FXAA 1\n" : "", kUpscaleFragment})};
}

ShaderSource UiShader() {
    return {Compose({kUiVertex}), Compose({kUiFragment})};
}

}  // namespace engine
