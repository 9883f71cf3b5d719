// What a fragment costs on the machine's OpenGL (Mesa's software rasteriser
// here): the same full-screen quads (1280x720, textured, normal blending in
// the blend unit) drawn through each of the game's fragment programs and
// through the least program that gives the sprite's result (texture times
// vertex colour). Each program comes twice: the OpenGL back-end's own text
// (tools/content/shaders/NAME.fsh) and the Direct3D-shaped back-end's
// (NAME_d3d.fsh) as that back-end's translator hands it to OpenGL. The
// figures are nanoseconds of the whole draw (glFinish) per fragment, in
// wall time and in the CPU time of all the process's threads (set against
// the least program's by the reader); the least program and the
// sprite's also with bilinear sampling; run under xvfb-run (a 1280x720x24
// screen), pinned (taskset), with LP_NUM_THREADS as the program ships (4).
// RK_SHADER_TEXT=1 prints each program's text once.
//
// The "state/" cases draw one picture 1:1 (a 1280x720 texture, every pixel
// centre on a texel centre) and change one thing at a time against the
// state the rasteriser can draw on its span path (a B8G8R8A8 texture and
// target, nearest, clamped, normal blend, the quad as two triangles): the
// program, the filter, the wrap, the texture's and the target's storage
// (R8G8B8A8 or B8G8R8A8, the window), the blend, and the geometry (the same
// rectangle as a fan of four triangles, or a 256x256 tile repeated). Run
// again with LP_PERF=no_rast_linear to see what the span path saves: the
// same draws then go pixel by pixel. The device's sampler object on unit 0
// is unbound, so that the textures' own filter and wrap are the ones used.
// Each case also gives the pixel one draw over a cleared target leaves at
// (300, 200), its channels as r, g, b, a: a road that draws wrong shows.
#include "bench/support/DeviceWindow.h"
#include "platform/d3d9/HlslTranslator.h"

#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace d3d9;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kQuadsPerFrame = 4;

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string ShaderFolder()
{
    std::string file = __FILE__;
    const size_t slash = file.rfind('/');
    return (slash == std::string::npos ? std::string(".") : file.substr(0, slash)) + "/../tools/content/shaders/";
}

std::string ReadShader(const std::string& name)
{
    std::ifstream in(ShaderFolder() + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The least program: what the sprite program must give, nothing else.
constexpr const char* kLeastFragment = R"(#version 120
uniform sampler2D uniform_Texture;
varying vec2 v_UV;
varying vec4 v_Color;
void main() { gl_FragColor = texture2D(uniform_Texture, v_UV) * v_Color; }
)";

// The least program in the translated programs' dialect (GLSL 3.30, its
// own output).
constexpr const char* kLeast330Fragment = R"(#version 330
uniform sampler2D uniform_Texture;
in vec2 v_UV;
in vec4 v_Color;
out vec4 colour;
void main() { colour = texture(uniform_Texture, v_UV) * v_Color; }
)";

// The least program with the texture coordinates in an input of four
// components of their own: no other input shares their slot.
constexpr const char* kLeastOwnSlotFragment = R"(#version 120
uniform sampler2D uniform_Texture;
varying vec4 v_UV4;
varying vec4 v_Color;
void main() { gl_FragColor = texture2D(uniform_Texture, v_UV4.xy) * v_Color; }
)";

// One vertex program for every fragment program: it writes the varyings
// under the names both back-ends' fragment programs read.
std::string VertexFor(const std::string& fragment, bool translated)
{
    if (!translated && fragment.rfind("#version 330", 0) == 0)
        return "#version 330\nlayout(location = 0) in vec2 in_Position;\nlayout(location = 1) in vec2 in_UV;\n"
               "layout(location = 2) in vec4 in_Color;\nout vec2 v_UV;\nout vec4 v_Color;\n"
               "void main() { gl_Position = vec4(in_Position, 0.0, 1.0); v_UV = in_UV; v_Color = in_Color; }\n";
    if (!translated)
        return "#version 120\nattribute vec2 in_Position;\nattribute vec2 in_UV;\nattribute vec4 in_Color;\n"
               "varying vec2 v_UV;\nvarying vec4 v_UV4;\nvarying vec4 v_Color;\n"
               "void main() { gl_Position = vec4(in_Position, 0.0, 1.0); v_UV = in_UV; v_UV4 = vec4(in_UV, 0.0, 1.0);\n"
               "    v_Color = in_Color; }\n";
    // The translated program reads its inputs by semantic name: every
    // "in" it declares is written from the attributes.
    std::string vertex =
        "#version 330\nlayout(location = 0) in vec2 in_Position;\n"
        "layout(location = 1) in vec2 in_UV;\nlayout(location = 2) in vec4 in_Color;\n";
    std::string body;
    std::istringstream lines(fragment);
    for (std::string line; std::getline(lines, line);) {
        const size_t in = line.find("in ");
        if (line.rfind("in ", 0) != 0 && line.find(" in ") == std::string::npos) continue;
        if (in == std::string::npos || line.find(';') == std::string::npos) continue;
        std::istringstream words(line.substr(line.find("in ") + 3));
        std::string type;
        std::string name;
        words >> type >> name;
        if (!name.empty() && name.back() == ';') name.pop_back();
        const std::string prefix = line.substr(0, line.find("in "));
        vertex += prefix + "out " + type + " " + name + ";\n";
        body += "    " + name + " = " +
                (type == "vec2"   ? "in_UV"
                 : type == "vec4" ? "in_Color"
                                  : type + "(0.0)") +
                ";\n";
    }
    return vertex + "void main() {\n    gl_Position = vec4(in_Position, 0.0, 1.0);\n" + body + "}\n";
}

GLuint Compile(GLenum stage, const std::string& text, std::string& errors)
{
    GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        errors += log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Where a texture's or a target's pixels are: the 256x256 tile (sized
// R8G8B8A8, repeated over the screen), a 1280x720 picture or target stored
// R8G8B8A8 or B8G8R8A8, the window's back buffer.
enum class Storage { Tile, Rgba, Bgra, Window };
enum class Blend { None, Normal, Add, Subtract };
// The tile repeated 5 x 2.8 times, the 1:1 picture as two triangles, the
// same rectangle as a fan of four.
enum class Geometry { Tiled, Quad, Fan };

struct DrawState {
    Storage texture = Storage::Tile;
    Storage target = Storage::Rgba;
    bool linear = false;
    bool repeat = true;
    Blend blend = Blend::Normal;
    Geometry geometry = Geometry::Tiled;
};

// The window's OpenGL context (made by the Direct3D-shaped device, which is
// not used further), a 1280x720 target, a texture and the quad.
class Stage {
public:
    static Stage* Get()
    {
        static Stage* stage = [] {
            auto* made = new Stage();
            if (made->Start()) return made;
            std::fprintf(stderr, "shader cost: no display or OpenGL context\n");
            return static_cast<Stage*>(nullptr);
        }();
        return stage;
    }

    bool Start()
    {
        if (!window_.Open("ShaderCostBench", kWidth, kHeight)) return false;

        glGenTextures(1, &target_);
        glBindTexture(GL_TEXTURE_2D, target_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
        // The same target stored B8G8R8A8: an unsized format with the
        // data's order B, G, R, A.
        glGenTextures(1, &bgraTarget_);
        glBindTexture(GL_TEXTURE_2D, bgraTarget_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &bgraFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, bgraFramebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, bgraTarget_, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glViewport(0, 0, kWidth, kHeight);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_CULL_FACE);

        // A 256x256 picture with every alpha, sampled once per texel.
        std::vector<uint8_t> texels(256 * 256 * 4);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                uint8_t* p = &texels[static_cast<size_t>((y * 256 + x) * 4)];
                p[0] = static_cast<uint8_t>(x);
                p[1] = static_cast<uint8_t>(y);
                p[2] = static_cast<uint8_t>(x ^ y);
                p[3] = static_cast<uint8_t>((x + y) / 2);
            }
        // The device keeps a sampler object on each unit, whose state
        // would stand in for the textures' own: none on unit 0.
        glBindSampler(0, 0);
        glActiveTexture(GL_TEXTURE0);
        glGenTextures(1, &picture_);
        glBindTexture(GL_TEXTURE_2D, picture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);

        // A 1280x720 picture of the same kind, stored R8G8B8A8 (a sized
        // format) and B8G8R8A8 (unsized, the data in that order).
        std::vector<uint8_t> large(static_cast<size_t>(kWidth) * kHeight * 4);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                uint8_t* p = &large[static_cast<size_t>((y * kWidth + x) * 4)];
                p[0] = static_cast<uint8_t>(x);
                p[1] = static_cast<uint8_t>(y);
                p[2] = static_cast<uint8_t>(x ^ y);
                p[3] = static_cast<uint8_t>(((x + y) / 2) | 0x40);
            }
        glGenTextures(1, &rgbaPicture_);
        glBindTexture(GL_TEXTURE_2D, rgbaPicture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, large.data());
        for (size_t i = 0; i < large.size(); i += 4) std::swap(large[i], large[i + 2]);
        glGenTextures(1, &bgraPicture_);
        glBindTexture(GL_TEXTURE_2D, bgraPicture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE, large.data());
        for (const GLuint picture : {rgbaPicture_, bgraPicture_}) {
            glBindTexture(GL_TEXTURE_2D, picture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        }
        glBindTexture(GL_TEXTURE_2D, picture_);

        // Two triangles over the target: position, texel coordinates (one
        // texel a pixel), colour.
        const float u = kWidth / 256.0f;
        const float v = kHeight / 256.0f;
        const float quad[] = {-1, -1, 0, 0, 1, 1, 1, 0.9f, 1, -1, u, 0, 1, 1, 1, 0.9f, 1,  1, u, v, 1, 1, 1, 0.9f,
                              -1, -1, 0, 0, 1, 1, 1, 0.9f, 1, 1,  u, v, 1, 1, 1, 0.9f, -1, 1, 0, v, 1, 1, 1, 0.9f};
        // The 1:1 rectangle as two triangles, then as a fan of four
        // around its centre (the same pixels, none of the triangles a
        // half of a rectangle).
        const float c = 0.9f;
        const float once[] = {-1, -1, 0, 0, 1, 1, 1, c, 1, -1, 1, 0, 1, 1, 1, c, 1,  1, 1, 1, 1, 1, 1, c,
                              -1, -1, 0, 0, 1, 1, 1, c, 1, 1,  1, 1, 1, 1, 1, c, -1, 1, 0, 1, 1, 1, 1, c};
        const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
        std::vector<float> fan;
        for (int t = 0; t < 4; ++t) {
            const float* a = corners[t];
            const float* b = corners[(t + 1) % 4];
            for (const float* v : {a, b}) fan.insert(fan.end(), {v[0], v[1], v[2], v[3], 1, 1, 1, c});
            fan.insert(fan.end(), {0, 0, 0.5f, 0.5f, 1, 1, 1, c});
        }
        glGenVertexArrays(1, &vertexArray_);
        glBindVertexArray(vertexArray_);
        glGenBuffers(1, &buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, sizeof quad + sizeof once + fan.size() * sizeof(float), nullptr, GL_STATIC_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof quad, quad);
        glBufferSubData(GL_ARRAY_BUFFER, sizeof quad, sizeof once, once);
        glBufferSubData(GL_ARRAY_BUFFER, sizeof quad + sizeof once, static_cast<GLsizeiptr>(fan.size() * sizeof(float)),
                        fan.data());
        const GLsizei stride = 8 * sizeof(float);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
        for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        return glGetError() == GL_NO_ERROR;
    }

    // The program of a fragment text (0 when it does not build); the
    // uniforms the game's programs read are set to values that change
    // nothing (white colour, no fog, no outline), the texture on unit 0.
    GLuint Program(const std::string& fragment, bool translated)
    {
        std::string errors;
        const std::string vertex = VertexFor(fragment, translated);
        const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, errors);
        const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, errors);
        if (vs == 0 || fs == 0) {
            std::fprintf(stderr, "shader cost: %s\n%s\n%s\n", errors.c_str(), vertex.c_str(), fragment.c_str());
            return 0;
        }
        const GLuint program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glBindAttribLocation(program, 0, "in_Position");
        glBindAttribLocation(program, 1, "in_UV");
        glBindAttribLocation(program, 2, "in_Color");
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetProgramInfoLog(program, sizeof log, nullptr, log);
            std::fprintf(stderr, "shader cost: link: %s\n", log);
            return 0;
        }
        glUseProgram(program);
        const float white[4] = {1, 1, 1, 1};
        const float none[4] = {0, 0, 0, 0};
        const auto set4 = [&](const char* name, const float* value) {
            const GLint at = glGetUniformLocation(program, name);
            if (at >= 0) glUniform4fv(at, 1, value);
        };
        set4("uniform_Color", white);
        set4("uniform_Fog", none);
        set4("uniform_OutlineColor", none);
        const GLint width = glGetUniformLocation(program, "uniform_OutlineWidth");
        if (width >= 0) glUniform2f(width, 1.0f / 256.0f, 1.0f / 256.0f);
        // The translated programs read their constants from one array.
        const GLint constants = glGetUniformLocation(program, "ps_c");
        if (constants >= 0) {
            std::vector<float> registers(32 * 4, 1.0f);
            glUniform4fv(constants, 32, registers.data());
        }
        for (const char* sampler : {"uniform_Texture", "ps_s0"}) {
            const GLint at = glGetUniformLocation(program, sampler);
            if (at >= 0) glUniform1i(at, 0);
        }
        return program;
    }

    // The texture, sampler, blend, target and geometry of a case.
    void Apply(const DrawState& state)
    {
        const GLuint picture = state.texture == Storage::Tile   ? picture_
                               : state.texture == Storage::Rgba ? rgbaPicture_
                                                                : bgraPicture_;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, picture);
        const GLint filter = state.linear ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        const GLint wrap = state.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glBindFramebuffer(GL_FRAMEBUFFER, state.target == Storage::Rgba   ? framebuffer_
                                          : state.target == Storage::Bgra ? bgraFramebuffer_
                                                                          : 0);
        glDrawBuffer(state.target == Storage::Window ? GL_BACK : GL_COLOR_ATTACHMENT0);
        glViewport(0, 0, kWidth, kHeight);
        switch (state.blend) {
        case Blend::None:
            glDisable(GL_BLEND);
            break;
        case Blend::Normal:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Add:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_SRC_ALPHA, GL_ONE);
            break;
        case Blend::Subtract:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
            break;
        }
        glBlendEquation(GL_FUNC_ADD);
        geometry_ = state.geometry;
    }

    void Draw(GLuint program)
    {
        glUseProgram(program);
        switch (geometry_) {
        case Geometry::Tiled:
            glDrawArrays(GL_TRIANGLES, 0, 6);
            break;
        case Geometry::Quad:
            glDrawArrays(GL_TRIANGLES, 6, 6);
            break;
        case Geometry::Fan:
            glDrawArrays(GL_TRIANGLES, 12, 12);
            break;
        }
    }

private:
    benchsupport::DeviceWindow window_;
    GLuint target_ = 0;
    GLuint framebuffer_ = 0;
    GLuint bgraTarget_ = 0;
    GLuint bgraFramebuffer_ = 0;
    GLuint picture_ = 0;
    GLuint rgbaPicture_ = 0;
    GLuint bgraPicture_ = 0;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    Geometry geometry_ = Geometry::Tiled;
};

// The fragment text of a program: the OpenGL back-end's file, or the
// Direct3D-shaped back-end's HLSL as its translator hands it on.
std::string FragmentText(const std::string& name, bool translated)
{
    if (name == "least") return kLeastFragment;
    if (name == "least_330") return kLeast330Fragment;
    if (name == "least_own_slot") return kLeastOwnSlotFragment;
    if (!translated) return ReadShader(name + ".fsh");
    const std::string hlsl = ReadShader(name + "_d3d.fsh");
    TranslatedShader out;
    std::string errors;
    if (!TranslateHlsl(hlsl.c_str(), hlsl.size(), "main", ShaderStage::Pixel, out, errors)) {
        std::fprintf(stderr, "shader cost: %s_d3d.fsh: %s\n", name.c_str(), errors.c_str());
        return {};
    }
    return out.code.text;
}

void BM_Quads(benchmark::State& state, const char* name, bool translated, const DrawState& drawState)
{
    Stage* stage = Stage::Get();
    if (stage == nullptr) {
        state.SkipWithError("no display or OpenGL context");
        return;
    }
    const std::string text = FragmentText(name, translated);
    static std::map<std::string, bool> printed;
    const char* print = std::getenv("RK_SHADER_TEXT");
    const std::string key = std::string(name) + (translated ? "_d3d" : "");
    if (print != nullptr && *print != '\0' && *print != '0' && !printed[key]) {
        printed[key] = true;
        std::fprintf(stderr, "---- %s\n%s\n", key.c_str(), text.c_str());
    }
    const GLuint program = text.empty() ? 0 : stage->Program(text, translated);
    if (program == 0) {
        state.SkipWithError("the program does not build");
        return;
    }
    stage->Apply(drawState);
    // One draw over a cleared target, and the pixel it gives at (300, 200):
    // the same on every road the rasteriser takes, unless one draws wrong.
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    stage->Draw(program);
    uint8_t pixel[4] = {};
    glReadPixels(300, 200, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    const char* channels[] = {"r", "g", "b", "a"};
    for (int c = 0; c < 4; ++c) state.counters[channels[c]] = pixel[c];
    glFinish();
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        for (int i = 0; i < kQuadsPerFrame; ++i) stage->Draw(program);
        glFinish();
    }
    const double cpuSeconds = ProcessCpuSeconds() - cpuBefore;
    const double fragments = static_cast<double>(kWidth) * kHeight * kQuadsPerFrame;
    state.counters["ns_per_fragment"] = benchmark::Counter(fragments * static_cast<double>(state.iterations()) * 1e-9,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The CPU of every thread (the rasteriser's too), which a loaded
    // machine moves less than the wall time.
    state.counters["cpu_ns_per_fragment"] = cpuSeconds * 1e9 / (fragments * static_cast<double>(state.iterations()));
    glDeleteProgram(program);
}

void BM_FullScreenQuads(benchmark::State& state, const char* name, bool translated, bool linear = false)
{
    DrawState tiled;
    tiled.linear = linear;
    BM_Quads(state, name, translated, tiled);
}

BENCHMARK_CAPTURE(BM_FullScreenQuads, least, "least", false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullScreenQuads, least_bilinear, "least", false, true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullScreenQuads, sprite_d3d_bilinear, "sprite", true, true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullScreenQuads, sprite, "sprite", false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullScreenQuads, sprite_d3d, "sprite", true)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullScreenQuads, default, "default", false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullScreenQuads, default_d3d, "default", true)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullScreenQuads, surface, "surface", false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullScreenQuads, surface_d3d, "surface", true)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullScreenQuads, sprite_fog, "sprite_fog", false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullScreenQuads, sprite_fog_d3d, "sprite_fog", true)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullScreenQuads, shape, "shape", false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullScreenQuads, shape_d3d, "shape", true)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullScreenQuads, circle_d3d, "circle", true)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullScreenQuads, surface_outline, "surface_outline", false)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullScreenQuads, surface_outline_d3d, "surface_outline", true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One thing at a time against the state of the span path.
struct StateCase {
    const char* name;
    const char* program;
    bool translated;
    DrawState state;
};

constexpr DrawState Span()
{
    DrawState span;
    span.texture = Storage::Bgra;
    span.target = Storage::Bgra;
    span.linear = false;
    span.repeat = false;
    span.blend = Blend::Normal;
    span.geometry = Geometry::Quad;
    return span;
}

template <typename Change>
constexpr DrawState SpanWith(Change change)
{
    DrawState state = Span();
    change(state);
    return state;
}

const StateCase kStateCases[] = {
    {"least", "least", false, Span()},
    {"least_330", "least_330", false, Span()},
    {"least_own_slot", "least_own_slot", false, Span()},
    {"sprite", "sprite", false, Span()},
    {"sprite_d3d", "sprite", true, Span()},
    {"default", "default", false, Span()},
    {"default_d3d", "default", true, Span()},
    {"surface", "surface", false, Span()},
    {"surface_d3d", "surface", true, Span()},
    {"shape", "shape", false, Span()},
    {"shape_d3d", "shape", true, Span()},
    {"sprite_fog", "sprite_fog", false, Span()},
    {"least_bilinear", "least", false, SpanWith([](DrawState& s) { s.linear = true; })},
    {"sprite_d3d_bilinear", "sprite", true, SpanWith([](DrawState& s) { s.linear = true; })},
    {"least_repeat", "least", false, SpanWith([](DrawState& s) { s.repeat = true; })},
    {"least_rgba_texture", "least", false, SpanWith([](DrawState& s) { s.texture = Storage::Rgba; })},
    {"least_rgba_target", "least", false, SpanWith([](DrawState& s) { s.target = Storage::Rgba; })},
    {"least_window", "least", false, SpanWith([](DrawState& s) { s.target = Storage::Window; })},
    {"sprite_d3d_window", "sprite", true, SpanWith([](DrawState& s) { s.target = Storage::Window; })},
    {"least_no_blend", "least", false, SpanWith([](DrawState& s) { s.blend = Blend::None; })},
    {"least_add", "least", false, SpanWith([](DrawState& s) { s.blend = Blend::Add; })},
    {"least_subtract", "least", false, SpanWith([](DrawState& s) { s.blend = Blend::Subtract; })},
    {"least_fan", "least", false, SpanWith([](DrawState& s) { s.geometry = Geometry::Fan; })},
    {"shape_fan", "shape", false, SpanWith([](DrawState& s) { s.geometry = Geometry::Fan; })},
    {"shape_rgba_target", "shape", false, SpanWith([](DrawState& s) { s.target = Storage::Rgba; })},
    {"shape_window", "shape", false, SpanWith([](DrawState& s) { s.target = Storage::Window; })},
    {"shape_subtract", "shape", false, SpanWith([](DrawState& s) { s.blend = Blend::Subtract; })},
    {"shape_no_blend", "shape", false, SpanWith([](DrawState& s) { s.blend = Blend::None; })},
    {"least_tiled_repeat", "least", false, SpanWith([](DrawState& s) {
         s.geometry = Geometry::Tiled;
         s.texture = Storage::Tile;
         s.repeat = true;
     })},
    // Everything as a sprite has it without the span path's state: the
    // sized R8G8B8A8 texture and target.
    {"least_rgba_both", "least", false, SpanWith([](DrawState& s) {
         s.texture = Storage::Rgba;
         s.target = Storage::Rgba;
     })},
    {"least_rgba_both_bilinear", "least", false, SpanWith([](DrawState& s) {
         s.texture = Storage::Rgba;
         s.target = Storage::Rgba;
         s.linear = true;
     })},
};

const bool kStateCasesRegistered = [] {
    for (const StateCase& c : kStateCases)
        benchmark::RegisterBenchmark(
            (std::string("state/") + c.name).c_str(),
            [c](benchmark::State& state) { BM_Quads(state, c.program, c.translated, c.state); })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
