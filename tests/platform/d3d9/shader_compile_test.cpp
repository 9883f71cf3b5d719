/*
 * Compiles small HLSL programs through D3DXCompileShader and checks the three things it hands
 * back: the code, the error text and the constant table. Compile runs one source with "main" as
 * its entry and leaves the results in a Compiled, which releases them at the end of its scope. The
 * tests then look at register assignment, limits, refusals and error reasons, and pass compiled
 * code through DecodeShaderCode. One test damages encoded code directly, and the last one compiles
 * sources generated by a Python script.
 */
#include "platform/d3d9/D3DX9Shader.h"
#include "platform/d3d9/ShaderCode.h"
#include "tests/platform/d3d9/ShaderFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace d3d9;

// Owns one reference to each object a compile returns. It must not be copied, since both copies
// would release the same objects, so Compile fills one by reference.
struct Compiled {
    HRESULT result = E_FAIL;
    ID3DXBuffer* code = nullptr;
    ID3DXBuffer* errors = nullptr;
    ID3DXConstantTable* table = nullptr;

    ~Compiled()
    {
        if (code) code->Release();
        if (errors) errors->Release();
        if (table) table->Release();
    }
    // Gives an empty string when there is no error buffer, so it can be streamed into a failure
    // message after a success too.
    std::string Errors() const { return errors ? static_cast<const char*>(errors->GetBufferPointer()) : ""; }

    // Name -> {register set, register index, register count}.
    std::map<std::string, std::vector<uint32_t>> Constants() const
    {
        std::map<std::string, std::vector<uint32_t>> out;
        D3DXCONSTANTTABLE_DESC desc;
        // A failed compile leaves no table and gives an empty map, so a lookup with at() throws
        // instead of reading through null.
        if (table == nullptr || table->GetDesc(&desc) != D3D_OK) return out;
        for (uint32_t i = 0; i < desc.Constants; ++i) {
            D3DXCONSTANT_DESC c;
            // Goes in as the room for descriptions, here one, and comes back as the number found,
            // so it is set afresh for each constant.
            uint32_t count = 1;
            if (table->GetConstantDesc(table->GetConstant(nullptr, i), &c, &count) != D3D_OK) continue;
            out[c.Name] = {static_cast<uint32_t>(c.RegisterSet), c.RegisterIndex, c.RegisterCount};
        }
        return out;
    }
};

void Compile(const std::string& source, const char* profile, Compiled& out)
{
    // The source goes in as a pointer and a length, so it needs no terminator. The null arguments
    // are the macros and the include handler.
    out.result = D3DXCompileShader(source.data(), static_cast<uint32_t>(source.size()), nullptr, nullptr, "main",
                                   profile, D3DXSHADER_SKIPVALIDATION, &out.code, &out.errors, &out.table);
}

const std::vector<uint32_t> kFloat4 = {D3DXRS_FLOAT4};

TEST(D3DXCompileShader, TheFixturesCompileForTheirProfiles)
{
    struct Case {
        const char* source;
        const char* profile;
    } cases[] = {
        {shaderfixtures::kColourVertex, "vs_2_0"},
        {shaderfixtures::kColourPixel, "ps_2_0"},
        {shaderfixtures::kTextureVertex, "vs_2_0"},
        {shaderfixtures::kTexturePixel, "ps_2_0"},
    };
    for (const Case& c : cases) {
        Compiled compiled;
        Compile(c.source, c.profile, compiled);
        EXPECT_EQ(compiled.result, D3D_OK) << c.profile << ": " << compiled.Errors();
        // Stops the test here, because the decode below reads the buffer without a check.
        ASSERT_NE(compiled.code, nullptr);
        ShaderCode code;
        const ShaderStage stage = c.profile[0] == 'v' ? ShaderStage::Vertex : ShaderStage::Pixel;
        EXPECT_TRUE(DecodeShaderCode(static_cast<const uint32_t*>(compiled.code->GetBufferPointer()), stage, code));
        D3DXCONSTANTTABLE_DESC desc;
        ASSERT_EQ(compiled.table->GetDesc(&desc), D3D_OK);
        // The high half of the version word names the stage, 0xFFFE for vertex and 0xFFFF for
        // pixel. The low half 0x0200 is version 2.0.
        EXPECT_EQ(desc.Version, stage == ShaderStage::Vertex ? 0xFFFE0200u : 0xFFFF0200u);
    }
}

TEST(D3DXCompileShader, OnlyTheShaderModel2ProfilesCompile)
{
    // Profiles are matched whole: the empty name and "ps_2_0" with a trailing space fail just like
    // other shader models. The source itself is a valid pixel shader, so the profile alone causes
    // the failure.
    for (const char* profile : {"gs_2_0", "vs_3_0", "ps_3_0", "vs_1_1", "", "ps_2_0 "}) {
        Compiled compiled;
        Compile(shaderfixtures::kColourPixel, profile, compiled);
        EXPECT_EQ(compiled.result, E_FAIL) << profile;
        EXPECT_EQ(compiled.code, nullptr) << profile;
        EXPECT_EQ(compiled.table, nullptr) << profile;
        EXPECT_NE(compiled.Errors().find("profile"), std::string::npos) << profile;
    }
}

// Each constant starts a register of its own: two float2 do not share one,
// a float4x4 takes four, arrays one per element; constants never read get
// none and are not in the table.
TEST(D3DXCompileShader, EachConstantGetsRegistersOfItsOwn)
{
    // The return expression reads every constant but unread. It uses only list[2], yet the whole
    // array must get registers.
    const char* source = R"(
float2 first;
float2 second;
float unread;
float4x4 transform;
float3 list[3];
float4 main(float2 uv : TEXCOORD0) : COLOR
{
    return float4(first + second, uv) + mul(float4(list[2], 1.0), transform);
}
)";
    Compiled compiled;
    Compile(source, "ps_2_0", compiled);
    ASSERT_EQ(compiled.result, D3D_OK) << compiled.Errors();
    const auto constants = compiled.Constants();
    EXPECT_EQ(constants.count("unread"), 0u);
    ASSERT_EQ(constants.size(), 4u);
    // Registers follow the order of declaration: first is 0, second is 1, transform takes 2 to 5
    // and list takes 6 to 8. The skipped constant leaves no gap.
    EXPECT_EQ(constants.at("first"), (std::vector<uint32_t>{D3DXRS_FLOAT4, 0, 1}));
    EXPECT_EQ(constants.at("second"), (std::vector<uint32_t>{D3DXRS_FLOAT4, 1, 1}));
    EXPECT_EQ(constants.at("transform"), (std::vector<uint32_t>{D3DXRS_FLOAT4, 2, 4}));
    EXPECT_EQ(constants.at("list"), (std::vector<uint32_t>{D3DXRS_FLOAT4, 6, 3}));
}

TEST(D3DXCompileShader, PixelShadersHaveThirtyTwoConstantRegisters)
{
    // Reads the last element as well as the first, so the array is needed at its full size.
    auto source = [](int registers) {
        return "float4 values[" + std::to_string(registers) +
               "];\nfloat4 main(float2 uv : TEXCOORD0) : COLOR\n{\n    return values[" + std::to_string(registers - 1) +
               "] + values[0] * uv.x;\n}\n";
    };
    Compiled fits;
    Compile(source(32), "ps_2_0", fits);
    EXPECT_EQ(fits.result, D3D_OK) << fits.Errors();
    // One register past the limit. The message has to contain the number asked for, 33.
    Compiled over;
    Compile(source(33), "ps_2_0", over);
    EXPECT_EQ(over.result, E_FAIL);
    EXPECT_EQ(over.code, nullptr);
    EXPECT_NE(over.Errors().find("33"), std::string::npos) << over.Errors();
    Compiled separate;
    // Reaches the same limit with 33 single constants, which shows that registers are added up
    // over all constants. The sum reads each one, since an unread constant would take no register.
    std::string many;
    std::string sum = "float4(0, 0, 0, 0)";
    for (int i = 0; i < 33; ++i) {
        many += "float4 c" + std::to_string(i) + ";\n";
        sum += " + c" + std::to_string(i);
    }
    Compile(many + "float4 main(float2 uv : TEXCOORD0) : COLOR { return " + sum + "; }\n", "ps_2_0", separate);
    EXPECT_EQ(separate.result, E_FAIL);
}

TEST(D3DXCompileShader, SamplersTakeTheirRegisterOrTheLowestFreeOne)
{
    // The explicit s0 sits on the second sampler. Handing out registers purely in order would give
    // it to first and clash.
    const char* source = R"(
sampler2D first;
sampler2D fixed : register(s0);
sampler2D third;
float4 main(float2 uv : TEXCOORD0) : COLOR
{
    return tex2D(first, uv) + tex2D(fixed, uv) + tex2D(third, uv);
}
)";
    Compiled compiled;
    Compile(source, "ps_2_0", compiled);
    ASSERT_EQ(compiled.result, D3D_OK) << compiled.Errors();
    const auto constants = compiled.Constants();
    EXPECT_EQ(constants.at("fixed"), (std::vector<uint32_t>{D3DXRS_SAMPLER, 0, 1}));
    EXPECT_EQ(constants.at("first"), (std::vector<uint32_t>{D3DXRS_SAMPLER, 1, 1}));
    EXPECT_EQ(constants.at("third"), (std::vector<uint32_t>{D3DXRS_SAMPLER, 2, 1}));
    ShaderCode code;
    ASSERT_TRUE(
        DecodeShaderCode(static_cast<const uint32_t*>(compiled.code->GetBufferPointer()), ShaderStage::Pixel, code));
    // One bit per sampler register: s0, s1 and s2 give binary 111, which is 7.
    EXPECT_EQ(code.samplerMask, 0x7u);
}

TEST(D3DXCompileShader, WhatTheModelLacksFailsWithAReason)
{
    struct Case {
        const char* what;
        const char* profile;
        const char* source;
        // A piece of text the error must contain, so a case cannot pass by failing for some other
        // cause.
        const char* reason;
    } cases[] = {
        {"syntax error", "ps_2_0", "float4 main( : COLOR { return 1; }", "ERROR"},
        {"no such entry", "ps_2_0", "float4 other() : COLOR { return 1; }", "main"},
        {"sampling vertex shader", "vs_2_0",
         "sampler2D s;\nfloat4 main(float4 p : POSITION) : POSITION { return p + tex2Dlod(s, p); }", "sample"},
        {"integer constant", "ps_2_0", "int n;\nfloat4 main() : COLOR { return n; }", "floats"},
        {"unknown vertex input", "vs_2_0", "float4 main(float4 p : SHININESS) : POSITION { return p; }", "SHININESS"},
        {"no position", "vs_2_0", "float4 main(float4 p : POSITION) : COLOR0 { return p; }", "POSITION"},
    };
    for (const Case& c : cases) {
        Compiled compiled;
        Compile(c.source, c.profile, compiled);
        EXPECT_EQ(compiled.result, E_FAIL) << c.what;
        EXPECT_EQ(compiled.code, nullptr) << c.what;
        EXPECT_NE(compiled.Errors().find(c.reason), std::string::npos) << c.what << ": " << compiled.Errors();
    }
}

TEST(D3DXCompileShader, TheConstantTableAnswersOnlyForItsOwnHandles)
{
    Compiled compiled;
    Compile(shaderfixtures::kColourPixel, "ps_2_0", compiled);
    ASSERT_EQ(compiled.result, D3D_OK);
    ID3DXConstantTable* table = compiled.table;
    D3DXHANDLE handle = table->GetConstant(nullptr, 0);
    ASSERT_NE(handle, nullptr);
    // The shader has a single constant, so index 1 is already past the end.
    EXPECT_EQ(table->GetConstant(nullptr, 1), nullptr);
    EXPECT_EQ(table->GetConstant(handle, 0), nullptr) << "no structures";
    D3DXCONSTANT_DESC desc;
    uint32_t count = 1;
    // A constant's name is not accepted in place of its handle, even when the name is right.
    EXPECT_EQ(table->GetConstantDesc("uniform_Color", &desc, &count), D3DERR_INVALIDCALL);
    EXPECT_EQ(table->GetConstantDesc(handle, &desc, nullptr), D3DERR_INVALIDCALL);
    // With no description to fill, the call only reports how many there are. It turns 0 into 1,
    // and that 1 then serves as the room for the next call.
    count = 0;
    EXPECT_EQ(table->GetConstantDesc(handle, nullptr, &count), D3D_OK);
    EXPECT_EQ(count, 1u);
    ASSERT_EQ(table->GetConstantDesc(handle, &desc, &count), D3D_OK);
    EXPECT_STREQ(desc.Name, "uniform_Color");
    EXPECT_EQ(desc.Class, D3DXPC_VECTOR);
    EXPECT_EQ(desc.Columns, 4u);
}

TEST(D3DXCompileShader, RefusesWhatItDoesNotTake)
{
    // A junk pointer again shows that a refused call still sets the output to null.
    ID3DXBuffer* code = reinterpret_cast<ID3DXBuffer*>(1);
    // A macro list ends with a pair of nulls. This one is well formed, so it is refused for being
    // given at all.
    const D3DXMACRO defines[] = {{"A", "1"}, {nullptr, nullptr}};
    const char* s = shaderfixtures::kColourPixel;
    const auto n = static_cast<uint32_t>(std::strlen(s));
    EXPECT_EQ(D3DXCompileShader(nullptr, 0, nullptr, nullptr, "main", "ps_2_0", 0, &code, nullptr, nullptr),
              D3DERR_INVALIDCALL);
    EXPECT_EQ(code, nullptr);
    EXPECT_EQ(D3DXCompileShader(s, n, defines, nullptr, "main", "ps_2_0", 0, &code, nullptr, nullptr),
              D3DERR_INVALIDCALL);
    EXPECT_EQ(D3DXCompileShader(s, n, nullptr, nullptr, nullptr, "ps_2_0", 0, &code, nullptr, nullptr),
              D3DERR_INVALIDCALL);
    // Only length bytes are read: a source cut short does not compile.
    EXPECT_EQ(D3DXCompileShader(s, n / 2, nullptr, nullptr, "main", "ps_2_0", 0, &code, nullptr, nullptr), E_FAIL);
}

TEST(ShaderCode, ForeignOrDamagedCodeIsRefused)
{
    ShaderCode code;
    code.stage = ShaderStage::Pixel;
    code.constantRegisters = 3;
    code.samplerMask = 5;
    code.text = "void main() {}";
    const std::vector<uint32_t> good = EncodeShaderCode(code);
    ShaderCode back;
    // The untouched words must decode first, or the refusals below would prove nothing about the
    // damage.
    ASSERT_TRUE(DecodeShaderCode(good.data(), ShaderStage::Pixel, back));
    EXPECT_EQ(back.text, code.text);
    EXPECT_EQ(back.constantRegisters, 3u);
    EXPECT_EQ(back.samplerMask, 5u);
    EXPECT_FALSE(DecodeShaderCode(good.data(), ShaderStage::Vertex, back)) << "wrong stage";
    EXPECT_FALSE(DecodeShaderCode(nullptr, ShaderStage::Pixel, back));

    // Each row overwrites one 32-bit word of a fresh copy. Decoding gets no buffer size, so it
    // depends on what these words say. The text has 14 characters, and a stored length of 13 would
    // end it before the closing brace. The huge length is within 16 of wrapping a 32-bit sum.
    struct Damage {
        const char* what;
        size_t word;
        uint32_t value;
    } damages[] = {
        {"magic", 0, 0x12345678u},
        {"text longer than its terminator", 4, static_cast<uint32_t>(code.text.size()) - 1},
        {"huge text", 4, 0xFFFFFFF0u},
    };
    for (const Damage& d : damages) {
        std::vector<uint32_t> bad = good;
        bad[d.word] = d.value;
        EXPECT_FALSE(DecodeShaderCode(bad.data(), ShaderStage::Pixel, back)) << d.what;
    }
}

// The game's own Direct3D programs, as the content tool writes them: each
// "_d3d" vertex and pixel source compiles.
TEST(D3DXCompileShader, TheContentProgramsCompile)
{
    // An unset or empty TMPDIR falls back to /tmp. The process id keeps test runs at the same time
    // out of each other's folder.
    const char* base = std::getenv("TMPDIR");
    const std::string folder =
        std::string(base && *base ? base : "/tmp") + "/rk_d3d_shaders_" + std::to_string(::getpid());
    const std::string script =
        "import os, sys\n"
        "sys.path.insert(0, sys.argv[1])\n"
        "from tools.content import shaders\n"
        "os.makedirs(sys.argv[2], exist_ok=True)\n"
        "for name, data in shaders.build_entries():\n"
        "    base = name.split('/')[-1]\n"
        "    if name.startswith('Shaders/') and ('_d3d.vsh' in base or '_d3d.fsh' in base):\n"
        "        open(os.path.join(sys.argv[2], base), 'wb').write(data)\n";
    // Lies beside the folder and not in it, so the listing below finds shader sources only.
    const std::string scriptPath = folder + ".py";
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before Python starts.
    std::ofstream(scriptPath) << script;
    // The quotes keep a path with spaces as one argument. The script gets the source root to
    // import from, then the folder to write to.
    const std::string command =
        std::string(RK_PYTHON) + " '" + scriptPath + "' '" + RK_SOURCE_DIR + "' '" + folder + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::remove(scriptPath.c_str());

    std::vector<std::string> files;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') files.push_back(entry->d_name);
        closedir(dir);
    }
    for (const std::string& file : files) {
        std::ifstream in(folder + "/" + file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Compiled compiled;
        Compile(text.str(), file.find(".vsh") != std::string::npos ? "vs_2_0" : "ps_2_0", compiled);
        EXPECT_EQ(compiled.result, D3D_OK) << file << ": " << compiled.Errors();
        // Runs after a failed compile too, because the check above does not end the test. The
        // folder must be empty for rmdir to work.
        std::remove((folder + "/" + file).c_str());
    }
    rmdir(folder.c_str());
    // Comes last so that the folder is gone even when the test is skipped.
    if (files.empty()) GTEST_SKIP() << "the content tool writes no Direct3D shader sources yet";
}

}  // namespace
