// The Direct3D resource classes apart from a device's pixels: vertex
// declarations of the engine's formats, the staging-texture key, and
// shader parameters reaching their constant registers.
#include "engine/render/d3d/RecordingDevice.h"

#include "engine/files/TxMemoryStream.h"
#include "engine/graphics/TxDeviceDescription.h"
#include "engine/graphics/TxGraphicsContext.h"
#include "engine/render/d3d/TxRenderListProcessorD3D.h"
#include "engine/render/d3d/TxResourceShaderD3D.h"
#include "engine/render/d3d/TxResourceShaderProgramD3D.h"
#include "engine/render/d3d/TxResourceTexture2dD3D.h"
#include "engine/render/d3d/TxResourceVertexBufferD3D.h"
#include "platform/d3d9/D3D9Types.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace d3d9;

// Each case builds a format element by element and compares the declaration made from it with
// offsets worked out by hand. Offsets are running byte sums: a three-float position takes 12
// bytes, so the two-float coordinate starts at 12 and the colour at 12 + 8 = 20. A repeated
// semantic takes the next usage index, which gives the second texture coordinate index 1.
TEST(D3DVertexDeclaration, ElementsFollowTheFormat)
{
    struct Element {
        int32_t semantic, format, count;
    };
    struct Expected {
        uint16_t offset;
        uint8_t type, usage, usageIndex;
    };
    const struct {
        const char* name;
        std::vector<Element> elements;
        std::vector<Expected> expected;
    } cases[] = {
        {"sprite: position, uv, colour",
         {{kTxVertexPosition, kTxComponentFloats, 3},
          {kTxVertexTexCoord, kTxComponentFloats, 2},
          {kTxVertexColour, kTxComponentFloats, 4}},
         {{0, D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_POSITION, 0},
          {12, D3DDECLTYPE_FLOAT2, D3DDECLUSAGE_TEXCOORD, 0},
          {20, D3DDECLTYPE_FLOAT4, D3DDECLUSAGE_COLOR, 0}}},
        {"two texture coordinates",
         {{kTxVertexPosition, kTxComponentFloats, 2},
          {kTxVertexTexCoord, kTxComponentFloats, 2},
          {kTxVertexTexCoord, kTxComponentFloats, 2}},
         {{0, D3DDECLTYPE_FLOAT2, D3DDECLUSAGE_POSITION, 0},
          {8, D3DDECLTYPE_FLOAT2, D3DDECLUSAGE_TEXCOORD, 0},
          {16, D3DDECLTYPE_FLOAT2, D3DDECLUSAGE_TEXCOORD, 1}}},
        {"three bytes count as four",
         {{kTxVertexColour, kTxComponentBytes, 3}, {kTxVertexPosition, kTxComponentFloats, 1}},
         {{0, D3DDECLTYPE_UBYTE4, D3DDECLUSAGE_COLOR, 0}, {4, D3DDECLTYPE_FLOAT1, D3DDECLUSAGE_POSITION, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VertexFormat format;
        // No offset is passed in, so the order of these calls decides the offsets. Three colour
        // bytes take up 4, which puts the position after them at 4.
        for (const Element& e : c.elements) format.AddElement(0, e.semantic, e.format, e.count);
        const std::vector<D3DVERTEXELEMENT9> elements = TxVertexDeclarationElements(format);
        // The extra element is the end marker. The check has to stop the test on failure, since a
        // shorter vector would make the indexed reads below run past its end.
        ASSERT_EQ(elements.size(), c.expected.size() + 1);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(elements[i].Stream, 0);
            EXPECT_EQ(elements[i].Offset, c.expected[i].offset) << i;
            EXPECT_EQ(elements[i].Type, c.expected[i].type) << i;
            EXPECT_EQ(elements[i].Usage, c.expected[i].usage) << i;
            EXPECT_EQ(elements[i].UsageIndex, c.expected[i].usageIndex) << i;
        }
        EXPECT_EQ(elements.back().Stream, 0xFF) << "ends with the end marker";
    }
    // Equal formats must hash alike though they are separate objects, and one more element, here
    // in stream 2, must change the hash.
    VertexFormat a;
    a.AddElement(0, kTxVertexPosition, kTxComponentFloats, 3);
    VertexFormat b = a;
    EXPECT_EQ(TxVertexFormatHash(a), TxVertexFormatHash(b));
    b.AddElement(2, kTxVertexColour, kTxComponentFloats, 4);
    EXPECT_NE(TxVertexFormatHash(a), TxVertexFormatHash(b));
}

TEST(D3DStagingTexture, SharedBySizeAndColourFormatOnly)
{
    // A depth flag does not change the staging pixels; it must not make the
    // key of another height either.
    EXPECT_EQ(TxStagingKey(64, 32, kTxTextureRGBA8), TxStagingKey(64, 32, kTxTextureRGBA8 | kTxDepth24Stencil8));
    // The heights 32 and 288 differ by 256, so they agree in their low eight bits. A key that let
    // format bits run into the height could make these two equal.
    EXPECT_NE(TxStagingKey(64, 32, kTxDepth16), TxStagingKey(64, 32 + 256, kTxTextureRGBA8));
    // The same two sides swapped: a key made from their sum or product would fail here.
    EXPECT_NE(TxStagingKey(64, 32, kTxTextureRGBA8), TxStagingKey(32, 64, kTxTextureRGBA8));
    EXPECT_NE(TxStagingKey(64, 32, kTxTextureRGBA8), TxStagingKey(64, 32, kTxTextureRGBA4));
}

// The order of the declarations matters to the register test: the matrix takes four registers from
// 0, and each float2 after it takes a whole one, 4 and 5. main reads all three, because the shader
// compiler leaves unused constants out of its table.
const char kVertexSource[] = R"(
float4x4 uniform_Transform;
float2 uniform_PixelOffset;
float2 uniform_TexelOffset;
struct VS_OUTPUT { float4 position : POSITION; float2 uv : TEXCOORD0; };
VS_OUTPUT main(float3 position : POSITION, float2 uv : TEXCOORD0)
{
    VS_OUTPUT o;
    o.position = mul(uniform_Transform, float4(position, 1.0));
    o.position.xy += uniform_PixelOffset * o.position.w;
    o.uv = uv + uniform_TexelOffset;
    return o;
}
)";

const char kPixelSource[] = R"(
sampler2D uniform_Texture : register(s0);
float4 uniform_Color;
float4 main(float2 uv : TEXCOORD0) : COLOR { return tex2D(uniform_Texture, uv) * uniform_Color; }
)";

// Builds a program from two compiled shaders on a recording device, so that a test can read which
// constant registers a parameter write touched. The members are released in TearDown rather than
// left to their destructors, because the reference counts are checked there.
class D3DShaderParameters : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* description = new TxDeviceDescription();
        description->kind = kTxDeviceDirect3D9;
        graphics_ = TxPointer<TxGraphicsContext>(new TxGraphicsContext(description));
        description->device = &device_;
        // One reference is added for the pointer put in the description. TearDown expects the
        // count back at 1, so this one must have been given back once the context is released.
        device_.AddRef();
        processor_->UseGraphicsContext(graphics_);
        vertex_ = Compile(kVertexSource, kTxShaderVertex);
        pixel_ = Compile(kPixelSource, kTxShaderFragment);
        program_->vertex = vertex_;
        program_->fragment = pixel_;
        program_->SetProcessor(TxPointer<TxRenderListProcessor>(processor_.Get()));
        ASSERT_TRUE(program_->Create(TxPointer<TxStream>()));
        device_.calls.clear();
    }

    void TearDown() override
    {
        program_->Destroy();
        program_.Release();
        vertex_.Release();
        pixel_.Release();
        processor_->ReleaseAll();
        processor_.Release();
        graphics_.Release();
        EXPECT_EQ(device_.references, 1u);
        EXPECT_EQ(device_.vertexShader.references, 0u);
        EXPECT_EQ(device_.pixelShader.references, 0u);
    }

    TxPointer<TxPlatformResource> Compile(const char* source, int32_t stage)
    {
        TxPointer<TxResourceShaderD3D> shader(new TxResourceShaderD3D());
        shader->stage = stage;
        shader->SetProcessor(TxPointer<TxRenderListProcessor>(processor_.Get()));
        // The length leaves out the terminating zero, so the stream holds the source text alone.
        // The copy is not freed here; it goes to the stream.
        const size_t length = std::strlen(source);
        auto* bytes = new uint8_t[length];
        std::memcpy(bytes, source, length);
        EXPECT_TRUE(shader->Create(TxPointer<TxStream>(new TxMemoryStream(bytes, length, true)))) << stage;
        return TxPointer<TxPlatformResource>(shader.Get());
    }

    rendertest::RecordingDevice device_;
    TxPointer<TxGraphicsContext> graphics_;
    TxPointer<TxRenderListProcessorD3D> processor_{new TxRenderListProcessorD3D()};
    TxPointer<TxPlatformResource> vertex_;
    TxPointer<TxPlatformResource> pixel_;
    TxPointer<TxResourceShaderProgramD3D> program_{new TxResourceShaderProgramD3D()};
};

// A write must cover the constant's own registers and no more. A register holds four floats, so 16
// values for the matrix fill 4 registers from 0, and 2 values for uniform_PixelOffset round up to
// one. Sixteen values for that same float2 are cut to register 4; otherwise they would run over
// uniform_TexelOffset in 5.
TEST_F(D3DShaderParameters, WritesReachOnlyTheConstantsOwnRegisters)
{
    auto* vertex = static_cast<TxResourceShaderD3D*>(vertex_.Get());
    EXPECT_EQ(vertex->GetRegister("uniform_Transform"), 0);
    EXPECT_EQ(vertex->GetRegister("uniform_PixelOffset"), 4);
    EXPECT_EQ(vertex->GetRegister("uniform_TexelOffset"), 5) << "two float2 constants, two registers";
    EXPECT_EQ(static_cast<TxResourceShaderD3D*>(pixel_.Get())->GetRegister("uniform_Texture"), -1)
        << "a sampler has no float registers";
    const float values[16] = {};
    const struct {
        const char* name;
        uint32_t count;
        std::vector<std::string> calls;
    } cases[] = {
        {"uniform_Transform", 16, {"VertexShader shader", "VertexConstants 0 4"}},
        {"uniform_PixelOffset", 2, {"VertexShader shader", "VertexConstants 4 1"}},
        {"uniform_PixelOffset", 16, {"VertexShader shader", "VertexConstants 4 1"}},
        {"uniform_Color", 4, {"PixelShader shader", "PixelConstants 0 1"}},
        {"uniform_Texture", 4, {}},
        {"uniform_Missing", 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(c.count));
        // Names without float registers go through both calls as well, so whatever handle they get
        // must lead to no device call, not even the one that selects the shader.
        program_->SetParameter(program_->GetParameterHandle(c.name), values, c.count);
        EXPECT_EQ(device_.Take(), c.calls);
    }
    program_->SetParameter(99, values, 4);
    EXPECT_TRUE(device_.Take().empty()) << "an unknown handle sets nothing";
    program_->BindShaders();
    EXPECT_EQ(device_.Take(), (std::vector<std::string>{"VertexShader shader", "PixelShader shader"}));
}

// A profile name exists for the geometry stage, yet Create must return false for it and leave the
// shader invalid. No processor is set here, so the refusal has to come without a device to call.
TEST(D3DShader, TheGeometryProfileMakesNoShader)
{
    EXPECT_STREQ(TxResourceShaderD3D::Profile(kTxShaderGeometry), "gs_2_0");
    TxResourceShaderD3D shader;
    shader.stage = kTxShaderGeometry;
    const char source[] = "float4 main() : POSITION { return 0; }";
    auto* bytes = new uint8_t[sizeof source - 1];
    std::memcpy(bytes, source, sizeof source - 1);
    EXPECT_FALSE(shader.Create(TxPointer<TxStream>(new TxMemoryStream(bytes, sizeof source - 1, true))));
    EXPECT_FALSE(shader.IsValid());
    EXPECT_FALSE(shader.Create(TxPointer<TxStream>())) << "no source";
}

}  // namespace
