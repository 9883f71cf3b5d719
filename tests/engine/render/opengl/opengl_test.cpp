/*
 * Records render lists, runs them through the OpenGL back end against a real context and checks
 * what comes out: pixels, GL state, object sizes and resource states. Where the context has to be
 * inspected, a test records an OnRenderThread callback with Call at that point of the list, so it
 * sees the effect of the commands before it and none of those after. Callbacks write to locals of
 * the test captured by reference, so those locals must outlive the run and are compared after
 * RunFrame or RunAndWait has returned. The fixture builds shader programs and small triangle-strip
 * quads, and puts a program's uniforms in its constants buffer, which a test then sets on the list
 * before the draw.
 */
#include "engine/render/PngWriter.h"
#include "engine/render/RenderInputs.h"
#include "engine/render/opengl/GLRenderFixture.h"

#include "engine/files/TxMemoryStream.h"
#include "engine/render/TxConstantsBuffer.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/TxShaderProgram.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/TxVertexBuffer.h"
#include "engine/render/opengl/TxRenderListProcessorOpenGL.h"
#include "engine/render/opengl/TxResourceShaderProgramOpenGL.h"
#include "engine/render/opengl/TxResourceVertexBufferOpenGL.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <map>
#include <set>
#include <string>
#include <thread>

namespace {

using rendertest::FramePixels;
using rendertest::GLRenderFixture;
using rendertest::OnRenderThread;

using rendertest::kIdentity;
using rendertest::Memory;
using rendertest::Ortho;

// Adds programs and quads to the GL fixture. The three vertex formats share one numbering of
// attributes, 0 for position, 1 for texture coordinates and 2 for colour, and a format leaves out
// the numbers it has no data for. A new format has to keep to these numbers to work with the same
// shaders.
class OpenGLRender : public GLRenderFixture {
protected:
    // Gives the program a constants buffer of its own, created from a null stream. Use and Uniform
    // fetch that buffer from the program, so one made without this step would have no buffer set
    // here for its uniforms.
    TxPointer<TxShaderProgram> Program(const char* name)
    {
        TxPointer<TxShaderProgram> program = CreateShaderProgram(TxString("archive:Shaders/") + TxString(name));
        program->SetConstantsBuffer(CreateConstantsBuffer(TxPointer<TxStream>()));
        return program;
    }

    // Binds the program with its two matrices.
    static void Use(TxRenderList& list, const TxPointer<TxShaderProgram>& program, const std::vector<float>& projection)
    {
        list.SetShaderProgram(program);
        TxPointer<TxConstantsBuffer> constants = program->GetConstantsBuffer();
        // The count is in floats, not bytes: 16 for a 4 x 4 matrix. The values go to the program's
        // constants buffer, so the draws in these tests come after a SetConstantsBuffer recorded
        // later than the uniforms.
        list.SetShaderUniformByName(constants, "uniform_Transform", kIdentity.data(), 16);
        list.SetShaderUniformByName(constants, "uniform_Projection", projection.data(), 16);
    }

    // The number of floats sent is the length of the list given, so a braced list of four sets a
    // four-component uniform. The vector is a by-value parameter, so its storage is gone when this
    // returns, well before the list is run.
    static void Uniform(TxRenderList& list, const TxPointer<TxShaderProgram>& program, const char* name,
                        std::vector<float> values)
    {
        list.SetShaderUniformByName(program->GetConstantsBuffer(), name, values.data(),
                                    static_cast<uint16_t>(values.size()));
    }

    // A quad of the sprite format (position 3, uv 2, colour 4) as a strip.
    TxPointer<TxVertexBuffer> SpriteQuad(float x0, float y0, float x1, float y1)
    {
        VertexFormat format;
        format.AddElement(0, kTxVertexPosition, kTxComponentFloats, 3);
        format.AddElement(1, kTxVertexTexCoord, kTxComponentFloats, 2);
        format.AddElement(2, kTxVertexColour, kTxComponentFloats, 4);
        // Corners run (x0, y0), (x1, y0), (x0, y1), (x1, y1), the order a strip needs for two
        // triangles that share a diagonal; swapping the last two would fold the quad. A vertex is
        // 9 floats, 36 bytes, so the four take 144 bytes.
        const float v[] = {x0, y0, 0, 0, 0, 1, 1, 1, 1, x1, y0, 0, 1, 0, 1, 1, 1, 1,
                           x0, y1, 0, 0, 1, 1, 1, 1, 1, x1, y1, 0, 1, 1, 1, 1, 1, 1};
        return CreateVertexBufferFromStream(Memory(v, sizeof v), 4, format);
    }

    // A quad of the coloured format (position 2, colour 4).
    TxPointer<TxVertexBuffer> ColouredQuad(float x0, float y0, float x1, float y1, const float c[4])
    {
        VertexFormat format;
        format.AddElement(0, kTxVertexPosition, kTxComponentFloats, 2);
        // Colour keeps attribute 2 although it directly follows the position in memory: the
        // attribute number, not the place in the vertex, ties the data to the shader input.
        format.AddElement(2, kTxVertexColour, kTxComponentFloats, 4);
        std::vector<float> v;
        const float corners[4][2] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
        // Repeats the same colour at all four corners, so interpolation gives a flat fill. A
        // corner adds 2 + 4 floats, 24 in all, and the byte size below is taken from the vector's
        // length.
        for (const auto& corner : corners) {
            v.insert(v.end(), {corner[0], corner[1]});
            v.insert(v.end(), c, c + 4);
        }
        return CreateVertexBufferFromStream(Memory(v.data(), v.size() * sizeof(float)), 4, format);
    }

    // The unit quad of the surface program (position 2, uv 2).
    TxPointer<TxVertexBuffer> UnitQuad()
    {
        VertexFormat format;
        format.AddElement(0, kTxVertexPosition, kTxComponentFloats, 2);
        format.AddElement(1, kTxVertexTexCoord, kTxComponentFloats, 2);
        // Position and texture coordinate are equal at each corner. Where the quad lands comes
        // from uniform_PositionSize: {8, 40, 16, 16} covers x from 8 up to 24 and y from 40 up to
        // 56.
        const float v[] = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1};
        return CreateVertexBufferFromStream(Memory(v, sizeof v), 4, format);
    }
};

// Gives each texel of the 8 x 8 image a colour of its own, red growing with x and green with y, so
// a flipped, transposed or shifted image fails the comparison. Texel (3, 5) is (96, 160, 200,
// 255), at byte offset 172. The steps of 32 reach at most 224, which fits a byte.
std::vector<uint8_t> SpritePixels()
{
    std::vector<uint8_t> rgba(8 * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = &rgba[static_cast<size_t>((y * 8 + x) * 4)];
            p[0] = static_cast<uint8_t>(x * 32);
            p[1] = static_cast<uint8_t>(y * 32);
            p[2] = 200;
            p[3] = 255;
        }
    return rgba;
}

// Clear, a PNG sprite drawn 1:1 with nearest sampling, a half-transparent
// quad blended over the clear colour, a render target drawn into and then
// sampled, all read back before the present.
TEST_F(OpenGLRender, ListsDrawTheExpectedPixels)
{
    const std::vector<uint8_t> png = rendertest::MakePng(8, 8, SpritePixels());
    TxPointer<TxTexture2d> sprite = CreateTextureFromStream(Memory(png.data(), png.size()), 0, 0, 0, 0);
    TxPointer<TxTexture2d> target = CreateTexture(0, 16, 16, 1);
    TxPointer<TxShaderProgram> spriteProgram = Program("sprite");
    TxPointer<TxShaderProgram> shape = Program("shape");
    TxPointer<TxShaderProgram> surface = Program("surface");
    const float red[4] = {1, 0, 0, 1};
    const float halfRed[4] = {1, 0, 0, 0.5f};
    const std::vector<float> screen = Ortho(64, 64, false);

    TxPointer<TxRenderList> list(new TxRenderList());
    list->SetViewport(0, 0, 64, 64);
    const float blue[4] = {0, 0, 1, 1};
    list->Clear(kTxClearColour, blue, 1.0f, 0);
    // The sprite at (8, 8), 1:1.
    Use(*list, spriteProgram, screen);
    list->BindTexture(sprite, 0);
    list->BindVertexBuffer(SpriteQuad(8, 8, 16, 16));
    // Recorded after the uniforms and before the draw; commands run in the order they were
    // recorded, so the draw finds the matrices already set.
    list->SetConstantsBuffer(spriteProgram->GetConstantsBuffer());
    list->DrawArrays(kTxPrimitiveTriangleStrip, 0, 4);
    // Half-transparent red over blue.
    list->SetBlendEnable(true);
    // With source alpha 0.5 over blue, red gives 1 x 0.5 + 0 x 0.5 and blue gives 0 x 0.5 + 1 x
    // 0.5, both 127.5 of 255. That may round to 127 or 128, hence the tolerance of 1 in the check.
    // The alpha pair, one and zero, takes the source's alpha unchanged.
    list->SetBlendFactors(kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendOne, kTxBlendZero);
    Use(*list, shape, screen);
    list->BindVertexBuffer(ColouredQuad(32, 8, 48, 16, halfRed));
    list->SetConstantsBuffer(shape->GetConstantsBuffer());
    list->DrawArrays(kTxPrimitiveTriangleStrip, 0, 4);
    list->SetBlendEnable(false);
    // Into the target: green, with red over its top half (the target's
    // projection is flipped, so its top rows come first in the texture).
    list->SetRenderTarget(target);
    // Matches the size given to Ortho for this target, so one unit is one texel and the red quad
    // of height 8 fills exactly eight of the sixteen rows.
    list->SetViewport(0, 0, 16, 16);
    const float green[4] = {0, 1, 0, 1};
    list->Clear(kTxClearColour, green, 1.0f, 0);
    Use(*list, shape, Ortho(16, 16, true));
    list->BindVertexBuffer(ColouredQuad(0, 0, 16, 8, red));
    list->SetConstantsBuffer(shape->GetConstantsBuffer());
    list->DrawArrays(kTxPrimitiveTriangleStrip, 0, 4);
    // Back to the window: the target at (8, 40), 1:1.
    list->SetRenderTarget(TxPointer<TxTexture2d>());
    list->SetViewport(0, 0, 64, 64);
    Use(*list, surface, screen);
    Uniform(*list, surface, "uniform_PositionSize", {8, 40, 16, 16});
    Uniform(*list, surface, "uniform_TextureCoords", {0, 0, 1, 1});
    Uniform(*list, surface, "uniform_Color", {1, 1, 1, 1});
    // The target is sampled only now that the window is bound again: in OpenGL, sampling a texture
    // that is also attached to the framebuffer being drawn into gives undefined results.
    list->BindTexture(target, 0);
    list->BindVertexBuffer(UnitQuad());
    list->SetConstantsBuffer(surface->GetConstantsBuffer());
    list->DrawArrays(kTxPrimitiveTriangleStrip, 0, 4);
    FramePixels frame;
    OnRenderThread read{[&] { frame.Read(); }};
    // Recorded last, so the read sees all the draws above. The frame and the callback object are
    // locals that stay alive until the list has run.
    Call(*list, read);
    RunFrame(list);

    // An assertion rather than an expectation, because the lookups below need a full frame of four
    // bytes per pixel; with no read-back the vector would be empty.
    ASSERT_EQ(frame.pixels.size(), 64u * 64 * 4);
    // Compares one pixel channel by channel, each within the tolerance given; 0 asks for an exact
    // match.
    auto expect = [&](int x, int y, std::array<int, 4> rgba, int tolerance) {
        const uint8_t* p = frame.At(x, y);
        // The window has no alpha channel: an alpha of -1 is not checked.
        for (int i = 0; i < 4; ++i) {
            if (rgba[static_cast<size_t>(i)] >= 0) {
                EXPECT_NEAR(p[i], rgba[static_cast<size_t>(i)], tolerance)
                    << "pixel " << x << "," << y << " channel " << i;
            }
        }
    };
    expect(0, 0, {0, 0, 255, 255}, 0);
    expect(63, 63, {0, 0, 255, 255}, 0);
    const std::vector<uint8_t> texels = SpritePixels();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint8_t* t = &texels[static_cast<size_t>((y * 8 + x) * 4)];
            expect(8 + x, 8 + y, {t[0], t[1], t[2], t[3]}, 0);
        }
    // This pixel and the next lie diagonally just outside the sprite's first and last corners.
    // Together with the exact match inside, they show that a quad from 8 to 16 covers pixels 8 to
    // 15 and spills over at neither corner.
    expect(7, 7, {0, 0, 255, 255}, 0);
    expect(16, 16, {0, 0, 255, 255}, 0);
    // Blends within 1/255.
    expect(32, 8, {128, 0, 128, -1}, 1);
    expect(47, 15, {128, 0, 128, -1}, 1);
    expect(48, 8, {0, 0, 255, 255}, 0);
    // The sampled target: red top half, green bottom half.
    for (int y = 0; y < 16; ++y) {
        // Columns 8 and 23 are the first and last that the 16 pixel wide quad covers; column 24,
        // checked after the loop, must still show the clear colour.
        expect(8, 40 + y, y < 8 ? std::array<int, 4>{255, 0, 0, 255} : std::array<int, 4>{0, 255, 0, 255}, 0);
        expect(23, 40 + y, y < 8 ? std::array<int, 4>{255, 0, 0, 255} : std::array<int, 4>{0, 255, 0, 255}, 0);
    }
    expect(24, 40, {0, 0, 255, 255}, 0);
    // The sprite was created with zeros for its size, so the 8 here has to come from the PNG data.
    EXPECT_EQ(sprite->GetTextureWidth(), 8);
}

// The twelve programs of the content compile and link, and every uniform
// their users set is an active uniform of the program.
TEST_F(OpenGLRender, TheTwelveProgramsCompileAndLink)
{
    // Lists what is set beyond the two matrices; uniform_Transform and uniform_Projection are
    // added to each set in the check below, so an empty set still means two uniforms. A linker may
    // drop a uniform the shader does not use, and such a uniform is not active and counts as
    // missing.
    const std::map<std::string, std::set<std::string>> users = {
        {"default", {"uniform_Color", "uniform_UVTransform"}},
        {"sprite", {}},
        {"surface", {"uniform_PositionSize", "uniform_TextureCoords", "uniform_Color"}},
        {"background", {"uniform_uvOffset", "uniform_xyOffset", "uniform_uvBounds", "uniform_tiling"}},
        {"circle", {"uniform_PositionSize", "uniform_Color1", "uniform_Color2"}},
        {"shape", {}},
        {"font", {"uniform_ColorMatrix", "uniform_FontTransform"}},
        {"iconfont", {"uniform_FontTransform"}},
        {"sprite_fog", {"uniform_Fog"}},
        {"surface_fog", {"uniform_PositionSize", "uniform_TextureCoords", "uniform_Color", "uniform_Fog"}},
        {"surface_outline",
         {"uniform_PositionSize", "uniform_TextureCoords", "uniform_Color", "uniform_OutlineWidth",
          "uniform_OutlineColor"}},
        {"iconfont_fog", {"uniform_FontTransform", "uniform_Fog"}},
    };
    std::map<std::string, TxPointer<TxShaderProgram>> programs;
    TxPointer<TxRenderList> list(new TxRenderList());
    for (const auto& [name, uniforms] : users) {
        programs[name] = Program(name.c_str());
        // Recorded ahead of the check, so each program has been bound on the render thread by the
        // time the callback examines it.
        list->SetShaderProgram(programs[name]);
    }
    std::map<std::string, std::string> problems;
    OnRenderThread check{[&] {
        for (const auto& [name, program] : programs) {
            // An unchecked cast, which holds because the fixture runs the OpenGL back end; under
            // another back end the platform program would be of a different type.
            auto* gl = static_cast<TxResourceShaderProgramOpenGL*>(program->GetPlatformProgram());
            GLint linked = GL_FALSE;
            // The status is queried for a valid program and otherwise stays GL_FALSE, so a program
            // that was never made is reported as not linked instead of being passed to GL.
            if (gl->IsValid()) glGetProgramiv(static_cast<GLuint>(gl->program), GL_LINK_STATUS, &linked);
            std::string problem;
            if (linked != GL_TRUE) problem += "not linked;";
            std::set<std::string> wanted = users.at(name);
            wanted.insert("uniform_Transform");
            wanted.insert("uniform_Projection");
            // A type of 0 from GetUniformType stands for a uniform that was not found. The names
            // missing from one program are gathered in a single message, so one run shows them
            // all.
            for (const std::string& uniform : wanted)
                if (gl->GetUniformType(TxStringView(uniform.c_str())) == 0) problem += " no " + uniform + ";";
            if (!problem.empty()) problems[name] = problem;
        }
    }};
    Call(*list, check);
    RunAndWait(list);
    // The streamed message is evaluated only when the expectation fails, which is when the map has
    // an entry; on success begin() of the empty map is not dereferenced.
    EXPECT_TRUE(problems.empty()) << problems.begin()->first << ": " << problems.begin()->second;
    for (const auto& [name, program] : programs) {
        EXPECT_EQ(program->GetState(), ResourceState::Ready) << name;
        EXPECT_EQ(program->GetVertexShader()->GetState(), ResourceState::Ready) << name;
        // No geometry stage in the content: its load fails, the program links the other two.
        EXPECT_EQ(program->GetGeometryShader()->GetState(), ResourceState::UploadFailed) << name;
        EXPECT_FALSE(program->GetPlatformProgram()->geometry) << name;
    }
}

// The processor's shadow starts from the values it assumes, whatever the
// context held before.
TEST_F(OpenGLRender, StartUpPutsTheContextInTheShadowsState)
{
    // A mask with all bits set, written as a signed integer. The comparison below recognises this
    // value and accepts either of two readings for it.
    constexpr GLint kAllBits = -1;
    struct Query {
        GLenum name;
        GLint expected;
    };
    // Some of these differ from what OpenGL gives a new context: depth writes start enabled there
    // and the stencil function is GL_ALWAYS. A new context left as it was would therefore fail the
    // test. A start value changed in the processor has to be changed here too.
    const Query queries[] = {
        {GL_BLEND, GL_FALSE},
        {GL_BLEND_SRC_RGB, GL_SRC_ALPHA},
        {GL_BLEND_DST_RGB, GL_ONE_MINUS_SRC_ALPHA},
        {GL_BLEND_SRC_ALPHA, GL_ONE},
        {GL_BLEND_DST_ALPHA, GL_ZERO},
        {GL_BLEND_EQUATION_RGB, GL_FUNC_ADD},
        {GL_DEPTH_TEST, GL_FALSE},
        {GL_DEPTH_WRITEMASK, GL_FALSE},
        {GL_DEPTH_FUNC, GL_LESS},
        {GL_STENCIL_TEST, GL_FALSE},
        {GL_STENCIL_FUNC, GL_NEVER},
        {GL_STENCIL_REF, 0},
        {GL_STENCIL_VALUE_MASK, kAllBits},
        {GL_STENCIL_WRITEMASK, kAllBits},
        {GL_STENCIL_FAIL, GL_KEEP},
        {GL_STENCIL_PASS_DEPTH_FAIL, GL_KEEP},
        {GL_STENCIL_PASS_DEPTH_PASS, GL_KEEP},
        {GL_CULL_FACE, GL_FALSE},
        {GL_SCISSOR_TEST, GL_FALSE},
    };
    std::vector<GLint> seen;
    GLint magFilter = 0;
    GLint wrap = 0;
    OnRenderThread read{[&] {
        for (const Query& q : queries) {
            GLint value = 0;
            glGetIntegerv(q.name, &value);
            seen.push_back(value);
        }
        GLint sampler = 0;
        // The sampler query answers for the active texture unit, so unit 3 is made active first.
        // Unit 0 is selected again at the end, because the callback changes the context without
        // the processor knowing of it.
        glActiveTexture(GL_TEXTURE0 + 3);
        glGetIntegerv(GL_SAMPLER_BINDING, &sampler);
        glGetSamplerParameteriv(static_cast<GLuint>(sampler), GL_TEXTURE_MAG_FILTER, &magFilter);
        glGetSamplerParameteriv(static_cast<GLuint>(sampler), GL_TEXTURE_WRAP_S, &wrap);
        glActiveTexture(GL_TEXTURE0);
    }};
    TxPointer<TxRenderList> list(new TxRenderList());
    Call(*list, read);
    RunAndWait(list);
    // Stops the test if the callback did not store one value per query; the loop below indexes
    // both lists with the same counter.
    ASSERT_EQ(seen.size(), std::size(queries));
    for (size_t i = 0; i < seen.size(); ++i) {
        // A mask of all bits reads back clamped to the largest integer.
        if (queries[i].expected == kAllBits) EXPECT_TRUE(seen[i] == -1 || seen[i] == 0x7FFFFFFF) << "query " << i;
        else EXPECT_EQ(seen[i], queries[i].expected) << "query " << i;
    }
    EXPECT_EQ(magFilter, GL_LINEAR);
    EXPECT_EQ(wrap, GL_CLAMP_TO_EDGE);
}

// Sets a state through the list, changes it in GL behind the processor's back, then records the
// same state again. If the repeat is recognised as equal to the shadow, no GL call is made and the
// tampered values are still there to read.
TEST_F(OpenGLRender, StateEqualToTheShadowMakesNoCall)
{
    GLint afterRepeat = 0;
    GLint afterCull = -1;
    OnRenderThread tamper{[] {
        // These differ from what the list has just set: a repeat that did reach GL would bring the
        // source factor back to GL_ONE and show up in the read.
        glBlendFuncSeparate(GL_ZERO, GL_ZERO, GL_ZERO, GL_ZERO);
        glEnable(GL_CULL_FACE);
    }};
    OnRenderThread read{[&] {
        glGetIntegerv(GL_BLEND_SRC_RGB, &afterRepeat);
        glGetIntegerv(GL_CULL_FACE, &afterCull);
    }};
    TxPointer<TxRenderList> list(new TxRenderList());
    list->SetBlendFactors(kTxBlendOne, kTxBlendZero, kTxBlendOne, kTxBlendZero);
    list->SetCullMode(3);  // remembered, nothing enabled or disabled
    Call(*list, tamper);
    list->SetBlendFactors(kTxBlendOne, kTxBlendZero, kTxBlendOne, kTxBlendZero);
    list->SetCullMode(3);
    Call(*list, read);
    RunAndWait(list);
    EXPECT_EQ(afterRepeat, GL_ZERO);  // the repeated command made no call
    EXPECT_EQ(afterCull, GL_TRUE);
}

// Depth writes are off in the start-up state, and glClear leaves the depth buffer alone while they
// are off. The clear therefore has to enable the mask for itself and put it back, which the two
// values read afterwards show: the new depth, and a mask that is GL_FALSE again.
TEST_F(OpenGLRender, DepthOnlyClearWritesDepthAndRestoresTheMask)
{
    float depth = 0.0f;
    GLint mask = GL_TRUE;
    OnRenderThread read{[&] {
        glReadPixels(10, 10, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        glGetIntegerv(GL_DEPTH_WRITEMASK, &mask);
    }};
    TxPointer<TxRenderList> list(new TxRenderList());
    list->SetViewport(0, 0, 64, 64);
    const float none[4] = {0, 0, 0, 0};
    list->Clear(kTxClearDepth, none, 0.25f, 0);
    // Carries a depth of 1.0 but no clear flag. If it did clear, the 0.25 written by the command
    // before would be lost and the check below would fail.
    list->Clear(0, none, 1.0f, 0);  // glClear(0): nothing changes
    Call(*list, read);
    RunAndWait(list);
    // Allows two steps of a 16-bit depth buffer, about 0.00003, since 0.25 is not exactly
    // representable there.
    EXPECT_NEAR(depth, 0.25f, 1.0f / 65535 * 2);
    EXPECT_EQ(mask, GL_FALSE);
}

TEST_F(OpenGLRender, ListStaysAliveUntilTheEndOfTheNextFrame)
{
    TxPointer<TxRenderList> list(new TxRenderList());
    list->DrawArrays(0, 0, 0);
    // A reference that does not keep the list alive: Lock succeeds just as long as somebody else
    // holds it. Once the test's own pointer is released, that can only be the engine.
    TxReference<TxRenderList> watched(list);
    RunFrame(list);
    list.Release();
    EXPECT_TRUE(watched.Lock());  // held by the processor through frame n + 1
    RunFrame(TxPointer<TxRenderList>(new TxRenderList()));
    EXPECT_FALSE(watched.Lock());
}

// The render thread holds the window's display connection while it draws,
// but not while a callback runs: a callback may wait for another thread that
// makes a call through that connection (as the display-mode requests wait
// for the main thread), which would otherwise never return.
TEST_F(OpenGLRender, ACallbackMayWaitForAThreadUsingTheDisplay)
{
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    // Declared outside the callback, so that the thread object outlives it and can be joined on
    // the test thread.
    std::thread other;
    bool called = false;
    OnRenderThread waitForOther{[&] {
        other = std::thread([&] {
            SDL_SetWindowTitle(window_, "render test, retitled");
            done.set_value();
        });
        // The wait is limited, so that a deadlock ends as a failed expectation after a minute
        // rather than as a test that hangs. When the wait gives up, the list goes on and the other
        // thread can finish too.
        called = finished.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    }};
    const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    TxPointer<TxRenderList> list(new TxRenderList());
    // Clears stand on both sides of the callback, so the render thread has drawing to do before it
    // and must be able to take it up again after it.
    list->Clear(kTxClearColour, black, 1.0f, 0);
    Call(*list, waitForOther);
    list->Clear(kTxClearColour, black, 1.0f, 0);
    RunFrame(list);
    // If the callback never ran, the thread object is empty and joining it would throw. A started
    // thread has to be joined before its destructor runs, or the program terminates.
    if (other.joinable()) other.join();
    EXPECT_TRUE(called) << "the other thread's call waited for the render thread";
}

// A texture whose filter was changed after another texture set the unit's
// sampling must still sample with its own filter.
TEST_F(OpenGLRender, ChangedTextureFilterTakesEffectOnItsUnit)
{
    const uint8_t blackWhite[] = {0, 0, 0, 255, 255, 255, 255, 255};
    TxPointer<TxTexture2d> nearest = CreateTextureFromStream(Memory(blackWhite, 8), 0, 2, 1, 0);
    TxPointer<TxTexture2d> changed = CreateTextureFromStream(Memory(blackWhite, 8), 0, 2, 1, 0);
    // The filters are written on the platform object before the texture's first use, where 1 means
    // linear and 0 nearest.
    changed->GetPlatformTexture()->magFilter = 1;
    changed->GetPlatformTexture()->minFilter = 1;
    TxPointer<TxShaderProgram> program = Program("sprite");
    const std::vector<float> screen = Ortho(64, 64, false);
    // Stretches the 2 x 1 texture over a strip 64 pixels wide, so each texel covers 32 columns.
    // Both textures go to unit 0 and to the same pixels.
    auto draw = [&](TxRenderList& list, const TxPointer<TxTexture2d>& texture) {
        Use(list, program, screen);
        list.BindTexture(texture, 0);
        list.BindVertexBuffer(SpriteQuad(0, 0, 64, 8));
        list.SetConstantsBuffer(program->GetConstantsBuffer());
        list.DrawArrays(kTxPrimitiveTriangleStrip, 0, 4);
    };
    // First use: the changed texture is made (with linear filtering).
    TxPointer<TxRenderList> first(new TxRenderList());
    first->SetViewport(0, 0, 64, 64);
    draw(*first, changed);
    RunAndWait(first);
    // Written once the first run has been waited for, so the texture already exists in GL with
    // linear filtering when its fields change.
    changed->GetPlatformTexture()->magFilter = 0;
    changed->GetPlatformTexture()->minFilter = 0;
    TxPointer<TxRenderList> second(new TxRenderList());
    // The order matters. The first draw leaves unit 0 sampling with nearest filtering; the second
    // covers the same pixels, so what is read back comes from the changed texture alone.
    draw(*second, nearest);
    draw(*second, changed);
    FramePixels frame;
    OnRenderThread read{[&] { frame.Read(); }};
    Call(*second, read);
    RunAndWait(second);
    // Nearest: a hard edge between the two texels, no grey in between.
    for (int x = 0; x < 64; ++x) {
        const uint8_t value = frame.At(x, 4)[0];
        // Linear filtering would show at the middle: column 31 samples at 31.5 / 64 of the width,
        // which mixes in about 48 percent of the white texel and gives a grey near 123 instead of
        // 0.
        EXPECT_EQ(value, x < 32 ? 0 : 255) << x;
    }
}

TEST_F(OpenGLRender, RenderTargetWithDepthStencilGetsItsAttachment)
{
    TxPointer<TxTexture2d> plain = CreateTexture(0, 32, 16, 1);
    // Differs from the plain target only in its format word, and is the one expected to get a
    // renderbuffer for depth and stencil.
    TxPointer<TxTexture2d> deep = CreateTexture(0x100000, 32, 16, 1);
    // The start values differ from the expected results, so a callback that never ran fails the
    // checks instead of passing them.
    GLint plainDepth = -1;
    GLint deepDepth = 0;
    GLenum status = 0;
    OnRenderThread read{[&] {
        plain->GetPlatformTexture()->BindFramebuffer();
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &plainDepth);
        deep->GetPlatformTexture()->BindFramebuffer();
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &deepDepth);
        status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        // Binds the window's framebuffer again, which is what the list selected last, so that the
        // context agrees with the processor once the callback is done.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }};
    TxPointer<TxRenderList> list(new TxRenderList());
    // Makes each texture the render target once before the read, then goes back to the window; the
    // callback looks at both framebuffers afterwards.
    list->SetRenderTarget(plain);
    list->SetRenderTarget(deep);
    list->SetRenderTarget(TxPointer<TxTexture2d>());
    Call(*list, read);
    RunAndWait(list);
    EXPECT_EQ(plainDepth, GL_NONE);
    EXPECT_EQ(deepDepth, GL_RENDERBUFFER);
    EXPECT_EQ(status, static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    EXPECT_TRUE(plain->GetPlatformTexture()->IsRenderTarget());
}

// Uploads are bounded by their data and the object's capacity.
TEST_F(OpenGLRender, UploadsOutsideTheirBoundsAreRefused)
{
    // A vertex is three floats, 12 bytes, so the buffer created for 8 vertices holds 96 bytes. The
    // sizes read back below are multiples of this.
    VertexFormat format;
    format.AddElement(0, kTxVertexPosition, kTxComponentFloats, 3);
    TxPointer<TxVertexBuffer> buffer = CreateVertexBuffer(format, 8);
    const std::vector<float> twenty(20 * 3, 1.0f);
    TxPointer<TxStream> three = Memory(twenty.data(), 3 * 12);
    TxPointer<TxStream> all = Memory(twenty.data(), 20 * 12);
    // Four bytes less than twenty vertices need: 236 instead of 240.
    TxPointer<TxStream> short20 = Memory(twenty.data(), 20 * 12 - 4);
    const uint8_t red[16] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    TxPointer<TxTexture2d> texture = CreateTextureFromStream(Memory(red, 16), 0, 2, 2, 0);
    const uint8_t eight[8] = {0, 0, 255, 255, 0, 0, 255, 255};
    GLint sizes[3] = {0, 0, 0};
    std::vector<uint8_t> texels(16);
    // Makes a callback that stores the buffer's current size in GL. The slot is captured by value,
    // because the parameter is gone by the time the list runs; the rest refers to locals of the
    // test, which are still there.
    auto size = [&](int slot) {
        return OnRenderThread{[&, slot] {
            glBindBuffer(GL_ARRAY_BUFFER,
                         static_cast<TxResourceVertexBufferOpenGL*>(buffer->GetPlatformBuffer())->buffer);
            glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &sizes[slot]);
        }};
    };
    OnRenderThread size0 = size(0), size1 = size(1), size2 = size(2);
    OnRenderThread pixels{[&] {
        texture->GetPlatformTexture()->Bind(0);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    }};
    TxPointer<TxRenderList> list(new TxRenderList());
    // Three vertices from index 6 would end at 9, one past the capacity of 8. The buffer grows for
    // an update that starts at 0, not for this one.
    list->UpdateVertexBuffer(buffer, three, 6, 3);  // past the end, not from 0: refused
    Call(*list, size0);
    list->UpdateVertexBuffer(buffer, short20, 0, 20);  // too little data: refused
    Call(*list, size1);
    list->UpdateVertexBuffer(buffer, all, 0, 20);  // from 0: grows
    Call(*list, size2);
    list->AppendTwoResourceCommand(kTxRenderUploadTexture, texture, Memory(eight, 8), 0, 0);
    // Overwrites the command just appended so that its words are known. Counted from 0, the
    // texture is resource 1, after the buffer, and the eight-byte stream is number 3, after the
    // three vertex streams. The zeros ask for the whole of level 0, 2 x 2 texels or 16 bytes,
    // twice what the stream holds.
    list->GetData().commands.back() = TxRenderCommand{kTxRenderUploadTexture, TxPack16(1, 3), 0, 0, 0};
    Call(*list, pixels);
    RunAndWait(list);
    EXPECT_EQ(sizes[0], 8 * 12);
    EXPECT_EQ(sizes[1], 8 * 12);
    EXPECT_EQ(sizes[2], 20 * 12);
    EXPECT_EQ(buffer->GetVertexCount(), 20);
    EXPECT_EQ(std::vector<uint8_t>(red, red + 16), texels);  // the short upload left the texture as it was
}

}  // namespace
